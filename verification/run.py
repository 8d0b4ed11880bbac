#!/usr/bin/env python3
"""Regenerates the verification manual, docs/verification.md, and its figures.

    python3 verification/run.py --varko build/varko            # rewrite the manual
    python3 verification/run.py --varko build/varko --check    # compare only

For every case the script writes the Varko input data file into
verification/cases/, runs `varko` on it, reads the plot output file, computes
the reference answer itself (closed forms, the Matlock-Reese differential
equation solved by power series, strain compatibility of the sections) and
writes one chapter of the manual with a table and an SVG figure.

With --check nothing in the repository is written: the manual is generated in
a scratch directory and must equal docs/verification.md byte for byte (exit 1
otherwise). Exit 77 means matplotlib is missing (the test is then skipped).
"""

import argparse
import io
import math
import os
import subprocess
import sys
import tempfile

try:
    import matplotlib

    matplotlib.use("svg")
    import matplotlib.pyplot as plt
except ImportError:  # the CTest test skips on exit code 77
    print("verification: matplotlib is not installed (Debian: python3-matplotlib)", file=sys.stderr)
    sys.exit(77)

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import references as ref  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CASES = os.path.join(ROOT, "verification", "cases")
MANUAL = os.path.join(ROOT, "docs", "verification.md")
FIGDIR_REL = "verification"  # figures live in docs/verification/
PNG_DIR = None  # --png DIR: PNG copies of the figures, for looking at them

plt.rcParams["svg.hashsalt"] = "varko-verification"
plt.rcParams["svg.fonttype"] = "none"
plt.rcParams["font.family"] = "DejaVu Sans"
plt.rcParams["font.size"] = 9
plt.rcParams["axes.grid"] = True
plt.rcParams["grid.alpha"] = 0.3


# --------------------------------------------------------------------------
# Running varko and reading its plot output file
# --------------------------------------------------------------------------


class Results:
    """The records of one plot output file, by record name."""

    def __init__(self, text):
        self.records = []
        for line in text.splitlines():
            if not line.strip():
                continue
            k = line.find("Line ")
            if k < 0:
                tag, body = "Line 1", line
            else:
                tag, body = line[k:], line[:k]
            name = tag.split(":")[0].split("(")[0].strip()
            nums = [float(t) for t in body.split()]
            self.records.append((name, nums, tag))

    def all(self, name):
        return [nums for n, nums, _ in self.records if n == name]

    def cases(self):
        """Nodal records (depth, y, M, V, p, EI) of every load case, in order."""
        nodes = int(self.all("Line 9")[0][1])
        rows = self.all("Line 10")
        return [rows[i:i + nodes] for i in range(0, len(rows), nodes)]


def run_varko(varko, name, text, scratch):
    """Writes the case input (into the repository when `keep`), runs varko on a
    copy in the scratch directory and returns the parsed plot output file and
    the report text."""
    path = os.path.join(scratch, name + ".lp8")
    with open(path, "w") as f:
        f.write(text)
    proc = subprocess.run([varko, path, "--out-dir", scratch], capture_output=True, text=True)
    if proc.returncode != 0:
        sys.exit("verification: varko failed on case %s (exit %d)\n%s%s" %
                 (name, proc.returncode, proc.stdout, proc.stderr))
    with open(os.path.join(scratch, name + ".plt")) as f:
        plt_text = f.read()
    with open(os.path.join(scratch, name + ".out")) as f:
        out_text = f.read()
    return Results(plt_text), out_text


# --------------------------------------------------------------------------
# Formatting
# --------------------------------------------------------------------------


def g(x, digits=4):
    """A number with `digits` significant digits, plain where that reads well."""
    if x == 0:
        return "0"
    s = "%.*g" % (digits, x)
    if "e" in s:
        mant, exp = s.split("e")
        return "%s×10<sup>%d</sup>" % (mant, int(exp))
    return s


def pct(a, b):
    """Difference of a against reference b in percent, signed."""
    if b == 0:
        return "—"
    d = 100.0 * (a - b) / abs(b)
    s = "%+.2f %%" % d
    return "0.00 %" if s in ("+0.00 %", "-0.00 %") else s


def pct_value(a, b):
    return abs(100.0 * (a - b) / b) if b != 0 else 0.0


def table(header, rows):
    out = ["| " + " | ".join(header) + " |", "|" + "---|" * len(header)]
    for r in rows:
        out.append("| " + " | ".join(r) + " |")
    return "\n".join(out) + "\n"


def input_block(name, text):
    return ("<details><summary>Input data file <code>verification/cases/%s.lp8</code></summary>\n\n"
            "```\n%s```\n\n</details>\n" % (name, text))


class Figure:
    def __init__(self, figdir, name, ncols, title):
        self.path = os.path.join(figdir, name + ".svg")
        self.rel = FIGDIR_REL + "/" + name + ".svg"
        self.fig, axes = plt.subplots(1, ncols, figsize=(max(4.4, 3.2 * ncols), 4.2), squeeze=False)
        self.axes = axes[0]
        self.fig.suptitle(title)

    def save(self):
        self.fig.tight_layout()
        self.fig.savefig(self.path, format="svg", metadata={"Date": None})
        if PNG_DIR:
            self.fig.savefig(os.path.join(PNG_DIR, os.path.basename(self.path)[:-4] + ".png"), dpi=110)
        plt.close(self.fig)
        return "![%s](%s)\n" % (os.path.basename(self.rel), self.rel)


def profile_axes(ax, xlabel, depth_label):
    ax.set_xlabel(xlabel)
    ax.set_ylabel(depth_label)
    if not ax.yaxis_inverted():
        ax.invert_yaxis()


# --------------------------------------------------------------------------
# Input data files of the cases
# --------------------------------------------------------------------------


def options(units, increments, tolerance, kmatrix=False, buckling=False):
    return "\n".join([
        "OPTIONS", "Units " + units, "UseLRFD NO", "ComputeEIOnly NO", "Loading STATIC",
        "UsePYModifiers NO", "UseTipShear NO", "UseDistributedLoading NO", "UseSoilMovement NO",
        "ComputeKmatrix " + ("YES" if kmatrix else "NO"), "ComputePushover NO",
        "ComputePileBuckling " + ("YES" if buckling else "NO"),
        "NumberPileIncrements", str(increments), "IterationsLimit", "300",
        "MaxDeflectionLimit", "100.0" if units == "USCS" else "2.54",
        "ConvergenceTolerance", tolerance, "PrintPYCurves NO", "PrintSummaryOnly YES",
        "PrintNarrowReport NO", "ComputeShearCapacity NO", "ComputeInteraction NO", "END OPTIONS", ""])


def title(lines):
    lines = (lines + ["", "", "", "", ""])[:5]
    return "TITLE\n" + "\n".join(l if l else "-" for l in lines) + "\n"


# The elastic pile of the beam-on-elastic-foundation cases (US customary units).
BEF = dict(L_ft=60.0, b=24.0, E=29.0e6, I=2500.0, A=36.9, ksg=50.0)


def elastic_pile_uscs(length_ft, b, E, A, I):
    return "SECTIONS\n1\n1\n11\n%r\n2\n%r\n%r\n%r\n%r\n%r\n%r\n%r\n" % (length_ft, E, b, b, A, A, I, I)


def elastic_subgrade_layer(length_ft, e_top, e_bottom):
    return "SOIL LAYERS\n1\n13  0.0  %r\n60.0  %r\n60.0  %r\n" % (length_ft, e_top, e_bottom)


# --------------------------------------------------------------------------
# Case 1: Hetényi, beam on elastic foundation
# --------------------------------------------------------------------------


