"""The input data of one Varko run as plain dataclasses.

Every value is held in the units in which the input data file gives it, so a
model and its file say the same thing: US customary (USCS) files give lengths
along the pile and depths in ft, section dimensions in in, stresses in psi,
soil strengths in psf, unit weights in pcf, forces in lb and moments in in-lb;
SI files give lengths along the pile and depths in m, section dimensions in mm,
stresses in kPa, unit weights in kN/m^3, forces in kN and moments in kN-m.
Each field's docstring line names its unit as "USCS unit / SI unit".

Models compare equal by value. ``varko.validate(model)`` checks a model and
raises ``ValidationError`` naming every fault; ``varko.to_input`` and
``varko.from_input`` write and read the input data file.
"""

from __future__ import annotations

from dataclasses import dataclass, field
from typing import ClassVar, List, Optional, Tuple, Union

Point = Tuple[float, float]


def _points(values) -> List[Point]:
    """A list of (a, b) pairs as tuples of floats, so that models built from
    lists and models read from a file compare equal."""
    return [tuple(float(v) for v in p) for p in (values or [])]


# --------------------------------------------------------------------------
# Options


@dataclass
class Options:
    """The OPTIONS section.

    Attributes:
        units: "USCS" or "SI"; selects the units of every other value.
        use_lrfd: analyse the factored LRFD combinations of ``Model.lrfd_loads``
            and ``Model.lrfd_combinations`` instead of ``Model.loading``.
        ei_only: compute the sections' moment-curvature and bending stiffness
            only, for ``Model.axial_thrusts``; no soil analysis.
        cyclic: cyclic p-y curves (False: static).
        load_cycles: number of load cycles for cyclic loading, 2 to 5000 (no unit).
        use_py_modifiers: apply the p- and y-multipliers of ``Model.py_modifiers``.
        use_tip_shear: recorded only; the tip shear curve applies whenever
            ``Model.tip_shear`` has points.
        distributed_loading: "NO", "ONE" (``Loading.distributed_load`` for all
            cases) or "ALL" (``LoadCase.distributed_load`` per case).
        soil_movement: "NO", "ONE" (one profile in ``Model.soil_movements``)
            or "ALL" (one profile per load case).
        compute_kmatrix: pile-head stiffness matrix (needs ``Model.stiffness``).
        compute_pushover: pushover analysis (needs ``Model.pushover``).
        compute_buckling: buckling analysis (needs ``Model.buckling``).
        pile_increments: number of pile increments, 40 to 500 (no unit).
        iterations_limit: iteration limit of a load case, 30 to 1000 (no unit).
        max_deflection_limit: excess-deflection limit, in / m (greater than 0).
        convergence_tolerance: convergence tolerance on deflection, in / m
            (USCS 1E-10 to 0.1; SI 2.5E-12 to 2.54E-3).
        print_py_curves: print p-y curves at ``Model.py_curve_depths``.
        print_summary_only: report the summary tables only.
        print_increment: with a full report, every n-th node is printed (no unit).
        narrow_report: narrow report tables.
        compute_shear_capacity: nominal shear capacity of the sections.
        interaction_code: None (no interaction diagram), "AASHTO", "ACI318" or
            "Eurocode2".
        pisa_lateral: the distributed lateral load p(v) of the PISA layers
            (p-y models 18 to 22); on by default.
        pisa_moment: the distributed moment m(psi) of the PISA layers; on by
            default.
        pisa_base_shear: the base shear H_B at the pile tip in a PISA layer;
            on by default.
        pisa_base_moment: the base moment M_B at the pile tip in a PISA layer;
            on by default.
        shear_deformation: add the pile's shear deformation to its bending
            (a Timoshenko beam); off by default (Euler-Bernoulli beam).

    The five PISA and shear-deformation switches are written to the file only
    when they differ from the engine's defaults, so that a model without them
    writes the same file as before they existed.
    """

    units: Optional[str] = None
    use_lrfd: bool = False
    ei_only: bool = False
    cyclic: bool = False
    load_cycles: float = 0.0
    use_py_modifiers: bool = False
    use_tip_shear: bool = False
    distributed_loading: str = "NO"
    soil_movement: str = "NO"
    compute_kmatrix: bool = False
    compute_pushover: bool = False
    compute_buckling: bool = False
    pile_increments: int = 100
    iterations_limit: int = 100
    max_deflection_limit: float = 100.0
    convergence_tolerance: float = 1.0e-5
    print_py_curves: bool = False
    print_summary_only: bool = False
    print_increment: int = 1
    narrow_report: bool = False
    compute_shear_capacity: bool = False
    interaction_code: Optional[str] = None
    pisa_lateral: bool = True
    pisa_moment: bool = True
    pisa_base_shear: bool = True
    pisa_base_moment: bool = True
    shear_deformation: bool = False


# --------------------------------------------------------------------------
# Section materials and sub-sections


@dataclass
class Concrete:
    """Concrete of a section (types 0 to 3 and 5 to 10).

    Attributes:
        strength: compressive strength f'c, psi / kPa.
        aggregate_size: largest aggregate size, in / mm.
        tensile_strength: None for the default tensile strength, or the
            tensile strength that overrides it, psi / kPa.
        stress_strain: None for the internal stress-strain curve, or the
            user's curve as (strain [-], stress [psi / kPa]) points.
    """

    strength: float
    aggregate_size: float
    tensile_strength: Optional[float] = None
    stress_strain: Optional[List[Point]] = None

    def __post_init__(self):
        if self.stress_strain is not None:
            self.stress_strain = _points(self.stress_strain)


@dataclass
class RebarCircle:
    """Reinforcing bars on a circle (types 0 to 3).

    Attributes:
        yield_stress: bar yield stress, psi / kPa.
        elastic_modulus: bar modulus of elasticity, psi / kPa.
        positions: number of bar positions around the circle (no unit).
        bars_per_position: bars at each position (no unit); positions times
            bars at most 300.
        bar_diameter: bar diameter, in / mm.
        bar_area: area of one bar, in^2 / mm^2.
        cover: clear cover, in / mm.
        cage_offset: offset of the cage centre from the pile centre, in / mm.
        same_as_above: marks the arrangement as that of the section above
            (the bars are still given in full).
    """

    yield_stress: float
    elastic_modulus: float
    positions: int
    bars_per_position: int
    bar_diameter: float
    bar_area: float
    cover: float
    cage_offset: float = 0.0
    same_as_above: bool = False


