"""The results of one run as pandas tables.

A ``Result`` holds the results document of the run, the JSON that the engine
writes (docs/schema/varko-results.schema.json): ``varko --json`` or the shared
library's ``LGO_JSON``, so that both engines give the same tables. Only an
engine too old to give JSON leaves the document to be built from the plot
output file, which holds the same numbers to seven significant digits but not
every array (slopes, soil moduli, stresses).

Every number is in the unit the output report prints it in: in a US customary
run depths and pile lengths in feet, deflections in inches, forces in lb,
moments along the pile in in-lb and the moment-curvature tables in kips
(in-kip). Every table says the unit of each column in ``df.attrs["units"]``.
"""

from __future__ import annotations

import math
import re
from dataclasses import dataclass
from typing import Dict, List, Optional

import pandas as pd

SUMMARY_COLUMNS = ["load_case", "kind", "load_type", "axial_thrust", "head_shear", "head_moment", "head_deflection",
                   "head_slope", "max_moment", "max_moment_depth", "max_shear", "max_shear_depth"]

NODE_COLUMNS = ["depth", "deflection", "slope", "moment", "shear", "soil_reaction", "soil_modulus",
                "bending_stiffness", "distributed_load", "total_stress"]

# The quantity (key of the document's unit table) of every column of the tables.
COLUMN_QUANTITIES = {
    "summary": {"axial_thrust": "axial_thrust", "head_shear": "shear", "head_moment": "moment",
                "head_deflection": "deflection", "head_slope": "slope", "max_moment": "moment",
                "max_moment_depth": "depth", "max_shear": "shear", "max_shear_depth": "depth"},
    "nodes": {k: k for k in NODE_COLUMNS},
    "py_curves": {"depth": "depth", "y": "py_y", "p": "py_p"},
    "moment_curvature": {"section_thrust": "section_thrust", "nominal_moment": "section_moment",
                         "curvature": "curvature", "moment": "section_moment",
                         "bending_stiffness": "section_bending_stiffness"},
    "pile_length": {"pile_length": "pile_length", "head_deflection": "deflection", "max_moment": "moment",
                    "max_shear": "shear"},
    "stiffness_matrix": {"shear": "shear", "moment": "moment", "k22": "stiffness_force_per_length",
                         "k23": "stiffness_force", "k32": "stiffness_moment_per_length", "k33": "stiffness_moment",
                         "head_deflection": "deflection", "head_slope": "slope"},
    "pushover": {"head_deflection": "deflection", "head_shear": "shear", "max_moment": "moment",
                 "max_shear": "shear", "max_moment_depth": "depth", "max_shear_depth": "depth"},
    "buckling": {"axial_thrust": "axial_thrust", "head_deflection": "deflection", "max_moment": "moment",
                 "max_shear": "shear"},
    "pisa_nodes": {"depth": "depth", "rotation": "slope", "distributed_moment": "stiffness_moment_per_length",
                   "k_m": "stiffness_force", "soil_reaction": "soil_reaction"},
    "pisa_shares": {"head_shear": "shear", "head_moment": "moment"},
}

PISA_COMPONENTS = ["lateral", "moment", "base_shear", "base_moment", "other", "head"]


def column_units(table: str, units: Dict[str, str], columns) -> Dict[str, str]:
    """The unit of every column of ``table`` that has one."""
    q = COLUMN_QUANTITIES[table]
    return {c: units[q[c]] for c in columns if c in q and q[c] in units}


def describe_result(code: int) -> str:
    """The result code of a run in words."""
    if code == 0:
        return "the analysis ended normally"
    if code == 99:
        return "the engine refused the call code"
    if 101 <= code <= 199:
        return f"the analysis stopped on input error No. {code - 100}"
    if 201 <= code <= 299:
        return f"the analysis stopped on runtime error No. {code - 200}"
    if code == -300:
        return "the analysis ended normally with warnings of more than one kind"
    if code < 0:
        return f"the analysis ended normally with warning {code}"
    return f"the analysis stopped on internal error {code}"


def outcome_of(code: int) -> str:
    if code == 0:
        return "normal"
    if code < 0:
        return "normal_with_warnings"
    if code == 99:
        return "bad_call"
    if 101 <= code <= 199:
        return "input_error"
    if 201 <= code <= 299:
        return "runtime_error"
    return "internal_error"


