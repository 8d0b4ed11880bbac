"""Runs through the engine: results tables against the result files, failed
runs, studies in processes and on a dask LocalCluster, plots."""

import math

import pandas as pd
import pytest

import varko
from test_input import small_model

REPO_EXAMPLES = "examples"


def plot_records(path, name):
    """The numbers of every plot record whose tag starts with `name`, read
    straight from the file's fields."""
    rows = []
    for line in open(path):
        if line[104:].startswith(name + ":") or line[104:].startswith(name + "("):
            head = line[:104]
            rows.append([float(head[k:k + 15]) for k in range(0, 104, 15) if head[k:k + 15].strip()])
    return rows


TABLES = ("summary", "nodes", "py_curves", "moment_curvature", "pile_length", "stiffness_matrix", "pushover",
          "buckling")


def test_summary_agrees_with_the_plot_file_and_the_json(command, examples, tmp_path):
    path = next(p for p in examples if p.name == "drilled_shaft_uscs.lp8")
    r = varko.run(path, engine=command, out_dir=tmp_path)
    assert r.source == "json"
    # Line 13 of the plot file: head shear, head deflection, max moment, max shear, rotation.
    line13 = plot_records(r.files["plt"], "Line 13")
    s = r.summary
    assert len(s) == len(line13) == 3
    for (_, row), rec in zip(s.iterrows(), line13):
        assert [row.head_shear, row.head_deflection, row.max_moment, row.max_shear, row.head_slope] == \
            pytest.approx(rec, rel=5e-7)
    # The depth of the largest moment is that of the node where |M| is largest.
    nodes = r.load_case(2)
    assert s.max_moment_depth[1] == nodes.depth[nodes.moment.abs().idxmax()]
    assert s.load_type.tolist() == [1, 1, 2]
    data = __import__("json").load(open(r.files["json"]))
    assert s.head_deflection.tolist() == [c["head_deflection"] for c in data["load_cases"]]
    assert r.nodes.columns.tolist() == ["load_case", "node"] + varko.results.NODE_COLUMNS
    assert r.nodes.moment.tolist() == [v for c in data["load_cases"] for v in c["nodes"]["moment"]]
    # The same results read from the plot file (an engine without JSON): the
    # same numbers to the plot file's seven digits, depths in feet as well.
    plot = varko.Result(varko.results_from_plot(open(r.files["plt"]).read(), r.status), "plot")
    assert plot.units == r.units
    for table in TABLES:
        x, y = getattr(r, table), getattr(plot, table)
        cols = [c for c in y.columns if pd.api.types.is_float_dtype(y[c])]
        assert len(x) == len(y), table
        for c in cols:
            # Seven digits; a value near zero to seven digits of the column's largest
            # (the head moment that the plot file's node 1 gives for a zero moment).
            scale = max(abs(x[c]).max(skipna=True), 1e-3)
            assert x[c].to_numpy() == pytest.approx(y[c].to_numpy(), rel=1e-6, abs=1e-6 * scale, nan_ok=True), (table, c)
    assert len(r.moment_curvature) and len(r.pile_length)


def report_values(report, label):
    """The numbers after `label` = in the report, in order."""
    return [float(line.split("=")[1].split()[0]) for line in report.splitlines() if line.startswith(label)]


