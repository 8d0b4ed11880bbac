#pragma once
// Reader of the plot output file: recognises every record by its tag and its
// place in the file, reads its numbers by their fixed fields and gathers them
// into the series a graph is drawn from (load case, section and thrust,
// printed depth, analysis). A file that breaks the record order, carries an
// unexpected tag or a field that is not a number is rejected with its line
// number and what was expected there.

#include <string>
#include <string_view>
#include <vector>

namespace varko::plotfile {

/// Kind of a section's moment-curvature table, named by its record letters.
enum class TableKind { Computed, InputMEI, Elastic, ElasticPlastic };

struct CurvePoint {
  double moment = 0, ei = 0, curvature = 0;
};

/// One moment-curvature and bending stiffness table ("Line 4*" and its "Line 5*").
struct SectionCurve {
  TableKind kind = TableKind::Computed;
  int section = 0;       // from the tags
  int thrust_index = 0;  // the thrust number within the section, 1-based
  double thrust = 0;     // kips or kN
  double capacity = 0;   // nominal moment capacity (meaning varies for elastic kinds)
  std::vector<CurvePoint> points;
};

struct PyPoint {
  double y = 0, p = 0;
};

/// One printed p-y curve ("Line 7" and its "Line 8").
struct PyCurve {
  int number = 0;     // the curve number of the tag, 0 above the ground surface
  double depth = 0;   // as specified in the input (inches or metres)
  std::string model;  // the model named in the tag ("Soft clay", ...)
  bool above_ground = false;
  std::vector<PyPoint> points;
};

/// One node of a load case ("Line 10").
struct NodeResult {
  double depth = 0, y = 0, moment = 0, shear = 0, p = 0, ei = 0;
};

/// One trial of the pile-length study ("Line 12").
struct LengthTrial {
  double length = 0, y_top = 0, max_moment = 0, max_shear = 0;
};

/// A trial of the pile-length study without a solution ("Line 12f").
struct FailedLengthTrial {
  int reason = 0;  // 1 the pile is too short for the load, 2 the iteration limit, 3 the excess deflection limit,
                   // 4 an unstable equilibrium past buckling
  double length = 0;
};

/// A load case or LRFD combination with its nodes and its pile-length study.
struct LoadCase {
  int number = 0;
  std::vector<NodeResult> nodes;
  bool length_study = false;  // "Line 11a" or "Line 11b"
  std::vector<LengthTrial> length_trials;
  std::vector<FailedLengthTrial> failed_length_trials;  // after the "Line 12" records
};

/// The pile-head summary of a load case ("Line 13").
struct CaseSummary {
  double head_shear = 0, y_top = 0, max_moment = 0, max_shear = 0, rotation = 0;
};

/// One step of the pile-head stiffness matrix ("Line 15").
struct StiffnessStep {
  double shear = 0, moment = 0, k22 = 0, k23 = 0, k32 = 0, k33 = 0, y_top = 0, theta = 0;
};

/// One pushover point ("Line 17"); load_type 4 is free head, 5 fixed head.
struct PushoverPoint {
  int number = 0, load_type = 0;
  double y_top = 0, head_shear = 0, max_moment = 0, max_shear = 0, depth_max_moment = 0, depth_max_shear = 0;
};

/// One buckling trial ("Line 18").
struct BucklingPoint {
  double thrust = 0, y_top = 0, max_moment = 0, max_shear = 0;
};

/// The PISA reactions at one node ("Line 21").
struct PisaNode {
  double depth = 0, rotation = 0, m = 0, km = 0;
};

/// The shares of the head shear or moment ("Line 22", "Line 23").
struct PisaShares {
  double lateral = 0, moment = 0, base_shear = 0, base_moment = 0, other = 0, head = 0;
};

/// The PISA reactions of a load case ("Line 20" and its records).
struct PisaCase {
  int number = 0;
  double tip_depth = 0, h_b = 0, k_hb = 0, m_b = 0, k_mb = 0;
  std::vector<PisaNode> nodes;
  PisaShares shear, moment;
};

struct PlotFile {
  // "Line 1"
  int analysis_type = 0;  // 2 EI-only, 3 nonlinear bending, 0 not set
  int unit_system = 1;    // 1 USCS, 2 SI
  bool stiffness_requested = false;
  // "Line 2" and the thrust-count record
  int section_count = 0;
  std::string thrust_record;  // "3a" ... "3f"
  int thrust_count = 0;
  std::vector<SectionCurve> section_curves;
  // Everything below is absent from an EI-only run.
  bool has_load_cases = false;
  std::vector<PyCurve> py_curves;
  int node_count = 0;
  bool lrfd = false;  // the cases are LRFD combinations
  std::vector<LoadCase> cases;
  std::vector<CaseSummary> summaries;  // one per case
  std::vector<StiffnessStep> stiffness;
  bool pushover = false;       // "Line 16" with the long text
  int pushover_condition = 0;  // 0 free head, 1 fixed head, 2 both
  int pushover_free = 0, pushover_fixed = 0;
  std::vector<PushoverPoint> pushover_points;
  bool buckling = false;  // "Line 17a" or "Line 17b"
  double buckling_capacity = 0, buckling_slope = 0, buckling_intercept = 0;
  std::vector<BucklingPoint> buckling_points;
  // The PISA reactions that close the file of a run with PISA layers ("Line 19").
  bool pisa = false;
  bool pisa_lateral = false, pisa_moment = false, pisa_base_shear = false, pisa_base_moment = false;
  std::vector<PisaCase> pisa_cases;
};

/// How a read ended: ok, or the line (1-based) and what was wrong there.
struct ReadResult {
  bool ok = true;
  int line = 0;
  std::string message;  // "line 12: expected ..."
};

/// Reads a whole plot output file held in memory.
ReadResult read_plot_text(std::string_view text, PlotFile& out);
/// Reads a plot output file from disk; a file that cannot be opened is an error at line 0.
ReadResult read_plot_file(const std::string& path, PlotFile& out);

}  // namespace varko::plotfile
