#!/usr/bin/env python3
"""Runs `varko --json` on every bundled example and checks, for each run, that
the JSON document validates against the schema and agrees number for number
with the plot file and the output report of the same run (to the precision
each prints). The JSON gives every quantity in the unit the report prints it
in (in a US customary run depths and pile lengths in feet), while the plot
file keeps the units of computation (inches): the plot comparisons scale by 12. Also checks the document of a run that stops on an input error.

Usage: check_results.py VARKO SCHEMA EXAMPLE...
"""
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

import jsonschema

failures = []
compared = [0]


def fail(where, what):
    failures.append(f"{where}: {what}")


def half_unit(token):
    """Half a unit of the last printed digit of a number as printed."""
    t = token.upper().replace("D", "E")
    exp = 0
    if "E" in t:
        t, e = t.split("E")
        exp = int(e)
    decimals = len(t.split(".")[1]) if "." in t else 0
    return 0.5 * 10.0 ** (exp - decimals)


def agree(where, token, value, scale=1.0):
    """The printed token equals value*scale to the printed precision."""
    if value is None:
        fail(where, f"JSON holds null where {token} is printed")
        return
    compared[0] += 1
    printed = float(token.replace("D", "E"))
    v = value * scale
    tol = half_unit(token) * 1.0001 + 1e-12 * abs(v)
    if not math.isfinite(v) or abs(printed - v) > tol:
        fail(where, f"printed {token} but JSON gives {v!r}")


NUMBER = re.compile(r"^[-+]?(\d+\.?\d*|\.\d+)([EeDd][-+]?\d+)?$")


def plot_records(path):
    """(numbers as tokens, tag) of every plot record."""
    out = []
    with open(path) as f:
        for line in f:
            line = line.rstrip("\n")
            k = line.find("Line ")
            head, tag = (line, "") if k < 0 else (line[:k], line[k:].strip())
            out.append((head.split(), tag))
    return out


def check_units(name, doc):
    """The units block says what the numbers are: the report's units."""
    us = doc["units"]["system"] != "SI"
    q = doc["units"]["quantities"]
    want = {"depth": "ft", "pile_length": "ft", "deflection": "in", "moment": "in-lb", "section_moment": "in-kip",
            "section_thrust": "kip"} if us else {"depth": "m", "pile_length": "m", "deflection": "m",
                                                  "moment": "kN-m", "section_moment": "kN-m", "section_thrust": "kN"}
    for key, unit in want.items():
        if q.get(key) != unit:
            fail(name, f"units of {key}: {q.get(key)!r}, expected {unit!r}")
    if not doc["units"].get("note"):
        fail(name, "the units block has no note")