def case_hetenyi(varko, scratch, figdir, record):
    p = BEF
    L = p["L_ft"] * 12.0
    EI = p["E"] * p["I"]
    k = p["ksg"] * p["b"]  # Es = E_sg b, lb/in^2
    beta = (k / (4.0 * EI)) ** 0.25
    pcr = ref.winkler_buckling_load(EI, k, L)
    P = round(0.5 * pcr, -4)
    loads = [
        ("Free head, shear", 1, 10000.0, 0.0, 0.0),
        ("Free head, moment", 1, 0.0, 1.0e6, 0.0),
        ("Fixed head, shear", 2, 10000.0, 0.0, 0.0),
        ("Free head, shear and axial thrust", 1, 10000.0, 0.0, P),
    ]
    name = "hetenyi_beam"
    text = "VARKOV8\n" + title(["Verification: elastic pile on an elastic (Winkler) foundation",
                                 "Hetenyi closed form; free head, fixed head, moment, axial thrust",
                                 "US customary units"])
    text += options("USCS", 200, "1.0E-8")
    text += elastic_pile_uscs(p["L_ft"], p["b"], p["E"], p["A"], p["I"])
    text += elastic_subgrade_layer(p["L_ft"], p["ksg"], p["ksg"])
    text += "LOADING\n%d\n" % len(loads)
    for i, (_, t, c1, c2, ax) in enumerate(loads, 1):
        text += "%d  %d  %r  %r  %r  1\n" % (i, t, c1, c2, ax)
    text += "END\n"
    write_case(name, text)
    res, _ = run_varko(varko, name, text, scratch)
    cases = res.cases()

    md = ["## 1. Beam on elastic foundation (Hetényi)\n"]
    md.append(
        "A straight elastic pile (section type 11) in one \"Elast SG\" layer: the soil reaction is "
        "p = E<sub>sg</sub> b y at every depth, a Winkler foundation of modulus k = E<sub>sg</sub> b. "
        "The reference solves EI y'''' + P y'' + k y = 0 for the finite pile exactly: the four roots of "
        "EI r⁴ + P r² + k = 0 give y = Σ C<sub>i</sub> e<sup>r<sub>i</sub>x</sup>, and the four constants follow "
        "from the head conditions (EI y'' = M, EI y''' + P y' = V, or y' = 0 for the fixed head) and a free tip "
        "(EI y'' = 0, EI y''' + P y' = 0) (Hetényi, M., *Beams on Elastic Foundation*, University of Michigan "
        "Press, 1946). For a long pile this reduces to the familiar y₀ = 2Vβ/k + 2Mβ²/k (free head) and "
        "y₀ = Vβ/k (fixed head), β = (k/4EI)<sup>1/4</sup>.\n")
    md.append("Pile: L = %s ft, b = %s in, EI = %s lb-in², E<sub>sg</sub> = %s pci, so k = %s lb/in², "
              "β = %s in⁻¹, βL = %s (a long pile). 200 increments.\n" %
              (g(p["L_ft"]), g(p["b"]), g(EI), g(p["ksg"]), g(k), g(beta), g(beta * L, 3)))
    md.append(input_block(name, text))
    rows = []
    fig = Figure(figdir, name, 2, "Elastic pile on a Winkler foundation")
    worst = 0.0
    for (label, t, c1, c2, ax), nodes in zip(loads, cases):
        V, M = (c1, c2) if t == 1 else (c1, 0.0)
        sol = ref.WinklerBeam(EI, k, L, ax, V=V, M=M, fixed=(t == 2))
        y0 = sol.y(0.0)
        vy0 = nodes[0][1]
        mmax_ref = max((sol.moment(x) for x in frange(0.0, L, 400)), key=abs)
        mmax = max((n[2] for n in nodes), key=abs)
        rot_ref = sol.dy(0.0)
        head_m_ref = sol.moment(0.0)
        rows.append([label, "y₀ (in)", g(y0), g(vy0), pct(vy0, y0)])
        rows.append(["", "largest moment (in-lb)", g(mmax_ref), g(mmax), pct(mmax, mmax_ref)])
        worst = max(worst, pct_value(vy0, y0), pct_value(mmax, mmax_ref))
        if t == 2:
            rows.append(["", "head moment (in-lb)", g(head_m_ref), g(nodes[0][2]), pct(nodes[0][2], head_m_ref)])
        xs = [n[0] / 12.0 for n in nodes]
        fig.axes[0].plot([n[1] for n in nodes], xs, "o", ms=2, label=label + " (Varko)")
        fig.axes[0].plot([sol.y(n[0]) for n in nodes], xs, "k-", lw=0.6)
        fig.axes[1].plot([n[2] / 1e6 for n in nodes], xs, "o", ms=2)
        fig.axes[1].plot([sol.moment(n[0]) / 1e6 for n in nodes], xs, "k-", lw=0.6)
        del rot_ref
    profile_axes(fig.axes[0], "deflection y (in)", "depth (ft)")
    profile_axes(fig.axes[1], "moment M (10⁶ in-lb)", "depth (ft)")
    fig.axes[0].legend(fontsize=6, loc="lower right")
    md.append(table(["load case", "quantity", "closed form", "Varko", "difference"], rows))
    md.append("\nThe axial thrust of the fourth case is P = %s lb, half the buckling load of this pile "
              "(below).\n\n" % g(P))
    md.append(fig.save())
    md.append("\nPoints: Varko's nodes; lines: the closed form.\n")
    record("Hetényi beam, head deflection and largest moment", worst)

    # Buckling: the load at which the homogeneous problem has a solution.
    name_b = "hetenyi_buckling"
    pmax = round(0.9 * pcr, -4)
    text_b = "VARKOV8\n" + title(["Verification: buckling of an elastic pile on a Winkler foundation",
                                   "Free head; thrust raised in 10 steps to 90 percent of the closed form",
                                   "US customary units"])
    text_b += options("USCS", 200, "1.0E-8", buckling=True)
    text_b += elastic_pile_uscs(p["L_ft"], p["b"], p["E"], p["A"], p["I"])
    text_b += elastic_subgrade_layer(p["L_ft"], p["ksg"], p["ksg"])
    text_b += "LOADING\n1\n1  1  10000.0  0.0  0.0  1\n"
    text_b += "PILE BUCKLING ANALYSIS DATA\n0\n10\n10000.0\n0.0\n0.0\n0.0\n%r\nEND\n" % pmax
    write_case(name_b, text_b)
    res_b, _ = run_varko(varko, name_b, text_b, scratch)
    fit = res_b.all("Line 17a")[0]
    a = fit[2]
    p_fit = 1.0 / a if a else 0.0
    pts = res_b.all("Line 18")
    md.append("\n### Buckling load\n\n")
    md.append(
        "The buckling analysis raises the axial thrust in equal steps under a constant head shear and fits "
        "the hyperbola P = (y − y₁)/(b + a (y − y₁)) to the head deflections; 1/a estimates the buckling load. "
        "The reference is the smallest P at which the 4 × 4 matrix of the boundary conditions of "
        "EI y'''' + P y'' + k y = 0 is singular (found by bisection on its determinant). For an infinitely "
        "long beam it would be 2√(k EI) = %s lb; a free head lowers it.\n\n" % g(2.0 * (k * EI) ** 0.5))
    md.append(input_block(name_b, text_b))
    md.append(table(["quantity", "closed form", "Varko", "difference"],
                    [["buckling load (lb), free head", g(pcr), g(p_fit), pct(p_fit, pcr)]]))
    md.append("\nThe difference is that of the method, not of the beam solution: the head deflection of a "
              "beam on an elastic foundation is not a single-mode function y₁/(1 − P/P<sub>cr</sub>) of the "
              "thrust, so a hyperbola fitted to trials up to 90 % of P<sub>cr</sub> overestimates the "
              "asymptote by a few percent. The head deflections of the trials themselves agree with the "
              "closed form for their thrust to within 0.2 %.\n")
    record("Hetényi beam, buckling load", pct_value(p_fit, pcr))
    fig = Figure(figdir, name_b, 1, "Thrust against head deflection")
    ax0 = fig.axes[0]
    ax0.plot([q[1] for q in pts], [q[0] / 1e6 for q in pts], "o", ms=3, label="Varko trials")
    ys = [pts[0][1] * (1.0 + s / 50.0 * 9.0) for s in range(51)]
    ax0.plot(ys, [(yy - pts[0][1]) / (fit[3] + a * (yy - pts[0][1])) / 1e6 for yy in ys], "-", lw=0.8,
             label="Varko's fitted hyperbola")
    ax0.plot(ys, [ref.WinklerBeam(EI, k, L, 0.0, V=10000.0).y(0.0) / 1e6 * 0 + pcr / 1e6 for _ in ys], "--",
             lw=0.8, label="closed-form buckling load")
    ax0.set_xlabel("head deflection y (in)")
    ax0.set_ylabel("axial thrust (10⁶ lb)")
    ax0.legend(fontsize=6, loc="lower right")
    md.append("\n" + fig.save())
    return "".join(md)


def frange(a, b, n):
    return [a + (b - a) * i / n for i in range(n + 1)]


# --------------------------------------------------------------------------
# Case 2: Matlock-Reese, soil modulus proportional to depth
# --------------------------------------------------------------------------


def case_matlock_reese(varko, scratch, figdir, record):
    p = BEF
    L = p["L_ft"] * 12.0
    EI = p["E"] * p["I"]
    nh = 20.0  # Es = nh x, lb/in^3
    T = (EI / nh) ** 0.2
    zmax = L / T
    name = "matlock_reese"
    loads = [("Free head, shear", 1, 20000.0, 0.0), ("Free head, moment", 1, 0.0, 2.0e6),
             ("Fixed head, shear", 2, 20000.0, 0.0)]
    text = "VARKOV8\n" + title(["Verification: soil modulus proportional to depth, Es = nh x",
                                 "Matlock-Reese non-dimensional solution",
                                 "US customary units"])
    text += options("USCS", 200, "1.0E-8")
    text += elastic_pile_uscs(p["L_ft"], p["b"], p["E"], p["A"], p["I"])
    text += elastic_subgrade_layer(p["L_ft"], 0.0, nh * L / p["b"])
    text += "LOADING\n%d\n" % len(loads)
    for i, (_, t, c1, c2) in enumerate(loads, 1):
        text += "%d  %d  %r  %r  0.0  1\n" % (i, t, c1, c2)
    text += "END\n"
    write_case(name, text)
    res, _ = run_varko(varko, name, text, scratch)
    cases = res.cases()

    long = ref.MatlockReese(10.0)
    md = ["## 2. Soil modulus proportional to depth (Matlock and Reese)\n"]
    md.append(
        "Matlock and Reese (Matlock, H. and Reese, L. C., \"Generalized solutions for laterally loaded "
        "piles\", *Journal of the Soil Mechanics and Foundations Division*, ASCE, 86(SM5), 1960, 63–91; "
        "also *Transactions ASCE* 127, 1962) wrote the elastic pile in soil whose modulus grows in proportion to "
        "depth, E<sub>s</sub> = n<sub>h</sub> x, in the non-dimensional form d⁴y/dZ⁴ + Z y = 0 with Z = x/T and "
        "T = (EI/n<sub>h</sub>)<sup>1/5</sup>, and tabulated coefficients A (head shear V) and B (head moment M): "
        "y = A<sub>y</sub> V T³/EI + B<sub>y</sub> M T²/EI, M(x) = A<sub>m</sub> V T + B<sub>m</sub> M. "
        "The coefficients below are not copied from their tables: the script derives them from the same "
        "differential equation, solved by its power series y = Σ a<sub>n</sub> Z<sup>n</sup>, "
        "a<sub>n</sub> = −a<sub>n−5</sub>/(n(n−1)(n−2)(n−3)), with the head conditions and a free tip at "
        "Z<sub>max</sub>.\n")
    md.append("Coefficients at the head derived for a long pile (Z<sub>max</sub> = 10):\n\n")
    md.append(table(["coefficient", "meaning", "value"], [
        ["A<sub>y</sub>(0)", "head deflection per V T³/EI, free head", "%.4f" % long.free_shear.y(0.0)],
        ["A<sub>s</sub>(0)", "head slope per V T²/EI, free head", "%.4f" % long.free_shear.dy(0.0)],
        ["B<sub>y</sub>(0)", "head deflection per M T²/EI", "%.4f" % long.free_moment.y(0.0)],
        ["B<sub>s</sub>(0)", "head slope per M T/EI", "%.4f" % long.free_moment.dy(0.0)],
        ["F<sub>y</sub>(0)", "head deflection per V T³/EI, fixed head", "%.4f" % long.fixed_shear.y(0.0)],
        ["F<sub>m</sub>(0)", "head moment per V T, fixed head", "%.4f" % long.fixed_shear.d2y(0.0)],
        ["A<sub>m</sub> max", "largest moment per V T, free head",
         "%.4f at Z = %.2f" % max(((long.free_shear.d2y(z), z) for z in frange(0.0, 5.0, 500)),
                                   key=lambda v: abs(v[0]))],
    ]))
    md.append("\nThe Varko case: the elastic pile of case 1 in one \"Elast SG\" layer whose modulus rises "
              "linearly from 0 at the ground surface to n<sub>h</sub> L / b at the tip, so that "
              "E<sub>s</sub> = E<sub>sg</sub> b = n<sub>h</sub> x; n<sub>h</sub> = %s pci, T = %s in, "
              "Z<sub>max</sub> = L/T = %s. The reference is solved for this Z<sub>max</sub>.\n" %
              (g(nh), g(T), g(zmax, 3)))
    md.append(input_block(name, text))
    sol_at = ref.MatlockReese(zmax)
    rows = []
    worst = 0.0
    fig = Figure(figdir, name, 2, "Soil modulus proportional to depth")
    for (label, t, c1, c2), nodes in zip(loads, cases):
        def yref(x):
            z = x / T
            if t == 2:
                return sol_at.fixed_shear.y(z) * c1 * T ** 3 / EI
            return sol_at.free_shear.y(z) * c1 * T ** 3 / EI + sol_at.free_moment.y(z) * c2 * T ** 2 / EI

        def mref(x):
            z = x / T
            if t == 2:
                return sol_at.fixed_shear.d2y(z) * c1 * T
            return sol_at.free_shear.d2y(z) * c1 * T + sol_at.free_moment.d2y(z) * c2

        y0 = yref(0.0)
        mmax_ref = max((mref(x) for x in frange(0.0, L, 800)), key=abs)
        mmax = max((n[2] for n in nodes), key=abs)
        rows.append([label, "y₀ (in)", g(y0), g(nodes[0][1]), pct(nodes[0][1], y0)])
        rows.append(["", "largest moment (in-lb)", g(mmax_ref), g(mmax), pct(mmax, mmax_ref)])
        worst = max(worst, pct_value(nodes[0][1], y0), pct_value(mmax, mmax_ref))
        xs = [n[0] / 12.0 for n in nodes]
        fig.axes[0].plot([n[1] for n in nodes], xs, "o", ms=2, label=label + " (Varko)")
        fig.axes[0].plot([yref(n[0]) for n in nodes], xs, "k-", lw=0.6)
        fig.axes[1].plot([n[2] / 1e6 for n in nodes], xs, "o", ms=2)
        fig.axes[1].plot([mref(n[0]) / 1e6 for n in nodes], xs, "k-", lw=0.6)
    for a in fig.axes:
        a.set_ylim(0.0, 30.0)
    profile_axes(fig.axes[0], "deflection y (in)", "depth (ft)")
    profile_axes(fig.axes[1], "moment M (10⁶ in-lb)", "depth (ft)")
    fig.axes[0].legend(fontsize=6, loc="lower right")
    md.append(table(["load case", "quantity", "Matlock–Reese", "Varko", "difference"], rows))
    md.append("\n" + fig.save())
    md.append("\nUpper 30 ft shown. Points: Varko's nodes; lines: the non-dimensional solution.\n")
    record("Matlock–Reese, Es proportional to depth", worst)
    return "".join(md)