class VarkoError(RuntimeError):
    """A run that stopped on an input, runtime or internal error. ``text`` is
    the engine's error message; ``result`` the ``Result`` with the status and
    the report written up to the stop."""

    def __init__(self, result: "Result"):
        self.result = result
        self.result_code = result.status["result_code"]
        self.text = result.error_text
        super().__init__(f"{result.status['words']} (result code {self.result_code})"
                         + (":\n" + self.text if self.text else ""))


# --------------------------------------------------------------------------
# Reading the plot output file

def _real(tok: str) -> float:
    # A Fortran E field with a three-digit exponent drops the letter E
    # (0.1000000+101); a field too narrow for its value is all asterisks.
    if "*" in tok:
        return math.nan
    if "E" not in tok and "e" not in tok:
        tok = re.sub(r"(\d)([+-]\d+)$", r"\1e\2", tok)
    return float(tok)


def _record(line: str):
    """(numbers, tag) of one plot record; the tag begins with "Line "."""
    tag_at = line.find("Line ")
    if tag_at < 0:
        return [_real(t) for t in line.split()], ""
    return [_real(t) for t in line[:tag_at].split()], line[tag_at:].rstrip()


def _tag_number(tag: str, key: str) -> Optional[int]:
    match = re.search(re.escape(key) + r"\s*(\d+)", tag)
    return int(match.group(1)) if match else None


def _unit_table(si: bool) -> Dict[str, str]:
    # As the engine's JSON writes it: the units of the output report.
    pairs = {
        "depth": ("ft", "m"), "deflection": ("in", "m"), "slope": ("rad", "rad"), "moment": ("in-lb", "kN-m"),
        "shear": ("lb", "kN"), "force": ("lb", "kN"), "axial_thrust": ("lb", "kN"),
        "soil_reaction": ("lb/in", "kN/m"), "soil_modulus": ("lb/in^2", "kN/m^2"),
        "bending_stiffness": ("lb-in^2", "kN-m^2"), "distributed_load": ("lb/in", "kN/m"),
        "total_stress": ("psi", "kPa"), "rotational_stiffness": ("in-lb/rad", "kN-m/rad"),
        "pile_length": ("ft", "m"), "py_y": ("in", "m"), "py_p": ("lb/in", "kN/m"), "section_thrust": ("kip", "kN"),
        "section_moment": ("in-kip", "kN-m"), "section_bending_stiffness": ("kip-in^2", "kN-m^2"),
        "curvature": ("rad/in", "rad/m"), "neutral_axis": ("in", "m"), "section_stress": ("ksi", "kPa"),
        "stiffness_force_per_length": ("lb/in", "kN/m"), "stiffness_force": ("lb/rad", "kN/rad"),
        "stiffness_moment_per_length": ("in-lb/in", "kN-m/m"), "stiffness_moment": ("in-lb/rad", "kN-m/rad"),
    }
    return {k: v[1 if si else 0] for k, v in pairs.items()}


_PY_MODEL_OF_TEXT = [("PISA p-v", "PISA p-v"), ("API soft clay", "SoftClyJ"), ("Soft clay", "SoftClay"),
                     ("Stiff clay with free water", "StfClyBW"), ("Stiff clay w/o free water with k", "StfClyAK"),
                     ("Stiff clay w/o free water", "StfClyAW"), ("Reese sand", "Sand"), ("API sand", "API Sand"),
                     ("Cemented silt", "Cem Silt"), ("Weak rock", "WeakRock"), ("Vuggy limestone", "Vuggy LS"),
                     ("Massive rock", "MassRock"), ("Loess", "KS Loess"), ("Piedmont residual", "Piedmont"),
                     ("elastic subgrade", "Elast SG"), ("User-input", "User p-y"), ("liquefied sand", "Liq Sand")]


def _max_abs(depth, values):
    """The value of largest magnitude (the first one on a tie) and its depth."""
    if not values:
        return math.nan, math.nan
    k = max(range(len(values)), key=lambda i: (abs(values[i]), -i))
    return values[k], depth[k]