@dataclass
class Bar:
    """One bar of a noncircular pattern.

    Attributes:
        index: bar index (no unit).
        diameter: bar diameter, in / mm.
        area: bar area, in^2 / mm^2.
        x: position from the section centre, in / mm.
        y: position from the section centre toward the compression face, in / mm.
    """

    index: int
    diameter: float
    area: float
    x: float
    y: float


@dataclass
class RebarPattern:
    """Reinforcing bars placed one by one (types 0 to 3).

    Attributes:
        yield_stress: bar yield stress, psi / kPa.
        elastic_modulus: bar modulus of elasticity, psi / kPa.
        bars: the bars, at most 300.
        same_as_above: marks the arrangement as that of the section above.
    """

    yield_stress: float
    elastic_modulus: float
    bars: List[Bar] = field(default_factory=list)
    same_as_above: bool = False


Rebar = Union[RebarCircle, RebarPattern]


@dataclass
class AutoStrands:
    """Prestressing strands placed by the program (types 5 to 10).

    Attributes:
        strand_type: 0 PCI 250, 1 PCI 270, 2 PCI 300, 3 smooth 145 ksi bars,
            4 smooth 160 ksi bars, 5 deformed bars 150-160 ksi.
        size_code: strand size code (no unit).
        count: number of strands, at most 300.
        prestress_force: initial prestressing force, lb / kN.
        loss_fraction: fraction of prestress lost (no unit).
        cover: concrete cover over the strands, in / mm.
        pattern: 0 strands on a circle, 1 and 2 the other placement patterns.
    """

    strand_type: int
    size_code: int
    count: int
    prestress_force: float
    loss_fraction: float
    cover: float
    pattern: int = 0


@dataclass
class Strand:
    """One manually placed strand.

    Attributes:
        size_code: strand size code (no unit).
        x: position from the section centre, in / mm.
        y: position from the section centre, in / mm.
    """

    size_code: int
    x: float
    y: float


@dataclass
class ManualStrands:
    """Prestressing strands placed one by one (types 5 to 10).

    Attributes:
        strand_type: as ``AutoStrands.strand_type``.
        prestress_force: initial prestressing force, lb / kN.
        loss_fraction: fraction of prestress lost (no unit).
        strands: the strands, at most 300.
    """

    strand_type: int
    prestress_force: float
    loss_fraction: float
    strands: List[Strand] = field(default_factory=list)


Strands = Union[AutoStrands, ManualStrands]


@dataclass
class SteelTube:
    """A steel casing or core.

    Attributes:
        outer_diameter: outside diameter, in / mm.
        wall_thickness: wall thickness, in / mm.
        yield_stress: yield stress, psi / kPa.
        elastic_modulus: elastic modulus, psi / kPa.
    """

    outer_diameter: float
    wall_thickness: float
    yield_stress: float
    elastic_modulus: float


# --------------------------------------------------------------------------
# Elastic cross-sections (section types 11 and 12)


@dataclass
class RectangularShape:
    """Elastic shape 1.

    Attributes:
        width_top, width_bottom: width (the p-y width), in / mm.
        depth_top, depth_bottom: section depth, in / mm.
        area_top, area_bottom: cross-sectional area, in^2 / mm^2.
        inertia_top, inertia_bottom: moment of inertia, in^4 / mm^4.
    """

    SHAPE: ClassVar[int] = 1
    width_top: float
    width_bottom: float
    depth_top: float
    depth_bottom: float
    area_top: float
    area_bottom: float
    inertia_top: float
    inertia_bottom: float


@dataclass
class CircularShape:
    """Elastic shape 2.

    Attributes:
        width_top, width_bottom: diameter (the p-y width), in / mm.
        area_top, area_bottom: cross-sectional area, in^2 / mm^2.
        inertia_top, inertia_bottom: moment of inertia, in^4 / mm^4.
    """

    SHAPE: ClassVar[int] = 2
    width_top: float
    width_bottom: float
    area_top: float
    area_bottom: float
    inertia_top: float
    inertia_bottom: float


@dataclass
class PipeShape:
    """Elastic shape 3, a circular pipe.

    Attributes:
        width_top, width_bottom: outside diameter (the p-y width), in / mm.
        wall_top, wall_bottom: wall thickness, in / mm.
        area_top, area_bottom: cross-sectional area, in^2 / mm^2.
        inertia_top, inertia_bottom: moment of inertia, in^4 / mm^4.
    """

    SHAPE: ClassVar[int] = 3
    width_top: float
    width_bottom: float
    wall_top: float
    wall_bottom: float
    area_top: float
    area_bottom: float
    inertia_top: float
    inertia_bottom: float


@dataclass
class StrongHPileShape:
    """Elastic shape 4, an H-pile bent about its strong axis (the p-y width is
    the flange width).

    Attributes:
        flange_width: flange width, in / mm.
        depth: section depth, in / mm.
        flange_thickness: flange thickness, in / mm (kept as given).
        web_thickness: web thickness, in / mm (kept as given).
        area: cross-sectional area, in^2 / mm^2.
        inertia: moment of inertia, in^4 / mm^4.
    """

    SHAPE: ClassVar[int] = 4
    flange_width: float
    depth: float
    flange_thickness: float
    web_thickness: float
    area: float
    inertia: float


@dataclass
class WeakHPileShape(StrongHPileShape):
    """Elastic shape 5, an H-pile bent about its weak axis (the p-y width is the
    section depth). Fields as ``StrongHPileShape``."""

    SHAPE: ClassVar[int] = 5


@dataclass
class EmbeddedPoleShape:
    """Elastic shape 6, a pole in a drilled hole.

    Attributes:
        width_top, width_bottom: pole diameter, in / mm.
        area_top, area_bottom: cross-sectional area, in^2 / mm^2.
        inertia_top, inertia_bottom: moment of inertia, in^4 / mm^4.
        hole_diameter: drilled hole diameter (the p-y width), in / mm.
    """

    SHAPE: ClassVar[int] = 6
    width_top: float
    width_bottom: float
    area_top: float
    area_bottom: float
    inertia_top: float
    inertia_bottom: float
    hole_diameter: float


ElasticShape = Union[RectangularShape, CircularShape, PipeShape, StrongHPileShape, WeakHPileShape, EmbeddedPoleShape]
ELASTIC_SHAPES = {c.SHAPE: c for c in (RectangularShape, CircularShape, PipeShape, StrongHPileShape, WeakHPileShape,
                                       EmbeddedPoleShape)}


# --------------------------------------------------------------------------
# Pile sections. Every section has its length (ft / m) first; the sections'
# lengths add up to the pile length (except the micropile's).