def check_plot(name, doc, plt):
    us = doc["units"]["system"] != "SI"
    # The plot file holds depths and pile lengths in inches in USCS, the JSON in feet.
    length = 12.0 if us else 1.0
    recs = plot_records(plt)
    # Node records of the load cases, in order.
    line10 = [r for r, tag in recs if tag.startswith("Line 10(")]
    nodes = []
    for lc in doc["load_cases"]:
        n = lc["nodes"]
        for j in range(len(n["depth"])):
            nodes.append((lc["number"], j, n))
    if len(line10) != len(nodes):
        fail(name, f"{len(line10)} node records in the plot file, {len(nodes)} nodes in the JSON")
    for rec, (case, j, n) in zip(line10, nodes):
        for tok, key in zip(rec, ["depth", "deflection", "moment", "shear", "soil_reaction", "bending_stiffness"]):
            agree(f"{name} plot case {case} node {j + 1} {key}", tok, n[key][j], length if key == "depth" else 1.0)
    # Moment-curvature tables: one head record per section and thrust, then its points.
    heads = [(r, tag) for r, tag in recs if re.match(r"Line 4[a-z]* :", tag)]
    points = [(r, tag) for r, tag in recs if re.match(r"Line 5[a-z]* :", tag)]
    tables = [(s, t) for s in doc["sections"] for t in s["thrusts"]]
    if len(heads) != len(tables):
        fail(name, f"{len(heads)} table head records in the plot file, {len(tables)} tables in the JSON")
    p = 0
    for (rec, tag), (s, t) in zip(heads, tables):
        where = f"{name} plot section {s['section']} thrust {t['section_thrust']}"
        # The points of input M-EI curves are recorded in the input's units (in-lbs).
        k = 1000.0 if us and tag.startswith("Line 4b") else 1.0
        if int(rec[0]) != len(t["curvature"]):
            fail(where, f"{rec[0]} points in the plot file, {len(t['curvature'])} in the JSON")
        agree(where + " thrust", rec[1], t["section_thrust"])
        agree(where + " nominal moment", rec[2], t["nominal_moment"])
        for j in range(len(t["curvature"])):
            if p >= len(points):
                fail(where, "plot file has fewer table points")
                break
            prec, ptag = points[p]
            p += 1
            agree(f"{where} point {j + 1} moment", prec[0], t["section_moment"][j], k)
            agree(f"{where} point {j + 1} EI", prec[1], t["section_bending_stiffness"][j], k)
            agree(f"{where} point {j + 1} curvature", prec[2], t["curvature"][j])
    # Printed p-y curves.
    curves = []
    for r, tag in recs:
        if tag.startswith("Line 7:") and len(r) >= 2 and int(r[1]) > 0:
            curves.append((r, []))
        elif tag.startswith("Line 8(") and curves:
            curves[-1][1].append(r)
    if len(curves) != len(doc["py_curves"]):
        fail(name, f"{len(curves)} p-y curves in the plot file, {len(doc['py_curves'])} in the JSON")
    for (head, pts), c in zip(curves, doc["py_curves"]):
        where = f"{name} plot p-y curve at {c['depth']}"
        agree(where + " depth", head[0], c["depth"], length)
        if len(pts) != len(c["py_y"]):
            fail(where, f"{len(pts)} points in the plot file, {len(c['py_y'])} in the JSON")
        for i, pt in enumerate(pts[: len(c["py_y"])]):
            agree(f"{where} y {i + 1}", pt[0], c["py_y"][i])
            agree(f"{where} p {i + 1}", pt[1], c["py_p"][i])
    # The analyses.
    def columns(tagstart, keys, obj, skip=0, where=""):
        rows = [r for r, tag in recs if tag.startswith(tagstart)]
        n = len(obj[keys[0]]) if obj else 0
        if len(rows) != n:
            fail(name, f"{len(rows)} '{tagstart}' records in the plot file, {n} points in the JSON {where}")
        for i, r in enumerate(rows[:n]):
            for tok, key in zip(r[skip:], keys):
                agree(f"{name} plot {tagstart} {i + 1} {key}", tok, obj[key][i],
                      length if key.endswith("_depth") else 1.0)

    columns("Line 15:", ["shear", "moment", "k22", "k23", "k32", "k33", "head_deflection", "head_slope"],
            doc.get("stiffness_matrix"))
    columns("Line 17:", ["head_deflection", "head_shear", "max_moment", "max_shear", "max_moment_depth",
                         "max_shear_depth"], doc.get("pushover"), skip=2)
    columns("Line 18: axial thrust", ["axial_thrust", "head_deflection", "max_moment", "max_shear"],
            doc.get("buckling"))
    b = doc.get("buckling")
    for r, tag in recs:
        if tag.startswith("Line 17a:"):
            agree(f"{name} plot buckling capacity", r[1], b["capacity"])
            agree(f"{name} plot buckling slope", r[2], b["fit_slope"])
            agree(f"{name} plot buckling intercept", r[3], b["fit_intercept"])
    rows = [r for r, tag in recs if tag.startswith("Line 12:")]
    flat = [(s, i) for s in doc.get("pile_length", []) for i in range(len(s["pile_length"]))]
    if len(rows) != len(flat):
        fail(name, f"{len(rows)} pile-length records in the plot file, {len(flat)} points in the JSON")
    for r, (s, i) in zip(rows, flat):
        for tok, key in zip(r, ["pile_length", "head_deflection", "max_moment", "max_shear"]):
            agree(f"{name} plot pile length case {s['load_case']} {i + 1} {key}", tok, s[key][i],
                  length if key == "pile_length" else 1.0)