def test_us_unit_run_gives_depths_in_feet_as_the_report(command, library, examples):
    # A 50 ft drilled shaft: the report prints depths in feet; the JSON and
    # every table do the same, and say so.
    path = next(p for p in examples if p.name == "drilled_shaft_uscs.lp8")
    for engine in (command, library):
        r = varko.run(path, engine=engine)
        assert r.unit_system == "USCS" and r.data["schema_version"] == 3
        assert r.units["depth"] == "ft" and r.units["pile_length"] == "ft" and r.units["deflection"] == "in"
        assert r.units["moment"] == "in-lb" and r.units["section_moment"] == "in-kip"
        nodes, s = r.nodes, r.summary
        assert nodes.attrs["units"]["depth"] == "ft" and nodes.attrs["units"]["moment"] == "in-lb"
        assert s.attrs["units"]["max_moment_depth"] == "ft" and s.attrs["units"]["head_deflection"] == "in"
        assert r.moment_curvature.attrs["units"]["moment"] == "in-kip"
        assert r.pile_length.attrs["units"]["pile_length"] == "ft"
        assert nodes.depth.iloc[0] == 0.0 and nodes.depth.max() == pytest.approx(50.0, rel=1e-12)
        assert r.pile_length.pile_length.max() == pytest.approx(50.0, rel=1e-12)
        assert s.max_moment_depth.tolist() == pytest.approx(
            report_values(r.report, "Depth of maximum bending moment"), abs=5e-7)
        assert s.max_shear_depth.tolist() == pytest.approx(
            report_values(r.report, "Depth of maximum shear force"), abs=5e-7)


def test_summary_gives_head_moment_and_axial_thrust(command, examples):
    r = varko.run(next(p for p in examples if p.name == "drilled_shaft_uscs.lp8"), engine=command)
    s = r.summary
    # Cases 1 and 2 give the head moment (0 and 500,000 in-lb); case 3 a fixed
    # head (zero slope), whose moment is computed: that of node 1.
    assert s.head_moment.tolist()[:2] == [0.0, 500000.0]
    assert s.head_moment[2] == r.load_case(3).moment[0] and s.head_moment[2] < 0.0
    assert s.axial_thrust.tolist() == [100000.0, 100000.0, 150000.0]
    assert s.attrs["units"]["head_moment"] == "in-lb" and s.attrs["units"]["axial_thrust"] == "lb"


@pytest.mark.parametrize("name", ["all_keywords_uscs.lp8", "steel_pipe_si.lp8", "tutorial_shaft_lrfd_uscs.lp8"])
def test_library_and_command_give_the_same_tables(command, library, examples, name):
    # Both engines give the JSON document: every table is the same, number
    # for number and column for column, with the same units.
    path = next(p for p in examples if p.name == name)
    a = varko.run(path, engine=library)
    b = varko.run(path, engine=command)
    assert a.source == b.source == "json"
    for table in TABLES:
        x, y = getattr(a, table), getattr(b, table)
        pd.testing.assert_frame_equal(x, y, check_exact=True, obj=table)
        assert x.attrs == y.attrs, table
    assert len(a.nodes) and "slope" in a.nodes and "total_stress" in a.nodes
    assert a.buckling_capacity == b.buckling_capacity
    # The whole document, section tables and statuses included.
    assert a.data == b.data


def test_elastic_pile_head_deflection_against_hetenyi(command):
    # A long elastic pile on a linear subgrade E_sg (p = E_sg b y) under head
    # shear V: y0 = 2 V beta / k with k = E_sg b and beta = (k / 4EI)^(1/4)
    # (Hetenyi 1946). The pile (beta L = 10) acts as infinitely long.
    E, D, I = 29.0e6, 24.0, 2549.0  # psi, in, in^4
    esg = 50.0  # lb/in^3
    k = esg * D
    beta = (k / (4 * E * I)) ** 0.25
    length_in = 10.0 / beta
    m = varko.Model(options=varko.Options(units="USCS", pile_increments=400, convergence_tolerance=1e-8),
                    sections=[varko.ElasticPile(length_in / 12.0, E, varko.CircularShape(D, D, 36.9, 36.9, I, I))],
                    soil_layers=[varko.SoilLayer(0.0, length_in / 12.0 + 5.0, varko.ElasticSubgrade(60.0, esg))],
                    loading=varko.Loading([varko.LoadCase.shear_moment(10000.0, 0.0)]))
    r = varko.run(m, engine=command)
    assert r.summary.head_deflection[0] == pytest.approx(2 * 10000.0 * beta / k, rel=2e-3)


def soil_above_tip(m):
    m.soil_layers[0].bottom_depth = 30.0  # above the pile tip at 40 ft


def bearing_failure(m):
    m.soil_layers[0] = varko.SoilLayer(0.0, 60.0, varko.SoftClay(110.0, 10.0, 0.02))
    m.loading.cases[0].condition1 = 400000.0