@dataclass
class RectangularConcretePile:
    """Section type 0.

    Attributes:
        length: section length, ft / m.
        shear_capacity: nominal shear capacity, lb / kN (0: none given).
        depth: section depth in the direction of bending, in / mm.
        width: section width (the p-y width), in / mm.
        concrete: the concrete.
        rebar: the bars, or None for no rebar.
    """

    TYPE: ClassVar[int] = 0
    length: float
    shear_capacity: float
    depth: float
    width: float
    concrete: Concrete
    rebar: Optional[Rebar] = None


@dataclass
class DrilledShaft:
    """Section type 1, a drilled shaft (bored pile).

    Attributes:
        length: section length, ft / m.
        shear_capacity: nominal shear capacity, lb / kN (0: none given).
        diameter: shaft diameter, in / mm.
        concrete: the concrete.
        rebar: the bars, or None for no rebar.
    """

    TYPE: ClassVar[int] = 1
    length: float
    shear_capacity: float
    diameter: float
    concrete: Concrete
    rebar: Optional[Rebar] = None


@dataclass
class CasedShaft:
    """Section type 2, a drilled shaft with a steel casing (the p-y width is the
    casing's outside diameter).

    Attributes:
        length: section length, ft / m.
        shear_capacity: nominal shear capacity, lb / kN (0: none given).
        casing: the casing.
        concrete: the concrete.
        rebar: the bars, or None for no rebar.
    """

    TYPE: ClassVar[int] = 2
    length: float
    shear_capacity: float
    casing: SteelTube
    concrete: Concrete
    rebar: Optional[Rebar] = None


@dataclass
class CasedCoredShaft:
    """Section type 3, a drilled shaft with a casing and a steel core.

    Attributes:
        length: section length, ft / m.
        shear_capacity: nominal shear capacity, lb / kN (0: none given).
        casing: the casing.
        core: the core.
        core_filled: True when the core is filled with concrete (type 3),
            False when it is void (type -3).
        concrete: the concrete.
        rebar: the bars, or None for no rebar.
    """

    TYPE: ClassVar[int] = 3
    length: float
    shear_capacity: float
    casing: SteelTube
    core: SteelTube
    concrete: Concrete
    rebar: Optional[Rebar] = None
    core_filled: bool = True


@dataclass
class SteelPipePile:
    """Section type 4.

    Attributes:
        length: section length, ft / m.
        shear_capacity: nominal shear capacity, lb / kN (0: none given).
        diameter: outside diameter, in / mm.
        wall_thickness: wall thickness, in / mm.
        yield_stress: yield stress, psi / kPa.
        elastic_modulus: elastic modulus, psi / kPa.
    """

    TYPE: ClassVar[int] = 4
    length: float
    shear_capacity: float
    diameter: float
    wall_thickness: float
    yield_stress: float
    elastic_modulus: float


@dataclass
class CircularPrestressedPile:
    """Section type 5.

    Attributes:
        length: section length, ft / m.
        shear_capacity: nominal shear capacity, lb / kN (0: none given).
        diameter: pile diameter, in / mm.
        concrete: the concrete.
        strands: the prestressing strands.
    """

    TYPE: ClassVar[int] = 5
    length: float
    shear_capacity: float
    diameter: float
    concrete: Concrete
    strands: Strands


@dataclass
class CircularPrestressedVoidPile:
    """Section type 6.

    Attributes:
        length: section length, ft / m.
        shear_capacity: nominal shear capacity, lb / kN (0: none given).
        diameter: pile diameter, in / mm.
        void_diameter: diameter of the void, in / mm.
        concrete: the concrete.
        strands: the prestressing strands.
    """

    TYPE: ClassVar[int] = 6
    length: float
    shear_capacity: float
    diameter: float
    void_diameter: float
    concrete: Concrete
    strands: Strands


@dataclass
class SquarePrestressedPile:
    """Section type 7.

    Attributes:
        length: section length, ft / m.
        shear_capacity: nominal shear capacity, lb / kN (0: none given).
        width: pile width, in / mm.
        chamfer: corner chamfer, in / mm.
        concrete: the concrete.
        strands: the prestressing strands.
    """

    TYPE: ClassVar[int] = 7
    length: float
    shear_capacity: float
    width: float
    chamfer: float
    concrete: Concrete
    strands: Strands


@dataclass
class SquarePrestressedVoidPile:
    """Section type 8.

    Attributes:
        length: section length, ft / m.
        shear_capacity: nominal shear capacity, lb / kN (0: none given).
        width: pile width, in / mm.
        void_diameter: diameter of the void, in / mm.
        chamfer: corner chamfer, in / mm.
        concrete: the concrete.
        strands: the prestressing strands.
    """

    TYPE: ClassVar[int] = 8
    length: float
    shear_capacity: float
    width: float
    void_diameter: float
    chamfer: float
    concrete: Concrete
    strands: Strands


@dataclass
class OctagonalPrestressedPile:
    """Section type 9.

    Attributes:
        length: section length, ft / m.
        shear_capacity: nominal shear capacity, lb / kN (0: none given).
        width: pile width across flats, in / mm.
        concrete: the concrete.
        strands: the prestressing strands.
    """

    TYPE: ClassVar[int] = 9
    length: float
    shear_capacity: float
    width: float
    concrete: Concrete
    strands: Strands


@dataclass
class OctagonalPrestressedVoidPile:
    """Section type 10.

    Attributes:
        length: section length, ft / m.
        shear_capacity: nominal shear capacity, lb / kN (0: none given).
        width: pile width across flats, in / mm.
        void_diameter: diameter of the void, in / mm.
        concrete: the concrete.
        strands: the prestressing strands.
    """

    TYPE: ClassVar[int] = 10
    length: float
    shear_capacity: float
    width: float
    void_diameter: float
    concrete: Concrete
    strands: Strands


@dataclass
class ElasticPile:
    """Section type 11, linear elastic bending.

    Attributes:
        length: section length, ft / m.
        elastic_modulus: elastic modulus, psi / kPa.
        shape: the cross-section (one of the ``*Shape`` classes).
    """

    TYPE: ClassVar[int] = 11
    length: float
    elastic_modulus: float
    shape: ElasticShape


