#include "solver/soil_springs.hpp"

#include "soil/py_framework.hpp"

namespace varko {

SpringQuery spring_query(const RunState& rs, const PileWidth& width) {
  const SolverState& s = rs.solver;
  return {s.n_nodes, s.h, s.length, s.depth, s.vdepth, s.ei, s.y, s.soil_move, s.q_dist, width};
}

SpringOutput spring_output(RunState& rs) { return {rs.solver.es, rs.solver.q}; }

PyModelIo model_io(RunState& rs) {
  return {rs.problem, rs.soil, rs.run.diag, rs.run.plot, rs.run.labels, rs.py_curve_sink};
}

void update_soil_springs(RunState& rs, bool first_iteration, bool iteration_pass) {
  const SectionWidth width(rs);
  PyModelIo io = model_io(rs);
  soil_update_pass(io, spring_query(rs, width), spring_output(rs), first_iteration, iteration_pass);
}

void start_soil_springs(RunState& rs) {
  const SectionWidth width(rs);
  PyModelIo io = model_io(rs);
  soil_start_pass(io, spring_query(rs, width), spring_output(rs));
}

void print_soil_curves(RunState& rs) {
  const SectionWidth width(rs);
  PyModelIo io = model_io(rs);
  print_py_curves(io, spring_query(rs, width));
}

}  // namespace varko
