#include "core/error_catalogue.hpp"

#include <string>

namespace varko {
namespace {

using Kind = CatalogueEntry::Kind;

#define VARKO_INPUT_ENTRY(name, number, meaning) {Kind::kInputError, number, #name, meaning},
#define VARKO_RUNTIME_ENTRY(name, number, meaning) {Kind::kRuntimeError, number, #name, meaning},
#define VARKO_WARNING_ENTRY(name, number, meaning) {Kind::kWarning, number, #name, meaning},
constexpr CatalogueEntry kCatalogue[] = {VARKO_INPUT_ERRORS(VARKO_INPUT_ENTRY) VARKO_RUNTIME_ERRORS(VARKO_RUNTIME_ENTRY)
                                             VARKO_WARNINGS(VARKO_WARNING_ENTRY)};
#undef VARKO_INPUT_ENTRY
#undef VARKO_RUNTIME_ENTRY
#undef VARKO_WARNING_ENTRY

std::string heading(std::string_view what, int number, int stars, std::string_view after) {
  const std::string star(static_cast<std::size_t>(stars), '*');
  std::string s = star;
  s.append(" ").append(what).append(" No. ").append(std::to_string(number)).append(after).append(" ").append(star);
  return s;
}

}  // namespace

std::span<const CatalogueEntry> error_catalogue() { return kCatalogue; }

std::string error_heading(InputError e, int stars, std::string_view after) {
  return heading("Input Data Error", number_of(e), stars, after);
}

std::string error_heading(RuntimeError e, int stars, std::string_view after) {
  return heading("Runtime Error", number_of(e), stars, after);
}

std::string error_catalogue_markdown() {
  std::string md = "| Error | Meaning |\n|---|---|\n";
  for (const CatalogueEntry& e : kCatalogue) {
    switch (e.kind) {
      case Kind::kInputError:
        md += "| Input error ";
        break;
      case Kind::kRuntimeError:
        md += "| Runtime error ";
        break;
      case Kind::kWarning:
        md += "| Warning -";
        break;
    }
    md.append(std::to_string(e.number)).append(" | ").append(e.meaning).append(" |\n");
  }
  return md;
}

}  // namespace varko
