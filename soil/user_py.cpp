// User-input p-y curves: a curve at the top and one at the bottom of the
// layer, each piecewise linear through its points; p at a depth is
// interpolated linearly between the two curves.

#include <algorithm>
#include <cmath>

#include "core/units.hpp"
#include "output/fortran_format.hpp"
#include "soil/py_framework.hpp"
#include "soil/py_models.hpp"

namespace varko {
namespace {

constexpr PlotCurveNames kNames{"User-input", "user-input p-y curve", false};

/// Tabulated deflections of a printed curve, as fractions of the pile width.
constexpr double kPrintFractions[kPrintedCurvePoints] = {0.0,     0.0002, 0.00125, 0.0025, 0.00375, 0.005,
                                                         0.00625, 0.0075, 0.00875, 0.01,   0.01125, 0.0125,
                                                         0.01375, 0.015,  0.04,    0.075,  0.1};

struct Curve {
  const Table<PyPoint, kMaxUserPyPoints>& pts;
  int n;
};

// p of one curve at deflection y: linear between the points, the last p beyond the last point.
double curve_p(const Curve& c, double y) {
  if (c.n < 1) return 0.0;
  if (y == c.pts(1).y) return c.pts(1).p;
  if (y > c.pts(c.n).y) return c.pts(c.n).p;
  if (c.n == 1) return c.pts(1).p;
  int k = 2;
  while (k < c.n && !(c.pts(k - 1).y < y && y <= c.pts(k).y)) ++k;
  const PyPoint& a = c.pts(k - 1);
  const PyPoint& b = c.pts(k);
  if (b.y == a.y) return b.p;
  return a.p + (b.p - a.p) * (y - a.y) / (b.y - a.y);
}

double initial_slope(const Curve& c) {
  if (c.n < 2 || !(c.pts(2).y > 0.0)) return 0.0;
  return c.pts(2).p / c.pts(2).y;
}

// Linear interpolation between the top and bottom values at depth d; 0 outside the layer.
double between(const SoilLayer& L, double top, double bottom, double d) {
  const double dt = L.top_depth, db = L.bottom_depth;
  if (d < dt || d > db) return 0.0;
  if (!(db > dt)) return top;
  return top + (bottom - top) * (d - dt) / (db - dt);
}

}  // namespace

void user_input_py(PyModelIo& io, const SpringQuery& q, SpringOutput* out, int layer) {
  SoilState& soil = io.soil;
  const SoilLayer& L = io.problem.layers(layer);
  const Curve top{L.top.user_py, std::clamp(L.top.n_user_py, 0, kMaxUserPyPoints)};
  const Curve bot{L.bottom.user_py, std::clamp(L.bottom.n_user_py, 0, kMaxUserPyPoints)};
  const bool uscs = io.problem.options.units != UnitSystem::kSi;
  const UnitLabels& u = io.labels;
  if (!soil.print_mode) soil.f0(layer) = 0.0;
  for (int i = soil.range_first; i <= soil.range_last; ++i) {
    const double x = range_axial_depth(soil, q, i);
    const double d = range_vertical_depth(soil, q, i);
    const double b = q.pile.width_at(x);
    const PyMultipliers m = py_multipliers_at(io.problem, x);
    if (soil.print_mode) {
      Channel& rep = io.diag.report_channel();
      const double dscale = uscs ? 1.0 / kInchesPerFoot : 1.0;
      write_blank_lines(rep, 2);
      write_line(rep, "p-y Curve Computed by Interpolation Between User-input Curves");
      write_line(rep, Line().a("Soil Layer Number").t(56).a("= ").i(layer, 12));
      write_parameter_line(io, "Depth below pile head", x * dscale, 12, 3, u.long_length);
      write_parameter_line(io, "Depth below ground surface", (d - soil.ground_depth) * dscale, 12, 3, u.long_length);
      write_parameter_line(io, "Pile diameter", b, 12, 3, u.length);
      write_parameter_line(io, "p-multiplier", m.pm, 12, 3, "");
      write_parameter_line(io, "y-multiplier", m.ym, 12, 3, "");
      write_line7(io, i, kNames, kPrintedCurvePoints);
      write_blank_lines(rep, 1);
      write_line(rep, Line().t(7).a("y, ").a(u.length).t(25).a("p, ").a(u.force_per_length));
      write_line(rep, "----------------    ----------------");
      for (int k = 1; k <= kPrintedCurvePoints; ++k) {
        const double y = kPrintFractions[k - 1] * b;
        const double p = between(L, curve_p(top, y), curve_p(bot, y), d);
        soil.curve_y(k) = y;
        soil.curve_p(k) = p;
        write_line(rep, rep.line().f(m.ym * y, 15, 4).x(5).f(m.pm * p, 15, 4));
        write_line8(io, k, kNames, m.ym * y, m.pm * p);
      }
      continue;
    }
    const double yr = relative_deflection(q, i) / m.ym;
    double es = 0.0;
    if (std::fabs(yr) >= 1e-14) {
      const double p = between(L, curve_p(top, yr), curve_p(bot, yr), d);
      es = m.pm * p / (m.ym * yr);
    } else {
      es = between(L, initial_slope(top), initial_slope(bot), d);
    }
    store_secant_modulus(*out, i, es);
    store_soil_movement_term(io.problem.options, q, *out, i);
    // Integral of the ultimate resistance over the layer, for the layering correction below it.
    const double p_last_top = top.n > 0 ? top.pts(top.n).p : 0.0;
    const double p_last_bot = bot.n > 0 ? bot.pts(bot.n).p : 0.0;
    double p_last = p_last_top;
    if (std::fabs(L.bottom_depth - L.top_depth) > 1e-6) {
      p_last = p_last_top + (p_last_bot - p_last_top) * (d - L.top_depth) / (L.bottom_depth - L.top_depth);
    }
    soil.f0(layer) += q.h * p_last;
  }
}

}  // namespace varko
