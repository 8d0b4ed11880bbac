// varko: runs one input data file through the engine, playing the part of the
// front end: it writes NAMES.DAT in a private working directory, calls LGO and
// says where the result files are and how the run ended.

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "cli/run_page.hpp"
#include "engine/lgo.h"

namespace fs = std::filesystem;

namespace {

constexpr int kExitNormal = 0;
constexpr int kExitAnalysisError = 1;
constexpr int kExitUsage = 2;

const char* kHelp =
    "Usage: varko INPUT [--out-dir DIR] [--comma] [--html]\n"
    "       varko plot RUN.plt [-o RUN.html]   (see varko plot --help)\n"
    "\n"
    "Analyses the laterally loaded pile described by the input data file INPUT\n"
    "and writes three result files, named after INPUT without its extension:\n"
    "  STEM.out  the output report\n"
    "  STEM.plt  the plot output file (records for graphs)\n"
    "  STEM.msg  the runtime messages and the final status\n"
    "beside INPUT, or in DIR with --out-dir. --comma writes a decimal comma in\n"
    "the report and the message file (the plot file keeps decimal points).\n"
    "--html also writes STEM.html, a page of charts that opens in a browser.\n"
    "\n"
    "Each run works in a private temporary directory, so several runs may go on\n"
    "at the same time.\n"
    "\n"
    "Exit status:\n"
    "  0  the analysis ended normally, with or without warnings\n"
    "  1  the analysis stopped on an input or runtime error (see STEM.out)\n"
    "  2  usage error, or the input file cannot be read\n";

std::string describe(int result) {
  if (result == 0) return "the analysis ended normally";
  if (result == 99) return "the engine refused the call code";
  if (result >= 101 && result <= 199) return "the analysis stopped on input error No. " + std::to_string(result - 100);
  if (result >= 201 && result <= 299) return "the analysis stopped on runtime error No. " + std::to_string(result - 200);
  if (result == -300) return "the analysis ended normally with warnings of more than one kind (see the output report)";
  if (result < 0) return "the analysis ended normally with warning " + std::to_string(result) + " (see the output report)";
  return "the analysis stopped on internal error " + std::to_string(result);
}

bool readable_file(const fs::path& p) {
  struct stat st {};
  if (::stat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  std::ifstream in(p);
  return static_cast<bool>(in);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::string(argv[1]) == "plot")
    return varko::page::plot_command({argv + 2, argv + argc}, std::cout, std::cerr);
  std::string input, out_dir;
  bool comma = false, html = false;
  for (int a = 1; a < argc; ++a) {
    std::string arg = argv[a];
    if (arg == "-h" || arg == "--help") {
      std::cout << kHelp;
      return kExitNormal;
    } else if (arg == "--comma") {
      comma = true;
    } else if (arg == "--html") {
      html = true;
    } else if (arg == "--out-dir") {
      if (a + 1 >= argc) {
        std::cerr << "varko: --out-dir needs a directory\n" << kHelp;
        return kExitUsage;
      }
      out_dir = argv[++a];
    } else if (!arg.empty() && arg[0] == '-') {
      std::cerr << "varko: unknown option " << arg << "\n" << kHelp;
      return kExitUsage;
    } else if (input.empty()) {
      input = arg;
    } else {
      std::cerr << "varko: only one input file may be given\n" << kHelp;
      return kExitUsage;
    }
  }
  if (input.empty()) {
    std::cerr << kHelp;
    return kExitUsage;
  }

  std::error_code ec;
  fs::path input_path = fs::absolute(input, ec);
  if (ec || !readable_file(input_path)) {
    std::cerr << "varko: cannot read input file " << input << "\n";
    return kExitUsage;
  }
  fs::path dir = out_dir.empty() ? input_path.parent_path() : fs::absolute(out_dir, ec);
  if (ec || !fs::is_directory(dir, ec)) {
    std::cerr << "varko: output directory " << (out_dir.empty() ? dir.string() : out_dir) << " does not exist\n";
    return kExitUsage;
  }
  std::string stem = input_path.stem().string();
  fs::path report = dir / (stem + ".out");
  fs::path plot = dir / (stem + ".plt");
  fs::path messages = dir / (stem + ".msg");

  // The engine reads fixed file names from its working directory, so each run
  // gets a private one.
  std::string tmpl = (fs::temp_directory_path(ec) / "varko-XXXXXX").string();
  if (::mkdtemp(tmpl.data()) == nullptr) {
    std::cerr << "varko: cannot create a working directory: " << std::strerror(errno) << "\n";
    return kExitAnalysisError;
  }
  fs::path work = tmpl;
  {
    std::ofstream names(work / "NAMES.DAT");
    names << input_path.string() << "\n" << report.string() << "\n" << plot.string() << "\n"
          << messages.string() << "\n" << stem << "\n" << "varko" << "\n";
    std::ofstream list(work / "M_vs_EI_report_names.txt");
    if (!names || !list) {
      std::cerr << "varko: cannot write the run-file lists in " << work.string() << "\n";
      fs::remove_all(work, ec);
      return kExitAnalysisError;
    }
  }
  fs::path previous = fs::current_path(ec);
  if (::chdir(work.c_str()) != 0) {
    std::cerr << "varko: cannot enter " << work.string() << "\n";
    fs::remove_all(work, ec);
    return kExitAnalysisError;
  }
  int result = LGO(8001, comma ? 2 : 1);
  if (::chdir(previous.c_str()) != 0) {
    // The working directory of this process no longer matters once LGO returned.
  }
  // Messages written before the run files were open land in the default file.
  fs::path early = work / "VARKO_RUNTIME_MESSAGES.TXT";
  if (fs::exists(early, ec)) {
    std::ifstream in(early);
    std::cerr << in.rdbuf();
  }
  fs::remove_all(work, ec);

  for (const fs::path& p : {report, plot, messages})
    if (fs::exists(p, ec)) std::cout << p.string() << "\n";
  if (html && result <= 0) {
    fs::path page = dir / (stem + ".html");
    if (varko::page::write_run_page(plot, report, messages, page, std::cerr) != 0) return kExitAnalysisError;
    std::cout << page.string() << "\n";
  } else if (html) {
    std::cerr << "varko: no HTML page: the run stopped on an error\n";
  }
  std::cout << "Status: " << describe(result) << " (result code " << result << ")\n";
  if (result > 0) return kExitAnalysisError;
  return kExitNormal;
}