def check_pisa(name, doc, plt, out):
    """The PISA reactions against the plot records that close the plot file
    (every node) and the report's PISA tables (the printed nodes, the base
    reactions and the shares of the head shear and moment)."""
    us = doc["units"]["system"] != "SI"
    length = 12.0 if us else 1.0
    cases = [lc for lc in doc["load_cases"] if "pisa" in lc]
    recs = plot_records(plt)
    heads = [r for r, tag in recs if tag.startswith("Line 20:")]
    if len(heads) != len(cases):
        fail(name, f"{len(heads)} PISA cases in the plot file, {len(cases)} in the JSON")
    rows = [r for r, tag in recs if tag.startswith("Line 21(")]
    shares = [r for r, tag in recs if tag.startswith("Line 22:") or tag.startswith("Line 23:")]
    keys = ["lateral", "moment", "base_shear", "base_moment", "other", "head"]
    at = 0
    for k, lc in enumerate(cases):
        pisa, where = lc["pisa"], f"{name} PISA case {lc['number']}"
        if k < len(heads):
            h = heads[k]
            agree(where + " tip depth", h[1], pisa["tip_depth"], length)
            for tok, key in zip(h[2:], ["base_shear", "k_hb", "base_moment", "k_mb"]):
                agree(f"{where} plot {key}", tok, pisa[key])
        n = pisa["nodes"]
        for j in range(len(n["rotation"])):
            if at >= len(rows):
                fail(where, "plot file has fewer PISA node records")
                break
            r = rows[at]
            at += 1
            agree(f"{where} node {j + 1} depth", r[0], lc["nodes"]["depth"][j], length)
            for tok, key in zip(r[1:], ["rotation", "distributed_moment", "k_m"]):
                agree(f"{where} node {j + 1} {key}", tok, n[key][j])
        for r, part in zip(shares[2 * k: 2 * k + 2], ["head_shear_shares", "head_moment_shares"]):
            for tok, key in zip(r, keys):
                agree(f"{where} plot {part} {key}", tok, pisa[part][key])
    # The report: one PISA section per case, in case order.
    lines = open(out).read().split("\n")
    starts = [i for i, l in enumerate(lines) if l.startswith("Soil Reactions of the PISA Design Model")]
    if len(starts) != len(cases):
        fail(name, f"{len(starts)} PISA tables in the report, {len(cases)} PISA cases in the JSON")
    for i, lc in zip(starts, cases):
        pisa, where = lc["pisa"], f"{name} report PISA case {lc['number']}"
        depth = lc["nodes"]["depth"]
        k = i + 1
        while not lines[k].startswith("----------"):
            k += 1
        k += 1
        while lines[k].strip():
            t = lines[k].split()
            j = min(range(len(depth)), key=lambda q: abs(depth[q] - float(t[0])))
            agree(f"{where} depth", t[0], depth[j])
            for tok, key in zip(t[1:4], ["rotation", "distributed_moment", "k_m"]):
                agree(f"{where} depth {t[0]} {key}", tok, pisa["nodes"][key][j])
            agree(f"{where} depth {t[0]} p", t[4], lc["nodes"]["soil_reaction"][j])
            k += 1
        labels = {"Base shear H_B ": "base_shear", "Base shear spring k_HB": "k_hb", "Base moment M_B ": "base_moment",
                  "Base moment spring k_MB": "k_mb"}
        share_rows = {"Distributed lateral load p": "lateral", "Distributed moment m": "moment",
                      "Base shear H_B": "base_shear", "Base moment M_B": "base_moment",
                      "Shear and moment at pile head": "head"}
        seen = 0
        while k < len(lines) and not lines[k].startswith("The shear of the nodal results"):
            l = lines[k]
            for label, key in labels.items():
                if l.startswith(label) and "=" in l:
                    agree(f"{where} {key}", l.split("=")[-1].split()[0], pisa[key])
                    seen += 1
            for label, key in share_rows.items():
                if l.startswith(label) and "=" not in l:
                    t = l[len(label):].split()
                    if t[0] != "--":
                        agree(f"{where} shear share {key}", t[0], pisa["head_shear_shares"][key])
                        t = t[2:]
                    else:
                        t = t[1:]
                    agree(f"{where} moment share {key}", t[0], pisa["head_moment_shares"][key])
                    seen += 1
            k += 1
        if seen != 9:
            fail(where, f"{seen} of the 9 base and share lines found in the report")


