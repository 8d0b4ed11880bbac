#pragma once
// A conventional run: every load case, its summary and the zero plot records
// of the analyses that were not asked for.

#include "engine/run_state.hpp"

namespace varko {

/// p-y curves at the print depths after load case 1, or the zero "Line 6".
void print_py_curves_first_case(RunState& rs);
/// Zero "Line 11" of load case n.
void write_zero_line11(RunState& rs, int load_case);
/// Zero "Line 16" (no pushover).
void write_zero_line16(RunState& rs);
/// Zero "Line 18" (no buckling).
void write_zero_line18(RunState& rs);
/// The closing lines of a load-case summary (largest pile-head deflection and
/// rotation) and one "Line 13" record per case.
void write_summary_maxima_and_line13(RunState& rs, int n_cases, double max_y, double max_rot);
/// Summary of conventional analyses with its "Line 13" records.
void write_conventional_summary(RunState& rs);
/// Every load case of a conventional run, its summary and the zero records of
/// the analyses not asked for: all that follows the section tables.
void run_conventional_analysis(RunState& rs);

}  // namespace varko