# Reason codes of the plot file's "Line 12f": the JSON's reason and the report's words.
_LENGTH_FAILURES = {1: ("pile_too_short", "no solution: the pile is too short for this load"),
                    2: ("no_convergence", "no solution: no convergence within the iteration limit"),
                    3: ("excess_deflection", "no solution within the excess deflection limit"),
                    4: ("unstable", "no stable solution: the axial thrust buckles the pile")}


def results_from_plot(text: str, status: dict, lrfd: Optional[bool] = None) -> dict:
    """The results document built from the text of a plot output file."""
    lines = text.splitlines()
    doc = {"schema": "varko-results", "schema_version": 3, "source": "plot", "status": status, "title": [],
           "analysis": {}, "sections": [], "py_curves": [], "load_cases": [], "pile_length": []}
    if not lines:
        doc["units"] = {"system": "unset", "quantities": _unit_table(False)}
        return doc
    first = [int(v) for v in _record(lines[0])[0]]
    analysis_type, system = (first + [0, 0, 0])[:2]
    si = system == 2
    doc["units"] = {"system": {1: "USCS", 2: "SI"}.get(system, "unset"),
                    "note": "the units of the output report (depths and pile lengths in ft in USCS)",
                    "quantities": _unit_table(si)}
    # The plot file holds depths and pile lengths in inches in USCS; the
    # document gives them in feet, as the report prints them.
    feet = 1.0 if si else 1.0 / 12.0
    doc["analysis"] = {"type": {2: "ei_only", 3: "conventional"}.get(analysis_type, "unknown"),
                       "lrfd": bool(lrfd) if lrfd is not None else any("LRFD load case" in ln for ln in lines),
                       "stiffness_matrix": len(first) > 2 and first[2] == 1}
    sections: Dict[int, dict] = {}
    header = None
    nodes_per_case = 0
    node_rows: List[list] = []
    summary_rows: List[list] = []
    curve = None
    length_case = None
    stiffness, pushover, buckling = [], [], []
    buckling_head = None
    pushover_seen = False
    for line in lines[1:]:
        nums, tag = _record(line)
        name = tag.split(":")[0].split("(")[0].strip() if tag else ""
        if name in ("Line 4acd", "Line 4b", "Line 4e", "Line 4f"):
            header = {"section_thrust": nums[1], "nominal_moment": nums[2], "curvature": [], "section_moment": [],
                      "section_bending_stiffness": []}
        elif name in ("Line 5acd", "Line 5b", "Line 5e", "Line 5f") and header is not None:
            sec = _tag_number(tag, "Sect#=")
            thrust = _tag_number(tag, "AxLd#=")
            entry = sections.setdefault(sec, {"section": sec, "thrusts": {}})
            table = entry["thrusts"].setdefault(thrust, header)
            table["section_moment"].append(nums[0])
            table["section_bending_stiffness"].append(nums[1])
            table["curvature"].append(nums[2])
        elif name == "Line 7":
            model = next((code for text_, code in _PY_MODEL_OF_TEXT if text_ in tag), "")
            curve = {"model": model, "depth": nums[0] * feet, "py_y": [], "py_p": []}
            number = _tag_number(tag, "curve no.")
            if number is not None:
                curve["curve"] = number
            doc["py_curves"].append(curve)
        elif name == "Line 8" and curve is not None:
            curve["py_y"].append(nums[0])
            curve["py_p"].append(nums[1])
        elif name == "Line 9":
            nodes_per_case = int(nums[1])
        elif name == "Line 10":
            node_rows.append(nums)
        elif name in ("Line 11a", "Line 11b"):
            length_case = {"load_case": _tag_number(tag, "load case"), "pile_length": [], "head_deflection": [],
                           "max_moment": [], "max_shear": []}
            if name == "Line 11a":
                doc["pile_length"].append(length_case)
        elif name == "Line 12" and length_case is not None:
            for key, v in zip(("pile_length", "head_deflection", "max_moment", "max_shear"), nums):
                length_case[key].append(v * feet if key == "pile_length" else v)
        elif name == "Line 12f" and length_case is not None:
            # A trial length without a solution: reason code, length.
            if not any(entry is length_case for entry in doc["pile_length"]):
                doc["pile_length"].append(length_case)
            reason, text = _LENGTH_FAILURES.get(int(nums[0]), _LENGTH_FAILURES[1])
            length_case.setdefault("failed_trials", []).append(
                {"pile_length": nums[1] * feet, "reason": reason, "text": text})
        elif name == "Line 13":
            summary_rows.append(nums)
        elif name == "Line 15":
            stiffness.append(nums)
        elif name == "Line 16":
            pushover_seen = nums[:2] != [0, 0] or (len(nums) > 2 and nums[2] != 0)
        elif name == "Line 17":
            pushover.append(nums)
        elif name == "Line 17a":
            buckling_head = nums
        elif name == "Line 18" and "Number of buckling" not in tag:
            buckling.append(nums)
    for sec in sorted(k for k in sections if k is not None):
        thrusts = sections[sec]["thrusts"]
        doc["sections"].append({"section": sec, "thrusts": [thrusts[k] for k in sorted(thrusts)]})
    kind = "lrfd" if doc["analysis"]["lrfd"] else "conventional"
    for c, row in enumerate(summary_rows):
        case = {"kind": kind, "number": c + 1, "head_shear": row[0], "head_deflection": row[1],
                "max_moment": row[2], "max_shear": row[3], "head_slope": row[4]}
        if nodes_per_case:
            block = node_rows[c * nodes_per_case:(c + 1) * nodes_per_case]
            nodes = {key: [r[i] for r in block] for i, key in enumerate(
                ("depth", "deflection", "moment", "shear", "soil_reaction", "bending_stiffness"))}
            nodes["depth"] = [d * feet for d in nodes["depth"]]
            case["nodes"] = nodes
            if nodes["moment"]:
                case["head_moment"] = nodes["moment"][0]
            case["max_moment_depth"] = _max_abs(nodes["depth"], nodes["moment"])[1]
            case["max_shear_depth"] = _max_abs(nodes["depth"], nodes["shear"])[1]
        doc["load_cases"].append(case)
    if stiffness:
        keys = ("shear", "moment", "k22", "k23", "k32", "k33", "head_deflection", "head_slope")
        doc["stiffness_matrix"] = {k: [r[i] for r in stiffness] for i, k in enumerate(keys)}
    if pushover_seen or pushover:
        doc["pushover"] = {"load_type": [int(r[1]) for r in pushover],
                           **{k: [r[i + 2] * (feet if k.endswith("_depth") else 1.0) for r in pushover]
                              for i, k in enumerate(("head_deflection", "head_shear", "max_moment", "max_shear",
                                                     "max_moment_depth", "max_shear_depth"))}}
    if buckling_head is not None:
        doc["buckling"] = {k: [r[i] for r in buckling] for i, k in enumerate(
            ("axial_thrust", "head_deflection", "max_moment", "max_shear"))}
        doc["buckling"].update(capacity=buckling_head[1], fit_slope=buckling_head[2],
                               fit_intercept=buckling_head[3])
    return doc


