"""Varko from Python: build pile models, write and read input data files, run
the engine and read its results as pandas tables, and run studies of many
models in parallel. The reference is docs/python.md.

Model (input values in the units of the input data file: USCS lengths along
the pile and depths in ft, section dimensions in in, forces in lb, moments in
in-lb; SI in m, mm, kN, kN-m; each field's docstring names its unit)
    Model(options, title, sections, soil_layers, loading, ...); Options
    Sections: ElasticPile, ElasticPlasticPile, UserBendingPile (BendingCurve),
        DrilledShaft, CasedShaft, CasedCoredShaft, SteelPipePile,
        RectangularConcretePile, CircularPrestressedPile,
        CircularPrestressedVoidPile, SquarePrestressedPile,
        SquarePrestressedVoidPile, OctagonalPrestressedPile,
        OctagonalPrestressedVoidPile, Micropile; shapes CircularShape, PipeShape,
        RectangularShape, StrongHPileShape, WeakHPileShape, EmbeddedPoleShape;
        materials Concrete, RebarCircle, RebarPattern (Bar), AutoStrands,
        ManualStrands (Strand), SteelTube
    Soil: SoilLayer(top_depth, bottom_depth, top, bottom) with one p-y model
        at the top and bottom: SoftClay, SoftClayJ, StiffClayFreeWater,
        StiffClayNoFreeWater, StiffClayNoFreeWaterK, ReeseSand, ApiSand,
        LiquefiedSand, WeakRock, VuggyLimestone, MassiveRock, PiedmontResidual,
        CementedSilt, Loess, ElasticSubgrade, UserPy, FrozenSoil; PISA
        monopile layers PisaCowden, PisaBothkennar, PisaDunkirkSand,
        PisaUserClay, PisaUserSand (user functions as
        SoilLayer.pisa_functions: PisaFunctions of PisaCurveFunctions of
        PisaFunction(form, a1, a2, a3))
    Loading: Loading([LoadCase ...]) with the load-case constructors
        LoadCase.shear_moment(V, M, axial), LoadCase.shear_slope(V, S, axial),
        LoadCase.shear_rotational_stiffness(V, R, axial),
        LoadCase.deflection_moment(y, M, axial),
        LoadCase.deflection_slope(y, S, axial); LRFD: LrfdLoad,
        LrfdCombination; analyses: PyModifier, BatterAndSlope,
        FoundationStiffness, Pushover, Buckling

Input data files
    read_input(path), from_input(text), to_input(model), write_input(model, path)

Running
    validate(model)               raises ValidationError naming every fault
    run(model_or_path, engine=None, out_dir=None, ...) -> Result
                                  raises VarkoError when the run stops on an error
    study(models, workers=None, client=None, ...) -> DataFrame
                                  one summary row per model and load case
    plot_study(table, x, y="head_deflection", by=None, names=None)
                                  a study result against the varied parameter
    find_engine(engine=None)      the varko command or libvarko.so (VARKO_LIBRARY);
                                  both give the same results

Result tables (pandas DataFrames; every number in the unit the output report
prints it in, named per column in df.attrs["units"]; USCS units shown)
    summary           load_case, kind, load_type, axial_thrust (lb),
                      head_shear (lb), head_moment (in-lb), head_deflection (in),
                      head_slope (rad), max_moment (in-lb), max_moment_depth (ft),
                      max_shear (lb), max_shear_depth (ft)
    nodes             load_case, node, depth (ft), deflection (in), slope (rad),
                      moment (in-lb), shear (lb), soil_reaction (lb/in),
                      soil_modulus (lb/in^2), bending_stiffness (lb-in^2),
                      distributed_load (lb/in), total_stress (psi);
                      load_case(n) gives one case
    py_curves         curve, model, depth (ft), y (in), p (lb/in)
    moment_curvature  section, thrust, section_thrust (kip), nominal_moment (in-kip),
                      point, curvature (rad/in), moment (in-kip),
                      bending_stiffness (kip-in^2): the section tables are in kips
    pile_length       load_case, pile_length (ft), head_deflection (in),
                      max_moment (in-lb), max_shear (lb)
    stiffness_matrix  shear, moment, k22 (lb/in), k23 (lb/rad), k32 (in-lb/in),
                      k33 (in-lb/rad), head_deflection, head_slope
    pushover          load_type, head_deflection, head_shear, max_moment,
                      max_shear, max_moment_depth (ft), max_shear_depth (ft)
    buckling          axial_thrust (lb), head_deflection, max_moment, max_shear;
                      buckling_capacity
    status, ok, warnings, error_text, units, unit_system, report, messages, data
    SI runs use m, kN, kN-m, kPa throughout (section tables too).
"""

from . import model as _model
from .model import *  # noqa: F401,F403
from .validation import ValidationError, check_model, validate
from .inputfile import InputFormatError, InputWarning, from_input, read_input, to_input, write_input
from .results import PisaReactions, Result, VarkoError, describe_result, results_from_plot
from .engine import Engine, find_engine, run
from .study import study
from .plotting import plot_study

__version__ = "0.1.0"

__all__ = list(_model.__all__) + [
    "ValidationError", "check_model", "validate", "InputFormatError", "InputWarning", "from_input", "read_input", "to_input", "write_input",
    "Result", "PisaReactions", "VarkoError", "describe_result", "results_from_plot", "Engine", "find_engine", "run", "study", "plot_study",
]
