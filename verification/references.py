"""Reference answers of the verification cases, computed without Varko.

Pure Python (no NumPy): a beam on an elastic foundation solved exactly from the
roots of its characteristic equation, the Matlock-Reese equation solved by its
power series, and section capacities by strain compatibility.

Sign conventions: x is the depth below the pile head, y the deflection; the
bending moment is M = EI y'' and the shear V = EI y''' + P y' (P the axial
thrust, compression positive), so that a positive head shear or head moment
deflects the head in the positive direction.
"""

import cmath
import math


def solve(a, b):
    """Solves the small dense system a x = b (lists, real or complex) by
    Gaussian elimination with partial pivoting."""
    n = len(b)
    m = [list(row) + [rhs] for row, rhs in zip(a, b)]
    for col in range(n):
        piv = max(range(col, n), key=lambda r: abs(m[r][col]))
        m[col], m[piv] = m[piv], m[col]
        for r in range(col + 1, n):
            f = m[r][col] / m[col][col]
            for c in range(col, n + 1):
                m[r][c] -= f * m[col][c]
    x = [0.0] * n
    for r in range(n - 1, -1, -1):
        s = m[r][n] - sum(m[r][c] * x[c] for c in range(r + 1, n))
        x[r] = s / m[r][r]
    return x


# --------------------------------------------------------------------------
# Beam on an elastic (Winkler) foundation with axial thrust
# --------------------------------------------------------------------------


class WinklerBeam:
    """EI y'''' + P y'' + k y = 0 on 0 <= x <= L with a free tip.

    Head conditions: shear V and moment M (default), shear V and zero slope
    (fixed=True), or a given deflection y0 and slope s0 (head_y is not None).
    """

    def __init__(self, EI, k, L, P, V=0.0, M=0.0, fixed=False, head_y=None, head_slope=0.0):
        self.EI, self.P = EI, P
        disc = cmath.sqrt(P * P - 4.0 * EI * k)
        roots = []
        for s in ((-P + disc) / (2.0 * EI), (-P - disc) / (2.0 * EI)):
            r = cmath.sqrt(s)
            roots += [r, -r]
        self.r = roots
        # Each exponential is scaled at the end where it is largest, so that
        # none overflows and the system stays well conditioned.
        self.x0 = [L if z.real > 0 else 0.0 for z in roots]

        def row(x, order):
            return [z ** order * cmath.exp(z * (x - x0)) for z, x0 in zip(self.r, self.x0)]

        def moment_row(x):
            return [EI * v for v in row(x, 2)]

        def shear_row(x):
            return [EI * a + P * b for a, b in zip(row(x, 3), row(x, 1))]

        if head_y is not None:
            head = [row(0.0, 0), row(0.0, 1)]
            rhs = [head_y, head_slope]
        elif fixed:
            head = [row(0.0, 1), shear_row(0.0)]
            rhs = [0.0, V]
        else:
            head = [moment_row(0.0), shear_row(0.0)]
            rhs = [M, V]
        self.c = solve(head + [moment_row(L), shear_row(L)], rhs + [0.0, 0.0])

    def derivative(self, x, order):
        return sum(c * z ** order * cmath.exp(z * (x - x0)) for c, z, x0 in zip(self.c, self.r, self.x0)).real

    def y(self, x):
        return self.derivative(x, 0)

    def dy(self, x):
        return self.derivative(x, 1)

    def moment(self, x):
        return self.EI * self.derivative(x, 2)

    def shear(self, x):
        return self.EI * self.derivative(x, 3) + self.P * self.derivative(x, 1)


def winkler_buckling_load(EI, k, L, fixed=False):
    """Smallest axial thrust at which the head deflection under a head shear
    grows without bound: the pole of y0(P), found by a scan and bisection."""
    pinf = 2.0 * math.sqrt(k * EI)

    def y0(P):
        return WinklerBeam(EI, k, L, P, V=1.0, fixed=fixed).y(0.0)

    lo, prev = 0.0, y0(0.0)
    step = pinf / 400.0
    P = step
    while P < 3.0 * pinf:
        if abs(P - pinf) < 1e-9 * pinf:
            P += step / 2
        cur = y0(P)
        if (cur > 0) != (prev > 0) and abs(cur) > abs(y0(0.0)):
            hi = P
            break
        lo, prev = P, cur
        P += step
    else:
        raise RuntimeError("no buckling load found")
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        if (y0(mid) > 0) == (prev > 0):
            lo = mid
        else:
            hi = mid
    return 0.5 * (lo + hi)


