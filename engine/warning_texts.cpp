#include "engine/warning_texts.hpp"

#include <array>

namespace varko {
namespace {

struct WarningText {
  int k;
  std::span<const std::string_view> lines;
};

constexpr std::string_view k302[] = {"**** Warning ****"};

constexpr WarningText kTexts[] = {
    {302, k302},
};

}  // namespace

std::span<const std::string_view> warning_text(int k) {
  for (const WarningText& t : kTexts)
    if (t.k == k) return t.lines;
  return {};
}

}  // namespace varko
