#include "engine/section_run.hpp"

#include <algorithm>
#include <span>

#include "engine/errors.hpp"
#include "report/section_report.hpp"
#include "section/bending_tables.hpp"
#include "section/elastic_tables.hpp"
#include "section/moment_curvature.hpp"

namespace varko {

namespace {

SectionStyle section_style(const RunState& rs) {
  const Options& o = rs.problem.options;
  return SectionStyle{rs.run.labels, o.units, o.narrow_report};
}

ThrustSource thrust_source(const Options& o) {
  if (o.analysis_type == kAnalysisEIOnly) return ThrustSource::kEiOnly;
  return o.use_lrfd ? ThrustSource::kLrfd : ThrustSource::kLoadCases;
}

// A section of concrete, steel or both: its properties, the thrusts checked
// against its capacities, then thrust by thrust its curve and table, then its
// bending tables and the summary of its moment capacities.
Thrusts compute_concrete_or_steel_section(RunState& rs, int section, const Thrusts& thrusts) {
  const ProblemData& p = rs.problem;
  const Options& o = p.options;
  const PileSection& ps = p.sections(section);
  SectionWorkspace& s = rs.section;
  SectionTables& tables = rs.section_tables;
  Diagnostics& d = diagnostics(rs);
  Channel& rep = report_channel(rs);
  const SectionStyle st = section_style(rs);
  Initialize_EI_Vars(ps, section, o.units, s, d);
  if (d.failed()) return thrusts;
  const AxialCapacities cap = nominal_axial_capacities(s);
  store_axial_capacities(section, cap, o.units, tables);
  // The prestress block is written once for a section.
  const bool prestress_block = s.prestress_reported_section != section;
  write_section_properties(rep, st, ps, cap, prestress_block, s);
  if (s.has_strands && prestress_block) s.prestress_reported_section = section;
  if (d.failed()) return thrusts;
  const ThrustSource source = thrust_source(o);
  const ThrustCheck check = check_thrust_list(thrusts, cap, source);
  if (check.beyond()) {
    write_thrust_error(rep, st, check);
    d.stop(check.error);
    return check.kept;
  }
  write_thrust_count(rep, rs.run.plot, source, section, check);
  const Thrusts& kept = check.kept;
  set_table_thrusts(kept, tables);
  write_thrust_list(rep, st, kept);
  start_section_moment_curvature(section, std::span<const double>(kept.value.data(), static_cast<std::size_t>(kept.n)),
                                 s);
  const bool write_tables = !o.summary_only;
  if (write_tables && s.n_thrusts > 0) write_run_message_legend(rep, s);
  for (int k = 1; k <= s.n_thrusts; ++k) {
    // The curve of thrust k, its checks, its table and notes.
    compute_thrust_moment_curvature(ps, o.units, k, s, d);
    if (d.failed()) return kept;
    if (!curve_is_finite(s, k, d)) return kept;
    if (write_tables) write_moment_curvature_table(rep, st, s, k);
    const ThrustCurve& c = s.curves(k);
    if (c.too_many_points) write_point_limit_warning(rep, k);
    if (!check_axis_moment(s, k, o.units, d)) return kept;
    if (c.eccentric) {
      write_eccentric_section_note(rep, st, c);
      d.warn(Warning::kEccentricSection);
    }
  }
  store_moment_curvature_tables(section, s, o.units, tables);
  write_table_records(rs.run.plot, section, s, tables, o.units);
  write_table_files(section, tables, o.units, rs.run.report_names, rs.run.n_report_names, rs.run.scratch);
  if (d.failed()) return kept;
  write_capacity_summary(rep, st, s, tables, section);
  return kept;
}

}  // namespace

Thrusts run_thrusts(const ProblemData& p) {
  Thrusts t;
  t.n = std::clamp(p.n_thrusts, 0, kMaxThrusts);
  for (int k = 1; k <= t.n; ++k) t.value(k) = p.thrusts(k);
  return t;
}

Thrusts compute_section_tables(RunState& rs, int section, const Thrusts& thrusts) {
  const ProblemData& p = rs.problem;
  if (section < 1 || section > std::min(p.n_sections, kMaxSections)) {
    internal_error_stop(rs);
    return thrusts;
  }
  SectionTables& tables = rs.section_tables;
  Diagnostics& d = diagnostics(rs);
  Channel& rep = report_channel(rs);
  Thrusts next = thrusts;
  const SectionType type = p.sections(section).type;
  if (type == SectionType::kElastic) {
    build_elastic_tables(section, p.properties(2 * section - 1), thrusts, p.options.units, tables);
    write_elastic_tables(rep, rs.run.plot, section, p.options.units, tables);
  } else if (type == SectionType::kElasticWithCapacity) {
    const SolverState& sol = rs.solver;
    const std::span<const double> node_depth(sol.depth.data(),
                                             static_cast<std::size_t>(std::clamp(sol.n_nodes, 0, kMaxNodes)));
    build_elastic_plastic_tables(p, section, thrusts, node_depth, tables, d);
    write_elastic_plastic_note(rep);
    write_elastic_plastic_records(rs.run.plot, section, tables, p.options.units);
  } else if (type == SectionType::kUserNonlinearEI) {
    next = build_input_tables(p, section, tables);
    write_input_tables_note(rep, section);
    write_input_table_records(rs.run.plot, section, tables, p.options.units);
    convert_input_tables(section, p.options.units, tables);
  } else if (is_computed_section(type)) {
    next = compute_concrete_or_steel_section(rs, section, thrusts);
  } else {
    return next;
  }
  if (!d.failed()) check_table_stiffness(section, tables, d);
  return next;
}

}  // namespace varko
