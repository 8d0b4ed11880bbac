#include "solver/soil_springs.hpp"

#include "soil/py_framework.hpp"
#include "solver/fd_solver.hpp"

namespace varko {
namespace {

/// Start value of the soil modulus below the ground, in computation units.
constexpr double kStartSoilModulus = 50000.0;

}  // namespace

SpringQuery spring_query(const SolverState& s, const PileWidth& width) {
  return {s.n_nodes, s.h, s.length, s.depth, s.vdepth, s.ei, s.y, s.soil_move, s.q_dist, width};
}

SpringOutput spring_output(SolverState& s) { return {s.es, s.q}; }

bool needs_banded_solve(const ProblemData& p) {
  const Options& o = p.options;
  if (o.shear_deformation) return true;
  if (!o.pisa_moment && !o.pisa_base_shear && !o.pisa_base_moment) return false;
  for (int l = 1; l <= p.n_layers && p.layers.holds(l); ++l)
    if (is_pisa(p.layers(l).model)) return true;
  return false;
}

SoilSpringPass::SoilSpringPass(const PyModelIo& io, SolverState& s)
    : io_(io), width_(io.problem), query_(spring_query(s, width_)), out_(spring_output(s)), solver_(s) {
  // PISA layers with their distributed moment or base springs switched on:
  // the soil pass reads the rotations of the nodes and writes those springs,
  // and the iteration solves the banded system that carries them. The shear
  // deformation of the pile is carried by the banded system only; its shear
  // stiffness is set here, once for the mesh of the pass.
  solver_.banded = needs_banded_solve(io.problem);
  solver_.shear_deformation = io.problem.options.shear_deformation;
  if (solver_.shear_deformation) fill_shear_stiffness(io.problem, solver_);
  if (solver_.banded) {
    query_.rotation = &solver_.rotation;
    out_.pisa = &solver_.pisa;
  }
}

void SoilSpringPass::start() {
  for (int j = 1; j <= query_.n_nodes; ++j)
    out_.es(j) = query_.vdepth(j) >= io_.soil.ground_depth ? kStartSoilModulus : 0.0;
  if (solver_.banded) {
    // At the start values the pile has not rotated and the moment springs are not yet known.
    for (int j = 1; j <= query_.n_nodes + 1; ++j) solver_.rotation(j) = 0.0;
    solver_.pisa.km.fill(0.0);
    solver_.pisa.k_hb = solver_.pisa.k_mb = 0.0;
  }
  soil_start_pass(io_, query_, out_);
}

void SoilSpringPass::update(bool first_iteration, bool iteration_pass) {
  soil_update_pass(io_, query_, out_, first_iteration, iteration_pass);
}

}  // namespace varko
