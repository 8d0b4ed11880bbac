#pragma once
// The soil passes over the run store: the store's problem, soil workspace,
// diagnostics and printed-curve outputs handed to the soil, and the solver's
// current discretisation as the nodes the soil reads.

#include "engine/run_store.hpp"
#include "soil/py_framework.hpp"
#include "solver/soil_springs.hpp"

namespace varko {

/// The problem, soil workspace, diagnostics and printed-curve outputs of the run, for the soil passes.
inline PyModelIo model_io(RunState& rs) {
  return {rs.problem, rs.soil, rs.run.diag, rs.run.plot, rs.run.labels, rs.py_curve_sink};
}

/// The nodes of the run's current discretisation.
inline SpringQuery spring_query(const RunState& rs, const PileWidth& width) { return spring_query(rs.solver, width); }

/// The soil passes of the run over its current discretisation.
inline SoilSpringPass soil_spring_pass(RunState& rs) { return SoilSpringPass(model_io(rs), rs.solver); }

/// Soil update pass over the nodes of the current discretisation.
inline void update_soil_springs(RunState& rs, bool first_iteration, bool iteration_pass) {
  soil_spring_pass(rs).update(first_iteration, iteration_pass);
}

/// p-y curves printed at the requested depths, with the deflections of the current load case.
inline void print_soil_curves(RunState& rs) {
  const SectionWidth width(rs.problem);
  PyModelIo io = model_io(rs);
  print_py_curves(io, spring_query(rs.solver, width));
}

}  // namespace varko