@pytest.mark.parametrize("engine", ["command", "library"])
@pytest.mark.parametrize("change, code, words, text", [
    (soil_above_tip, 118, "input error No. 18", "The depth at the bottom of the lowermost soil layer"),
    (bearing_failure, 211, "runtime error No. 11", "Solution failed due to small pivot value in Gauss solver."),
])
def test_failed_run_raises_with_the_engine_error_text(engine, change, code, words, text, request):
    eng = request.getfixturevalue(engine)
    m = small_model()
    change(m)
    with pytest.raises(varko.VarkoError) as err:
        varko.run(m, engine=eng, check=False)
    e = err.value
    assert e.result_code == code
    assert words in str(e) and text in str(e)
    assert e.text.splitlines()[1].strip().startswith("Problem:")
    assert not e.result.ok and e.result.status["outcome"] == ("input_error" if code < 200 else "runtime_error")


@pytest.mark.parametrize("engine", ["command", "library"])
def test_warnings_of_a_normal_run(engine, request):
    # A friction angle above 48 degrees is outside the API sand criterion's range.
    m = small_model()
    m.soil_layers[0] = varko.SoilLayer(0.0, 60.0, varko.ApiSand(115.0, 49.0, 90.0))
    r = varko.run(m, engine=request.getfixturevalue(engine))
    assert r.ok and r.status["result_code"] == -303 and r.status["outcome"] == "normal_with_warnings"
    [w] = r.warnings
    assert w["code"] == -303 and w["count"] >= 1
    assert any("friction angle" in line for line in w["text"])


def test_run_validates_before_it_runs(command):
    m = small_model(pile_increments=10)
    with pytest.raises(varko.ValidationError, match="pile_increments"):
        varko.run(m, engine=command)


def test_engine_found_by_environment(library, monkeypatch):
    monkeypatch.setenv("VARKO_LIBRARY", library)
    assert varko.find_engine().kind == "library"
    r = varko.run(small_model())
    assert r.ok and r.source == "json" and math.isfinite(r.summary.head_deflection[0])
    assert {"slope", "soil_modulus", "total_stress"} <= set(r.nodes.columns)


def shaft_models():
    out = {}
    for length in (30.0, 40.0):
        for load in (10000.0, 30000.0):
            m = small_model()
            m.sections[0].length = length
            m.loading.cases[0].condition1 = load
            out[(length, load)] = m
    bad = small_model()
    bad.soil_layers[0].bottom_depth = 30.0
    return out, bad


def test_study_in_processes_and_on_a_local_cluster(command):
    distributed = pytest.importorskip("distributed")
    models, _ = shaft_models()
    local = varko.study(models, workers=2, engine=command, progress=False)
    assert local["model"].tolist() == list(models)
    expected = [varko.run(m, engine=command).summary.head_deflection[0] for m in models.values()]
    assert local["head_deflection"].tolist() == expected
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                  dashboard_address=None) as cluster, distributed.Client(cluster) as client:
        assert len(client.scheduler_info()["workers"]) == 2
        remote = varko.study(models, client=client, engine=command, progress=False)
    pd.testing.assert_frame_equal(local, remote)
    # Twice the shear deflects the head more; a longer pile in the same sand
    # changes little once it is long.
    assert (local.head_deflection[1] > local.head_deflection[0])


def test_study_validates_every_model_before_it_runs(command):
    models, bad = shaft_models()
    models["bad"] = bad
    with pytest.raises(varko.ValidationError, match="model 'bad'"):
        varko.study(models, engine=command, progress=False)


def test_plots(command, examples, tmp_path):
    r = varko.run(next(p for p in examples if p.name == "all_keywords_uscs.lp8"), engine=command)
    fig = r.plot_profiles()
    assert len(fig.axes) == 4 and len(fig.axes[0].lines) >= len(r.summary)
    assert len(r.plot_py_curves().lines) == r.py_curves.curve.nunique()
    assert len(r.plot_moment_curvature().lines) == len(r.moment_curvature.groupby(["section", "thrust"]))
    fig.savefig(tmp_path / "profiles.png")
    assert (tmp_path / "profiles.png").stat().st_size > 0


