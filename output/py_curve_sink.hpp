#pragma once
// Receiver of the printed p-y curves as they are written: the results
// document records every curve and its points beside the report.

#include <string_view>

namespace varko {

/// Receives the printed p-y curves, curve by curve, point by point.
class PyCurveSink {
 public:
  /// A new curve of `model` at `depth` (ft in US customary units, else m), numbered `curve`.
  virtual void py_curve(std::string_view model, double depth, int curve) = 0;
  /// A point (y, p) of the curve last begun, with the multipliers applied.
  virtual void py_point(double y, double p) = 0;

 protected:
  ~PyCurveSink() = default;
};

}  // namespace varko
