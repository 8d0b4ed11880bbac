#pragma once
// Working state of the pile solver (nodes, finite-difference system, load-case results).

namespace varko {

/// Working tables of the pile solver (nodes, finite-difference system, load-case results) for one run.
struct SolverState {};

}  // namespace varko