def winkler_head_stiffness(EI, k, L):
    """K22 = |V/y| and K32 = |M/y| with zero head rotation; K23 = |V/theta|
    and K33 = |M/theta| with zero head deflection."""
    a = WinklerBeam(EI, k, L, 0.0, head_y=1.0, head_slope=0.0)
    b = WinklerBeam(EI, k, L, 0.0, head_y=0.0, head_slope=1.0)
    return (abs(a.shear(0.0)), abs(b.shear(0.0)), abs(a.moment(0.0)), abs(b.moment(0.0)))


# --------------------------------------------------------------------------
# Matlock-Reese: d4y/dZ4 + Z y = 0
# --------------------------------------------------------------------------


class _Series:
    """A combination of the four power-series solutions of y'''' + Z y = 0."""

    def __init__(self, basis, coef):
        self.basis, self.coef = basis, coef

    def _d(self, z, order):
        return sum(c * _series_value(a, z, order) for c, a in zip(self.coef, self.basis))

    def y(self, z):
        return self._d(z, 0)

    def dy(self, z):
        return self._d(z, 1)

    def d2y(self, z):
        return self._d(z, 2)

    def d3y(self, z):
        return self._d(z, 3)


def _series_basis(n_terms=400):
    basis = []
    for j in range(4):
        a = [0.0] * n_terms
        a[j] = 1.0
        for n in range(5, n_terms):
            a[n] = -a[n - 5] / (n * (n - 1) * (n - 2) * (n - 3))
        basis.append(a)
    return basis


def _series_value(a, z, order):
    total = 0.0
    for n in range(order, len(a)):
        if a[n] == 0.0:
            continue
        f = 1.0
        for m in range(order):
            f *= n - m
        total += a[n] * f * z ** (n - order)
    return total


class MatlockReese:
    """The non-dimensional solutions for a pile of length Zmax = L/T with a free
    tip: free head under unit shear (A), free head under unit moment (B) and
    fixed head under unit shear (F)."""

    def __init__(self, zmax):
        basis = _series_basis()

        def solution(head_rows, rhs):
            rows = head_rows + [[_series_value(a, zmax, 2) for a in basis],
                                [_series_value(a, zmax, 3) for a in basis]]
            return _Series(basis, solve(rows, rhs + [0.0, 0.0]))

        at0 = [[_series_value(a, 0.0, order) for a in basis] for order in range(4)]
        self.free_shear = solution([at0[2], at0[3]], [0.0, 1.0])
        self.free_moment = solution([at0[2], at0[3]], [1.0, 0.0])
        self.fixed_shear = solution([at0[1], at0[3]], [0.0, 1.0])


# --------------------------------------------------------------------------
# Section capacities
# --------------------------------------------------------------------------


def _circle_area_above(R, y):
    """Area of a circle of radius R above the horizontal line at y."""
    y = max(-R, min(R, y))
    return R * R * math.acos(y / R) - y * math.sqrt(R * R - y * y)


def _circle_moment_above(R, y):
    """First moment about the centre of the part of the circle above y."""
    y = max(-R, min(R, y))
    return 2.0 / 3.0 * (R * R - y * y) ** 1.5


def pipe_plastic_moment(D, t, fy, P):
    """Fully plastic moment of an annulus under axial compression P: the
    compressed part above the neutral axis at +fy, the rest at -fy."""
    R, r = D / 2.0, D / 2.0 - t
    area = math.pi * (R * R - r * r)

    def above(y):
        return _circle_area_above(R, y) - (_circle_area_above(r, y) if r > 0 else 0.0)

    target = 0.5 * (area + P / fy)
    lo, hi = -R, R
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        if above(mid) > target:
            lo = mid
        else:
            hi = mid
    yn = 0.5 * (lo + hi)
    q_above = _circle_moment_above(R, yn) - _circle_moment_above(r, yn)
    q_total = 0.0
    return fy * (q_above - (q_total - q_above))