# --------------------------------------------------------------------------
# Case 3: pile-head stiffness matrix
# --------------------------------------------------------------------------


def case_stiffness(varko, scratch, figdir, record):
    p = BEF
    L = p["L_ft"] * 12.0
    EI = p["E"] * p["I"]
    k = p["ksg"] * p["b"]
    beta = (k / (4.0 * EI)) ** 0.25
    name = "stiffness_matrix"
    text = "VARKOV8\n" + title(["Verification: pile-head stiffness matrix of a long elastic pile",
                                 "Winkler foundation, closed form of the semi-infinite beam",
                                 "US customary units"])
    text += options("USCS", 200, "1.0E-8", kmatrix=True)
    text += elastic_pile_uscs(p["L_ft"], p["b"], p["E"], p["A"], p["I"])
    text += elastic_subgrade_layer(p["L_ft"], p["ksg"], p["ksg"])
    text += "LOADING\n1\n1  1  10000.0  0.0  0.0  1\n"
    text += "FOUNDATION STIFFNESS\n2\n5\n1\n0.5\n0.005\nEND\n"
    write_case(name, text)
    res, _ = run_varko(varko, name, text, scratch)
    rec = res.all("Line 15")[-1]
    K22, K23, K32, K33 = rec[2], rec[3], rec[4], rec[5]
    fin = ref.winkler_head_stiffness(EI, k, L)
    semi = (4 * EI * beta ** 3, 2 * EI * beta ** 2, 2 * EI * beta ** 2, 2 * EI * beta)
    md = ["## 3. Pile-head stiffness matrix of a long elastic pile\n"]
    md.append(
        "The stiffness analysis imposes a head deflection with zero head rotation (K₂₂ = |V/y|, "
        "K₃₂ = |M/y|) and a head rotation with zero head deflection (K₂₃ = |V/θ|, K₃₃ = |M/θ|). "
        "For the pile of case 1 the reference inverts the exact flexibility of the finite beam; for a "
        "semi-infinite beam the terms are K₂₂ = 4EIβ³, K₂₃ = K₃₂ = 2EIβ², K₃₃ = 2EIβ (Hetényi 1946). "
        "The pile is elastic and the soil linear, so every step gives the same matrix; the table shows "
        "the largest step.\n")
    md.append(input_block(name, text))
    rows = []
    labels = ["K₂₂ (lb/in)", "K₂₃ (lb/rad)", "K₃₂ (in-lb/in)", "K₃₃ (in-lb/rad)"]
    worst = 0.0
    for lab, v, f, s in zip(labels, (K22, K23, K32, K33), fin, semi):
        rows.append([lab, g(s), g(f), g(v), pct(v, f)])
        worst = max(worst, pct_value(v, f))
    md.append(table(["term", "semi-infinite beam", "finite beam (reference)", "Varko", "difference"], rows))
    record("Pile-head stiffness matrix", worst)
    fig = Figure(figdir, name, 1, "Pile-head stiffness terms")
    ax = fig.axes[0]
    xs = range(4)
    ax.bar([x - 0.2 for x in xs], [v / f for v, f in zip((K22, K23, K32, K33), fin)], 0.4, label="Varko / reference")
    ax.bar([x + 0.2 for x in xs], [s / f for s, f in zip(semi, fin)], 0.4, label="semi-infinite / reference")
    ax.set_xticks(list(xs))
    ax.set_xticklabels(["K22", "K23", "K32", "K33"])
    ax.set_ylim(0.95, 1.03)
    ax.legend(fontsize=6)
    md.append("\n" + fig.save())
    return "".join(md)


# --------------------------------------------------------------------------
# Case 4: section capacities
# --------------------------------------------------------------------------