def test_plot_study_draws_a_result_against_the_varied_parameter(command):
    models, _ = shaft_models()
    table = varko.study(models, workers=2, engine=command, progress=False)
    assert table.attrs["units"]["head_deflection"] == "in" and table.attrs["units"]["max_moment_depth"] == "ft"
    ax = varko.plot_study(table, "length_ft", "head_deflection", by="shear_lb", names=("length_ft", "shear_lb"))
    assert [line.get_label() for line in ax.lines] == ["shear_lb = 10000", "shear_lb = 30000"]
    x, y = ax.lines[1].get_data()
    assert list(x) == [30.0, 40.0]
    assert list(y) == table[table.model.map(lambda k: k[1] == 30000.0)].head_deflection.tolist()
    assert ax.get_ylabel() == "Head deflection (in)" and ax.get_xlabel() == "length_ft"
    # Scalar keys: the key itself is the parameter.
    lengths = {k[0]: m for k, m in models.items() if k[1] == 10000.0}
    ax = varko.plot_study(varko.study(lengths, workers=1, engine=command, progress=False), "length_ft",
                          "max_moment", absolute=True)
    assert list(ax.lines[0].get_xdata()) == [30.0, 40.0] and ax.get_ylabel() == "|Maximum moment| (in-lb)"


@pytest.mark.parametrize("route", ["command", "library"])
def test_validate_is_the_engines_own_check(route, request, tmp_path):
    # The package's own checks pass these models; the engine's check of the
    # written file finds the layers that leave a gap or overlap, and the
    # option line it does not know (a warning, or an error when strict).
    engine = request.getfixturevalue(route)
    m = small_model()
    sand = varko.ApiSand(115.0, 34.0, 90.0)
    for top, number, words in ((21.0, 51, "leave a gap"), (19.0, 52, "overlap")):
        m.soil_layers = [varko.SoilLayer(0.0, 20.0, sand), varko.SoilLayer(top, 60.0, sand)]
        varko.check_model(m)
        with pytest.raises(varko.ValidationError) as err:
            varko.validate(m, engine=engine)
        [error] = err.value.errors
        assert error.startswith(f"input error {number}:") and words in error and "20 ft" in error, error
    path = tmp_path / "unknown_option.lp8"
    path.write_text(varko.to_input(small_model()).replace("END OPTIONS", "PrintPyCurves NO\nEND OPTIONS"))
    with pytest.warns(varko.InputWarning, match="Did you mean `PrintPYCurves NO`"):
        varko.validate(path, engine=engine)
    with pytest.raises(varko.ValidationError, match="input error 57"):
        varko.validate(path, engine=engine, strict=True)
    with pytest.raises(varko.VarkoError):
        varko.run(path, engine=engine, strict=True)


def _check_failed_lengths(engine, out_dir):
    path = varko.__file__.rsplit("/python/", 1)[0] + "/tests/golden/length_study_soft_clay_si/input.lp8"
    r = varko.run(path, engine=engine, out_dir=out_dir)
    table = r.pile_length
    assert len(table) == 20
    assert table.pile_length.is_monotonic_decreasing
    failed = table[table.status != "solved"]
    assert len(failed) == 9 and failed.head_deflection.isna().all()
    assert set(failed.status) <= {"pile_too_short", "excess_deflection"}
    assert (table[table.status == "solved"].pile_length > failed.pile_length.max()).all()


def test_pile_length_trials_without_solution_are_rows_of_the_study(command, tmp_path):
    """The short trial lengths of 6 m of soft clay over sand have no solution:
    the run ends normally, and every trial length is a row, with NaN results
    and the reason in `status` where there is no solution."""
    _check_failed_lengths(command, tmp_path)


def test_pile_length_trials_without_solution_by_the_library(library, tmp_path):
    _check_failed_lengths(library, tmp_path)