def status_from_report(code: int, report: str) -> dict:
    """The status of a run whose engine gave no JSON: the result code, and the
    error block and warning texts taken from the output report."""
    lines = report.splitlines()
    errors = []
    if code > 0:
        end = next((k for k in range(len(lines) - 1, -1, -1) if "ended prematurely" in lines[k]), len(lines))
        heading = re.compile(r"error no\.|input error|runtime error|error -", re.I)
        # The error's message block: from its heading line, the last one
        # before the line that says the run ended prematurely, to that line.
        start = next((k for k in range(end - 1, -1, -1) if heading.search(lines[k])), max(end - 1, 0))
        text = [ln.rstrip() for ln in lines[start:end]]
        while text and not text[-1]:
            text.pop()
        kind = "input" if 101 <= code <= 199 else "runtime" if 201 <= code <= 299 else "internal"
        errors.append({"kind": kind, "number": code % 100 if kind != "internal" else code, "text": text})
    warnings = []
    if "Summary of Warning Messages" in report:
        tail = lines[next(k for k, ln in enumerate(lines) if "Summary of Warning Messages" in ln) + 1:]
        current = None
        for ln in tail:
            match = re.match(r"The following warning was reported (\d+) times", ln.strip())
            if match:
                current = {"code": None, "count": int(match.group(1)), "text": []}
                warnings.append(current)
            elif current is not None:
                if re.match(r"\s*(Runtime in|Total runtime|The analysis ended)", ln):
                    break
                if ln.strip():
                    current["text"].append(ln.rstrip())
    # The result code names the warning when the run recorded one kind.
    if len(warnings) == 1 and code < 0 and code != -300:
        warnings[0]["code"] = code
    return {"result_code": code, "outcome": outcome_of(code), "words": describe_result(code), "errors": errors,
            "warnings": warnings}


