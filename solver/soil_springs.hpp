#pragma once
// The solver's side of the soil springs: the pile nodes it hands to the soil
// passes and the tables the passes write the secant moduli and load terms into.

#include "soil/py_model_context.hpp"
#include "soil/spring_query.hpp"
#include "solver/discretise.hpp"

namespace varko {

/// The pile's width for p-y curves, from the section properties of the run.
class SectionWidth final : public PileWidth {
 public:
  explicit SectionWidth(const RunState& rs) : rs_(rs) {}
  double width_at(double x) const override { return section_properties_at(rs_, x).width; }

 private:
  const RunState& rs_;
};

/// The nodes of the current discretisation, as the soil reads them.
SpringQuery spring_query(const RunState& rs, const PileWidth& width);
/// The solver's moduli and load terms, for the soil pass to write.
SpringOutput spring_output(RunState& rs);
/// The problem, soil workspace, diagnostics and printed-curve outputs of the run, for the soil passes.
PyModelIo model_io(RunState& rs);

/// Soil update pass over the nodes of the current discretisation.
void update_soil_springs(RunState& rs, bool first_iteration, bool iteration_pass);
/// The moduli the rock models set at zero deflection before the first pass of a load case.
void start_soil_springs(RunState& rs);
/// p-y curves printed at the requested depths, with the deflections of the current load case.
void print_soil_curves(RunState& rs);

}  // namespace varko
