"""The PISA monopile layers (p-y models 18 to 22) and the PISA and shear
deformation options: written files that the engine reads, round trips, the
order of the 16 user function lines, validation."""

import math

import pytest

import varko
from test_input import small_model

F = varko.PisaFunction

# Cowden till (Byrne et al. 2020, Geotechnique 70(11)): x_u, k, n, y_u of
# p-v, m-psi, H_B-v and M_B-psi.
COWDEN = [F(0, 241.4), F(1, 10.6, -1.650), F(1, 0.9390, -0.03345), F(4, 10.7, -7.101, -0.3085),
          F(5), F(1, 1.420, -0.09643), F(0, 0.0), F(1, 0.2899, -0.04775),
          F(0, 235.7), F(3, 2.717, -0.3575), F(3, 0.8793, -0.03150), F(3, 0.4038, 0.04812),
          F(0, 173.1), F(3, 0.2146, -0.002132), F(3, 1.079, -0.1087), F(3, 0.8192, -0.08588)]


def gdsm(dr):
    """The General Dunkirk Sand Model (Burd et al. 2020, Geotechnique 70(11))
    at the relative density dr (a fraction): each coefficient c0 + c1 dr."""
    def f(form, a, b, a2=0.0, b2=0.0):
        return F(form, a + b * dr, a2 + b2 * dr)
    return [f(0, 146.1, -92.11), f(1, 8.731, -0.6982, -0.9178, 0.0), f(0, 0.917, 0.06193),
            f(2, 0.3667, 25.89, 0.3375, -8.9),
            F(5), f(0, 17.0, 0.0), f(0, 0.0, 0.0), f(2, 0.2605, 0.0, -0.1989, 0.2019),
            f(3, 0.5150, 2.883, 0.1695, -0.7018), f(3, 6.505, -2.985, -0.007969, -0.4299),
            f(3, 0.09978, 0.7974, 0.004994, -0.07005), f(3, 0.09952, 0.7996, 0.03988, -0.1606),
            f(0, 44.89, 0.0), f(0, 0.3515, 0.0), f(0, 0.3, 0.4986), f(3, 0.09981, 0.3710, 0.01998, -0.09041)]


def monopile(clay=varko.PisaCowden, sand=varko.PisaDunkirkSand, **options):
    """A steel monopile of D = 7.5 m, 80 mm wall, 30 m embedded: 10 m of
    Cowden-type clay till over dense sand (SI)."""
    layers = [varko.SoilLayer(0.0, 10.0, clay(10.0, 60.0, 40000.0), clay(10.0, 120.0, 80000.0)),
              varko.SoilLayer(10.0, 40.0, sand(10.0, 75.0, 80000.0), sand(10.0, 75.0, 160000.0))]
    if clay is varko.PisaUserClay:
        layers[0].pisa_functions = varko.PisaFunctions.from_lines(COWDEN)
    if sand is varko.PisaUserSand:
        layers[1].pisa_functions = varko.PisaFunctions.from_lines(gdsm(0.75))
    return varko.Model(
        options=varko.Options(units="SI", pile_increments=300, iterations_limit=500, max_deflection_limit=2.54,
                              convergence_tolerance=2.54e-7, print_increment=10, **options),
        title=["Monopile of 7.5 m diameter, 80 mm wall, 30 m embedded"],
        sections=[varko.SteelPipePile(30.0, 0.0, 7500.0, 80.0, 355000.0, 2.1e8)],
        soil_layers=layers,
        loading=varko.Loading([varko.LoadCase.shear_moment(5000.0, 100000.0)]))


def test_reference_file_reads_and_round_trips():
    path = varko.__file__.rsplit("/python/", 1)[0] + "/examples/monopile_pisa_si.lp8"
    model = varko.read_input(path)
    assert model.title[1] == "PISA design model: Cowden-type clay till over dense marine sand (GDSM)"
    model.title = model.title[:1]
    assert model == monopile()
    assert varko.from_input(varko.to_input(model)) == model


@pytest.mark.parametrize("clay, sand", [
    (varko.PisaCowden, varko.PisaDunkirkSand),
    (varko.PisaBothkennar, varko.PisaDunkirkSand),
    (varko.PisaUserClay, varko.PisaUserSand),
])
def test_every_pisa_layer_writes_a_file_the_engine_reads(command, clay, sand):
    model = monopile(clay, sand, pisa_moment=False)
    text = varko.to_input(model)
    assert varko.from_input(text) == model
    assert "PISAMoment NO\nEND OPTIONS" in text
    varko.validate(model, engine=command, strict=True)
    result = varko.run(model, engine=command)
    assert result.ok and 0 < result.summary.head_deflection[0] < 0.1


