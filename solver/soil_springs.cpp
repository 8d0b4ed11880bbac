#include "solver/soil_springs.hpp"

#include "soil/py_framework.hpp"

namespace varko {

SpringQuery spring_query(const RunState& rs, const PileWidth& width) {
  const SolverState& s = rs.solver;
  return {s.n_nodes, s.h, s.length, s.depth, s.vdepth, s.ei, s.y, s.soil_move, s.q_dist, width};
}

SpringOutput spring_output(RunState& rs) { return {rs.solver.es, rs.solver.q}; }

void update_soil_springs(RunState& rs, bool first_iteration, bool iteration_pass) {
  const SectionWidth width(rs);
  soil_update_pass(rs, spring_query(rs, width), spring_output(rs), first_iteration, iteration_pass);
}

void start_soil_springs(RunState& rs) {
  const SectionWidth width(rs);
  soil_start_pass(rs, spring_query(rs, width), spring_output(rs));
}

void print_soil_curves(RunState& rs) {
  const SectionWidth width(rs);
  print_py_curves(rs, spring_query(rs, width));
}

}  // namespace varko