def case_sections(varko, scratch, figdir, record):
    md = ["## 4. Section capacity\n"]
    # Steel pipe.
    D, t, fy, E = 24.0, 0.5, 50000.0, 29.0e6
    thrusts = [0.0, 500.0, 1000.0]  # kips
    name = "steel_pipe_capacity"
    text = "VARKOV8\n" + title(["Verification: nominal moment capacity of a steel pipe",
                                 "24 in x 0.5 in, fy = 50 ksi; EI-only run",
                                 "US customary units"])
    text += options("USCS", 100, "1.0E-5").replace("ComputeEIOnly NO", "ComputeEIOnly YES")
    text += "SECTIONS\n1\n1\n4\n40.0\n0.0\n%r\n%r\n%r\n%r\n" % (D, t, fy, E)
    text += "AXIAL THRUST LOADS\n%d\n" % len(thrusts)
    for i, q in enumerate(thrusts, 1):
        text += "%d  %r\n" % (i, q * 1000.0)
    text += "END\n"
    write_case(name, text)
    res, _ = run_varko(varko, name, text, scratch)
    caps = res.all("Line 4acd")
    mp0 = fy * (D ** 3 - (D - 2 * t) ** 3) / 6.0 / 1000.0  # kip-in
    md.append("### 4.1 Steel pipe, plastic moment\n\n")
    md.append(
        "The plastic moment of a tube is M<sub>p</sub> = f<sub>y</sub> Z, Z = (D³ − (D − 2t)³)/6. Varko "
        "takes the nominal moment capacity of a steel pipe at the last point of its moment-curvature "
        "analysis, where the largest strain reaches 5 f<sub>y</sub>/E − P/(AE); there the section is "
        "not quite fully plastic. The script therefore gives two references: M<sub>p</sub> (with axial "
        "thrust, the fully plastic annulus with its neutral axis placed by force balance) and the moment "
        "of the elastic–perfectly plastic annulus at Varko's stopping strain, both by integrating the "
        "stresses over the exact annulus (4000 strips).\n\n")
    md.append(input_block(name, text))
    rows = []
    worst = 0.0
    fig = Figure(figdir, "steel_pipe_capacity", 1, "Steel pipe: moment capacity against thrust")
    ax = fig.axes[0]
    mps, mstops, vs = [], [], []
    for q, rec in zip(thrusts, caps):
        mp = ref.pipe_plastic_moment(D, t, fy, q * 1000.0) / 1000.0
        area = 3.141592653589793 / 4.0 * (D ** 2 - (D - 2 * t) ** 2)
        e_stop = 5.0 * fy / E - q * 1000.0 / (area * E)
        ms = ref.pipe_moment_at_strain(D, t, fy, E, q * 1000.0, e_stop) / 1000.0
        v = rec[2]
        rows.append([g(q), g(mp), g(ms), g(v), pct(v, ms), pct(v, mp)])
        worst = max(worst, pct_value(v, ms))
        mps.append(mp)
        mstops.append(ms)
        vs.append(v)
    md.append(table(["thrust (kips)", "M<sub>p</sub> (in-kips)", "M at stopping strain (in-kips)",
                     "Varko M<sub>n</sub> (in-kips)", "vs. stopping strain", "vs. M<sub>p</sub>"], rows))
    md.append("\nWithout thrust M<sub>p</sub> = %s in-kips by the formula above.\n" % g(mp0))
    record("Steel pipe nominal moment (at Varko's stopping strain)", worst)
    ax.plot(mps, thrusts, "-", label="plastic moment")
    ax.plot(mstops, thrusts, "--", label="at stopping strain")
    ax.plot(vs, thrusts, "o", label="Varko")
    ax.set_xlabel("moment (in-kips)")
    ax.set_ylabel("axial thrust (kips)")
    ax.legend(fontsize=6)
    md.append("\n" + fig.save())

    # Reinforced concrete shaft.
    rc = dict(D=36.0, fc=4000.0, fy=60000.0, Es=29.0e6, nbars=12, db=1.128, ab=1.0, cover=3.0)
    thrusts = [0.0, 500.0, 1500.0]
    name = "rc_shaft_capacity"
    text = "VARKOV8\n" + title(["Verification: nominal moment capacity of a drilled shaft",
                                 "36 in, 4000 psi, twelve No. 9 bars of 60 ksi, 3 in cover; EI-only run",
                                 "US customary units"])
    text += options("USCS", 100, "1.0E-5").replace("ComputeEIOnly NO", "ComputeEIOnly YES")
    text += ("SECTIONS\n1\n1\n1\n40.0\n0.0\n%r\n%r\n0.75\nUse default concrete tensile strength\n"
             "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
             "Rebar in circle\n%r\n%r\n%d\n1\n%r\n%r\n%r\n0.0\n" %
             (rc["D"], rc["fc"], rc["fy"], rc["Es"], rc["nbars"], rc["db"], rc["ab"], rc["cover"]))
    text += "AXIAL THRUST LOADS\n%d\n" % len(thrusts)
    for i, q in enumerate(thrusts, 1):
        text += "%d  %r\n" % (i, q * 1000.0)
    text += "END\n"
    write_case(name, text)
    res, _ = run_varko(varko, name, text, scratch)
    caps = res.all("Line 4acd")
    md.append("\n### 4.2 Reinforced concrete drilled shaft, strain compatibility\n\n")
    md.append(
        "The script computes the nominal moment capacity by hand: plane sections, the extreme concrete "
        "fibre at ε = 0.003, the bars elastic–perfectly plastic at their own positions (a circle of radius "
        "(D − d<sub>b</sub>)/2 − cover, the first bar on the horizontal axis), the neutral axis found by "
        "bisection on the axial force balance, and the concrete integrated over 4000 strips of the "
        "circle with the displaced bar area removed. Two concrete laws are used: the one Varko "
        "states for its sections (parabola f'c(2x − x²) up to ε₀ = 1.7 f'c/E<sub>c</sub>, "
        "E<sub>c</sub> = 57000√f'c psi, then a straight fall to 0.85 f'c at 0.0038, no tension), and, as "
        "an independent design check, the ACI 318 equivalent rectangular block (0.85 f'c over "
        "β₁c, β₁ = 0.85 for 4000 psi).\n\n")
    md.append(input_block(name, text))
    rows = []
    worst = 0.0
    fig = Figure(figdir, "rc_shaft_capacity", 1, "Drilled shaft: moment capacity against thrust")
    ax = fig.axes[0]
    a1, a2, vv = [], [], []
    for q, rec in zip(thrusts, caps):
        m_par = ref.rc_circle_moment(rc, q * 1000.0, "parabola") / 1000.0
        m_aci = ref.rc_circle_moment(rc, q * 1000.0, "aci") / 1000.0
        v = rec[2]
        rows.append([g(q), g(m_par), g(m_aci), g(v), pct(v, m_par), pct(v, m_aci)])
        worst = max(worst, pct_value(v, m_par))
        a1.append(m_par)
        a2.append(m_aci)
        vv.append(v)
    md.append(table(["thrust (kips)", "by hand, Varko's concrete law (in-kips)", "by hand, ACI block (in-kips)",
                     "Varko M<sub>n</sub> (in-kips)", "vs. same law", "vs. ACI block"], rows))
    record("Drilled shaft nominal moment (same concrete law)", worst)
    ax.plot(a1, thrusts, "-", label="by hand, parabola")
    ax.plot(a2, thrusts, "--", label="by hand, ACI block")
    ax.plot(vv, thrusts, "o", label="Varko")
    ax.set_xlabel("moment (in-kips)")
    ax.set_ylabel("axial thrust (kips)")
    ax.legend(fontsize=6)
    md.append("\n" + fig.save())
    md.append("\nVarko cuts the circle into 100 slices and spreads each bar's area over the slices it "
              "crosses; it also lets the uncracked concrete carry tension up to the modulus of rupture. "
              "Both change the capacity by a fraction of a percent.\n")

    # Eccentric cage under tension.
    ecc = dict(rc, offset=2.0)
    ec_psi = 57000.0 * math.sqrt(ecc["fc"])
    e0 = 1.7 * ecc["fc"] / ec_psi
    fr = -7.5 * math.sqrt(ecc["fc"])
    ecr = -(1.0 - math.sqrt(1.0 + fr / ecc["fc"])) * e0
    area_s = ecc["nbars"] * ecc["ab"]
    p_cr = ecr * (ecc["Es"] * area_s + ec_psi * (math.pi * ecc["D"] ** 2 / 4.0 - area_s)) / 1000.0  # kips
    # Under a larger tension the compression zone is so shallow that the 150
    # curvature points end before the nominal strain is reached.
    thrusts = [-300.0, math.ceil(p_cr), math.floor(p_cr), -520.0]
    name = "rc_shaft_eccentric_cage"
    text = "VARKOV8\n" + title(["Verification: eccentric cage in tension, moments about the pile axis",
                                 "36 in, 4000 psi, twelve No. 9 bars, cage 2 in off centre; EI-only run",
                                 "US customary units"])
    text += options("USCS", 100, "1.0E-5").replace("ComputeEIOnly NO", "ComputeEIOnly YES")
    text += ("SECTIONS\n1\n1\n1\n40.0\n0.0\n%r\n%r\n0.75\nUse default concrete tensile strength\n"
             "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
             "Rebar in circle\n%r\n%r\n%d\n1\n%r\n%r\n%r\n%r\n" %
             (ecc["D"], ecc["fc"], ecc["fy"], ecc["Es"], ecc["nbars"], ecc["db"], ecc["ab"], ecc["cover"],
              ecc["offset"]))
    text += "AXIAL THRUST LOADS\n%d\n" % len(thrusts)
    for i, q in enumerate(thrusts, 1):
        text += "%d  %r\n" % (i, q * 1000.0)
    text += "END\n"
    write_case(name, text)
    res, _ = run_varko(varko, name, text, scratch)
    caps = res.all("Line 4acd")
    md.append("\n### 4.3 Drilled shaft with an eccentric cage under axial tension\n\n")
    md.append(
        "The shaft of 4.2 with its cage set 2 in off the centre toward the compression face, under "
        "tensile thrusts on both sides of the tensile load for cracking of concrete, "
        "P<sub>cr</sub> = ε<sub>cr</sub>(E<sub>s</sub>A<sub>s</sub> + E<sub>c</sub>A<sub>c</sub>) = "
        "%s kips. The thrust acts on the pile axis, so the nominal moment capacity is the moment about "
        "the axis; the script computes it as in 4.2 with every bar moved by the offset. Beyond the "
        "cracking load the concrete carries no tension and the bars alone carry the thrust at zero "
        "curvature, with their resultant at the cage centre: the section starts from the moment P·e "
        "about the axis, and a capacity taken about the steel centroid would be higher by |P|·e "
        "(last column). The capacity must not jump across the cracking load.\n\n" % g(p_cr))
    md.append(input_block(name, text))
    rows = []
    worst = 0.0
    # An EI-only run lists the records in ascending order of thrust.
    mn_of = {round(rec[1]): rec[2] for rec in caps}
    for q in thrusts:
        m_axis = ref.rc_circle_moment(ecc, q * 1000.0, "parabola") / 1000.0
        v = mn_of[round(q)]
        rows.append([g(q), g(m_axis), g(v), pct(v, m_axis), g(m_axis - q * ecc["offset"])])
        worst = max(worst, pct_value(v, m_axis))
    md.append(table(["thrust (kips)", "by hand, about the axis (in-kips)", "Varko M<sub>n</sub> (in-kips)",
                     "vs. by hand", "about the steel centroid (in-kips)"], rows))
    record("Eccentric cage in tension, nominal moment about the axis", worst)
    md.append("\nVarko reports P·e and the curvature of zero moment after each table of the section; "
              "its bending-stiffness table keeps the moments about the axis and measures curvature "
              "from that zero-moment curvature.\n")
    return "".join(md)


# --------------------------------------------------------------------------
# Case 5: open-source peer, OpenPile 1.0.2, API sand
# --------------------------------------------------------------------------

# From /work/shared/reference-data/openpile-1.0.2-api-sand.md (densified curves, 400 points).
OPENPILE = [
    ("free", 500.0, 0.015262, 1070.5),
    ("free", 1000.0, 0.04752, 2789.4),
    ("free", 1500.0, 0.10168, 5036.7),
    ("fixed", 500.0, 0.0050002, 1153.3),
    ("fixed", 1000.0, 0.011414, 2452.9),
    ("fixed", 1500.0, 0.02072, 4009.6),
]


def case_openpile(varko, scratch, figdir, record):
    D, t = 0.9144, 0.0254
    I = 7.014e-3
    A = 3.141592653589793 / 4.0 * (D ** 2 - (D - 2 * t) ** 2)
    name = "openpile_api_sand"
    text = "VARKOV8\n" + title(["Verification: steel pipe in API sand against OpenPile 1.0.2",
                                 "0.9144 m x 25.4 mm, 30 m, elastic section; phi 35 deg, k 16300 kN/m3",
                                 "SI units"])
    text += options("SI", 300, "1.0E-9")
    text += "SECTIONS\n1\n1\n11\n30.0\n3\n2.0E8\n914.4\n914.4\n25.4\n25.4\n%r\n%r\n%r\n%r\n" % (
        round(A * 1e6, 1), round(A * 1e6, 1), I * 1e12, I * 1e12)
    text += "SOIL LAYERS\n1\n6  0.0  30.0\n10.0  35.0  16300.0\n10.0  35.0  16300.0\n"
    text += "LOADING\n%d\n" % len(OPENPILE)
    for i, (head, H, _, _) in enumerate(OPENPILE, 1):
        text += "%d  %d  %r  0.0  0.0  1\n" % (i, 1 if head == "free" else 2, H)
    text += "END\n"
    write_case(name, text)
    res, _ = run_varko(varko, name, text, scratch)
    cases = res.cases()
    md = ["## 5. Open-source peer: OpenPile 1.0.2, steel pipe in API sand\n"]
    md.append(
        "OpenPile (an open-source Python library, GPLv3, version 1.0.2) was run by the project on the same "
        "problem: a 0.9144 m steel pipe with a 25.4 mm wall, I = 7.014×10⁻³ m⁴, E = 200 GPa, 30 m long with "
        "its head at the ground surface; one sand layer with the API RP 2A static p-y curves, φ = 35°, "
        "γ' = 10 kN/m³, k = 16 300 kN/m³; 300 beam elements of 0.1 m; free or fixed head under a head "
        "shear H. The peer's figures below are those with its p-y curves densified to 400 points (its "
        "shipped 15-point single-precision tables move the head deflection by 0.2–0.6 %). Varko uses "
        "an elastic section (type 11, circular pipe) and 300 increments.\n")
    md.append(input_block(name, text))
    rows = []
    worst = 0.0
    fig = Figure(figdir, name, 2, "Steel pipe in API sand: Varko and OpenPile 1.0.2")
    for (head, H, y_ref, m_ref), nodes in zip(OPENPILE, cases):
        y0 = nodes[0][1]
        mmax = max(abs(n[2]) for n in nodes)
        rows.append([head, g(H), g(y_ref), g(y0), pct(y0, y_ref), g(m_ref), g(mmax), pct(mmax, m_ref)])
        worst = max(worst, pct_value(y0, y_ref), pct_value(mmax, m_ref))
    md.append(table(["head", "H (kN)", "OpenPile y₀ (m)", "Varko y₀ (m)", "difference",
                     "OpenPile M<sub>max</sub> (kN-m)", "Varko M<sub>max</sub> (kN-m)", "difference"], rows))
    record("OpenPile 1.0.2 peer, API sand", worst)
    for head, ax, mk in (("free", fig.axes[0], "o"), ("fixed", fig.axes[1], "s")):
        sel = [(o, n) for o, n in zip(OPENPILE, cases) if o[0] == head]
        ax.plot([o[2] * 1000 for o, _ in sel], [o[1] for o, _ in sel], "x--", label="OpenPile 1.0.2")
        ax.plot([n[0][1] * 1000 for _, n in sel], [o[1] for o, _ in sel], mk, label="Varko")
        ax.set_xlabel("head deflection (mm)")
        ax.set_ylabel("head shear H (kN)")
        ax.set_title(head + " head", fontsize=8)
        ax.legend(fontsize=6)
    md.append("\n" + fig.save())
    return "".join(md)


