#pragma once
// The run's hooks into its results recorder (report/json_results.hpp): the
// places that compute a result hand it over here.

#include "engine/run_store.hpp"
#include "report/json_results.hpp"

namespace varko {

/// Attaches the recorder to the run state (and its report and message
/// channels); detach before either goes away.
void attach_recorder(ResultsRecorder& recorder, RunState& rs);
void detach_recorder(ResultsRecorder& recorder, RunState& rs);
/// Completes the recorder's document after the run returned its result code.
void finish_recording(ResultsRecorder& recorder, const RunState& rs, int result_code);

// One call per place that computes a result; each does nothing without a
// recorder in full mode (record_load_case and record_run_end work in both modes).
/// pisa: the case's PISA reactions at every node, as the solver computed them
/// (empty, pisa.pisa false, for a pile in no PISA layer).
void record_load_case(const RunState& rs, int n, const PisaCaseReactions& pisa);
void record_section(const RunState& rs, int section);
void record_pile_length_point(const RunState& rs, int load_case, double length, double y_top, double max_moment,
                              double max_shear);
/// A trial length of the study without a solution: `reason` is the JSON's
/// key ("pile_too_short", "no_convergence"), `text` what the report's row says.
void record_pile_length_failure(const RunState& rs, int load_case, double length, std::string_view reason,
                                std::string_view text);
/// V, M, K22, K23, K32, K33, head deflection, head rotation of one stiffness point.
void record_stiffness_point(const RunState& rs, const double (&v)[8]);
/// Head deflection, head shear, largest moment and shear and their depths of one pushover point.
void record_pushover_point(const RunState& rs, int load_type, const double (&v)[6]);
void record_buckling_point(const RunState& rs, double thrust, double y_top, double max_moment, double max_shear);
void record_buckling_fit(const RunState& rs, double capacity, double a, double b);
/// At the start of the end block: keeps the message block of the error that stopped the run.
void record_run_end(const RunState& rs);
/// Keeps the message block of an input error that a check listed and read on after.
void record_input_problem(const RunState& rs);

}  // namespace varko