def check_head_responses(name, doc, lines):
    """The summary table of pile-head responses of a conventional run."""
    cases = {lc["number"]: lc for lc in doc["load_cases"]}
    rows = 0
    try:
        i = next(k for k, l in enumerate(lines) if "Summary of Pile-head Responses for Conventional Analyses" in l)
    except StopIteration:
        return 0
    row = re.compile(r"^\s*(\d+)\s+\S+,\s+\S+\s+(\S+)\s+\S+,\s+\S+\s+(\S+)\s+(\S+)\s+(\S+)\s+(\S+)\s+(\S+)\s+(\S+)\s*$")
    for line in lines[i:]:
        if line.startswith("Maximum pile-head deflection"):
            break
        m = row.match(line)
        if not m:
            continue
        rows += 1
        lc = cases[int(m.group(1))]
        head = lc["head"]
        load1 = head.get("shear", head.get("deflection"))
        load2 = [head[k] for k in ("moment", "slope", "rotational_stiffness") if k in head][0]
        where = f"{name} report head responses case {lc['number']}"
        for tok, v, what in zip(m.groups()[1:], [load1, load2, head["axial_thrust"], lc["head_deflection"],
                                                   lc["head_slope"], lc["max_shear"], lc["max_moment"]],
                                ["load 1", "load 2", "axial", "deflection", "rotation", "max shear", "max moment"]):
            agree(f"{where} {what}", tok, v)
    return rows


def check_tables(name, doc, lines):
    """The pile-length and pushover tables of the report, whose lengths and
    depths are in feet in USCS, as in the JSON."""
    studies = {s["load_case"]: s for s in doc.get("pile_length", [])}
    rows = 0
    for i, line in enumerate(lines):
        m = re.search(r"Pile-head Deflection vs\. Pile Length for Load Case (\d+)", line)
        if m and int(m.group(1)) in studies:
            s = studies[int(m.group(1))]
            k = next((q for q in range(i, min(i + 40, len(lines))) if lines[q].startswith("------------  ---")), None)
            if k is None:
                continue
            for t, row in enumerate(lines[k + 1:k + 1 + len(s["pile_length"])]):
                toks = row.split()
                for tok, key in zip(toks, ["pile_length", "head_deflection", "max_moment", "max_shear"]):
                    agree(f"{name} report pile length case {s['load_case']} {t + 1} {key}", tok, s[key][t])
                rows += 1
    if rows != sum(len(s["pile_length"]) for s in studies.values()):
        fail(name, f"{rows} pile-length rows in the report, JSON has "
                   f"{sum(len(s['pile_length']) for s in studies.values())}")
    p = doc.get("pushover")
    if p and p["head_deflection"]:
        i = next(k for k, l in enumerate(lines) if l.startswith("Number     Condition"))
        for t, row in enumerate(lines[i + 1:i + 1 + len(p["head_deflection"])]):
            toks = row.split()
            where = f"{name} report pushover point {t + 1}"
            for tok, key in zip(toks[2:], ["head_deflection", "head_shear", "max_moment", "max_shear",
                                            "max_moment_depth", "max_shear_depth"]):
                agree(f"{where} {key}", tok, abs(p[key][t]) if key in ("max_moment", "max_shear") else p[key][t])