@dataclass
class ElasticPlasticPile:
    """Section type 12, elastic up to a specified plastic moment.

    Attributes:
        length: section length, ft / m.
        shear_capacity_top: nominal shear capacity at the top, lb / kN.
        shear_capacity_bottom: nominal shear capacity at the bottom, lb / kN.
        elastic_modulus: elastic modulus, psi / kPa.
        moment_capacity_top: plastic moment capacity at the top (the only one
            for H-pile shapes), in-lb / kN-m.
        moment_capacity_bottom: plastic moment capacity at the bottom, in-lb /
            kN-m; None for H-pile shapes, which take one value.
        shape: the cross-section (one of the ``*Shape`` classes).
    """

    TYPE: ClassVar[int] = 12
    length: float
    shear_capacity_top: float
    shear_capacity_bottom: float
    elastic_modulus: float
    moment_capacity_top: float
    moment_capacity_bottom: Optional[float]
    shape: ElasticShape


@dataclass
class BendingCurve:
    """One axial thrust of a user-defined bending table.

    Attributes:
        thrust: axial thrust, lb / kN (compression positive).
        points: (moment [in-lb / kN-m], value) pairs; the value is the bending
            stiffness [lb-in^2 / kN-m^2] or the curvature [rad/in / rad/m] as
            ``UserBendingPile.given`` says. At most 149 points.
    """

    thrust: float
    points: List[Point] = field(default_factory=list)

    def __post_init__(self):
        self.points = _points(self.points)


@dataclass
class UserBendingPile:
    """Section type 13, a pile with a user-defined nonlinear bending table.

    Attributes:
        length: section length, ft / m.
        shear_capacity: nominal shear capacity, lb / kN (0: none given).
        diameter: pile diameter (the p-y width), in / mm.
        given: "stiffness" (type 13: points of moment and bending stiffness) or
            "curvature" (type -13: points of moment and curvature).
        curves: the table, one curve per axial thrust (at most 100).
    """

    TYPE: ClassVar[int] = 13
    length: float
    shear_capacity: float
    diameter: float
    given: str = "stiffness"
    curves: List[BendingCurve] = field(default_factory=list)


@dataclass
class Micropile:
    """Section type 14; it takes no part in the pile length.

    Attributes:
        length: section length, ft / m.
        shear_capacity: nominal shear capacity, lb / kN (0: none given).
    """

    TYPE: ClassVar[int] = 14
    length: float
    shear_capacity: float


Section = Union[RectangularConcretePile, DrilledShaft, CasedShaft, CasedCoredShaft, SteelPipePile,
                CircularPrestressedPile, CircularPrestressedVoidPile, SquarePrestressedPile, SquarePrestressedVoidPile,
                OctagonalPrestressedPile, OctagonalPrestressedVoidPile, ElasticPile, ElasticPlasticPile,
                UserBendingPile, Micropile]
SECTION_TYPES = {c.TYPE: c for c in (RectangularConcretePile, DrilledShaft, CasedShaft, CasedCoredShaft, SteelPipePile,
                                     CircularPrestressedPile, CircularPrestressedVoidPile, SquarePrestressedPile,
                                     SquarePrestressedVoidPile, OctagonalPrestressedPile, OctagonalPrestressedVoidPile,
                                     ElasticPile, ElasticPlasticPile, UserBendingPile, Micropile)}


# --------------------------------------------------------------------------
# Soil layers: the p-y model's parameters at the top and at the bottom of a
# layer (values between vary linearly with depth). Every parameter set starts
# with the effective unit weight, pcf / kN/m^3.


@dataclass
class SoftClay:
    """p-y model 1, soft clay below the water table (Matlock 1970).

    Attributes:
        unit_weight: effective unit weight, pcf / kN/m^3.
        cohesion: undrained shear strength, psf / kPa.
        eps50: strain at half the peak deviator stress (no unit).
    """

    CODE: ClassVar[int] = 1
    NAME: ClassVar[str] = "SoftClay"
    unit_weight: float
    cohesion: float
    eps50: float


@dataclass
class StiffClayFreeWater:
    """p-y model 2, stiff clay with free water (Reese, Cox and Koop 1975).

    Attributes:
        unit_weight: effective unit weight, pcf / kN/m^3.
        cohesion: undrained shear strength, psf / kPa.
        eps50: strain at half the peak deviator stress (no unit).
        k: subgrade modulus, pci / kN/m^3.
    """

    CODE: ClassVar[int] = 2
    NAME: ClassVar[str] = "StfClyBW"
    unit_weight: float
    cohesion: float
    eps50: float
    k: float


@dataclass
class StiffClayNoFreeWater:
    """p-y model 3, stiff clay without free water (Welch and Reese 1972).

    Attributes:
        unit_weight: effective unit weight, pcf / kN/m^3.
        cohesion: undrained shear strength, psf / kPa.
        eps50: strain at half the peak deviator stress (no unit).
    """

    CODE: ClassVar[int] = 3
    NAME: ClassVar[str] = "StfClyAW"
    unit_weight: float
    cohesion: float
    eps50: float


@dataclass
class StiffClayNoFreeWaterK:
    """p-y model 4, stiff clay without free water with an initial modulus k.

    Attributes:
        unit_weight: effective unit weight, pcf / kN/m^3.
        cohesion: undrained shear strength, psf / kPa.
        eps50: strain at half the peak deviator stress (no unit).
        k: subgrade modulus, pci / kN/m^3.
    """

    CODE: ClassVar[int] = 4
    NAME: ClassVar[str] = "StfClyAK"
    unit_weight: float
    cohesion: float
    eps50: float
    k: float


@dataclass
class ReeseSand:
    """p-y model 5, sand (Reese, Cox and Koop 1974).

    Attributes:
        unit_weight: effective unit weight, pcf / kN/m^3.
        phi: friction angle, degrees.
        k: subgrade modulus, pci / kN/m^3.
    """

    CODE: ClassVar[int] = 5
    NAME: ClassVar[str] = "Sand"
    unit_weight: float
    phi: float
    k: float


@dataclass
class ApiSand:
    """p-y model 6, sand by API RP 2A (O'Neill and Murchison 1983).

    Attributes:
        unit_weight: effective unit weight, pcf / kN/m^3.
        phi: friction angle, degrees.
        k: subgrade modulus, pci / kN/m^3.
    """

    CODE: ClassVar[int] = 6
    NAME: ClassVar[str] = "API Sand"
    unit_weight: float
    phi: float
    k: float


@dataclass
class LiquefiedSand:
    """p-y model 7, liquefied sand (Rollins et al. 2005).

    Attributes:
        unit_weight: effective unit weight, pcf / kN/m^3.
    """

    CODE: ClassVar[int] = 7
    NAME: ClassVar[str] = "Liq Sand"
    unit_weight: float