def test_components_change_the_response_and_shear_deformation_softens_the_pile(command):
    # The distributed moment and the base springs stiffen a monopile: its head
    # deflects less with all four components than with p-v alone.
    everything = varko.run(monopile(), engine=command).summary.head_deflection[0]
    p_only = varko.run(monopile(pisa_moment=False, pisa_base_shear=False, pisa_base_moment=False),
                       engine=command).summary.head_deflection[0]
    assert 0 < everything < 0.9 * p_only
    # The pile's shear deformation is written as asked and makes the
    # monopile softer (a Timoshenko beam).
    model = monopile(shear_deformation=True)
    text = varko.to_input(model)
    assert "ShearDeformation YES\nEND OPTIONS" in text and varko.from_input(text) == model
    assert varko.run(model, engine=command).summary.head_deflection[0] > 1.02 * everything


def test_user_functions_in_file_order_give_the_published_models(command):
    # The user models with the published functions of Cowden till and of the
    # General Dunkirk Sand Model at D_R = 75 % are the built-in models 18 and
    # 20: the engine reads the 16 lines in the order the package writes them.
    builtin = varko.run(monopile(), engine=command).summary
    user = varko.run(monopile(varko.PisaUserClay, varko.PisaUserSand), engine=command).summary
    for column in ("head_deflection", "head_slope", "max_moment", "max_shear"):
        assert user[column][0] == pytest.approx(builtin[column][0], rel=1e-9), column
    text = varko.to_input(monopile(varko.PisaUserClay))
    assert "21  0.0  10.0\n10.0  60.0  40000.0\n10.0  120.0  80000.0\n0  241.4  0.0  0.0\n1  10.6  -1.65  0.0\n" in text
    assert "\n3  0.8192  -0.08588  0.0\n20  10.0  40.0\n" in text


def test_pisa_switches_are_written_only_when_they_leave_the_defaults(command):
    # An existing model writes the file it wrote before the switches existed.
    old = varko.to_input(small_model())
    assert "PISA" not in old and "ShearDeformation" not in old
    assert old.endswith("ComputeInteraction NO\nEND OPTIONS\nSECTIONS\n1\n1\n4\n40.0\n0.0\n24.0\n0.5\n36000.0\n"
                        "29000000.0\nSOIL LAYERS\n1\n6  0.0  60.0\n115.0  34.0  90.0\n115.0  34.0  90.0\nLOADING\n"
                        "1\n1  1  20000.0  0.0  0.0  1\nEND\n")
    o = varko.Options()
    assert (o.pisa_lateral, o.pisa_moment, o.pisa_base_shear, o.pisa_base_moment, o.shear_deformation) == \
        (True, True, True, True, False)
    switched = monopile(pisa_lateral=False, pisa_base_shear=False, pisa_base_moment=False)
    text = varko.to_input(switched)
    assert "PISALateral NO\nPISABaseShear NO\nPISABaseMoment NO\nEND OPTIONS" in text
    assert varko.from_input(text) == switched
    # A file that states the defaults reads as the defaults.
    stated = varko.to_input(monopile()).replace("END OPTIONS", "PISALateral YES\nShearDeformation NO\nEND OPTIONS")
    assert varko.from_input(stated) == monopile()
    # The engine reads each switch as written: its input echo lists them.
    report = varko.run(monopile(pisa_moment=False, pisa_base_moment=False), engine=command).report
    echo = [line.strip() for line in report.splitlines() if "PISA soil reaction" in line or "Shear deform" in line]
    assert echo == ["- PISA soil reaction component p (distributed lateral load) included",
                    "- PISA soil reaction component m (distributed moment) switched off",
                    "- PISA soil reaction component H_B (base shear) included",
                    "- PISA soil reaction component M_B (base moment) switched off",
                    "- Shear deformation of pile not included (Euler-Bernoulli beam)"]