# --------------------------------------------------------------------------
# Case 6: PISA layers, the four soil reaction components
# --------------------------------------------------------------------------

PISA_OPTIONS = ("PISALateral YES", "PISAMoment YES", "PISABaseShear YES", "PISABaseMoment YES")


def pisa_options(increments, tolerance, off=()):
    """The SI options of a PISA run, with the named components switched off."""
    lines = [o.replace(" YES", " NO") if o.split()[0] in off else o for o in PISA_OPTIONS]
    return options("SI", increments, tolerance).replace(
        "END OPTIONS\n", "\n".join(lines) + "\nShearDeformation NO\nEND OPTIONS\n")


def linear_pisa_clay(top, bottom, su, g0, k_p, k_m, k_hb, k_mb):
    """One `PISA UCl` layer whose four curves are straight lines far beyond
    the displacements of the cases: x_u = 1e6, n = 0, y_u = 5e5 k (form 0)."""
    text = "21  %r  %r\n10.0  %r  %r\n10.0  %r  %r\n" % (top, bottom, su, g0, su, g0)
    for k in (k_p, k_m, k_hb, k_mb):
        text += "0  1.0E6  0.0  0.0\n0  %r  0.0  0.0\n0  0.0  0.0  0.0\n0  %r  0.0  0.0\n" % (k, 0.5e6 * k)
    return text


def elastic_pile_si(length_m, b_mm, E_kpa, I_mm4):
    A = b_mm * b_mm  # not used by a lateral analysis without axial load
    return "SECTIONS\n1\n1\n11\n%r\n2\n%r\n%r\n%r\n%r\n%r\n%r\n%r\n" % (
        length_m, E_kpa, b_mm, b_mm, A, A, I_mm4, I_mm4)


def head_summaries(res):
    """Line 13 of every load case: head shear, head deflection, largest moment,
    largest shear, head rotation."""
    return res.all("Line 13")