@dataclass
class WeakRock:
    """p-y model 8, weak rock (Reese 1997).

    Attributes:
        unit_weight: effective unit weight, pcf / kN/m^3.
        qu: uniaxial compressive strength, psi / kPa.
        modulus: initial modulus of the rock, psi / kPa.
        rqd: rock quality designation, percent.
        krm: strain factor k_rm (no unit).
    """

    CODE: ClassVar[int] = 8
    NAME: ClassVar[str] = "WeakRock"
    unit_weight: float
    qu: float
    modulus: float
    rqd: float
    krm: float


@dataclass
class VuggyLimestone:
    """p-y model 9, strong (vuggy) limestone.

    Attributes:
        unit_weight: effective unit weight, pcf / kN/m^3.
        qu: uniaxial compressive strength, psi / kPa.
    """

    CODE: ClassVar[int] = 9
    NAME: ClassVar[str] = "Vuggy LS"
    unit_weight: float
    qu: float


@dataclass
class PiedmontResidual:
    """p-y model 10, Piedmont residual soil (Simpson and Brown 2003).

    Attributes:
        unit_weight: effective unit weight, pcf / kN/m^3.
        test_type: field test that the model uses: 1 SPT, 2 CPT,
            3 dilatometer, 4 pressuremeter.
        n60: SPT blow count N60 (no unit).
        qc: cone tip resistance, psi / kPa.
        dilatometer_modulus: dilatometer modulus, psi / kPa.
        pressuremeter_modulus: pressuremeter modulus, psi / kPa.
    """

    CODE: ClassVar[int] = 10
    NAME: ClassVar[str] = "Piedmont"
    unit_weight: float
    test_type: int
    n60: float = 0.0
    qc: float = 0.0
    dilatometer_modulus: float = 0.0
    pressuremeter_modulus: float = 0.0


@dataclass
class CementedSilt:
    """p-y model 11, cemented c-phi soil (silt).

    Attributes:
        unit_weight: effective unit weight, pcf / kN/m^3.
        cohesion: cohesion, psf / kPa.
        phi: friction angle, degrees.
        eps50: strain at half the peak deviator stress (no unit).
        k: subgrade modulus, pci / kN/m^3.
    """

    CODE: ClassVar[int] = 11
    NAME: ClassVar[str] = "Cem Silt"
    unit_weight: float
    cohesion: float
    phi: float
    eps50: float
    k: float


@dataclass
class Loess:
    """p-y model 12, loess (Johnson et al. 2006).

    Attributes:
        unit_weight: effective unit weight, pcf / kN/m^3.
        qc: cone tip resistance, psi / kPa.
    """

    CODE: ClassVar[int] = 12
    NAME: ClassVar[str] = "KS Loess"
    unit_weight: float
    qc: float


@dataclass
class ElasticSubgrade:
    """p-y model 13, a straight p-y line p = E_sg b y.

    Attributes:
        unit_weight: effective unit weight, pcf / kN/m^3.
        subgrade_modulus: elastic subgrade modulus E_sg, lb/in^3 / kN/m^3.
    """

    CODE: ClassVar[int] = 13
    NAME: ClassVar[str] = "Elast SG"
    unit_weight: float
    subgrade_modulus: float


@dataclass
class UserPy:
    """p-y model 14, a user-input p-y curve.

    Attributes:
        unit_weight: effective unit weight, pcf / kN/m^3.
        points: (y [in / m], p [lb/in / kN/m]) points, at most 50.
    """

    CODE: ClassVar[int] = 14
    NAME: ClassVar[str] = "User p-y"
    unit_weight: float
    points: List[Point] = field(default_factory=list)

    def __post_init__(self):
        self.points = _points(self.points)


@dataclass
class SoftClayJ:
    """p-y model 15, soft clay (Matlock 1970) with a chosen J (API RP 2A).

    Attributes:
        unit_weight: effective unit weight, pcf / kN/m^3.
        cohesion: undrained shear strength, psf / kPa.
        eps50: strain at half the peak deviator stress (no unit).
        j: the J factor (no unit).
    """

    CODE: ClassVar[int] = 15
    NAME: ClassVar[str] = "SoftClyJ"
    unit_weight: float
    cohesion: float
    eps50: float
    j: float


@dataclass
class MassiveRock:
    """p-y model 16, massive rock by the Hoek-Brown criterion (Liang, Yang and
    Nusairat 2009).

    Attributes:
        unit_weight: effective unit weight, pcf / kN/m^3.
        qu: uniaxial compressive strength, psi / kPa.
        rock_type: rock type code 1 to 71 (selects the Hoek-Brown m_i).
        poisson: Poisson's ratio, above 0 and at most 0.5.
        gsi: Geological Strength Index (no unit).
        intact_modulus: intact rock modulus, psi / kPa.
        mass_modulus: rock mass modulus, psi / kPa (0: derived from the
            intact modulus and the GSI).
    """

    CODE: ClassVar[int] = 16
    NAME: ClassVar[str] = "MassRock"
    unit_weight: float
    qu: float
    rock_type: int
    poisson: float
    gsi: float
    intact_modulus: float
    mass_modulus: float = 0.0


@dataclass
class FrozenSoil:
    """p-y model 17: a layer without parameters that gives no soil resistance."""

    CODE: ClassVar[int] = 17
    NAME: ClassVar[str] = "Frz Soil"


# PISA layers (Byrne et al. 2020, Burd et al. 2020, Geotechnique 70(11)): four
# soil reaction components, each a conic curve of four normalised parameters
# that are functions of z/D, z/L or L/D.


PISA_FORMS = {0: "a1", 1: "a1 + a2 z/D", 2: "a1 + a2 z/L", 3: "a1 + a2 L/D", 4: "a1 + a2 exp(a3 z/D)",
              5: "x_u = y_u/k"}


@dataclass
class PisaFunction:
    """One parameter of a PISA conic curve as a function of depth or
    slenderness: one line "form a1 a2 a3" of the input data file.

    Attributes:
        form: 0 a1 (constant), 1 a1 + a2 z/D, 2 a1 + a2 z/L, 3 a1 + a2 L/D
            (the base components), 4 a1 + a2 exp(a3 z/D), 5 x_u = y_u/k (the
            bilinear curve; for an ultimate displacement or rotation x_u only).
            z is the depth below the ground surface, D the pile width at that
            depth and L the depth of the pile tip.
        a1, a2, a3: the coefficients (no unit; 0 where the form does not use
            them).
    """

    form: int
    a1: float = 0.0
    a2: float = 0.0
    a3: float = 0.0