@pytest.mark.parametrize("change, message", [
    (lambda m: setattr(m.soil_layers[0].top, "su", 0.0), "soil_layers[0].top.su: must be greater than 0"),
    (lambda m: setattr(m.soil_layers[1].bottom, "g0", -1.0), "soil_layers[1].bottom.g0: must be greater than 0"),
    (lambda m: setattr(m.soil_layers[1].top, "relative_density", 101.0),
     "soil_layers[1].top.relative_density: must be 0 to 100 percent, not 101.0"),
    (lambda m: setattr(m.soil_layers[1].top, "unit_weight", 0.0), "soil_layers[1].top.unit_weight: must not be 0"),
    (lambda m: setattr(m.soil_layers[0], "pisa_functions", None),
     "soil_layers[0].pisa_functions: are needed for a layer of PisaUserClay"),
    (lambda m: setattr(m.soil_layers[0].pisa_functions.moment.k, "form", 5),
     "soil_layers[0].pisa_functions.moment.k.form: 5 (x_u = y_u/k) is for an x_u only"),
    (lambda m: setattr(m.soil_layers[1].pisa_functions.base_moment.n, "form", 6),
     "soil_layers[1].pisa_functions.base_moment.n.form: must be 0 to 5, not 6"),
    (lambda m: setattr(m.soil_layers[1].pisa_functions.lateral.y_u, "a3", math.nan),
     "soil_layers[1].pisa_functions.lateral.y_u.a3: must be a finite number"),
    (lambda m: setattr(m.soil_layers[1].pisa_functions.lateral, "k", (1, 2.0, 0.0, 0.0)),
     "soil_layers[1].pisa_functions.lateral.k: must be a varko.PisaFunction, not tuple"),
    (lambda m: setattr(m.options, "shear_deformation", "YES"), "options.shear_deformation: must be True or False"),
])
def test_validation_names_the_pisa_fault(change, message):
    m = monopile(varko.PisaUserClay, varko.PisaUserSand)
    change(m)
    with pytest.raises(varko.ValidationError) as err:
        varko.to_input(m)
    assert message in str(err.value)


def test_functions_only_for_the_user_models():
    m = monopile()
    m.soil_layers[0].pisa_functions = varko.PisaFunctions.from_lines(COWDEN)
    with pytest.raises(varko.ValidationError, match="only PisaUserClay and PisaUserSand take parameter functions"):
        varko.check_model(m)
    with pytest.raises(ValueError, match="16 parameter functions, not 15"):
        varko.PisaFunctions.from_lines(COWDEN[:15])
    # Tuples in file order are taken as well.
    layer = varko.SoilLayer(0.0, 10.0, varko.PisaUserClay(10.0, 60.0, 4e4),
                            pisa_functions=[(f.form, f.a1, f.a2, f.a3) for f in COWDEN])
    assert layer.pisa_functions.lines() == COWDEN and layer.pisa_functions.moment.x_u == F(5)


def test_engine_checks_what_the_package_leaves_to_it(command):
    # The strength limit of a PISA clay (10,000 kPa) is the engine's check.
    m = monopile()
    m.soil_layers[0].bottom.su = 20000.0
    varko.check_model(m)
    with pytest.raises(varko.ValidationError, match="input error 34"):
        varko.validate(m, engine=command)


def test_results_carry_the_pisa_reactions(command):
    # The shares of each component sum to the head shear and moment; the base
    # shear and moment are the shear and the moment (turned) of the tip node,
    # which carries H_B and -M_B; a run without PISA layers has none.
    r = varko.run(monopile(), engine=command)
    p = r.pisa(1)
    assert p is not None and all(p.components.values())
    assert p.shares.loc["head", "head_shear"] == 5000.0 and p.shares.loc["head", "head_moment"] == 100000.0
    for col in ("head_shear", "head_moment"):
        assert p.shares[col].iloc[:5].sum() == pytest.approx(p.shares.loc["head", col], rel=1e-6)
    tip = r.load_case(1).iloc[-1]
    assert p.tip_depth == tip.depth == 30.0
    assert p.base_shear == pytest.approx(tip.shear, rel=1e-9)
    assert p.base_moment == pytest.approx(-tip.moment, rel=1e-9)
    assert len(p.nodes) == len(r.load_case(1)) and p.nodes.attrs["units"]["distributed_moment"] == "kN-m/m"
    assert p.nodes.distributed_moment.to_numpy() == pytest.approx((p.nodes.k_m * p.nodes.rotation).to_numpy())
    off = varko.run(monopile(pisa_base_moment=False), engine=command).pisa(1)
    assert not off.components["base_moment"] and off.base_moment == 0.0
    assert r.pisa(2) is None