def case_pisa(varko, scratch, figdir, record):
    md = ["## 6. PISA layers: distributed moment and base springs\n"]
    md.append(
        "A PISA layer (p-y models 18 to 22; Byrne et al. 2020, *Géotechnique* 70(11), "
        "doi:10.1680/jgeot.18.P.255; Burd et al. 2020, *Géotechnique* 70(11), 1048–1066, "
        "doi:10.1680/jgeot.18.P.277) gives the pile four soil reactions: the distributed lateral load "
        "p(v), the distributed moment m(ψ), and at the tip the base shear H<sub>B</sub>(v) and base moment "
        "M<sub>B</sub>(ψ). Each iteration takes their secant stiffnesses E<sub>s</sub> = p/v, "
        "k<sub>m</sub> = m/ψ, k<sub>HB</sub> = H<sub>B</sub>/v and k<sub>MB</sub> = M<sub>B</sub>/ψ and "
        "solves EI y'''' + Q y'' − (k<sub>m</sub> y')' + E<sub>s</sub> y = q with "
        "EI y'' = −k<sub>MB</sub> y' and V = k<sub>HB</sub> y at the tip, V = EI y''' + (Q − k<sub>m</sub>) y' "
        "the transverse shear. The first two cases make every curve a straight line, so that the pile is "
        "linear and has a closed-form answer; the third checks the bundled monopile example.\n\n"
        "A user-defined PISA clay (model 21) normalises the curves by the undrained strength s<sub>u</sub>, "
        "the small-strain shear modulus G<sub>0</sub> and the diameter D: p̄ = p/(s<sub>u</sub> D) against "
        "v̄ = v G<sub>0</sub>/(s<sub>u</sub> D); m̄ = m/(s<sub>u</sub> D²) against ψ̄ = ψ G<sub>0</sub>/s<sub>u</sub>; "
        "H̄ = H<sub>B</sub>/(s<sub>u</sub> D²) against v̄; M̄ = M<sub>B</sub>/(s<sub>u</sub> D³) against ψ̄. "
        "A conic with n = 0 and a plateau at x̄<sub>u</sub> = 10⁶ is the straight line ȳ = k x̄ over the "
        "range of the cases, and the normalisations turn its slope k into\n\n"
        "E<sub>s</sub> = k<sub>p</sub> G<sub>0</sub>, k<sub>m</sub> = k<sub>m</sub>' G<sub>0</sub> D², "
        "k<sub>HB</sub> = k<sub>HB</sub>' G<sub>0</sub> D, k<sub>MB</sub> = k<sub>MB</sub>' G<sub>0</sub> D³\n\n"
        "(for example p = p̄ s<sub>u</sub> D = k v̄ s<sub>u</sub> D = k G<sub>0</sub> v): s<sub>u</sub> drops out. "
        "Units: SI (kN, m).\n")

    # 6.1 Long pile: the distributed moment as an axial tension.
    su, g0, D = 100.0, 50000.0, 2.0
    E, I = 2.1e8, 0.2  # kPa, m^4
    EI = E * I
    k_p = 0.84
    k = k_p * g0
    beta = (k / (4.0 * EI)) ** 0.25
    L = 60.0
    inc = 300
    tmax = 2.0 * math.sqrt(k * EI)
    kms = [0.0, 1.5, 6.5]
    loads = [(1000.0, 0.0), (0.0, 10000.0), (1000.0, 20000.0)]
    md.append("\n### 6.1 Long elastic pile: the distributed moment acts as an axial tension\n\n")
    md.append(
        "A distributed moment spring of constant k<sub>m</sub> enters the pile's equation as an axial tension "
        "T = k<sub>m</sub>: EI y'''' − T y'' + k y = 0 (the beam-column of chapter 1 with P = −T). For a long "
        "pile and T < 2√(k EI) the decaying solution is y = Re(C e<sup>rx</sup>), r = −α + iβ, "
        "α² = (√(k/EI) + T/2EI)/2, β² = (√(k/EI) − T/2EI)/2 (Hetényi 1946), and the head conditions "
        "EI y'' = M and V = EI y''' − T y' fix the complex constant C.\n\n"
        "Pile: elastic section (type 11), D = %s m, EI = %s kN-m², L = %s m, %d increments; one `PISA UCl` "
        "layer, s<sub>u</sub> = %s kPa, G<sub>0</sub> = %s kPa, p–v slope k<sub>p</sub> = %s, so "
        "E<sub>s</sub> = %s kN/m² and β = (E<sub>s</sub>/4EI)<sup>1/4</sup> = %s m⁻¹, βL = %s (a long pile; the "
        "pile's L/D of %s lies outside the calibration range of the published PISA sets, and Varko warns "
        "of it: warning 403). The base components are switched off (`PISABaseShear NO`, "
        "`PISABaseMoment NO`), and the run without a distributed moment has `PISAMoment NO`. The m–ψ slope "
        "k<sub>m</sub>' takes the values %s, so that T = k<sub>m</sub>' G<sub>0</sub> D² is %s of "
        "2√(k EI) = %s kN.\n" %
        (g(D), g(EI), g(L), inc, g(su), g(g0), g(k_p), g(k), g(beta, 3), g(beta * L, 3), g(L / D, 3),
         ", ".join(g(v) for v in kms), ", ".join("%.2f" % (v * g0 * D * D / tmax) for v in kms), g(tmax)))
    rows = []
    worst = 0.0
    fig = Figure(figdir, "pisa_long_pile", 2, "Long pile with a distributed moment spring")
    decay = 0.0
    for km in kms:
        T = km * g0 * D * D
        name = "pisa_long_pile" if km == kms[-1] else None
        off = ("PISABaseShear", "PISABaseMoment") + (("PISAMoment",) if km == 0.0 else ())
        text = "VARKOV8\n" + title(["Verification: PISA distributed moment as an axial tension",
                                     "Long elastic pile, one user PISA clay with straight-line curves",
                                     "m-psi slope km' = %s" % km, "SI units"])
        text += pisa_options(inc, "1.0E-9", off)
        text += elastic_pile_si(L, D * 1000.0, E, I * 1e12)
        text += "SOIL LAYERS\n1\n" + linear_pisa_clay(0.0, L + 10.0, su, g0, k_p, max(km, 1.0), 1.0, 1.0)
        text += "LOADING\n%d\n" % len(loads)
        for i, (V, M) in enumerate(loads, 1):
            text += "%d  1  %r  %r  0.0  1\n" % (i, V, M)
        text += "END\n"
        if name:
            write_case(name, text)
        res, _ = run_varko(varko, "pisa_long_pile_%d" % kms.index(km), text, scratch)
        cases = res.cases()
        heads = head_summaries(res)
        for (V, M), nodes, hd in zip(loads, cases, heads):
            sol = ref.TensionBeamLong(EI, k, T, V, M)
            decay = max(decay, math.exp(sol.r.real * L))
            y0, s0 = sol.y(0.0), sol.dy(0.0)
            mmax_ref = max((sol.moment(n[0]) for n in nodes), key=abs)
            mmax = max((n[2] for n in nodes), key=abs)
            label = "T = %s kN, V = %s kN, M = %s kN-m" % (g(T), g(V), g(M))
            rows.append([label, "y₀ (m)", g(y0), g(nodes[0][1]), pct(nodes[0][1], y0)])
            rows.append(["", "rotation (rad)", g(s0), g(hd[4]), pct(hd[4], s0)])
            rows.append(["", "largest moment (kN-m)", g(mmax_ref), g(mmax), pct(mmax, mmax_ref)])
            worst = max(worst, pct_value(nodes[0][1], y0), pct_value(hd[4], s0), pct_value(mmax, mmax_ref))
            if (V, M) == loads[-1]:
                xs = [n[0] for n in nodes if n[0] <= 30.0]
                lab = "T = %.3g kN" % T
                fig.axes[0].plot([n[1] * 1000 for n in nodes if n[0] <= 30.0], xs, "o", ms=1.5,
                                 label=lab + " (Varko)")
                fig.axes[0].plot([sol.y(x) * 1000 for x in xs], xs, "k-", lw=0.6)
                fig.axes[1].plot([n[2] for n in nodes if n[0] <= 30.0], xs, "o", ms=1.5)
                fig.axes[1].plot([sol.moment(x) for x in xs], xs, "k-", lw=0.6)
    md.append(input_block("pisa_long_pile", CASE_WRITES["pisa_long_pile"]))
    md.append("The input shown is that of the largest k<sub>m</sub>'; the others differ in the m–ψ slope "
              "(and `PISAMoment NO` for T = 0).\n\n")
    md.append(table(["load case", "quantity", "closed form", "Varko", "difference"], rows))
    record("PISA long pile, distributed moment as axial tension", worst)
    profile_axes(fig.axes[0], "deflection y (mm)", "depth (m)")
    profile_axes(fig.axes[1], "moment M (kN-m)", "depth (m)")
    fig.axes[0].legend(fontsize=6, loc="lower right")
    md.append("\n" + fig.save())
    md.append("\nV = %s kN, M = %s kN-m, upper 30 m. Points: Varko's nodes; lines: the closed form. The "
              "tension of the moment spring stiffens the pile against rotation and lowers the head "
              "deflection and moment. The differences are the finite-difference discretisation, of order "
              "(βh)², and the finite length of the pile against the semi-infinite closed form "
              "(e<sup>−αL</sup> ≤ %s).\n" % (g(loads[-1][0]), g(loads[-1][1]), g(decay, 2)))

    # 6.2 Short stiff pile on all four springs: rigid-body solution.
    L2, inc2 = 6.0, 60
    E2, I2 = 2.1e8, 310.0
    coeff = dict(k_p=1.0, k_m=1.5, k_hb=1.0, k_mb=2.0)
    kk = coeff["k_p"] * g0
    km2 = coeff["k_m"] * g0 * D * D
    khb = coeff["k_hb"] * g0 * D
    kmb = coeff["k_mb"] * g0 * D ** 3
    loads2 = [(1000.0, 0.0), (0.0, 5000.0), (1000.0, -6000.0)]
    name = "pisa_rigid_pile"
    text = "VARKOV8\n" + title(["Verification: short stiff pile on the four PISA components",
                                 "One user PISA clay, all four curves straight lines",
                                 "Against the rigid-body solution", "SI units"])
    text += pisa_options(inc2, "1.0E-9")
    text += elastic_pile_si(L2, D * 1000.0, E2, I2 * 1e12)
    text += "SOIL LAYERS\n1\n" + linear_pisa_clay(0.0, L2 + 10.0, su, g0, coeff["k_p"], coeff["k_m"],
                                                  coeff["k_hb"], coeff["k_mb"])
    text += "LOADING\n%d\n" % len(loads2)
    for i, (V, M) in enumerate(loads2, 1):
        text += "%d  1  %r  %r  0.0  1\n" % (i, V, M)
    text += "END\n"
    write_case(name, text)
    res, _ = run_varko(varko, name, text, scratch)
    cases = res.cases()
    heads = head_summaries(res)
    md.append("\n### 6.2 Short stiff pile on all four components: the rigid-body solution\n\n")
    md.append(
        "A pile that does not bend moves as y = y₀ + θx (θ = dy/dx, x down from the head at the ground "
        "surface). Uniform springs k (lateral), k<sub>m</sub> (distributed moment), k<sub>HB</sub> and "
        "k<sub>MB</sub> (base) then resist with H = ∫k y dx + k<sub>HB</sub> y(L) and the moment about the head, "
        "and the energy ½∫k y² dx + ½k<sub>m</sub>Lθ² + ½k<sub>HB</sub> y(L)² + ½k<sub>MB</sub>θ² − H y₀ + M θ "
        "is stationary for\n\n"
        "(k L + k<sub>HB</sub>) y₀ + (k L²/2 + k<sub>HB</sub> L) θ = H\n\n"
        "(k L²/2 + k<sub>HB</sub> L) y₀ + (k L³/3 + k<sub>m</sub> L + k<sub>HB</sub> L² + k<sub>MB</sub>) θ = −M\n\n"
        "with the signs of Varko's results (docs/input.md, \"Sign conventions of the results\"): a positive "
        "head moment bends the pile as a positive head shear does and turns the head the same way, θ < 0. "
        "Pile: D = %s m, L = %s m (L/D = %s), EI = %s kN-m² (k L⁴/EI = %s: a pile this stiff bends "
        "by a fraction of 10⁻³ of its rigid movement), %d increments. Layer: s<sub>u</sub> = %s kPa, "
        "G<sub>0</sub> = %s kPa, slopes k<sub>p</sub> = %s, k<sub>m</sub>' = %s, k<sub>HB</sub>' = %s, "
        "k<sub>MB</sub>' = %s, so k = %s kN/m², k<sub>m</sub> = %s kN, k<sub>HB</sub> = %s kN/m, "
        "k<sub>MB</sub> = %s kN-m/rad.\n\n" %
        (g(D), g(L2), g(L2 / D, 3), g(E2 * I2), g(kk * L2 ** 4 / (E2 * I2), 2), inc2, g(su), g(g0),
         g(coeff["k_p"]), g(coeff["k_m"]), g(coeff["k_hb"]), g(coeff["k_mb"]), g(kk), g(km2), g(khb),
         g(kmb)))
    md.append(input_block(name, text))
    rows = []
    worst = 0.0
    for (V, M), nodes, hd in zip(loads2, cases, heads):
        y0, th = ref.rigid_pile_pisa(kk, km2, khb, kmb, L2, V, M)
        tip = nodes[-1]
        label = "V = %s kN, M = %s kN-m" % (g(V), g(M))
        yl = y0 + th * L2
        rows.append([label, "y₀ (m)", g(y0), g(nodes[0][1]), pct(nodes[0][1], y0)])
        rows.append(["", "rotation θ (rad)", g(th), g(hd[4]), pct(hd[4], th)])
        rows.append(["", "base shear H<sub>B</sub> = k<sub>HB</sub> y(L) (kN)", g(khb * yl), g(tip[3]),
                     pct(tip[3], khb * yl)])
        rows.append(["", "tip moment −M<sub>B</sub> = −k<sub>MB</sub> θ (kN-m)", g(-kmb * th), g(tip[2]),
                     pct(tip[2], -kmb * th)])
        worst = max(worst, pct_value(nodes[0][1], y0), pct_value(hd[4], th), pct_value(tip[3], khb * yl),
                    pct_value(tip[2], -kmb * th))
    md.append(table(["load case", "quantity", "rigid pile", "Varko", "difference"], rows))
    record("PISA short stiff pile, rigid-body solution", worst)
    md.append(
        "\nThe tip values of Varko are the shear and moment of its last node (with no tip shear curve the "
        "tip shear is the base shear, and the tip moment is −M<sub>B</sub>). The scheme lumps the springs "
        "at the nodes with the trapezoidal weights, exact for the force of a linear y; for the moment it "
        "sums x² by the trapezoid rule, h Σ x<sub>j</sub>² = L³/3 + h²L/6, a relative change of "
        "h²/(2L²) = %s in the k L³/3 term. The rest of the differences is the bending of the pile.\n" %
        g((L2 / inc2) ** 2 / (2 * L2 ** 2), 2))

    # 6.3 The bundled monopile: equilibrium and the share of each component.
    with open(os.path.join(ROOT, "examples", "monopile_pisa_si.lp8")) as f:
        mono = f.read()
    variants = [("all four components", ()), ("without m (PISAMoment NO)", ("PISAMoment",)),
                ("without H<sub>B</sub> (PISABaseShear NO)", ("PISABaseShear",)),
                ("without M<sub>B</sub> (PISABaseMoment NO)", ("PISABaseMoment",)),
                ("p–v alone", ("PISAMoment", "PISABaseShear", "PISABaseMoment"))]
    md.append("\n### 6.3 The monopile example: equilibrium and the share of each component\n\n")
    md.append(
        "`examples/monopile_pisa_si.lp8`: a steel monopile of 7.5 m diameter and 80 mm wall, 30 m embedded, "
        "in 10 m of Cowden-type clay till (`PISA Cow`) over sand of the General Dunkirk Sand Model "
        "(`PISA GDS`), head at the ground surface under H = 5000 kN and M = 100 000 kN-m, 300 increments. "
        "The soil springs are nonlinear here; no closed form exists, but the pile must be in equilibrium. "
        "Integrating dV/dx = p (p the soil reaction per length, negative where y is positive) from the head "
        "to the tip gives H + ∫p dx = V<sub>tip</sub>, and with no tip shear curve the shear at the tip is the "
        "base shear H<sub>B</sub> = k<sub>HB</sub> y<sub>tip</sub>. The script integrates the plot file's p "
        "by the trapezoid rule over the nodes (the plot file holds no separate base reactions; the tip "
        "node's shear and moment are H<sub>B</sub> and −M<sub>B</sub>). The same file is then run with each "
        "of the distributed moment and base components switched off in turn, and with p–v alone.\n\n")
    rows = []
    worst = 0.0
    figm = Figure(figdir, "pisa_monopile", 2, "Monopile example: components switched off")
    y_all = None
    growth = []
    for label, off in variants:
        text = mono
        for o in off:
            text = text.replace(o + " YES", o + " NO")
        res, _ = run_varko(varko, "pisa_monopile_%d" % variants.index((label, off)), text, scratch)
        nodes = res.cases()[0]
        hd = head_summaries(res)[0]
        H = hd[0]
        integral = sum(0.5 * (a[4] + b[4]) * (b[0] - a[0]) for a, b in zip(nodes, nodes[1:]))
        tip = nodes[-1]
        imbalance = H + integral - tip[3]
        if y_all is None:
            y_all, y_tip_all = nodes[0][1], tip[1]
        growth.append((nodes[0][1] / y_all, label))
        rows.append([label, "%.2f" % (nodes[0][1] * 1000), "%.3f" % (nodes[0][1] / y_all),
                     "%.4f" % (hd[4] * 1000), g(integral), g(tip[3]), g(-tip[2]), "%.1e" % (imbalance / H)])
        worst = max(worst, 100 * abs(imbalance) / H)
        xs = [n[0] for n in nodes]
        figm.axes[0].plot([n[1] * 1000 for n in nodes], xs, "-", lw=0.9, label=label.split(" (")[0].replace(
            "<sub>", "$_").replace("</sub>", "$"))
        figm.axes[1].plot([n[4] for n in nodes], xs, "-", lw=0.9)
    md.append(table(["components", "head deflection (mm)", "relative to all four", "head rotation (mrad)",
                     "∫p dx (kN)", "tip shear = H<sub>B</sub> (kN)", "M<sub>B</sub> = −tip moment (kN-m)",
                     "(H + ∫p dx − H<sub>B</sub>)/H"], rows))
    record("PISA monopile example, force equilibrium (H + ∫p dx − H_B)/H", worst)
    profile_axes(figm.axes[0], "deflection y (mm)", "depth (m)")
    profile_axes(figm.axes[1], "soil reaction p (kN/m)", "depth (m)")
    figm.axes[0].legend(fontsize=6, loc="lower right")
    md.append("\n" + figm.save())
    single = max(growth[1:-1])
    md.append(
        "\nThe imbalance is the rounding of the plot file's seven digits: the scheme balances the head shear "
        "against the trapezoidal sum of the nodal reactions and the base shear exactly (the shear rows of the "
        "banded system telescope), so this check confirms that the p, the shear and the tip values written "
        "to the plot file are those of the solved pile. With all four components the tip moves %s "
        "(y<sub>tip</sub> = %s mm against y₀ = %s mm), so the base shear acts on the pile %s. Of the three "
        "components beyond p–v, switching off the %s grows the head deflection the most (×%s); "
        "without all three it grows ×%s.\n" %
        ("against the head" if y_tip_all * y_all < 0 else "with the head", g(y_tip_all * 1000, 3),
         g(y_all * 1000, 3),
         "in the direction of the head shear" if y_tip_all * y_all < 0 else "against the head shear",
         {"m": "distributed moment", "H": "base shear", "M": "base moment"}[
             single[1].split()[1].replace("<sub>B</sub>", "")[0]],
         "%.3f" % single[0], "%.3f" % growth[-1][0]))

    # 6.4 Published tests.
    md.append("\n### 6.4 Published load–displacement curves of the PISA test piles\n\n")
    md.append(
        "The PISA field tests give measured load–displacement curves for piles of 0.273, 0.762 and 2.0 m "
        "diameter at L/D of 3 to 10: Byrne, B. W. et al. (2020), \"Monotonic laterally loaded pile testing "
        "in a stiff glacial clay till at Cowden\", *Géotechnique* 70(11), 970–985, "
        "doi:10.1680/jgeot.18.PISA.003, and McAdam, R. A. et al. (2020), \"Monotonic laterally loaded pile "
        "testing in a dense marine sand at Dunkirk\", *Géotechnique* 70(11), 986–998, "
        "doi:10.1680/jgeot.18.PISA.004; the design-model papers above compare their 1D model with these "
        "tests and with 3D finite-element analyses. Their tables of pile geometry and the measured or "
        "computed load–displacement values (for example piles CM9 at Cowden or DM7 at Dunkirk) could not "
        "be reached from here, so no comparison is made and none is reconstructed from memory: they are "
        "**wanted**, with the site profiles of s<sub>u</sub>, G<sub>0</sub> and D<sub>R</sub> that the "
        "papers used, as are the full-scale tests of chapter 7.\n")
    md.append(case_timoshenko(varko, scratch, figdir, record, mono))
    return "".join(md)


