#pragma once
// The solver's side of the soil springs: the pile nodes it hands to the soil
// passes and the tables the passes write the secant moduli and load terms into.

#include "soil/py_model_context.hpp"
#include "soil/spring_query.hpp"
#include "solver/discretise.hpp"
#include "solver/pile_model.hpp"

namespace varko {

/// The pile's width for p-y curves, from the section properties of the problem.
class SectionWidth final : public PileWidth {
 public:
  explicit SectionWidth(const ProblemData& p) : p_(p) {}
  double width_at(double x) const override { return section_properties_at(p_, x).width; }

 private:
  const ProblemData& p_;
};

/// The nodes of the current discretisation, as the soil reads them.
SpringQuery spring_query(const SolverState& s, const PileWidth& width);
/// The nodes of the run's current discretisation.
SpringQuery spring_query(const RunState& rs, const PileWidth& width);
/// The solver's moduli and load terms, for the soil pass to write.
SpringOutput spring_output(SolverState& s);
/// The problem, soil workspace, diagnostics and printed-curve outputs of the run, for the soil passes.
PyModelIo model_io(RunState& rs);

/// The soil passes of the run over the solver's current discretisation, as
/// the iteration calls them.
class SoilSpringPass final : public SoilPass {
 public:
  explicit SoilSpringPass(RunState& rs);
  void start() override;
  void update(bool first_iteration, bool iteration_pass) override;

 private:
  PyModelIo io_;
  SectionWidth width_;
  SpringQuery query_;
  SpringOutput out_;
  SolverState& solver_;
};

/// True when the pile is solved by the banded system: with shear deformation
/// (Timoshenko beam), or in PISA layers whose distributed moment or base
/// springs are switched on.
bool needs_banded_solve(const ProblemData& p);

/// Soil update pass over the nodes of the current discretisation.
void update_soil_springs(RunState& rs, bool first_iteration, bool iteration_pass);
/// p-y curves printed at the requested depths, with the deflections of the current load case.
void print_soil_curves(RunState& rs);

}  // namespace varko