@dataclass
class PisaCurveFunctions:
    """The four parameters of one PISA conic curve: the normalised ultimate
    displacement or rotation x_u, the initial stiffness k, the curvature n
    (0 to below 1) and the normalised ultimate reaction y_u."""

    x_u: PisaFunction
    k: PisaFunction
    n: PisaFunction
    y_u: PisaFunction


@dataclass
class PisaFunctions:
    """The 16 parameter functions of a user-defined PISA soil (p-y models 21
    and 22), in the order of their lines in the input data file.

    Attributes:
        lateral: the distributed lateral load p against displacement v.
        moment: the distributed moment m against rotation psi.
        base_shear: the base shear H_B against displacement v at the tip.
        base_moment: the base moment M_B against rotation psi at the tip.
    """

    lateral: PisaCurveFunctions
    moment: PisaCurveFunctions
    base_shear: PisaCurveFunctions
    base_moment: PisaCurveFunctions

    COMPONENTS: ClassVar[Tuple[str, ...]] = ("lateral", "moment", "base_shear", "base_moment")
    PARAMETERS: ClassVar[Tuple[str, ...]] = ("x_u", "k", "n", "y_u")

    def lines(self) -> List[PisaFunction]:
        """The 16 functions in file order: p-v, m-psi, H_B-v, M_B-psi, each
        x_u, k, n, y_u."""
        return [getattr(getattr(self, c), p) for c in self.COMPONENTS for p in self.PARAMETERS]

    @classmethod
    def from_lines(cls, functions) -> "PisaFunctions":
        """The structure of 16 functions (``PisaFunction`` or (form, a1, a2,
        a3) tuples) given in file order."""
        functions = [f if isinstance(f, PisaFunction) else PisaFunction(*f) for f in functions]
        if len(functions) != 16:
            raise ValueError(f"a PISA soil needs 16 parameter functions, not {len(functions)}")
        return cls(*(PisaCurveFunctions(*functions[4 * c:4 * c + 4]) for c in range(4)))


@dataclass
class PisaCowden:
    """p-y model 18, PISA clay with the parameter functions of Cowden stiff
    glacial clay till (Byrne et al. 2020).

    Attributes:
        unit_weight: effective unit weight, pcf / kN/m^3.
        su: undrained shear strength, psf / kPa.
        g0: small-strain shear modulus G0, psi / kPa.
    """

    CODE: ClassVar[int] = 18
    NAME: ClassVar[str] = "PISA Cow"
    unit_weight: float
    su: float
    g0: float


@dataclass
class PisaBothkennar(PisaCowden):
    """p-y model 19, PISA clay with the parameter functions of Bothkennar soft
    clay (Burd et al. 2020). Fields as ``PisaCowden``."""

    CODE: ClassVar[int] = 19
    NAME: ClassVar[str] = "PISA Bot"


@dataclass
class PisaDunkirkSand:
    """p-y model 20, PISA sand by the General Dunkirk Sand Model (Burd et al.
    2020), whose coefficients are linear in the relative density.

    Attributes:
        unit_weight: effective unit weight, pcf / kN/m^3 (not 0: the model is
            normalised by the vertical effective stress).
        relative_density: relative density D_R, percent (0 to 100; the model
            was calibrated for about 45 to 90).
        g0: small-strain shear modulus G0, psi / kPa.
    """

    CODE: ClassVar[int] = 20
    NAME: ClassVar[str] = "PISA GDS"
    unit_weight: float
    relative_density: float
    g0: float


@dataclass
class PisaUserClay(PisaCowden):
    """p-y model 21, PISA clay with the user's own parameter functions, which
    are given once for the layer as ``SoilLayer.pisa_functions``. Fields as
    ``PisaCowden``."""

    CODE: ClassVar[int] = 21
    NAME: ClassVar[str] = "PISA UCl"


@dataclass
class PisaUserSand(PisaDunkirkSand):
    """p-y model 22, PISA sand with the user's own parameter functions, which
    are given once for the layer as ``SoilLayer.pisa_functions``. Fields as
    ``PisaDunkirkSand`` (the relative density is read and checked, but the
    functions do not use it)."""

    CODE: ClassVar[int] = 22
    NAME: ClassVar[str] = "PISA USa"


PISA_MODELS = (PisaCowden, PisaBothkennar, PisaDunkirkSand, PisaUserClay, PisaUserSand)
PISA_USER_MODELS = (PisaUserClay, PisaUserSand)


PyParameters = Union[SoftClay, StiffClayFreeWater, StiffClayNoFreeWater, StiffClayNoFreeWaterK, ReeseSand, ApiSand,
                     LiquefiedSand, WeakRock, VuggyLimestone, PiedmontResidual, CementedSilt, Loess,
                     ElasticSubgrade, UserPy, SoftClayJ, MassiveRock, FrozenSoil, PisaCowden, PisaBothkennar,
                     PisaDunkirkSand, PisaUserClay, PisaUserSand]
PY_MODELS = {c.CODE: c for c in (SoftClay, StiffClayFreeWater, StiffClayNoFreeWater, StiffClayNoFreeWaterK, ReeseSand,
                                 ApiSand, LiquefiedSand, WeakRock, VuggyLimestone, PiedmontResidual, CementedSilt,
                                 Loess, ElasticSubgrade, UserPy, SoftClayJ, MassiveRock, FrozenSoil) + PISA_MODELS}



@dataclass
class SoilLayer:
    """One soil or rock layer.

    Attributes:
        top_depth: depth of the top below the pile head, ft / m (the top of
            the first layer is the ground surface).
        bottom_depth: depth of the bottom below the pile head, ft / m.
        top: the p-y model's parameters at the top (its class is the model).
        bottom: the parameters at the bottom, of the same class; when left
            out, the top parameters apply at the bottom too.
        pisa_functions: the 16 parameter functions of a user-defined PISA
            soil (``PisaUserClay``, ``PisaUserSand``), given once for the
            layer; None for every other model. A sequence of 16 (form, a1, a2,
            a3) tuples in file order is taken too.
    """

    top_depth: float
    bottom_depth: float
    top: PyParameters
    bottom: Optional[PyParameters] = None
    pisa_functions: Optional[PisaFunctions] = None

    def __post_init__(self):
        if self.bottom is None:
            self.bottom = self.top
        if isinstance(self.pisa_functions, (list, tuple)):
            self.pisa_functions = PisaFunctions.from_lines(self.pisa_functions)

    @property
    def model(self) -> str:
        """The layer's p-y model code as the report names it ("SoftClay" ...)."""
        return type(self.top).NAME