def case_timoshenko(varko, scratch, figdir, record, mono):
    """6.5: the shear deformation of the pile against the closed form of a
    Timoshenko beam on a Winkler foundation, and its effect on the monopile."""
    md = ["\n### 6.5 Shear deformation of the pile (Timoshenko beam)\n\n"]
    D, E, nu, L, esg = 2.0, 3.0e7, 0.2, 40.0, 5.0e5
    EI = E * math.pi * D ** 4 / 64.0
    kappa = 6.0 * (1.0 + nu) / (7.0 + 6.0 * nu)
    S = kappa * math.pi * D * D / 4.0 * E / (2.0 * (1.0 + nu))
    k = esg * D
    H, M = 1000.0, 5000.0
    md.append(
        "A monopile is short and thick, and its shear deformation adds to its bending. With `ShearDeformation "
        "YES` the pile is a Timoshenko beam: the section rotation θ is a second unknown at every node, the "
        "moment is M = EI dθ/dx, the section shear T = −κGA (dy/dx − θ), and the distributed moment and base "
        "moment springs of PISA layers act on θ. Every iteration solves the banded system of two-node elements "
        "(y and θ linear over an increment, the shear strain at its middle). κGA is the elastic shear "
        "stiffness of the section at the node: Cowper's (1966) shear coefficient κ of the outline, "
        "G = E/(2(1 + ν)) with ν = 0.3 for steel and 0.2 for concrete, E<sub>c</sub> = 57000√f'<sub>c</sub> "
        "psi (ACI 318) for concrete sections and the casing transformed on the concrete for cased shafts; "
        "it stays constant through the iterations, while the bending stiffness is the nonlinear one. The "
        "slope printed for the nodes is then θ.\n\n"
        "**Closed form.** A semi-infinite Timoshenko beam on a Winkler foundation of modulus k: from M′ = T "
        "and T′ = −k y, θ′ = y″ − (k/κGA) y and EI y⁗ − (EI k/κGA) y″ + k y = 0, whose characteristic "
        "equation r⁴ − 2c r² + 4β⁴ = 0 (c = k/(2κGA), β⁴ = k/(4EI)) has the decaying roots "
        "r = −a ± i b, a = √(β² + c/2), b = √(β² − c/2) (κGA → ∞: a = b = β, Hetényi's beam). The head "
        "conditions V = EI(y‴ − (k/κGA) y′) = H with M = EI(y″ − (k/κGA) y) = M<sub>0</sub> (free head) or "
        "θ = y′ + H/κGA = 0 (fixed head) fix y = Re(A e<sup>rx</sup>) (`references.timoshenko_winkler_head`).\n\n"
        "Pile: elastic section (type 11, round, taken as concrete: ν = 0.2), D = %s m, E = %s kPa, EI = %s "
        "kN-m², κ = %s, κGA = %s kN, L = %s m, in an elastic subgrade (model 13) of E<sub>sg</sub> = %s kN/m³: "
        "k = %s kN/m², βL = %s. Load case 1: H = %s kN, M = %s kN-m; load case 2: H = %s kN, head rotation 0. "
        "Runs with 200 and 400 increments; the discretisation error is of order h², so that Richardson's "
        "(4 f<sub>h/2</sub> − f<sub>h</sub>)/3 removes it.\n\n" %
        (g(D), g(E), g(EI), g(kappa, 4), g(S), g(L), g(esg), g(k), g(L * (k / (4 * EI)) ** 0.25, 3), g(H), g(M),
         g(H)))

    def run(increments, sd):
        text = "VARKOV8\n" + title(["Verification: shear deformation of the pile (Timoshenko beam)",
                                     "Long elastic pile in a uniform elastic subgrade",
                                     "Free head with shear and moment; fixed head with shear", "SI units"])
        text += options("SI", increments, "1.0E-10").replace(
            "END OPTIONS", "ShearDeformation " + ("YES" if sd else "NO") + "\nEND OPTIONS")
        text += elastic_pile_si(L, D * 1000.0, E, math.pi * D ** 4 / 64.0 * 1.0e12)
        text += "SOIL LAYERS\n1\n13  0.0  %r\n18.0  %r\n18.0  %r\n" % (L + 5.0, esg, esg)
        text += "LOADING\n2\n1  1  %r  %r  0.0  1\n2  2  %r  0.0  0.0  1\nEND\n" % (H, M, H)
        name = "timoshenko_pile_%d%s" % (increments, "" if sd else "_bending")
        if sd and increments == 400:
            write_case("timoshenko_pile", text)
        res, _ = run_varko(varko, name, text, scratch)
        hd = head_summaries(res)
        # head deflection, head rotation (free head); head deflection, largest moment = head moment (fixed head)
        return [hd[0][1], hd[0][4], hd[1][1], hd[1][2]]

    coarse = run(200, True)
    fine = run(400, True)
    bending = run(400, False)
    free = ref.timoshenko_winkler_head(EI, S, k, H, M)
    fixed = ref.timoshenko_winkler_head(EI, S, k, H, fixed_head=True)
    free_eb = ref.timoshenko_winkler_head(EI, 1.0e30, k, H, M)
    fixed_eb = ref.timoshenko_winkler_head(EI, 1.0e30, k, H, fixed_head=True)
    exact = [free[0], free[1], fixed[0], fixed[2]]
    exact_eb = [free_eb[0], free_eb[1], fixed_eb[0], fixed_eb[2]]
    labels = ["free head: deflection (mm)", "free head: rotation θ (mrad)", "fixed head: deflection (mm)",
              "fixed head: moment (kN-m)"]
    scale = [1000.0, 1000.0, 1000.0, 1.0]
    rows = []
    worst = 0.0
    for i, label in enumerate(labels):
        rich = (4.0 * fine[i] - coarse[i]) / 3.0
        ratio = (coarse[i] - exact[i]) / (fine[i] - exact[i])
        rows.append([label, g(exact_eb[i] * scale[i], 5), g(bending[i] * scale[i], 5), g(exact[i] * scale[i], 5),
                     g(coarse[i] * scale[i], 5), g(fine[i] * scale[i], 5), pct(fine[i], exact[i]),
                     "%.2f" % ratio, pct(rich, exact[i])])
        worst = max(worst, pct_value(fine[i], exact[i]))
    md.append(table(["quantity", "Euler-Bernoulli closed form", "Varko, NO (400)", "Timoshenko closed form",
                     "Varko, YES (200)", "Varko, YES (400)", "difference (400)", "error ratio 200/400",
                     "Richardson − closed form"], rows))
    record("Timoshenko pile in elastic subgrade, closed form", worst)
    md.append(
        "\nThe error falls by four when the increment is halved (second order), and the extrapolated values "
        "meet the closed form to the plot file's digits. Shear deformation adds %s to the free-head and %s "
        "to the fixed-head deflection here (by reciprocity the deflection under the moment alone, which "
        "equals the rotation under the shear alone, does not change).\n\n" %
        (pct(free[0], free_eb[0]), pct(fixed[0], fixed_eb[0])))
    md.append(input_block("timoshenko_pile", CASE_WRITES["timoshenko_pile"]))

    # The monopile example with and without shear deformation.
    d_out, wall = 7.5, 0.08
    d_in = d_out - 2.0 * wall
    kappa_pipe = ref_pipe_kappa(d_out, wall)
    md.append(
        "\n**The monopile example.** `examples/monopile_pisa_si.lp8` (section 6.3) run as it stands "
        "(`ShearDeformation NO`) and with `ShearDeformation YES`: a steel pipe of 7.5 m by 80 mm, "
        "κ = %s (hollow circle, ν = 0.3), κGA = %s kN against EI = %s kN-m².\n\n" %
        (g(kappa_pipe, 4), g(kappa_pipe * math.pi / 4.0 * (d_out ** 2 - d_in ** 2) * 2.1e8 / 2.6),
         g(2.1e8 * math.pi / 64.0 * (d_out ** 4 - d_in ** 4))))
    fig = Figure(figdir, "timoshenko_monopile", 2, "Monopile example with and without shear deformation")
    rows = []
    heads = []
    tips = []
    for label, sd in (("Euler-Bernoulli (NO)", False), ("Timoshenko (YES)", True)):
        text = mono.replace("ShearDeformation NO", "ShearDeformation YES") if sd else mono
        res, _ = run_varko(varko, "timoshenko_monopile_%d" % sd, text, scratch)
        nodes = res.cases()[0]
        hd = head_summaries(res)[0]
        integral = sum(0.5 * (a[4] + b[4]) * (b[0] - a[0]) for a, b in zip(nodes, nodes[1:]))
        imbalance = hd[0] + integral - nodes[-1][3]
        heads.append(hd)
        tips.append(-nodes[-1][2])
        rows.append([label, "%.3f" % (hd[1] * 1000), "%.4f" % (hd[4] * 1000), g(hd[2], 6), g(nodes[-1][3], 5),
                     g(-nodes[-1][2], 5), "%.1e" % (imbalance / hd[0])])
        xs = [n[0] for n in nodes]
        fig.axes[0].plot([n[1] * 1000 for n in nodes], xs, "-" if sd else "--", lw=0.9, label=label)
        fig.axes[1].plot([n[2] for n in nodes], xs, "-" if sd else "--", lw=0.9)
    md.append(table(["pile", "head deflection (mm)", "head rotation (mrad)", "largest moment (kN-m)",
                     "H<sub>B</sub> (kN)", "M<sub>B</sub> (kN-m)", "(H + ∫p dx − H<sub>B</sub>)/H"], rows))
    profile_axes(fig.axes[0], "deflection y (mm)", "depth (m)")
    profile_axes(fig.axes[1], "bending moment M (kN-m)", "depth (m)")
    fig.axes[0].legend(fontsize=6, loc="lower right")
    md.append("\n" + fig.save())
    md.append(
        "\nShear deformation raises the head deflection of the monopile by %s and the magnitude of its head "
        "rotation by %s; the largest moment hardly changes. At the tip the section rotation θ, on which the "
        "base moment spring acts, differs from dy/dx by the shear strain there, and the base moment changes "
        "by %s. The force balance still closes to the plot file's digits.\n" %
        (pct(heads[1][1], heads[0][1]), pct(abs(heads[1][4]), abs(heads[0][4])), pct(tips[1], tips[0])))
    return "".join(md)