def _strips(R, r, n):
    """Horizontal strips of an annulus (r = 0: a full circle): centroid y and area."""
    out = []
    for i in range(n):
        y_top = R - 2.0 * R * i / n
        y_bot = R - 2.0 * R * (i + 1) / n
        a = _circle_area_above(R, y_bot) - _circle_area_above(R, y_top)
        q = _circle_moment_above(R, y_bot) - _circle_moment_above(R, y_top)
        if r > 0:
            a -= _circle_area_above(r, y_bot) - _circle_area_above(r, y_top)
            q -= _circle_moment_above(r, y_bot) - _circle_moment_above(r, y_top)
        if a > 0:
            out.append((q / a, a))
    return out


def pipe_moment_at_strain(D, t, fy, E, P, e_max, n=4000):
    """Moment of an elastic-perfectly plastic annulus under thrust P when the
    extreme compressive strain is e_max (plane sections)."""
    R = D / 2.0
    strips = _strips(R, R - t, n)

    def forces(yn):
        phi = e_max / (R - yn)
        N = M = 0.0
        for y, a in strips:
            s = max(-fy, min(fy, E * phi * (y - yn)))
            N += s * a
            M += s * a * y
        return N, M

    lo, hi = -R * 0.999, R * 0.999
    for _ in range(100):
        mid = 0.5 * (lo + hi)
        if forces(mid)[0] > P:
            lo = mid
        else:
            hi = mid
    return forces(0.5 * (lo + hi))[1]


def rc_circle_moment(rc, P, law, ecu=0.003, n=4000):
    """Nominal moment of a circular reinforced concrete section at the extreme
    compressive strain ecu under axial thrust P (psi, inch, pound)."""
    D, fc, fy, Es = rc["D"], rc["fc"], rc["fy"], rc["Es"]
    R = D / 2.0
    Ec = 57000.0 * math.sqrt(fc)
    e0 = 1.7 * fc / Ec
    beta1 = 0.85 if fc <= 4000.0 else max(0.65, 0.85 - 0.05 * (fc - 4000.0) / 1000.0)
    rb = (D - rc["db"]) / 2.0 - rc["cover"]
    # A cage set off the centre of the shaft moves every bar by the offset
    # toward the compression face; moments stay about the centre of the shaft.
    off = rc.get("offset", 0.0)
    bars = [rb * math.sin(2.0 * math.pi * k / rc["nbars"]) + off for k in range(rc["nbars"])]
    strips = _strips(R, 0.0, n)

    def concrete(e, depth, c):
        if law == "aci":
            return 0.85 * fc if depth <= beta1 * c else 0.0
        if e <= 0.0:
            return 0.0
        x = e / e0
        if x < 1.0:
            return fc * (2.0 * x - x * x)
        return fc - 0.15 * fc * (e - e0) / (0.0038 - e0)

    def forces(c):
        N = M = 0.0
        for y, a in strips:
            e = ecu * (y - (R - c)) / c
            s = concrete(e, R - y, c)
            N += s * a
            M += s * a * y
        for y in bars:
            e = ecu * (y - (R - c)) / c
            s = max(-fy, min(fy, Es * e)) - concrete(e, R - y, c)
            N += s * rc["ab"]
            M += s * rc["ab"] * y
        return N, M

    lo, hi = 1.0e-3 * D, 5.0 * D
    for _ in range(80):
        mid = 0.5 * (lo + hi)
        if forces(mid)[0] < P:
            lo = mid
        else:
            hi = mid
    return forces(0.5 * (lo + hi))[1]


# --------------------------------------------------------------------------
# PISA soil reaction components with straight-line curves
# --------------------------------------------------------------------------


