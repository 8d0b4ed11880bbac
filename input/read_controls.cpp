// Analysis controls: p-y modifiers (GROUP EFFECT FACTORS, GROUPEFF), TIP SHEAR,
// PILE BATTER AND SLOPE, DEPTHS OF PRINTED P-Y CURVES, FOUNDATION STIFFNESS,
// PILE PUSHOVER ANALYSIS DATA and PILE BUCKLING ANALYSIS DATA.

#include <algorithm>
#include <cmath>

#include "core/units.hpp"
#include "input/free_format.hpp"
#include "output/diagnostics.hpp"

namespace varko::detail {
namespace {

/// Printed p-y depths closer than this to an earlier one are the same depth.
constexpr double kSameDepth = 1.0e-6;

}  // namespace

void read_py_modifiers(InputReader& in) {
  ProblemData& p = in.problem();
  int n = 0;
  if (!in.values("the number of p-y modifier points", n)) return;
  if (!in.count_fits("p-y modifier points", n, kMaxPyModifierPoints)) return;
  // The count of points takes the place of the on/off copy of "UsePYModifiers".
  p.n_py_modifiers = 0;
  p.options.py_modifiers_copy = n > 0 ? n : 0;
  if (n <= 0) return;
  write_line(in.diag().message_channel(), "Reading p-y multiplier data");
  InputReader::CountScope counted(in, "p-y modifier points", n);
  for (int k = 1; k <= n; ++k) {
    counted.at(k);
    int number = 0;
    PyModifierPoint& pt = p.py_modifiers(k);
    if (!in.values("a p-y modifier line (number, depth, p-multiplier, y-multiplier)", number, pt.depth, pt.p_multiplier,
                   pt.y_multiplier))
      return;
  }
  p.n_py_modifiers = n;
}

void read_tip_shear(InputReader& in) {
  ProblemData& p = in.problem();
  int n = 0;
  if (!in.values("the number of tip shear points", n)) return;
  if (!in.count_fits("tip shear points", n, kMaxTipShearPoints)) return;
  p.n_tip_shear = 0;
  if (n <= 0) return;
  write_line(in.diag().message_channel(), "Reading tip shear data");
  InputReader::CountScope counted(in, "tip shear points", n);
  for (int k = 1; k <= n; ++k) {
    counted.at(k);
    int number = 0;
    TipShearPoint& pt = p.tip_shear(k);
    if (!in.values("a tip shear line (number, displacement, shear force)", number, pt.displacement, pt.shear)) return;
  }
  p.n_tip_shear = n;
}

void read_batter_and_slope(InputReader& in) {
  ProblemData& p = in.problem();
  write_line(in.diag().message_channel(), "Reading pile batter and ground slope angles");
  double slope = 0.0, batter = 0.0;
  if (!in.values("the ground slope angle", slope)) return;
  if (!in.values("the pile batter angle", batter)) return;
  p.ground_slope = slope * kDegreesToRadians;
  p.batter = batter * kDegreesToRadians;
  p.effective_slope = p.ground_slope - p.batter;
}

void read_print_depths(InputReader& in) {
  ProblemData& p = in.problem();
  // Records past those built still hold their initial zero values.
  for (int k = 1; k <= p.print_depths.built(); ++k) {
    p.print_depths(k).depth = 0.0;
    p.print_depths(k).n_deflections = 0;
  }
  p.n_print_depths = 0;
  write_line(in.diag().message_channel(), "Reading p-y output depths and optional y-values data");
  if (p.options.print_py_curves != 1) {
    in.section_skipped("PrintPYCurves YES");
    return;
  }
  int n = 0;
  if (!in.values("the number of depths of printed p-y curves", n)) return;
  if (!in.count_fits("depths of printed p-y curves", n, kMaxPrintDepths)) return;
  // A slash ends a line and leaves the values after it as they were: a depth
  // it leaves out is 0, never what the stack held.
  double depths[kMaxPrintDepths] = {};
  InputReader::CountScope counted(in, "depths of printed p-y curves", n);
  for (int k = 1; k <= n; ++k) {
    counted.at(k);
    int index = 0;
    if (!in.values("a print depth line (index, depth)", index, depths[k - 1])) return;
  }
  // Increasing depth; a depth within 1e-6 of one already kept is dropped.
  int count = n > 0 ? n : 0;
  std::sort(depths, depths + count);
  int kept = 0;
  for (int k = 0; k < count; ++k) {
    if (kept > 0 && std::fabs(depths[k] - p.print_depths(kept).depth) <= kSameDepth) continue;
    p.print_depths(++kept).depth = depths[k];
  }
  p.n_print_depths = kept;
}

void read_foundation_stiffness(InputReader& in) {
  ProblemData& p = in.problem();
  if (!p.options.compute_kmatrix) {
    in.section_skipped("ComputeKmatrix YES");
    return;
  }
  StiffnessControl& s = p.stiffness;
  if (!in.values("the stiffness matrix computation method", s.method)) return;
  if (!in.code_in_range("the stiffness matrix computation method", s.method, 0, 2)) return;
  if (!in.values("the number of stiffness matrix points", s.n_points)) return;
  // Each point is analysed for a deflection and for a rotation, and the steps
  // of the analysis are held as load cases.
  if (!in.count_fits("stiffness matrix points", s.n_points, kMaxLoadCases / 2)) return;
  if (!in.values("the stiffness point distribution method", s.distribution)) return;
  if (!in.code_in_range("the stiffness point distribution method", s.distribution, 0, 1)) return;
  if (s.method == 2) {
    // Each stiffness is a head force divided by one of these.
    if (!in.values("the maximum pile-head displacement", s.max_displacement)) return;
    if (!in.positive("the maximum pile-head displacement", s.max_displacement)) return;
    if (!in.values("the maximum pile-head rotation", s.max_rotation)) return;
    in.positive("the maximum pile-head rotation", s.max_rotation);
  }
}

void read_pushover(InputReader& in) {
  ProblemData& p = in.problem();
  if (!p.options.compute_pushover) {
    in.section_skipped("ComputePushover YES");
    return;
  }
  PushoverControl& c = p.pushover;
  if (!in.values("the pushover pile-head fixity condition", c.fixity)) return;
  if (!in.code_in_range("the pushover pile-head fixity condition", c.fixity, 0, 2)) return;
  if (!in.values("the pushover point distribution method", c.distribution)) return;
  if (!in.code_in_range("the pushover point distribution method", c.distribution, 0, 2)) return;
  if (!in.values("the number of pushover points", c.n_points)) return;
  // With both head conditions every deflection is analysed twice, and the
  // steps of the analysis are held as load cases.
  if (c.fixity == 2) {
    if (!in.count_fits("pushover points for free and fixed head", c.n_points, kMaxLoadCases / 2)) return;
  } else if (!in.count_fits("pushover points", c.n_points, kMaxPushoverPoints)) {
    return;
  }
  if (c.distribution == 0 || c.distribution == 1) {
    if (!in.values("the maximum pushover pile-head deflection", c.max_deflection)) return;
    if (!in.values("the minimum pushover pile-head deflection", c.min_deflection)) return;
  } else if (c.distribution == 2) {
    for (int k = 1; k <= c.n_points; ++k) {
      if (!in.values("a pushover pile-head displacement", c.deflections(k))) return;
    }
  }
  in.values("the axial thrust force for the pushover analysis", c.axial);
}

void read_buckling(InputReader& in) {
  ProblemData& p = in.problem();
  if (!p.options.compute_buckling) {
    in.section_skipped("ComputePileBuckling YES");
    return;
  }
  BucklingControl& b = p.buckling;
  if (!in.values("the buckling pile-head fixity condition", b.fixity)) return;
  if (!in.code_in_range("the buckling pile-head fixity condition", b.fixity, 0, 2)) return;
  if (!in.values("the number of axial loads for buckling", b.n_loads)) return;
  if (!in.count_fits("axial loads for buckling", b.n_loads, kMaxBucklingPoints)) return;
  if (!in.values("the pile-head shear force for buckling", b.shear)) return;
  if (!in.values("the pile-head moment for buckling", b.moment)) return;
  if (!in.values("the pile-head slope for buckling", b.slope)) return;
  if (!in.values("the pile-head rotational stiffness for buckling", b.rotational_stiffness)) return;
  in.values("the maximum compression load for buckling", b.max_compression);
}

}  // namespace varko::detail