# --------------------------------------------------------------------------
# The result


@dataclass
class PisaReactions:
    """The soil reactions of the PISA design model in one load case of a pile
    in PISA layers (``Result.pisa``), in the units of the output report.

    Attributes:
        load_case: the load case (LRFD combination) number.
        components: which components were on: lateral (p-v), moment (m-psi),
            base_shear (H_B), base_moment (M_B).
        nodes: one row per node: depth, rotation (psi), distributed_moment
            (m = k_m psi), k_m (secant moment spring), soil_reaction (p);
            units in ``attrs["units"]``.
        tip_depth, base_shear, k_hb, base_moment, k_mb: the base reactions
            at the pile tip with their secant springs.
        shares: the share of each component (rows lateral, moment,
            base_shear, base_moment, other, head) in resisting the head shear
            and head moment (columns head_shear, head_moment); the first five
            rows sum to the "head" row.
    """
    load_case: int
    components: Dict[str, bool]
    nodes: pd.DataFrame
    tip_depth: float
    base_shear: float
    k_hb: float
    base_moment: float
    k_mb: float
    shares: pd.DataFrame


class Result:
    """The results of one run.

    Attributes:
        data: the results document (the JSON of ``varko --json``, or the same
            shape built from the plot output file; ``source`` says which).
        source: "json" or "plot".
        report: the text of the output report file.
        messages: the text of the runtime message file.
        files: paths of the result files that were kept, by kind.
        model: the model that was run, when the run started from one.
    """

    def __init__(self, data: dict, source: str, report: str = "", messages: str = "",
                 files: Optional[dict] = None, model=None):
        self.data = data
        self.source = source
        self.report = report
        self.messages = messages
        self.files = dict(files or {})
        self.model = model

    def __repr__(self):
        return (f"<varko.Result {self.status['words']!r}, {len(self.data.get('load_cases', []))} load case(s), "
                f"from the {self.source}>")

    # Status -----------------------------------------------------------------

    @property
    def status(self) -> dict:
        """result_code, outcome, words, errors and warnings of the run."""
        return self.data["status"]

    @property
    def ok(self) -> bool:
        """True when the analysis ended normally (with or without warnings)."""
        return self.status["result_code"] <= 0

    @property
    def warnings(self) -> List[dict]:
        """The warnings of the run: code, count and text lines of each kind."""
        return self.status["warnings"]

    @property
    def error_text(self) -> str:
        """The engine's error message, empty when the run ended normally."""
        return "\n".join("\n".join(ln.rstrip() for ln in e["text"] if ln.strip()) for e in self.status["errors"])

    @property
    def units(self) -> Dict[str, str]:
        """The unit of every quantity, by the name of the quantity (depth,
        moment, section_moment ...): the units of the output report. Each
        table gives the units of its own columns in ``df.attrs["units"]``."""
        return self.data["units"]["quantities"]

    @property
    def unit_system(self) -> str:
        """"USCS", "SI" or "unset"."""
        return self.data["units"]["system"]

    def _labelled(self, table: str, df: pd.DataFrame) -> pd.DataFrame:
        """``df`` with the unit of each of its columns and the unit system in
        its attributes."""
        df.attrs["units"] = column_units(table, self.units, df.columns)
        df.attrs["unit_system"] = self.unit_system
        return df

    # Tables -----------------------------------------------------------------

    @property
    def summary(self) -> pd.DataFrame:
        """One row per load case (LRFD combination in an LRFD run): load_case,
        kind ("conventional" or "lrfd"), load_type (1 to 5), axial_thrust,
        head_shear, head_moment, head_deflection, head_slope, max_moment,
        max_moment_depth, max_shear, max_shear_depth; units in
        ``attrs["units"]`` (USCS: lb, in-lb, in, rad, ft)."""
        rows = []
        for c in self.data.get("load_cases", []):
            head = c.get("head", {})
            rows.append({
                "load_case": c["number"], "kind": c.get("kind"), "load_type": head.get("load_type"),
                "axial_thrust": head.get("axial_thrust"), "head_shear": c.get("head_shear", head.get("shear")),
                "head_moment": c.get("head_moment", head.get("moment")),
                "head_deflection": c["head_deflection"], "head_slope": c["head_slope"],
                "max_moment": c["max_moment"], "max_moment_depth": c.get("max_moment_depth"),
                "max_shear": c["max_shear"], "max_shear_depth": c.get("max_shear_depth")})
        return self._labelled("summary", pd.DataFrame(rows, columns=SUMMARY_COLUMNS))

    @property
    def nodes(self) -> pd.DataFrame:
        """The node arrays of every load case: one row per load case and node
        (node 1 at the pile head), columns load_case, node, depth, deflection,
        slope, moment, shear, soil_reaction, soil_modulus, bending_stiffness,
        distributed_load, total_stress (USCS: ft, in, rad, in-lb, lb, lb/in,
        lb/in^2, lb-in^2, lb/in, psi; ``attrs["units"]``). A result built from
        the plot file of an old engine lacks slope, soil_modulus,
        distributed_load and total_stress."""
        frames = []
        for c in self.data.get("load_cases", []):
            nodes = c.get("nodes")
            if not nodes:
                continue
            order = [k for k in NODE_COLUMNS if k in nodes] + sorted(k for k in nodes if k not in NODE_COLUMNS)
            df = pd.DataFrame({k: nodes[k] for k in order})
            df.insert(0, "node", range(1, len(df) + 1))
            df.insert(0, "load_case", c["number"])
            frames.append(df)
        if not frames:
            return self._labelled("nodes", pd.DataFrame(columns=["load_case", "node", "depth"]))
        return self._labelled("nodes", pd.concat(frames, ignore_index=True))

    def load_case(self, number: int) -> pd.DataFrame:
        """The node arrays of one load case (numbered from 1)."""
        df = self.nodes
        return self._labelled("nodes", df[df["load_case"] == number].drop(columns="load_case").reset_index(drop=True))

    def pisa(self, number: int = 1) -> Optional[PisaReactions]:
        """The PISA reactions of load case ``number`` (numbered from 1); None
        when the pile stands in no PISA layer (or the case is not in the
        results)."""
        case = next((c for c in self.data.get("load_cases", []) if c["number"] == number), None)
        if case is None or "pisa" not in case:
            return None
        p = case["pisa"]
        nodes = pd.DataFrame({"depth": case["nodes"]["depth"], **p["nodes"],
                              "soil_reaction": case["nodes"]["soil_reaction"]})
        shares = pd.DataFrame({"head_shear": [p["head_shear_shares"][k] for k in PISA_COMPONENTS],
                               "head_moment": [p["head_moment_shares"][k] for k in PISA_COMPONENTS]},
                              index=PISA_COMPONENTS)
        return PisaReactions(number, dict(p["components"]), self._labelled("pisa_nodes", nodes), p["tip_depth"],
                             p["base_shear"], p["k_hb"], p["base_moment"], p["k_mb"],
                             self._labelled("pisa_shares", shares))

    @property
    def py_curves(self) -> pd.DataFrame:
        """The printed p-y curves: one row per point, columns curve, model,
        depth (USCS ft), y (in), p (lb/in)."""
        rows = []
        for k, c in enumerate(self.data.get("py_curves", []), 1):
            for y, p in zip(c["py_y"], c["py_p"]):
                rows.append({"curve": c.get("curve", k), "model": c["model"], "depth": c["depth"], "y": y, "p": p})
        return self._labelled("py_curves", pd.DataFrame(rows, columns=["curve", "model", "depth", "y", "p"]))

    @property
    def moment_curvature(self) -> pd.DataFrame:
        """The moment-curvature and bending stiffness tables: one row per
        point, columns section, thrust (number), section_thrust,
        nominal_moment, point, curvature, moment, bending_stiffness. In USCS
        these are in kips as the report's section tables: section_thrust kip,
        nominal_moment and moment in-kip, bending_stiffness kip-in^2,
        curvature rad/in (the profiles' moments are in in-lb); see
        ``attrs["units"]``."""
        rows = []
        for s in self.data.get("sections", []):
            for t, table in enumerate(s["thrusts"], 1):
                for j, (phi, mom, ei) in enumerate(zip(table["curvature"], table["section_moment"],
                                                       table["section_bending_stiffness"]), 1):
                    rows.append({"section": s["section"], "thrust": t, "section_thrust": table["section_thrust"],
                                 "nominal_moment": table["nominal_moment"], "point": j, "curvature": phi,
                                 "moment": mom, "bending_stiffness": ei})
        return self._labelled("moment_curvature", pd.DataFrame(rows, columns=[
            "section", "thrust", "section_thrust", "nominal_moment", "point", "curvature", "moment",
            "bending_stiffness"]))

    @property
    def pile_length(self) -> pd.DataFrame:
        """The study of head deflection against pile length, one row per trial
        length, longest first: load_case, pile_length (USCS ft), head_deflection
        (in), max_moment (in-lb), max_shear (lb), status ("solved", or why the trial has no
        solution: "pile_too_short", "no_convergence", "excess_deflection",
        "unstable"; its
        values are then NaN)."""
        cols = ["load_case", "pile_length", "head_deflection", "max_moment", "max_shear", "status"]
        rows = []
        for s in self.data.get("pile_length", []):
            trials = [{"load_case": s["load_case"], "pile_length": length, "head_deflection": y,
                       "max_moment": m, "max_shear": v, "status": "solved"}
                      for length, y, m, v in zip(s["pile_length"], s["head_deflection"], s["max_moment"],
                                                 s["max_shear"])]
            trials += [{"load_case": s["load_case"], "pile_length": f["pile_length"], "head_deflection": math.nan,
                        "max_moment": math.nan, "max_shear": math.nan, "status": f["reason"]}
                       for f in s.get("failed_trials", [])]
            rows += sorted(trials, key=lambda r: -r["pile_length"])
        return self._labelled("pile_length", pd.DataFrame(rows, columns=cols))

    @property
    def stiffness_matrix(self) -> pd.DataFrame:
        """The pile-head stiffness matrix points: shear, moment, k22, k23, k32,
        k33, head_deflection, head_slope (empty when not requested); k22 per
        unit head deflection (lb/in), k32 (in-lb/in), k23 per unit head
        rotation (lb/rad), k33 (in-lb/rad)."""
        return self._labelled("stiffness_matrix", pd.DataFrame(self.data.get("stiffness_matrix") or {}))

    @property
    def pushover(self) -> pd.DataFrame:
        """The pushover points: load_type (4 free, 5 fixed head),
        head_deflection, head_shear, max_moment, max_shear, max_moment_depth,
        max_shear_depth (USCS ft)."""
        return self._labelled("pushover", pd.DataFrame(self.data.get("pushover") or {}))

    @property
    def buckling(self) -> pd.DataFrame:
        """The buckling trials: axial_thrust, head_deflection, max_moment,
        max_shear (``buckling_capacity`` holds the capacity)."""
        b = self.data.get("buckling") or {}
        return self._labelled("buckling", pd.DataFrame({k: b[k] for k in (
            "axial_thrust", "head_deflection", "max_moment", "max_shear") if k in b}))

    @property
    def buckling_capacity(self) -> Optional[float]:
        """The buckling capacity (unit of axial_thrust), None without one."""
        return (self.data.get("buckling") or {}).get("capacity")

    # Plots -------------------------------------------------------------------

    def plot_profiles(self, load_cases=None, quantities=("deflection", "moment", "shear", "soil_reaction"),
                      axes=None):
        """Deflection, moment, shear and soil reaction against depth."""
        from .plotting import plot_profiles
        return plot_profiles(self, load_cases, quantities, axes)

    def plot_py_curves(self, ax=None):
        """The printed p-y curves."""
        from .plotting import plot_py_curves
        return plot_py_curves(self, ax)

    def plot_moment_curvature(self, ax=None, stiffness=False):
        """Moment (or bending stiffness) against curvature of every section and thrust."""
        from .plotting import plot_moment_curvature
        return plot_moment_curvature(self, ax, stiffness)
