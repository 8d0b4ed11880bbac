// The run's hooks into its results recorder: each does nothing without a
// recorder attached (or, for the full document's values, without one in full
// mode), and hands the recorder the values it keeps.

#include "engine/recording.hpp"

#include "core/units.hpp"

namespace varko {
namespace {

// Depths and pile lengths in the unit the report prints them in: feet in a US
// customary run (computed in inches), metres in SI.
double report_depth(const RunState& rs, double v) { return is_uscs(rs.problem.options.units) ? v / kInchesPerFoot : v; }

}  // namespace

void attach_recorder(ResultsRecorder& recorder, RunState& rs) {
  rs.results = &recorder;
  rs.py_curve_sink = recorder.full() ? &recorder : nullptr;
  rs.run.diag.report.tap = &recorder.report_tap();
  rs.run.diag.messages.tap = &recorder.message_tap();
}

void detach_recorder(ResultsRecorder& recorder, RunState& rs) {
  if (rs.results == &recorder) rs.results = nullptr;
  if (rs.py_curve_sink == &recorder) rs.py_curve_sink = nullptr;
  if (rs.run.diag.report.tap == &recorder.report_tap()) rs.run.diag.report.tap = nullptr;
  if (rs.run.diag.messages.tap == &recorder.message_tap()) rs.run.diag.messages.tap = nullptr;
}

void finish_recording(ResultsRecorder& recorder, const RunState& rs, int result_code) {
  const RunControl& run = rs.run;
  RunFacts facts{rs.problem, run.diag, run.first_input_problem, {}, run.version.trimmed(), run.input_name.trimmed()};
  for (int j = 1; j <= run.n_input_notes; ++j) facts.input_notes.emplace_back(run.input_notes(j).trimmed());
  recorder.finish(facts, result_code);
}

namespace {
ResultsRecorder* full_recorder(const RunState& rs) {
  return rs.results != nullptr && rs.results->full() ? rs.results : nullptr;
}
}  // namespace

void record_load_case(const RunState& rs, int n, const PisaCaseReactions& pisa) {
  if (rs.results != nullptr) rs.results->load_case(rs.problem, rs.solver, n, pisa);
}
void record_section(const RunState& rs, int section) {
  if (ResultsRecorder* r = full_recorder(rs)) r->section(rs.problem, rs.section_tables, rs.section, section);
}
void record_pile_length_point(const RunState& rs, int load_case, double length, double y_top, double max_moment,
                              double max_shear) {
  if (ResultsRecorder* r = full_recorder(rs))
    r->pile_length_point(load_case, report_depth(rs, length), y_top, max_moment, max_shear);
}

void record_pile_length_failure(const RunState& rs, int load_case, double length, std::string_view reason,
                                std::string_view text) {
  if (ResultsRecorder* r = full_recorder(rs)) r->pile_length_failure(load_case, report_depth(rs, length), reason, text);
}
void record_stiffness_point(const RunState& rs, const double (&v)[8]) {
  if (ResultsRecorder* r = full_recorder(rs)) r->stiffness_point(v);
}
void record_pushover_point(const RunState& rs, int load_type, const double (&v)[6]) {
  ResultsRecorder* r = full_recorder(rs);
  if (r == nullptr) return;
  // The last two are the depths of the largest moment and shear.
  const double in_report_units[6] = {v[0], v[1], v[2], v[3], report_depth(rs, v[4]), report_depth(rs, v[5])};
  r->pushover_point(load_type, in_report_units);
}
void record_buckling_point(const RunState& rs, double thrust, double y_top, double max_moment, double max_shear) {
  if (ResultsRecorder* r = full_recorder(rs)) r->buckling_point(thrust, y_top, max_moment, max_shear);
}
void record_buckling_fit(const RunState& rs, double capacity, double a, double b) {
  if (ResultsRecorder* r = full_recorder(rs)) r->buckling_fit(capacity, a, b);
}
void record_input_problem(const RunState& rs) {
  if (rs.results != nullptr) rs.results->input_problem(rs.run.diag.error_number);
}

void record_run_end(const RunState& rs) {
  if (rs.results != nullptr) rs.results->run_end(rs.run.diag.error_number);
}

}  // namespace varko
