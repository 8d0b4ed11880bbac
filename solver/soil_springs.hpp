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
/// The solver's moduli and load terms, for the soil pass to write.
SpringOutput spring_output(SolverState& s);

/// The soil passes over the solver's current discretisation, as the
/// iteration calls them: the problem, soil workspace, diagnostics and
/// printed-curve outputs in `io`, the nodes and spring tables in `s`.
class SoilSpringPass final : public SoilPass {
 public:
  SoilSpringPass(const PyModelIo& io, SolverState& s);
  // The node query refers to the pass's own pile width: the pass stays where it is made.
  SoilSpringPass(const SoilSpringPass&) = delete;
  SoilSpringPass& operator=(const SoilSpringPass&) = delete;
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

}  // namespace varko
