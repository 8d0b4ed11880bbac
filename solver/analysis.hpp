#pragma once
// The lateral analysis of the pile: discretisation, finite-difference solve,
// nonlinear load-case iteration, results, summaries and the plot records of a
// conventional run. The computations take what they need (the problem, the
// pile model, the solver's workspace and the diagnostics), record an error on
// failure and return; callers test failed(). The sequences of a load case and
// of the studies' trials over the run store are the engine's.
//
// Each solver file has its own header; this one includes them all.

#include "solver/discretise.hpp"
#include "solver/fd_solver.hpp"
#include "solver/load_case.hpp"
#include "solver/results.hpp"
#include "solver/soil_springs.hpp"