# --------------------------------------------------------------------------
# Loading


LOAD_TYPES = {1: ("shear", "moment"), 2: ("shear", "slope"), 3: ("shear", "rotational_stiffness"),
              4: ("deflection", "moment"), 5: ("deflection", "slope")}


@dataclass
class LoadCase:
    """A pile-head load case.

    Attributes:
        load_type: 1 shear and moment, 2 shear and slope, 3 shear and
            rotational stiffness, 4 deflection and moment, 5 deflection and slope.
        condition1: head shear V, lb / kN (types 1-3), or head deflection y,
            in / m (types 4, 5).
        condition2: head moment M, in-lb / kN-m (types 1, 4), head slope S,
            radians (types 2, 5), or rotational stiffness R, in-lb/rad /
            kN-m/rad (type 3).
        axial: axial thrust, lb / kN (compression positive).
        length_study: run the study of head deflection against pile length
            for this case.
        distributed_load: this case's distributed load as (depth [ft / m],
            intensity [lb/in / kN/m]) points, with
            ``Options.distributed_loading == "ALL"``.
    """

    load_type: int
    condition1: float
    condition2: float
    axial: float = 0.0
    length_study: bool = False
    distributed_load: List[Point] = field(default_factory=list)

    def __post_init__(self):
        self.distributed_load = _points(self.distributed_load)

    @classmethod
    def shear_moment(cls, shear, moment, axial=0.0, **kw):
        """Load type 1: head shear (lb / kN) and moment (in-lb / kN-m)."""
        return cls(1, shear, moment, axial, **kw)

    @classmethod
    def shear_slope(cls, shear, slope, axial=0.0, **kw):
        """Load type 2: head shear (lb / kN) and slope (radians)."""
        return cls(2, shear, slope, axial, **kw)

    @classmethod
    def shear_rotational_stiffness(cls, shear, stiffness, axial=0.0, **kw):
        """Load type 3: head shear (lb / kN) and rotational stiffness (in-lb/rad / kN-m/rad)."""
        return cls(3, shear, stiffness, axial, **kw)

    @classmethod
    def deflection_moment(cls, deflection, moment, axial=0.0, **kw):
        """Load type 4: head deflection (in / m) and moment (in-lb / kN-m)."""
        return cls(4, deflection, moment, axial, **kw)

    @classmethod
    def deflection_slope(cls, deflection, slope, axial=0.0, **kw):
        """Load type 5: head deflection (in / m) and slope (radians)."""
        return cls(5, deflection, slope, axial, **kw)


@dataclass
class Loading:
    """The LOADING section.

    Attributes:
        cases: the load cases, at most 100.
        distributed_load: one distributed load for every case as (depth
            [ft / m], intensity [lb/in / kN/m]) points, with
            ``Options.distributed_loading == "ONE"``.
    """

    cases: List[LoadCase] = field(default_factory=list)
    distributed_load: List[Point] = field(default_factory=list)

    def __post_init__(self):
        self.distributed_load = _points(self.distributed_load)


LRFD_LOAD_TYPES = ("dead", "live", "earthquake", "impact", "wind", "water", "ice", "horizontal_soil", "live_roof",
                   "rain", "snow", "temperature", "special")


@dataclass
class LrfdLoad:
    """An unfactored LRFD load group.

    Attributes:
        load_type: one of ``LRFD_LOAD_TYPES`` ("dead", "live", "earthquake",
            "impact", "wind", "water", "ice", "horizontal_soil", "live_roof",
            "rain", "snow", "temperature", "special").
        shear: head shear, lb / kN.
        moment: head moment, in-lb / kN-m.
        axial: axial force, lb / kN (compression positive).
        distributed_load: (depth [ft / m], intensity [lb/in / kN/m]) points,
            none or 2 to 100.
    """

    load_type: str
    shear: float = 0.0
    moment: float = 0.0
    axial: float = 0.0
    distributed_load: List[Point] = field(default_factory=list)

    def __post_init__(self):
        self.distributed_load = _points(self.distributed_load)


@dataclass
class LrfdCombination:
    """An LRFD load combination: a load factor per load type (no unit) and the
    resistance factors.

    Attributes:
        name: the combination's name (one line of text).
        dead, live, earthquake, impact, wind, water, ice, horizontal_soil,
            live_roof, rain, snow, temperature, special: load factors.
        phi_moment: resistance factor for moment (0 or less: 0.75).
        phi_shear: resistance factor for shear (0 or less: 0.75).
    """

    name: str
    dead: float = 0.0
    live: float = 0.0
    earthquake: float = 0.0
    impact: float = 0.0
    wind: float = 0.0
    water: float = 0.0
    ice: float = 0.0
    horizontal_soil: float = 0.0
    live_roof: float = 0.0
    rain: float = 0.0
    snow: float = 0.0
    temperature: float = 0.0
    special: float = 0.0
    phi_moment: float = 0.75
    phi_shear: float = 0.75

    @property
    def factors(self) -> List[float]:
        """The 13 load factors in the order of ``LRFD_LOAD_TYPES``."""
        return [getattr(self, t) for t in LRFD_LOAD_TYPES]


# --------------------------------------------------------------------------
# Further analysis data


@dataclass
class PyModifier:
    """A point of the p- and y-multipliers against depth.

    Attributes:
        depth: depth below the pile head, ft / m.
        p_multiplier: p-multiplier (no unit).
        y_multiplier: y-multiplier (no unit).
    """

    depth: float
    p_multiplier: float = 1.0
    y_multiplier: float = 1.0


@dataclass
class BatterAndSlope:
    """PILE BATTER AND SLOPE.

    Attributes:
        ground_slope: ground slope angle, degrees.
        batter: pile batter angle, degrees.
    """

    ground_slope: float = 0.0
    batter: float = 0.0


@dataclass
class FoundationStiffness:
    """Control of the pile-head stiffness matrix.

    Attributes:
        method: 0 the loads of load case 1, 1 up to the displacements computed
            for load case 1, 2 up to ``max_displacement`` and ``max_rotation``.
        points: number of points, at most 50.
        distribution: 0 logarithmic, 1 arithmetic.
        max_displacement: largest head displacement (method 2), in / m.
        max_rotation: largest head rotation (method 2), radians.
    """

    method: int
    points: int
    distribution: int = 0
    max_displacement: Optional[float] = None
    max_rotation: Optional[float] = None