def check_report(name, doc, out):
    us = doc["units"]["system"] != "SI"
    # Depths in the JSON are in the report's unit already; the soil springs
    # Es*h of the report take h in the unit of computation (inches in USCS).
    dscale = 1.0
    length = 12.0 if us else 1.0
    lines = open(out).read().split("\n")
    cases = {lc["number"]: lc for lc in doc["load_cases"]}
    tables = 0
    summaries = 0
    i = 0
    while i < len(lines):
        m = re.search(r"for Lateral Loading for Load Case Number (\d+)", lines[i])
        if m:
            lc = cases.get(int(m.group(1)))
            if lc is None:
                fail(name, f"report case {m.group(1)} is not in the JSON")
                i += 1
                continue
            # The table follows the head conditions: four header lines, the last of dashes.
            k = i + 1
            while k < len(lines) and not lines[k].startswith("----------"):
                if "Output Summary" in lines[k]:
                    break
                k += 1
            if k < len(lines) and lines[k].startswith("----------"):
                tables += 1
                n = lc["nodes"]
                depth_ft = [d * dscale for d in n["depth"]]
                h = (n["depth"][1] - n["depth"][0]) * length
                k += 1
                while k < len(lines) and lines[k].strip():
                    toks = lines[k].split()
                    if not all(NUMBER.match(t) for t in toks):
                        break
                    d = float(toks[0])
                    j = min(range(len(depth_ft)), key=lambda q: abs(depth_ft[q] - d))
                    spring = n["soil_modulus"][j] * h * (0.5 if j in (0, len(depth_ft) - 1) else 1.0)
                    if len(toks) == 10:
                        vals = [depth_ft[j], n["deflection"][j], n["moment"][j], n["shear"][j], n["slope"][j],
                                n["total_stress"][j], n["bending_stiffness"][j], n["soil_reaction"][j], spring,
                                n["distributed_load"][j]]
                    else:
                        vals = [depth_ft[j], n["deflection"][j], n["moment"][j], n["shear"][j],
                                n["soil_reaction"][j], n["bending_stiffness"][j]]
                    for c, (tok, v) in enumerate(zip(toks, vals)):
                        agree(f"{name} report case {lc['number']} depth {toks[0]} column {c + 1}", tok, v)
                    k += 1
            i = k
            continue
        m = re.match(r"Output Summary for Load Case No\. (\d+):", lines[i])
        if m:
            summaries += 1
            lc = cases[int(m.group(1))]
            keys = [("Pile-head deflection", "head_deflection", 1.0), ("Computed slope at pile head", "head_slope", 1.0),
                    ("Maximum bending moment", "max_moment", 1.0), ("Maximum shear force", "max_shear", 1.0),
                    ("Depth of maximum bending moment", "max_moment_depth", dscale),
                    ("Depth of maximum shear force", "max_shear_depth", dscale)]
            for k in range(i + 1, min(i + 12, len(lines))):
                for label, key, scale in keys:
                    if lines[k].startswith(label):
                        agree(f"{name} report summary {lc['number']} {key}", lines[k].split("=")[1].split()[0],
                              lc[key], scale)
                if lines[k].startswith("Number of iterations"):
                    if int(lines[k].split("=")[1]) != lc["iterations"]:
                        fail(name, f"report case {lc['number']} iterations {lines[k]} vs {lc['iterations']}")
        # Nominal moment capacities of computed sections (not pipes): thrust, capacity, strain.
        m = re.search(r"Summary of Results for Nominal \(Unfactored\) Moment Capacity for Section (\d+)", lines[i])
        if m:
            sec = [s for s in doc["sections"] if s["section"] == int(m.group(1))][0]
            k = i + 1
            # The dashes under the column heads (not the rule of the heading).
            while k < len(lines) and not (lines[k].lstrip().startswith("----") and " " in lines[k].strip()):
                k += 1
            k += 1
            t = 0
            while k < len(lines) and lines[k].strip() and t < len(sec["thrusts"]):
                toks = lines[k].split()
                th = sec["thrusts"][t]
                scale = 1000.0 if us and len(toks) == 4 else 1.0
                agree(f"{name} report capacity {t + 1} thrust", toks[1], th["section_thrust"], scale)
                agree(f"{name} report capacity {t + 1} moment", toks[2], th["nominal_moment"], scale)
                if len(toks) == 4:
                    agree(f"{name} report capacity {t + 1} strain", toks[3], th["nominal_strain"])
                t += 1
                k += 1
            if t != len(sec["thrusts"]):
                fail(name, f"capacity table of section {sec['section']} has {t} rows, JSON {len(sec['thrusts'])}")
        i += 1
    if summaries != len(doc["load_cases"]) and (summaries or tables):
        fail(name, f"{summaries} load-case summaries in the report, {len(doc['load_cases'])} in the JSON")
    check_tables(name, doc, lines)
    rows = check_head_responses(name, doc, lines)
    if doc["load_cases"] and not doc["load_cases"][0]["kind"] == "lrfd" and rows != len(doc["load_cases"]):
        fail(name, f"{rows} rows of pile-head responses in the report, {len(doc['load_cases'])} load cases in the JSON")
    if "The analysis ended normally" not in open(out).read() and doc["status"]["result_code"] <= 0:
        fail(name, "JSON says normal, the report does not")
    return tables


