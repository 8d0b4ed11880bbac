/*
 * Maps a rock-type code to a name and mi by its range: codes 1 to 42 read a fixed table, 43 to 71
 * build a user-defined entry from the code itself, and any other code yields an empty entry.
 */
#include "core/rock_types.hpp"

namespace varko {
namespace {

// Entry k-1 holds code k, so the order of these entries is the code numbering.
constexpr RockType kNamed[42] = {
    {"(sedimentary) anhydrite", 12},
    {"(sedimentary) breccias", 20},
    {"(sedimentary) chalk", 7},
    {"(sedimentary) claystones", 4},
    {"(sedimentary) conglomerates", 21},
    {"(sedimentary) dolomites", 9},
    {"(sedimentary) greywackes", 18},
    {"(sedimentary) gypsum", 10},
    {"(sedimentary) marls", 7},
    {"(sedimentary) sandstones", 17},
    {"(sedimentary) siltstones", 7},
    {"(sedimentary) shales", 6},
    {"(sedimentary) crystalline limestones", 12},
    {"(sedimentary) micritic limestones", 8},
    {"(sedimentary) sparitic limestones", 10},
    {"(metamorphic) amphibolites", 26},
    {"(metamorphic) gneiss", 28},
    {"(metamorphic) hornfels", 19},
    {"(metamorphic) marble", 9},
    {"(metamorphic) metasandstone", 19},
    {"(metamorphic) migmatite", 29},
    {"(metamorphic) phyllites", 7},
    {"(metamorphic) quartzites", 20},
    {"(metamorphic) schists", 10},
    {"(metamorphic) slates", 7},
    {"(igneous) agglomerate", 19},
    {"(igneous) andesite", 25},
    {"(igneous) basalt", 25},
    {"(igneous) breccia", 19},
    {"(igneous) dacite", 25},
    {"(igneous) diabase", 15},
    {"(igneous) diorite", 25},
    {"(igneous) dolerite", 16},
    {"(igneous) gabbro", 27},
    {"(igneous) granite", 32},
    {"(igneous) granodiorite", 29},
    {"(igneous) norite", 20},
    {"(igneous) obsidian", 19},
    {"(igneous) perioditite", 25},
    {"(igneous) porphyries", 20},
    {"(igneous) rhyolite", 25},
    {"(igneous) tuff", 13},
};

}  // namespace

RockType rock_type(int code) {
  // Example: code 35 reads kNamed[34], granite with mi 32.
  if (code >= 1 && code <= 42) return kNamed[code - 1];
  // Code 43 gives mi 4 and code 71 gives 32, the least and greatest mi of the named table.
  if (code >= 43 && code <= 71) return {"(unclassified) User-defined", static_cast<double>(code - 39)};
  // Zero and negative codes also land here, so an empty name marks every unknown code.
  return {"", 0.0};
}

}  // namespace varko