@dataclass
class Pushover:
    """Control of the pushover analysis.

    Attributes:
        head_condition: 0 free head, 1 fixed head, 2 both.
        distribution: 0 logarithmic, 1 arithmetic, 2 the ``deflections`` given.
        points: number of points, at most 100 (50 with head condition 2).
        max_deflection: largest head deflection (distributions 0, 1), in / m.
        min_deflection: smallest head deflection (distributions 0, 1), in / m.
        deflections: the head deflections (distribution 2), in / m.
        axial: axial thrust of the pushover, lb / kN.
    """

    head_condition: int
    distribution: int
    points: int
    max_deflection: Optional[float] = None
    min_deflection: Optional[float] = None
    deflections: Optional[List[float]] = None
    axial: float = 0.0

    def __post_init__(self):
        if self.deflections is not None:
            self.deflections = [float(d) for d in self.deflections]


@dataclass
class Buckling:
    """Control of the buckling analysis.

    Attributes:
        head_condition: 0 shear and moment, 1 shear and slope, 2 shear and
            rotational stiffness.
        trials: number of axial thrust trials, at most 100.
        shear: head shear, lb / kN.
        moment: head moment, in-lb / kN-m.
        slope: head slope, radians.
        rotational_stiffness: rotational stiffness, in-lb/rad / kN-m/rad.
        max_compression: largest compression, lb / kN.
    """

    head_condition: int
    trials: int
    shear: float = 0.0
    moment: float = 0.0
    slope: float = 0.0
    rotational_stiffness: float = 0.0
    max_compression: float = 0.0


# --------------------------------------------------------------------------
# The model


@dataclass
class Model:
    """One input data file.

    Attributes:
        options: the OPTIONS section.
        title: up to five title lines.
        sections: the pile sections from the head down (at most 20).
        soil_layers: the soil and rock layers from the top down (at most 40).
        loading: the pile-head load cases (None: no LOADING section).
        axial_thrusts: the thrusts of an EI-only run, lb / kN (None: no AXIAL
            THRUST LOADS section).
        lrfd_loads: the unfactored LRFD load groups (None: no section).
        lrfd_combinations: the LRFD load combinations (None: no section).
        soil_movements: lateral soil movement profiles as (depth [ft / m],
            movement [in / mm]) points: one with ``Options.soil_movement ==
            "ONE"``, one per load case with "ALL".
        tip_shear: the tip shear curve as (tip displacement [in / m], tip shear
            [lb / kN]) points starting at (0, 0) (None: no section).
        batter_and_slope: ground slope and pile batter (None: no section).
        py_modifiers: p- and y-multipliers against depth (None: no section).
        py_curve_depths: depths of printed p-y curves below the pile head,
            ft / m (with ``Options.print_py_curves``).
        stiffness: the stiffness matrix control (``Options.compute_kmatrix``).
        pushover: the pushover control (``Options.compute_pushover``).
        buckling: the buckling control (``Options.compute_buckling``).
    """

    options: Options = field(default_factory=Options)
    title: List[str] = field(default_factory=list)
    sections: List[Section] = field(default_factory=list)
    soil_layers: List[SoilLayer] = field(default_factory=list)
    loading: Optional[Loading] = None
    axial_thrusts: Optional[List[float]] = None
    lrfd_loads: Optional[List[LrfdLoad]] = None
    lrfd_combinations: Optional[List[LrfdCombination]] = None
    soil_movements: List[List[Point]] = field(default_factory=list)
    tip_shear: Optional[List[Point]] = None
    batter_and_slope: Optional[BatterAndSlope] = None
    py_modifiers: Optional[List[PyModifier]] = None
    py_curve_depths: List[float] = field(default_factory=list)
    stiffness: Optional[FoundationStiffness] = None
    pushover: Optional[Pushover] = None
    buckling: Optional[Buckling] = None

    def __post_init__(self):
        self.title = [str(t) for t in self.title]
        self.soil_movements = [_points(p) for p in self.soil_movements]
        if self.tip_shear is not None:
            self.tip_shear = _points(self.tip_shear)
        if self.axial_thrusts is not None:
            self.axial_thrusts = [float(t) for t in self.axial_thrusts]
        self.py_curve_depths = [float(d) for d in self.py_curve_depths]

    @property
    def pile_length(self) -> float:
        """The pile length, ft / m: the sum of the section lengths (micropiles
        excluded)."""
        return sum(s.length for s in self.sections if not isinstance(s, Micropile))


__all__ = [
    "Options",
    "Concrete",
    "RebarCircle",
    "Bar",
    "RebarPattern",
    "AutoStrands",
    "Strand",
    "ManualStrands",
    "SteelTube",
    "RectangularShape",
    "CircularShape",
    "PipeShape",
    "StrongHPileShape",
    "WeakHPileShape",
    "EmbeddedPoleShape",
    "RectangularConcretePile",
    "DrilledShaft",
    "CasedShaft",
    "CasedCoredShaft",
    "SteelPipePile",
    "CircularPrestressedPile",
    "CircularPrestressedVoidPile",
    "SquarePrestressedPile",
    "SquarePrestressedVoidPile",
    "OctagonalPrestressedPile",
    "OctagonalPrestressedVoidPile",
    "ElasticPile",
    "ElasticPlasticPile",
    "BendingCurve",
    "UserBendingPile",
    "Micropile",
    "SoftClay",
    "StiffClayFreeWater",
    "StiffClayNoFreeWater",
    "StiffClayNoFreeWaterK",
    "ReeseSand",
    "ApiSand",
    "LiquefiedSand",
    "WeakRock",
    "VuggyLimestone",
    "PiedmontResidual",
    "CementedSilt",
    "Loess",
    "ElasticSubgrade",
    "UserPy",
    "SoftClayJ",
    "MassiveRock",
    "FrozenSoil",
    "PisaFunction",
    "PisaCurveFunctions",
    "PisaFunctions",
    "PisaCowden",
    "PisaBothkennar",
    "PisaDunkirkSand",
    "PisaUserClay",
    "PisaUserSand",
    "SoilLayer",
    "LoadCase",
    "Loading",
    "LrfdLoad",
    "LrfdCombination",
    "PyModifier",
    "BatterAndSlope",
    "FoundationStiffness",
    "Pushover",
    "Buckling",
    "Model",
    "Point",
    "Rebar",
    "Strands",
    "ElasticShape",
    "Section",
    "PyParameters",
    "ELASTIC_SHAPES",
    "SECTION_TYPES",
    "PY_MODELS",
    "PISA_MODELS",
    "PISA_USER_MODELS",
    "PISA_FORMS",
    "LOAD_TYPES",
    "LRFD_LOAD_TYPES",
]
