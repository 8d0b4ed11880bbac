#include "soil/py_curve_print.hpp"

#include "core/units.hpp"
#include "output/plot.hpp"
#include "output/py_curve_sink.hpp"
#include "output/report.hpp"

namespace varko {

namespace {

constexpr int kEqualsColumn = 56;

Line labelled(Channel& ch, std::string_view label) {
  Line l = ch.line();
  l.a(label).t(kEqualsColumn).a("= ");
  return l;
}

}  // namespace

PyParameterBlock::PyParameterBlock(Channel& report, UnitSystem units)
    : report_(report), labels_(unit_labels_for(units)), si_(is_si(units)) {}

void PyParameterBlock::value(std::string_view label, double v, std::string_view unit, int w, int d) {
  Line l = labelled(report_, label);
  l.f(v, w, d);
  if (!unit.empty()) l.x(1).a(unit);
  write_line(report_, l);
}

void PyParameterBlock::integer(std::string_view label, long long v) {
  Line l = labelled(report_, label);
  l.i(v, 12);
  write_line(report_, l);
}

void PyParameterBlock::depth(std::string_view label, double v) {
  value(label, si_ ? v : v / kInchesPerFoot, labels_.long_length);
}

void PyParameterBlock::length(std::string_view label, double v, int d) { value(label, v, labels_.length, 12, d); }

void PyParameterBlock::degrees(std::string_view label, double radians) {
  value(label, radians * 180.0 / kPi, "degrees");
}

void PyParameterBlock::strength(std::string_view label, double c) {
  value(label, c, labels_.stress);
  if (!si_) value(label, c * kSquareInchesPerSquareFoot, labels_.soil_stress);
}

void PyParameterBlock::unit_weight(std::string_view label, double g) {
  value(label, g, labels_.unit_weight, 12, 5);
  if (!si_) value(label, g * kCubicInchesPerCubicFoot, labels_.unit_weight_input);
}

void PyParameterBlock::force_per_length(std::string_view label, double p) { value(label, p, labels_.force_per_length); }

void PyParameterBlock::number(std::string_view label, double v, int d) { value(label, v, {}, 12, d); }

void PyParameterBlock::text(std::string_view s) { write_line(report_, s); }

void PyParameterBlock::blank() { write_blank_lines(report_, 1); }

void sink_py_curve(const PyModelIo& io, std::string_view model, double depth, int curve) {
  PyCurveSink* sink = io.sink;
  if (sink == nullptr) return;
  // The results give depths in the unit the report prints them in: feet in US customary units.
  sink->py_curve(model, is_uscs(io.problem.options.units) ? depth / kInchesPerFoot : depth, curve);
}

void sink_py_point(const PyModelIo& io, double y, double p) {
  if (PyCurveSink* sink = io.sink) sink->py_point(y, p);
}

void write_py_line7(PyModelIo& io, const PyPlotNames& names, double depth, int curve) {
  const bool si = is_si(io.problem.options.units);
  Line tag;
  tag.a("Line 7:  ").a(names.line7).a(si ? " p-y curve depth (m)" : " p-y curve depth (in)");
  tag.a(names.line7_tail).i0(curve);
  Line rec = plot_record();
  rec.e(depth, 15, 7).i(kPyPrintPoints, 5);
  write_plot_record(io.plot, rec, tag.str());
  sink_py_curve(io, names.line7, depth, curve);
}

void write_py_line8(PyModelIo& io, const PyPlotNames& names, int i, double y, double p) {
  const bool si = is_si(io.problem.options.units);
  Line tag;
  tag.a("Line 8(").i0(i).a(si ? "): y(m), p(kN/m), for " : "): y(in), p(lb/in), for ").a(names.line8);
  Line rec = plot_record();
  rec.e(y, 15, 7).e(p, 15, 7);
  write_plot_record(io.plot, rec, tag.str());
  sink_py_point(io, y, p);
}

void write_liquefied_line7(PyModelIo& io, double depth, int curve) {
  Line tag;
  tag.a("Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. ").i0(curve);
  Line rec = plot_record();
  rec.e(depth, 15, 7).i(kPyPrintPoints, 5);
  write_plot_record(io.plot, rec, tag.str());
  sink_py_curve(io, "Liquefied sand", depth, curve);
}

void write_liquefied_line8(PyModelIo& io, int i, double y, double p) {
  Line tag;
  tag.a("Line 8(").i(i, 2).a("): y, p, for liquefied sand");
  Line rec = plot_record();
  rec.e(y, 15, 7).e(p, 15, 7);
  write_plot_record(io.plot, rec, tag.str());
  sink_py_point(io, y, p);
}

void write_py_row(Channel& report, double y, double p, std::string_view marker) {
  Line l = report.line();
  l.x(3);
  real_field(l, y, 12);
  l.x(5);
  real_field(l, p, 12);
  if (!marker.empty()) l.a(marker);
  write_line(report, l);
}

void write_py_row_fixed(Channel& report, double y, double p) {
  Line l = report.line();
  l.f(y, 15, 4).f(p, 17, 3);
  write_line(report, l);
}

}  // namespace varko