class TensionBeamLong:
    """A semi-infinite elastic beam on an elastic foundation under an axial
    tension T: EI y'''' - T y'' + k y = 0 (a distributed moment spring of
    constant secant stiffness k_m acts as the tension T = k_m). For
    T < 2 sqrt(k EI) the decaying solution is y = Re(C e^(r x)) with
    r = -alpha + i beta, alpha^2 = (sqrt(k/EI) + T/2EI)/2,
    beta^2 = (sqrt(k/EI) - T/2EI)/2 (Hetenyi 1946, beams under axial force).
    The head conditions EI y'' = M and V = EI y''' - T y' fix C = c1 + i c2."""

    def __init__(self, EI, k, T, V, M):
        s, t = math.sqrt(k / EI), T / (2.0 * EI)
        if t >= s:
            raise ValueError("tension beyond 2 sqrt(k EI): the solution no longer oscillates")
        self.EI = EI
        self.r = complex(-math.sqrt((s + t) / 2.0), math.sqrt((s - t) / 2.0))
        a = EI * self.r ** 2
        b = EI * self.r ** 3 - T * self.r
        # Re(C a) = M, Re(C b) = V.
        det = -a.real * b.imag + a.imag * b.real
        self.c = complex((-M * b.imag + a.imag * V) / det, (a.real * V - b.real * M) / det)

    def derivative(self, x, order):
        return (self.c * self.r ** order * cmath.exp(self.r * x)).real

    def y(self, x):
        return self.derivative(x, 0)

    def dy(self, x):
        return self.derivative(x, 1)

    def moment(self, x):
        return self.EI * self.derivative(x, 2)


def rigid_pile_pisa(k, km, khb, kmb, L, H, M):
    """Head deflection y0 and rotation theta = dy/dx of a rigid pile of
    embedded length L, head at the ground surface, in uniform linear springs:
    lateral k (force/length per length), distributed moment km (moment/length
    per radian), base shear khb and base moment kmb. With y = y0 + theta x the
    energy 1/2 int k y^2 dx + 1/2 km L theta^2 + 1/2 khb y(L)^2
    + 1/2 kmb theta^2 - H y0 + M theta is stationary for
        (k L + khb) y0 + (k L^2/2 + khb L) theta = H
        (k L^2/2 + khb L) y0 + (k L^3/3 + km L + khb L^2 + kmb) theta = -M
    (a head moment M that bends the pile as a positive head shear does turns
    the head the way a positive shear does, theta < 0)."""
    a = k * L + khb
    b = k * L * L / 2.0 + khb * L
    c = k * L ** 3 / 3.0 + km * L + khb * L * L + kmb
    det = a * c - b * b
    return (H * c + b * M) / det, (-a * M - b * H) / det


def timoshenko_winkler_head(EI, S, k, H, M=0.0, fixed_head=False):
    """Head deflection y0, section rotation theta0 and head moment M0 of a
    semi-infinite Timoshenko beam (bending stiffness EI, shear stiffness
    S = kGA) on a Winkler foundation of modulus k, under the head shear H and
    either the head moment M (free head) or theta0 = 0 (fixed head).
    With M = EI theta', the section shear T = -S (y' - theta) and the soil
    reaction k y: M' = T and T' = -k y, so theta' = y'' - (k/S) y and
        EI y'''' - (EI k / S) y'' + k y = 0,
    whose characteristic equation r^4 - 2c r^2 + 4 beta^4 = 0 (c = k/(2S),
    beta^4 = k/(4EI)) has the decaying roots r = -a +- i b with
    a = sqrt(beta^2 + c/2), b = sqrt(beta^2 - c/2). With y = Re(A e^(rx)):
        V(0) = EI (y''' - (k/S) y')(0) = H,
        M(0) = EI (y'' - (k/S) y)(0) = M     or  theta(0) = y'(0) + H/S = 0."""
    beta2 = math.sqrt(k / (4.0 * EI))
    c = k / (2.0 * S)
    r = complex(-math.sqrt(beta2 + c / 2.0), math.sqrt(beta2 - c / 2.0))
    e = k / S
    z_shear = EI * (r ** 3 - e * r)
    z_moment = EI * (r * r - e)
    z2, c2 = (r, -H / S) if fixed_head else (z_moment, M)
    # A = p + i q: Re(A z) = p Re z - q Im z.
    p, q = solve([[z_shear.real, -z_shear.imag], [z2.real, -z2.imag]], [H, c2])
    A = complex(p, q)
    return A.real, (A * r).real + H / S, (A * z_moment).real
