#pragma once
// Rock types of the massive rock criteria and their Hoek-Brown material
// constant mi (Hoek and Marinos 2000; Marinos and Hoek 2001).

#include <string_view>

namespace varko {

struct RockType {
  std::string_view name;  ///< class and name, e.g. "(igneous) granite"
  double mi;              ///< Hoek-Brown material constant
};

/// The rock type of code 1 to 71 (43 to 71 are user-defined with mi = code - 39);
/// an empty name and mi = 0 for any other code.
RockType rock_type(int code);

}  // namespace varko
