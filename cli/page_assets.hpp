#pragma once
// The parts of the results page that are built into the binary: the page
// template, its script and the charting library (Chart.js, MIT licence).

#include <string_view>

namespace varko::page {

/// The HTML page with its markers for the head, the table, the data and the scripts.
extern const std::string_view kPageTemplate;
/// The script that draws the charts from the page's data.
extern const std::string_view kPageScript;
/// The minified charting library, as shipped by its Debian package.
extern const std::string_view kChartJs;
/// Its version, read from the library's banner at build time.
extern const std::string_view kChartJsVersion;

}  // namespace varko::page