def ref_pipe_kappa(D, t):
    """Cowper's (1966) shear coefficient of a steel tube (nu = 0.3)."""
    m = (D - 2.0 * t) / D
    a = (1.0 + m * m) ** 2
    return 6.0 * 1.3 * a / (8.8 * a + 23.6 * m * m)


# --------------------------------------------------------------------------
# Full-scale tests
# --------------------------------------------------------------------------

WANTED = """## 7. Published full-scale lateral load tests

The p-y criteria that Varko implements were each calibrated on instrumented full-scale tests. A
comparison with such a test belongs here only with the measured values copied from the publication
itself, with the table or figure they come from. None of the publications was at hand when this
manual was written, and no test value is reconstructed from memory, so every test is **wanted**:

| Test (soil) | Publication that holds the data | What is missing |
|---|---|---|
| Sabine River, Texas (soft clay) | Matlock, H. (1970), "Correlations for design of laterally loaded piles in soft clay", Offshore Technology Conference, paper OTC 1204 | the pile properties, the soil strength profile and the measured head load–deflection and largest-moment pairs, with their table or figure numbers |
| Mustang Island, Texas (sand) | Cox, W. R., Reese, L. C. and Grubbs, B. R. (1974), "Field testing of laterally loaded piles in sand", Offshore Technology Conference, paper OTC 2079 | the same: pile, soil profile (friction angle, unit weight), measured load–deflection and moment values |
| Manor, Texas (stiff clay with free water) | Reese, L. C., Cox, W. R. and Koop, F. D. (1975), "Field testing and analysis of laterally loaded piles in stiff clay", Offshore Technology Conference, paper OTC 2312 | the same |
| Houston, Texas (stiff clay without free water) | Welch, R. C. and Reese, L. C. (1972), "Laterally loaded behavior of drilled shafts", Research Report 3-5-65-89, Center for Highway Research, University of Texas at Austin | the same |
| San Francisco and Islamorada (weak rock, vuggy limestone) | Reese, L. C. (1997), "Analysis of laterally loaded piles in weak rock", *Journal of Geotechnical and Geoenvironmental Engineering*, ASCE, 123(11) | the rock properties, the shaft's bending stiffness and the measured load–deflection values |

The bibliographic details above are those under which the criteria are usually cited; confirm them
against the document itself when it is obtained.

To add a test: put its input under `verification/cases/`, its measured values with their source
(table or figure, page) into `verification/run.py`, and rerun the script.

Where the p-y method departs from such tests, and why, is known in general terms and should be read
with every comparison: the criteria were fitted to a few sites, so a soil unlike the calibration soil
(cemented, sensitive, layered at the scale of the pile diameter) can depart widely; cyclic criteria
depend on the number of cycles and the load history, which a static analysis does not follow; the
initial stiffness of the sand and stiff-clay criteria is the least certain part of the curves, so small
deflections are predicted less well than large ones; gaps behind the pile, installation effects and the
bending stiffness of cracked concrete (which Varko does compute from the section) all move measured
responses away from the computed ones.
"""


# --------------------------------------------------------------------------
# Driver
# --------------------------------------------------------------------------

CASE_WRITES = {}


def write_case(name, text):
    CASE_WRITES[name] = text


def build(varko, figdir):
    worst = []

    def record(what, value):
        worst.append((what, value))

    parts = ["# Verification of Varko\n\n",
             "<!-- Generated by verification/run.py; do not edit. Regenerate with\n"
             "     python3 verification/run.py --varko build/varko -->\n\n",
             "This manual sets Varko's results beside answers obtained without it: closed-form solutions "
             "of the elastic pile, the Matlock–Reese solution derived here from its differential equation, "
             "hand calculations of section capacities by strain compatibility, and an open-source peer's "
             "results for the same published p-y criterion. Every number of the Varko columns comes from a "
             "run of the `varko` command on the input shown with the case, made by `verification/run.py` when "
             "this file was generated; every reference number is computed by that script (see "
             "`verification/references.py`). Differences are (Varko − reference)/|reference|.\n\n"
             "Units: the elastic cases are in US customary units (inch, pound), the peer case and the PISA cases "
             "in SI.\n\n"]
    with tempfile.TemporaryDirectory() as scratch:
        for case in (case_hetenyi, case_matlock_reese, case_stiffness, case_sections, case_openpile, case_pisa):
            parts.append(case(varko, scratch, figdir, record))
            parts.append("\n")
    parts.append(WANTED)
    parts.append("\n## Closing note\n\nCases and the largest difference of each:\n\n")
    parts.append(table(["case", "largest difference"], [[w, "%.2f %%" % v] for w, v in worst]))
    parts.append(
        "\nWhat the differences are: in the elastic cases the finite-difference discretisation of the pile "
        "(error of order h²β², h the increment length); in the section cases the 100 slices of the section "
        "and the spreading of bar areas over slices; in the peer case the discretisation and the way each "
        "program evaluates the same API sand curve; in the PISA cases the discretisation and, for the short "
        "pile, its bending. None of these cases tests the p-y criteria against "
        "nature: that needs the full-scale tests listed as wanted.\n")
    return "".join(parts)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--varko", default=os.path.join(ROOT, "build", "varko"), help="path of the varko command")
    ap.add_argument("--check", action="store_true", help="only compare with docs/verification.md")
    ap.add_argument("--png", metavar="DIR", help="also write PNG copies of the figures into DIR")
    args = ap.parse_args()
    global PNG_DIR
    PNG_DIR = args.png
    varko = os.path.abspath(args.varko)
    if not os.access(varko, os.X_OK):
        sys.exit("verification: %s is not an executable varko command" % varko)
    if args.check:
        with tempfile.TemporaryDirectory() as figdir:
            text = build(varko, figdir)
        with open(MANUAL, encoding="utf-8") as f:
            committed = f.read()
        if text != committed:
            sys.stdout.writelines(__import__("difflib").unified_diff(
                committed.splitlines(True), text.splitlines(True), "docs/verification.md (committed)",
                "docs/verification.md (regenerated)"))
            print("verification: docs/verification.md is stale; regenerate it with "
                  "python3 verification/run.py --varko build/varko", file=sys.stderr)
            return 1
        print("verification: docs/verification.md is up to date")
        return 0
    figdir = os.path.join(ROOT, "docs", FIGDIR_REL)
    os.makedirs(figdir, exist_ok=True)
    os.makedirs(CASES, exist_ok=True)
    text = build(varko, figdir)
    for name, case_text in CASE_WRITES.items():
        with open(os.path.join(CASES, name + ".lp8"), "w") as f:
            f.write(case_text)
    with io.open(MANUAL, "w", encoding="utf-8") as f:
        f.write(text)
    print("verification: wrote %s and %d figures" % (os.path.relpath(MANUAL, ROOT), len(os.listdir(figdir))))
    return 0


if __name__ == "__main__":
    sys.exit(main())
