#pragma once
// The plot records of the soil reactions of the PISA design model. They close
// the plot file of a run with PISA layers, after the buckling record, so that
// a reader that knows only the records before them reads the file as before;
// a run without PISA layers writes none.

#include <vector>

#include "output/channels.hpp"
#include "solver/pisa_reactions.hpp"

namespace varko {

/// The PISA reactions of one load case at every node.
struct PisaCaseRecord {
  int load_case = 0;
  PisaCaseReactions reactions;
};

/// "Line 19" (the number of PISA load cases, the number of nodes and the
/// components switched on), then per case "Line 20" (the base reactions),
/// "Line 21" per node (depth, rotation, distributed moment, k_m), "Line 22"
/// and "Line 23" (the shares of the head shear and the head moment). Depths as
/// in "Line 10": inches or metres. Nothing when cases is empty.
void write_pisa_records(Channel& plot, bool uscs, const std::vector<PisaCaseRecord>& cases);

}  // namespace varko