def main():
    varko, schema_path, examples = sys.argv[1], sys.argv[2], sys.argv[3:]
    schema = json.load(open(schema_path))
    validator = jsonschema.Draft202012Validator(schema)
    work = tempfile.mkdtemp(prefix="varko-json-")
    try:
        for ex in examples:
            name = os.path.basename(ex)
            r = subprocess.run([varko, "--json", "--out-dir", work, ex], capture_output=True, text=True)
            stem = os.path.join(work, os.path.splitext(name)[0])
            if r.returncode != 0:
                fail(name, f"exit status {r.returncode}: {r.stderr}")
                continue
            doc = json.load(open(stem + ".json"))
            for e in validator.iter_errors(doc):
                fail(name, f"schema: {e.message} at {list(e.absolute_path)}")
            if doc["status"]["result_code"] > 0:
                fail(name, "the example did not end normally")
            check_units(name, doc)
            check_plot(name, doc, stem + ".plt")
            check_report(name, doc, stem + ".out")
            check_pisa(name, doc, stem + ".plt", stem + ".out")
            print(f"{name}: {len(doc['load_cases'])} load cases, {len(doc['sections'])} sections, "
                  f"{len(doc['py_curves'])} p-y curves; {compared[0]} printed numbers agree so far")

        # A run that stops on an input error: the document still validates and
        # carries the error's message block, which varko also prints.
        bad = os.path.join(work, "bad_tag.lp8")
        with open(bad, "w") as f:
            f.write("NOTATAG\nEND\n")
        r = subprocess.run([varko, "--json", "--out-dir", work, bad], capture_output=True, text=True)
        doc = json.load(open(os.path.join(work, "bad_tag.json")))
        for e in validator.iter_errors(doc):
            fail("bad_tag", f"schema: {e.message}")
        st = doc["status"]
        if r.returncode != 1 or st["outcome"] != "input_error" or st["result_code"] != 183:
            fail("bad_tag", f"exit {r.returncode}, status {st['outcome']} {st['result_code']}")
        text = st["errors"][0]["text"] if st["errors"] else []
        if not text or "Error No. 83" not in text[0] or not any("VARKOV8" in t for t in text):
            fail("bad_tag", f"error text {text}")
        if "VARKOV8" not in r.stderr or "input error 83" not in r.stderr:
            fail("bad_tag", f"standard error does not carry the error text: {r.stderr!r}")

        # An unreadable number: the block names the value and the input line.
        with open(examples[-1]) as f:
            src = f.read().split("\n")
        k = next(n for n, l in enumerate(src) if l.strip() == "NumberPileIncrements") + 1
        src[k] = src[k].replace("0", "x", 1)
        bad = os.path.join(work, "bad_number.lp8")
        with open(bad, "w") as f:
            f.write("\n".join(src))
        r = subprocess.run([varko, "--json", "--out-dir", work, bad], capture_output=True, text=True)
        st = json.load(open(os.path.join(work, "bad_number.json")))["status"]
        text = " ".join(st["errors"][0]["text"]) if st["errors"] else ""
        if r.returncode != 1 or st["result_code"] != 185 or f"line {k + 1} " not in text:
            fail("bad_number", f"exit {r.returncode}, status {st}")
        if f"line {k + 1} " not in r.stderr or "input error 85" not in r.stderr:
            fail("bad_number", f"standard error does not name the line: {r.stderr!r}")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for f in failures[:40]:
        print("FAIL", f)
    if failures:
        print(f"{len(failures)} disagreements")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
