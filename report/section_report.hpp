#pragma once
// Report blocks of the section computations: dimensions and properties, axial
// capacities, bars used, concrete properties, the thrust list, the legend of
// run messages, one moment-curvature table per thrust and the summary of
// nominal moment capacities with factored values (ACI 318 strength reduction
// factors 0.65, 0.70 and 0.75); the thrust checks' lines and errors, the plot
// records of the bending tables and the per-table moment versus curvature
// files.

#include "core/units.hpp"
#include "input/problem_data.hpp"
#include "output/channels.hpp"
#include "output/unit_labels.hpp"
#include "section/axial_capacity.hpp"
#include "section/bending_tables.hpp"
#include "section/section_tables.hpp"
#include "section/section_workspace.hpp"

namespace varko {

/// How the section chapter is written: the run's unit labels and unit system
/// and the report layout.
struct SectionStyle {
  const UnitLabels& labels;
  UnitSystem units = UnitSystem::kUscs;
  bool narrow = false;  ///< the narrow report: fewer columns in the moment-curvature tables
};

/// Blocks written before the curves of section number `section` (record ps, of
/// type 0 to 10) that is set up in s: dimensions and properties, strand
/// details, axial capacities, bars used, prestress losses and concrete
/// properties. The prestress block is written when the section has strands
/// and `prestress_block` is true (the caller writes it once per section).
void write_section_properties(Channel& rep, const SectionStyle& st, const PileSection& ps, const AxialCapacities& cap,
                              bool prestress_block, const SectionWorkspace& s);

/// The thrust list of the section as a two-column table.
void write_thrust_list(Channel& rep, const SectionStyle& st, const Thrusts& thrusts);

/// Legend of the run-message letters of the moment-curvature tables.
void write_run_message_legend(Channel& rep, const SectionWorkspace& s);

/// "Axial Thrust Force = " and the moment-curvature table of thrust k of s.
void write_moment_curvature_table(Channel& rep, const SectionStyle& st, const SectionWorkspace& s, int k);

/// Note after the table of a thrust c of a section whose reinforcement is not
/// centred: the moment P x e at zero curvature and the curvature origin of the
/// bending-stiffness table.
void write_eccentric_section_note(Channel& rep, const SectionStyle& st, const ThrustCurve& c);

/// Summary of nominal moment capacities of the section set up in s, with the
/// factored table (concrete sections, the stiffness read from its bending
/// tables) or the LRFD note (steel pipe).
void write_capacity_summary(Channel& rep, const SectionStyle& st, const SectionWorkspace& s,
                            const SectionTables& tables, int section);

/// The error block of a thrust beyond the section's axial capacity (Runtime
/// Errors 24 to 27), before the run stops on it.
void write_thrust_error(Channel& rep, const SectionStyle& st, const ThrustCheck& check);

/// The count lines of a checked thrust list (the EI-only note and heading
/// when thrusts were left out) and, for section 1, the thrust-count plot record.
void write_thrust_count(Channel& rep, Channel& plot, ThrustSource source, int section, const ThrustCheck& check);

/// Plot records of the moment-curvature tables of section `section` (the
/// curves of s, stored in tables).
void write_table_records(Channel& plot, int section, const SectionWorkspace& s, const SectionTables& tables,
                         UnitSystem units);

/// Plot records of the elastic-plastic tables of section `section`, with the
/// thrust count before those of section 1.
void write_elastic_plastic_records(Channel& plot, int section, const SectionTables& tables, UnitSystem units);
/// The report lines of a section whose tables are the input M-EI curves.
void write_input_tables_note(Channel& rep, int section);
/// The report line of an elastic-plastic section's tables.
void write_elastic_plastic_note(Channel& rep);
/// Plot records of the elastic tables of section `section` (the thrust count
/// before those of section 1) and the report line saying where they came from.
void write_elastic_tables(Channel& rep, Channel& plot, int section, UnitSystem units, const SectionTables& tables);
/// The 150-point warning of thrust k: the curve was cut at the table's length.
void write_point_limit_warning(Channel& rep, int k);

/// Plot records of the input tables of section `section`, in the input's units
/// (before convert_input_tables), with the thrust count before those of section 1.
void write_input_table_records(Channel& plot, int section, const SectionTables& tables, UnitSystem units);

/// Writes one moment versus curvature file per table of the section when the
/// run supplied file names (entry (section - 1) x thrusts + k of `names`, of
/// which the first n_names are given), through the channel `scratch`.
void write_table_files(int section, const SectionTables& tables, UnitSystem units,
                       const LazyTable<Text<kTextLength>, kMaxReportNames>& names, int n_names, Channel& scratch);

/// Bending stiffness of a bending table at a moment (kip-in or kN-m): EI
/// interpolated linearly between the points whose moments bracket it.
double stiffness_at_moment(const MeiTable& t, double moment);

}  // namespace varko
