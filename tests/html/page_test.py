#!/usr/bin/env python3
"""Browser test of the results page.

For every bundled example, runs `varko INPUT --html`, opens the page in headless
Chromium (driven over the DevTools protocol on a pipe, with no network), waits
until the page has drawn its charts and compares what the page reports having
drawn (chart ids, series, points per series) with what the plot file holds,
counted here from the file's record tags. It also hovers a chart, saves one as
an image, takes a full-page screenshot, measures the time to first paint of a
page of 100 load cases of 500 increments, and checks that damaged plot files
are refused with exit status 1 and no page.

Each page is also printed to PDF by Chromium as a browser's "Save as PDF"
would, and read back with poppler-utils (pdfinfo, pdftotext): the number of
pages follows from the print layout (the head first, then every group of
charts from a new page, two whole charts a page), every page carries the
run's title, input file, date, status and page number, and every chart's
caption and axis title are printed on the page where it belongs (a chart left
blank prints no axis).

Standard library only. Exit status 0 passed, 1 failed, 77 skipped (no
Chromium, outside CI).
"""

import argparse
import base64
import json
import os
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

SKIP = 77


# ---- The plot file, counted from its tags (independent of varko's reader) ----

def tag_of(line):
    if line[120:129] == "  Line 15":
        return "15"
    t = line[104:]
    if not t.startswith("Line "):
        return None
    name = ""
    for ch in t[5:]:
        if ch.isalnum():
            name += ch
        else:
            break
    return name


def expected_charts(plt_path, lrfd):
    """Chart id -> list of point counts per series (None: any count), from the plot file."""
    lines = Path(plt_path).read_text().splitlines()
    tags = [None] + [tag_of(l) for l in lines[1:]]
    units_line = lines[0]
    exp = {}
    i = 1
    # Section tables.
    tables = []  # (section, kind, npoints, capacity)
    while i < len(lines):
        t = tags[i]
        if t in ("4acd", "4b", "4e", "4f"):
            n = int(lines[i][0:5])
            cap = float(lines[i][30:45])
            sect = None
            if n > 0:
                tail = lines[i + 1][104:]
                sect = int(tail.split("Sect#=")[1].split(",")[0])
            tables.append((sect, t, n, cap))
            i += n + 1
        else:
            i += 1
    by_section = {}
    for sect, kind, n, cap in tables:
        by_section.setdefault(sect, []).append((kind, n, cap))
    for s, lst in by_section.items():
        mc = []
        for kind, n, cap in lst:
            mc.append(n)
            if kind != "4e" and cap > 0 and n > 0:
                mc.append(2)
        exp["moment-curvature-%d" % s] = mc
        exp["stiffness-moment-%d" % s] = [n for _, n, _ in lst]
    # p-y curves, grouped by runs of the same model.
    runs = []
    for k, t in enumerate(tags):
        if t == "7":
            tail = lines[k][104:]
            n = int(lines[k][15:20])
            if tail.startswith("Line 7:  p-y curve depth, no."):
                continue  # above the ground surface
            model = "liquefied" if "liquefied sand" in tail else tail[9:].split(" p-y curve depth")[0]
            if runs and runs[-1][0] == model:
                runs[-1][1].append(n)
            else:
                runs.append((model, [n]))
    for k, (_, counts) in enumerate(runs):
        exp["py-%d" % (k + 1)] = counts
    # Load cases.
    if "9" in tags:
        k9 = tags.index("9")
        cases, nodes = int(lines[k9][0:5]), int(lines[k9][5:10])
        assert tags.count("10") == cases * nodes, "node records do not match Line 9"
        for cid in ("deflection", "slope", "moment", "shear", "soil-reaction", "bending-stiffness"):
            exp[cid] = [nodes] * cases
        exp["summary-deflection"] = [cases]
        exp["summary-moment"] = [cases]
        trials = [int(lines[k][0:5]) for k, t in enumerate(tags) if t == "11a"]
        if any(trials):
            exp["pile-length"] = [n for n in trials if n > 0]
    # The PISA records close the file: m(z) beside the profiles, and the
    # shares of the five components (p, m, H_B, M_B, other) per case.
    if "19" in tags:
        k19 = tags.index("19")
        pisa_cases, nodes = int(lines[k19][0:5]), int(lines[k19][5:10])
        assert tags.count("21") == pisa_cases * nodes, "PISA node records do not match Line 19"
        exp["pisa-distributed-moment"] = [nodes] * pisa_cases
        for k, t in enumerate(tags):
            if t == "20":
                exp["pisa-shares-%d" % int(lines[k][0:5])] = [5, 5]
    n15 = tags.count("15")
    if n15:
        exp["stiffness-deflection"] = [n15, n15]
        exp["stiffness-rotation"] = [n15, n15]
    pts = [lines[k] for k, t in enumerate(tags) if t == "17"]
    if pts:
        free = sum(1 for l in pts if int(l[5:10]) == 4)
        fixed = len(pts) - free
        series = [c for c in (free, fixed) if c]
        exp["pushover-shear"] = series
        exp["pushover-moment"] = series
    if "17a" in tags:
        k = tags.index("17a")
        m = int(lines[k][0:5])
        cap, a, b = float(lines[k][5:20]), float(lines[k][20:35]), float(lines[k][35:50])
        if m:
            series = [m]
            if a != 0 or b != 0:
                series.append(None)  # the fitted curve, sampled by the page
            if cap > 0:
                series.append(2)
            exp["buckling"] = series
    if lrfd:
        exp["lrfd-utilisation"] = lrfd
    return exp, int(units_line[5:10])


def lrfd_utilisation(plt_path, out_path):
    """Point counts of the LRFD utilisation chart: one per combination, a series for
    moment and one for shear when the report checks shear; None without the table."""
    out = Path(out_path)
    text = out.read_text(errors="replace") if out.exists() else ""
    at = text.find("LRFD Performance by Load Case Combination")
    if at < 0:
        return None
    combos = sum(1 for l in Path(plt_path).read_text().splitlines()
                 if l[104:].startswith("Line 11: ") and "LRFD" in l[104:])
    table = text[at:at + 4000]
    # A shear series is drawn only when some combination has a shear fraction
    # (a section without shear capacity prints "N/A" in that column).
    rows = [l for l in table.splitlines()[8:] if re.match(r"\s+\d+\s+\d+\s", l)]
    # (Cells of two words, "not given" and "No Check", are joined to count columns.)
    cells = [l.replace("not given", "not-given").replace("No Check", "No-Check").split() for l in rows]
    shear = any(len(c) > 10 and c[10] != "N/A" for c in cells)
    return [combos, combos] if " for Shear" in table and shear else [combos]


def report_facts(out_path):
    """What the report says that the page shows beside the plot file: the soil
    layers' tops (ft or m), the nominal moment capacities per section, the date
    and the input file's name."""
    lines = Path(out_path).read_text(errors="replace").splitlines()
    facts = {"layer_tops": [], "capacities": {}, "date": None, "input": None, "length": None}
    section = None
    for k, l in enumerate(lines):
        t = l.strip()
        if t.startswith("Distance from top of pile to top of layer"):
            facts["layer_tops"].append(float(t.split("=")[1].split()[0]))
        elif t.startswith("Total length of pile") and facts["length"] is None:
            facts["length"] = float(t.split("=")[1].split()[0])
        elif t.startswith("Date:") and facts["date"] is None:
            facts["date"] = t[5:].split("Time:")[0].strip()
        elif t == "Name of input data file:" and facts["input"] is None:
            facts["input"] = lines[k + 1].strip()
        m = re.match(r"Summary of Results for Nominal \(Unfactored\) Moment Capacity for Section (\d+)", t)
        if m:
            section = int(m.group(1))
            continue
        if section is not None:
            cols = t.split()
            if t.startswith("Note that") or t.startswith("------"):
                if t.startswith("Note that"):
                    section = None
                continue
            if len(cols) in (3, 4) and re.match(r"^\d+$", cols[0]):
                try:
                    facts["capacities"].setdefault(section, []).append(float(cols[2]))
                except ValueError:
                    pass
    return facts


# ---- Chromium over the DevTools protocol on a pipe ----------------------------

class Browser:
    def __init__(self, chromium, profile):
        self.to_r, self.to_w = os.pipe()
        self.from_r, self.from_w = os.pipe()
        to_r, from_w = self.to_r, self.from_w

        def fds():
            a, b = os.dup(to_r), os.dup(from_w)
            os.dup2(a, 3)
            os.dup2(b, 4)

        flags = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--disable-extensions", "--disable-default-apps", "--no-default-browser-check",
                 "--hide-scrollbars", "--mute-audio", "--user-data-dir=" + profile, "--remote-debugging-pipe",
                 "about:blank"]
        self.proc = subprocess.Popen([chromium] + flags, preexec_fn=fds, pass_fds=(3, 4),
                                     stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(self.to_r)
        os.close(self.from_w)
        self.next_id = 0
        self.buf = b""
        self.events = []
        target = self.call("Target.createTarget", {"url": "about:blank"})["targetId"]
        self.session = self.call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        self.call("Page.enable", session=True)
        self.call("Runtime.enable", session=True)

    def _read(self, timeout):
        end = time.time() + timeout
        while b"\0" not in self.buf:
            left = end - time.time()
            if left <= 0:
                raise TimeoutError("no answer from chromium")
            r, _, _ = select.select([self.from_r], [], [], left)
            if r:
                chunk = os.read(self.from_r, 1 << 20)
                if not chunk:
                    raise RuntimeError("chromium closed the pipe")
                self.buf += chunk
        msg, self.buf = self.buf.split(b"\0", 1)
        return json.loads(msg)

    def call(self, method, params=None, session=False, timeout=60):
        self.next_id += 1
        msg = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            msg["sessionId"] = self.session
        os.write(self.to_w, json.dumps(msg).encode() + b"\0")
        while True:
            m = self._read(timeout)
            if m.get("id") == self.next_id:
                if "error" in m:
                    raise RuntimeError("%s: %s" % (method, m["error"]))
                return m.get("result", {})
            self.events.append(m)

    def evaluate(self, expr):
        r = self.call("Runtime.evaluate", {"expression": expr, "returnByValue": True, "awaitPromise": True}, session=True)
        if "exceptionDetails" in r:
            raise RuntimeError("page script failed: %s" % r["exceptionDetails"])
        return r["result"].get("value")

    def close(self):
        try:
            self.call("Browser.close", timeout=10)
        except Exception:
            pass
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        os.close(self.to_w)
        os.close(self.from_r)


def open_page(b, html, width=1400, height=1000, timeout=60):
    b.call("Emulation.setDeviceMetricsOverride",
           {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False}, session=True)
    t0 = time.time()
    b.call("Page.navigate", {"url": Path(html).resolve().as_uri()}, session=True)
    while time.time() - t0 < timeout:
        v = b.evaluate("(function(){var r=document.documentElement, d=r && r.getAttribute('data-charts-drawn');"
                       "var e=document.getElementById('varko-chart-summary');"
                       "return d ? [d, e.textContent] : null;})()")
        if v:
            if v[0] != "true":
                raise RuntimeError("the page reports data-charts-drawn=%r" % v[0])
            return json.loads(v[1]), time.time() - t0
        time.sleep(0.05)
    raise TimeoutError("the page did not finish drawing its charts within %d s" % timeout)


def screenshot(b, path, width=1400):
    h = b.evaluate("Math.ceil(document.documentElement.scrollHeight)")
    h = max(600, min(int(h), 16000))
    b.call("Emulation.setDeviceMetricsOverride", {"width": width, "height": h, "deviceScaleFactor": 1, "mobile": False},
           session=True)
    time.sleep(0.3)
    shot = b.call("Page.captureScreenshot", {"format": "png", "captureBeyondViewport": True}, session=True)
    Path(path).write_bytes(base64.b64decode(shot["data"]))


# ---- The checks -----------------------------------------------------------------

class Failures:
    def __init__(self):
        self.items = []
        self.checks = 0

    def check(self, ok, what):
        self.checks += 1
        if not ok:
            self.items.append(what)
            print("FAIL: " + what, flush=True)
        return ok


DEPTH_CHARTS = ("deflection", "slope", "moment", "shear", "soil-reaction", "bending-stiffness")


def check_page(f, name, summary, expected, units, facts=None):
    drawn = {c["id"]: c for c in summary["charts"]}
    f.check(set(drawn) == set(expected),
            "%s: charts %s, expected %s" % (name, sorted(drawn), sorted(expected)))
    for cid, counts in expected.items():
        c = drawn.get(cid)
        if not c:
            continue
        if cid == "moment":
            # The load cases, then two dashed lines (plus and minus) for each
            # nominal moment capacity: they must be the report's capacities, or
            # lie between two of them (interpolated at a case's thrust).
            caps = c["capacity"]
            counts = counts + [2] * len(caps)
            f.check(len(caps) % 2 == 0 and sorted(caps) == sorted(-x for x in caps),
                    "%s/moment: capacity lines %r not in plus-minus pairs" % (name, caps))
            if facts is not None:
                report = [v for vs in facts["capacities"].values() for v in vs]
                for x in caps:
                    near = any(abs(abs(x) - r) <= 1e-5 * r for r in report)
                    between = len(report) > 1 and min(report) < abs(x) < max(report)
                    f.check(near or between, "%s/moment: capacity %r is not the report's %r" % (name, x, report))
        if cid in DEPTH_CHARTS:
            cases = expected["deflection"]
            for k, label in enumerate(c["labels"][:len(cases)]):
                f.check(re.match(r"^(Load case|Combination) %d( \(.+\))?: [VyMSR] = [^,]+, [VyMSR] = [^,]+, P = " % (k + 1),
                                 label) is not None, "%s/%s: legend %r does not state the case's loads" % (name, cid, label))
            if facts is not None and facts["length"] is not None:
                along = [t for t in facts["layer_tops"] if t <= facts["length"]]
                f.check(c["layersDrawn"] == len(along),
                        "%s/%s: %s layer boundaries drawn, the report has %d along the pile"
                        % (name, cid, c["layersDrawn"], len(along)))
        if cid == "bending-stiffness":
            f.check(c["xMin"] == 0, "%s/%s: the stiffness axis starts at %r, not 0" % (name, cid, c["xMin"]))
        if cid.startswith("stiffness-moment-"):
            f.check(c["yMin"] == 0, "%s/%s: the stiffness axis starts at %r, not 0" % (name, cid, c["yMin"]))
        f.check(c["drawn"] and c["inked"] > 2000, "%s/%s: chart not drawn (inked pixels %s)" % (name, cid, c["inked"]))
        f.check(c["series"] == len(counts), "%s/%s: %d series, expected %d" % (name, cid, c["series"], len(counts)))
        for k, (got, want) in enumerate(zip(c["points"], counts)):
            if want is not None:
                f.check(got == want, "%s/%s series %d: %d points, expected %d" % (name, cid, k + 1, got, want))
        unit = "(m)" if units == 2 else "(ft)"
        if cid in ("deflection", "moment", "shear", "soil-reaction", "bending-stiffness", "slope"):
            f.check(c["yReversed"] and unit in c["yTitle"], "%s/%s: depth axis %r, reversed %s" % (name, cid, c["yTitle"], c["yReversed"]))
        if cid != "lrfd-utilisation":  # a ratio, without unit
            f.check("(" in c["xTitle"] and "(" in c["yTitle"], "%s/%s: an axis carries no unit" % (name, cid))


def pdf_pages(pdf):
    """Page count and the text of each page, whitespace folded."""
    info = subprocess.run(["pdfinfo", str(pdf)], capture_output=True, text=True, check=True).stdout
    pages = int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))
    text = subprocess.run(["pdftotext", str(pdf), "-"], capture_output=True, text=True, check=True).stdout
    texts = [" ".join(t.split()) for t in text.split("\f")]
    return pages, texts[:pages]


def check_print(f, b, name, work, paper):
    """Prints the drawn page to PDF and checks its pages (see the module's docstring)."""
    layout = b.evaluate("""(function(){
        var g = Array.from(document.querySelectorAll('section.group')).map(function (s) {
          return { title: s.querySelector('h2').textContent,
                   charts: Array.from(s.querySelectorAll('figure.chart')).map(function (fig) {
                     var c = Chart.getChart(fig.querySelector('canvas'));
                     return { caption: fig.querySelector('.ctitle').textContent,
                              axis: c ? c.options.scales.x.title.text : '' }; }) }; });
        return { groups: g, title: document.querySelector('header.run h1').textContent,
                 input: (document.getElementById('input-file') || {}).textContent || '',
                 date: (document.getElementById('run-date') || {}).textContent || '',
                 status: document.getElementById('run-status').textContent };
      })()""")
    width, height = paper
    pdf = b.call("Page.printToPDF", {"paperWidth": width, "paperHeight": height, "printBackground": True},
                 session=True, timeout=120)
    path = work / ("%s.pdf" % name)
    path.write_bytes(base64.b64decode(pdf["data"]))
    pages, texts = pdf_pages(path)
    # The head, summary and conventions take the first page(s); each group then
    # starts a page and puts two charts on each of its pages.
    first = layout["groups"][0]["title"] if layout["groups"] else None
    front = next((k for k, t in enumerate(texts) if first and first in t), pages)
    expected = front + sum((len(g["charts"]) + 1) // 2 for g in layout["groups"])
    f.check(pages == expected, "%s: the PDF has %d pages, the print layout gives %d" % (name, pages, expected))
    for k, t in enumerate(texts):
        for what in (layout["title"], "Input: " + layout["input"], layout["date"], "Status: " + layout["status"],
                     "Page %d of %d" % (k + 1, pages)):
            f.check(" ".join(what.split()) in t, "%s: page %d of the PDF lacks %r" % (name, k + 1, what))
    page = front
    for g in layout["groups"]:
        for j, c in enumerate(g["charts"]):
            p = page + j // 2
            t = texts[p] if p < len(texts) else ""
            f.check(c["caption"] in t and c["axis"] in t,
                    "%s: chart %r is not printed whole on page %d (caption %s, axis %s)"
                    % (name, c["caption"], p + 1, c["caption"] in t, c["axis"] in t))
        page += (len(g["charts"]) + 1) // 2
    return pages


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--varko", required=True)
    ap.add_argument("--examples", required=True)
    ap.add_argument("--screenshots", help="folder for full-page screenshots (kept)")
    ap.add_argument("--chromium", default=os.environ.get("VARKO_CHROMIUM", ""))
    args = ap.parse_args()

    chromium = args.chromium or shutil.which("chromium") or shutil.which("chromium-browser")
    if not chromium:
        if os.environ.get("CI"):
            print("FAIL: chromium is not installed, and CI must run the browser test (.ci/run installs it)")
            return 1
        print("SKIP: chromium is not installed (Debian package chromium); the browser test of the results page did not run")
        return SKIP

    pdf_tools = shutil.which("pdfinfo") and shutil.which("pdftotext")
    if not pdf_tools and os.environ.get("CI"):
        print("FAIL: poppler-utils is not installed, and CI must check the printed page (.ci/run installs it)")
        return 1
    if not pdf_tools:
        print("SKIP (PDF): poppler-utils is not installed; the printed pages are not checked")

    f = Failures()
    work = Path(tempfile.mkdtemp(prefix="varko-page-"))
    shots = Path(args.screenshots) if args.screenshots else work / "screenshots"
    shots.mkdir(parents=True, exist_ok=True)
    profile = tempfile.mkdtemp(prefix="varko-chromium-")
    b = None
    try:
        # Damaged plot files: exit status 1, the line named, no page.
        ex = sorted(Path(args.examples).glob("*.lp8"))
        f.check(len(ex) >= 5, "only %d bundled examples found" % len(ex))
        for lp8 in ex:
            r = subprocess.run([args.varko, str(lp8), "--out-dir", str(work), "--html"], capture_output=True, text=True)
            f.check(r.returncode == 0 and (work / (lp8.stem + ".html")).exists(),
                    "%s: varko --html exit %d: %s" % (lp8.name, r.returncode, r.stderr.strip()))
        good = (work / "steel_pipe_si.plt").read_text().splitlines(keepends=True)
        k10 = next(k for k, l in enumerate(good) if l[104:].startswith("Line 10("))
        k13 = next(k for k, l in enumerate(good) if l[104:].startswith("Line 13:"))
        damaged = {
            "truncated": (good[: len(good) // 2], len(good) // 2 + 1),
            "tag changed": (good[:k13] + [good[k13].replace("Line 13:", "Line 12:")] + good[k13 + 1:], k13 + 1),
            "number replaced by text": (good[:k10 + 2] + [good[k10 + 2][:30] + "      lots more" + good[k10 + 2][45:]]
                                        + good[k10 + 3:], k10 + 3),
        }
        for what, (lines, line_no) in damaged.items():
            p = work / ("damaged_%s.plt" % what.replace(" ", "_"))
            p.write_text("".join(lines))
            r = subprocess.run([args.varko, "plot", str(p)], capture_output=True, text=True)
            f.check(r.returncode == 1, "damaged plot file (%s): exit status %d, expected 1" % (what, r.returncode))
            f.check(("line %d:" % line_no) in r.stderr and "expected" in r.stderr,
                    "damaged plot file (%s): message %r does not name line %d and what was expected"
                    % (what, r.stderr.strip(), line_no))
            f.check(not p.with_suffix(".html").exists(), "damaged plot file (%s): a page was written" % what)
            print("refused (%s): %s" % (what, r.stderr.strip().splitlines()[0]), flush=True)

        b = Browser(chromium, profile)
        for lp8 in ex:
            html = work / (lp8.stem + ".html")
            if not html.exists():
                continue
            expected, units = expected_charts(work / (lp8.stem + ".plt"),
                                              lrfd_utilisation(work / (lp8.stem + ".plt"), work / (lp8.stem + ".out")))
            summary, secs = open_page(b, html)
            facts = report_facts(work / (lp8.stem + ".out"))
            check_page(f, lp8.stem, summary, expected, units, facts)
            nav = b.evaluate("Array.from(document.querySelectorAll('#toc a')).map(function(a){return [a.textContent, a.getAttribute('href')]})")
            f.check(len(set(t for t, _ in nav)) == len(nav) and len(set(h for _, h in nav)) == len(nav),
                    "%s: the navigation has a doubled link: %r" % (lp8.stem, nav))
            f.check(all(b.evaluate("!!document.querySelector(%s)" % json.dumps(h)) for _, h in nav),
                    "%s: a navigation link leads nowhere: %r" % (lp8.stem, nav))
            conventions = b.evaluate("Array.from(document.querySelectorAll('#conventions dt')).map(function(d){return d.textContent})")
            f.check(conventions == ["Depth x", "Deflection y", "Slope S", "Bending moment M", "Shear force V",
                                    "Soil reaction p", "Pile-head moment", "Axial thrust P"],
                    "%s: sign conventions %r" % (lp8.stem, conventions))
            if pdf_tools:
                paper = (8.27, 11.69) if lp8.stem.endswith("_si") else (8.5, 11)  # A4 and US letter
                pages = check_print(f, b, lp8.stem, work, paper)
                print("%s: printed to %d PDF pages" % (lp8.stem, pages), flush=True)
            head = b.evaluate("[document.getElementById('run-status').textContent,"
                              " document.getElementById('unit-system').textContent,"
                              " (document.getElementById('report-link')||{}).href || '',"
                              " document.querySelectorAll('#summary-table tbody tr').length]")
            f.check("ended normally" in head[0], "%s: status %r" % (lp8.stem, head[0]))
            f.check(("SI" in head[1]) == (units == 2), "%s: unit system %r" % (lp8.stem, head[1]))
            f.check(head[2].endswith(lp8.stem + ".out"), "%s: report link %r" % (lp8.stem, head[2]))
            f.check(head[3] == expected.get("summary-deflection", [0])[0],
                    "%s: %d rows in the summary table" % (lp8.stem, head[3]))
            screenshot(b, shots / (lp8.stem + ".png"))
            print("%s: %d charts drawn in %.2f s, first contentful paint %s ms" %
                  (lp8.stem, len(summary["charts"]), secs, summary.get("firstContentfulPaintMs")), flush=True)

        # The loads of each case, as the input file gives them (drilled shaft:
        # V = 20 and 40 kips with M = 0 and 500 in-kips at P = 100 kips, and a
        # fixed head under V = 30 kips at P = 150 kips; the SI pipe: V = 150 kN,
        # and a head pushed 0.02 m without rotation, at P = 500 kN).
        legends = {
            "drilled_shaft_uscs": ["Load case 1: V = 20 kips, M = 0, P = 100 kips",
                                   "Load case 2: V = 40 kips, M = 500 in-kips, P = 100 kips",
                                   "Load case 3: V = 30 kips, S = 0, P = 150 kips"],
            "steel_pipe_si": ["Load case 1: V = 150 kN, M = 0, P = 500 kN",
                              "Load case 2: y = 0.02 m, S = 0, P = 500 kN"],
            "tutorial_shaft_lrfd_uscs": ["Combination 1 (Strength I): V = 17.5 kips, M = 175 in-kips, P = 275 kips",
                                         "Combination 2 (Strength III): V = 42 kips, M = 840 in-kips, P = 187.5 kips"],
        }
        tables = {
            # Pile-head moment: the applied one for load type 1; for the fixed
            # head the moment found at node 1 (the plot file's first Line 10 of
            # case 3: -0.2657688E+07 in-lb).
            "drilled_shaft_uscs": [["1", "20000", "0", "100000"], ["2", "40000", "500000", "100000"],
                                   ["3", "30000", "-2657688", "150000"]],
            "tutorial_shaft_lrfd_uscs": [["1", "Strength I", "17500", "175000", "275000"],
                                         ["2", "Strength III", "42000", "840000", "187500"]],
        }
        for stem, labels in legends.items():
            summary, _ = open_page(b, work / (stem + ".html"))
            drawn = {c["id"]: c for c in summary["charts"]}
            f.check(drawn["deflection"]["labels"][:len(labels)] == labels,
                    "%s: legends %r, expected %r" % (stem, drawn["deflection"]["labels"], labels))
            if stem == "drilled_shaft_uscs":
                # The report's nominal capacities at 100 and 150 kips.
                got = sorted(abs(x) for x in drawn["moment"]["capacity"])
                want = [10868575.479, 10868575.479, 11395937.340, 11395937.340]
                f.check(len(got) == 4 and all(abs(g - w) <= 1e-6 * w for g, w in zip(got, want)),
                        "%s: capacities on the moment profile %r" % (stem, drawn["moment"]["capacity"]))
            if stem in tables:
                rows = b.evaluate("Array.from(document.querySelectorAll('#summary-table tbody tr')).map(function(r){"
                                  "return Array.from(r.cells).map(function(c){return c.textContent})})")
                heads = b.evaluate("Array.from(document.querySelectorAll('#summary-table th')).map(function(c){return c.textContent})")
                want = tables[stem]
                f.check([r[:len(want[0])] for r in rows] == want,
                        "%s: summary table %r, expected to begin %r" % (stem, rows, want))
                f.check(any(h.startswith("Pile-head moment") for h in heads) and any(h.startswith("Axial thrust") for h in heads),
                        "%s: summary table headers %r" % (stem, heads))

        # The PISA monopile: m(z) beside the profiles, the base reactions of the
        # report in the note, and the component shares, which sum to 100 %
        # of the head shear and moment (the report: H_B = -2382.076243 kN,
        # M_B = -1321.562242 kN-m; p takes 147.64 % of the shear).
        summary, _ = open_page(b, work / "monopile_pisa_si.html")
        pisa = b.evaluate("(function(){var c=Chart.getChart('chart-pisa-shares-1');"
                          "return [document.querySelector('#pisa p.note').textContent,"
                          " c.data.datasets.map(function(d){return d.data}),"
                          " !!document.querySelector('#profiles #fig-pisa-distributed-moment')];})()")
        f.check("H_B = -2382.08 kN" in pisa[0] and "M_B = -1321.56 kN-m" in pisa[0],
                "monopile_pisa_si: base reactions in the note %r" % pisa[0])
        f.check(len(pisa[1]) == 2 and all(abs(sum(v) - 100) < 1e-3 for v in pisa[1])
                and abs(pisa[1][0][0] - 147.64) < 0.01,
                "monopile_pisa_si: shares %r" % pisa[1])
        f.check(pisa[2], "monopile_pisa_si: the m(z) chart is not beside the profiles")

        # Hover shows the values; a chart saves as a PNG image.
        html = work / "all_keywords_uscs.html"
        summary, _ = open_page(b, html)
        rect = b.evaluate("(function(){var r=document.getElementById('chart-moment').getBoundingClientRect();"
                          "window.scrollTo(0, r.top + window.scrollY - 50);"
                          "r=document.getElementById('chart-moment').getBoundingClientRect();"
                          "var c=Chart.getChart('chart-moment'), m=c.getDatasetMeta(0).data[10];"
                          "return [r.left + m.x, r.top + m.y];})()")
        for ev in ("mouseMoved",):
            b.call("Input.dispatchMouseEvent", {"type": ev, "x": rect[0], "y": rect[1]}, session=True)
        time.sleep(0.2)
        tip = b.evaluate("(function(){var t=Chart.getChart('chart-moment').tooltip;"
                         "return [t.getActiveElements().length, (t.body||[]).map(function(x){return x.lines.join(' ')}).join('|')];})()")
        f.check(tip[0] >= 1 and "Combination" in tip[1] and "M =" in tip[1], "hover shows no values: %r" % (tip,))
        print("hover on the moment chart: %s" % tip[1], flush=True)
        png = b.evaluate("Chart.getChart('chart-buckling').toBase64Image('image/png', 1).slice(0, 22)")
        f.check(png == "data:image/png;base64,", "a chart does not save as a PNG image: %r" % png)
        offline = b.evaluate("performance.getEntriesByType('resource').map(function(e){return e.name})")
        f.check(offline == [], "the page fetched resources: %r" % offline)

        # A page of 100 load cases of 500 increments.
        src = (Path(args.examples) / "steel_pipe_si.lp8").read_text()
        src = src.replace("NumberPileIncrements\n200", "NumberPileIncrements\n500")
        head_part = src.split("LOADING\n")[0]
        cases = "\n".join("%d, 1, %.1f, 0.0, 500.0, 1" % (i, 2.5 * i) for i in range(1, 101))
        big = work / "hundred_cases.lp8"
        big.write_text(head_part + "LOADING\n100\n" + cases + "\nEND\n")
        r = subprocess.run([args.varko, str(big), "--html"], capture_output=True, text=True)
        f.check(r.returncode == 0, "100 x 500 run failed: %s" % r.stderr)
        if r.returncode == 0:
            expected, units = expected_charts(work / "hundred_cases.plt", None)
            f.check(expected["deflection"] == [501] * 100, "100 x 500 run: %r" % expected["deflection"][:3])
            summary, secs = open_page(b, work / "hundred_cases.html", timeout=120)
            check_page(f, "hundred_cases", summary, expected, units)
            fcp = summary.get("firstContentfulPaintMs")
            f.check(fcp is not None, "no first paint measured")
            print("100 load cases x 501 nodes: page %.1f MB, first contentful paint %s ms, first paint %s ms, "
                  "all %d charts drawn after %s ms (drawing %s ms), wall time to ready %.2f s"
                  % ((work / "hundred_cases.html").stat().st_size / 1e6, fcp, summary.get("firstPaintMs"),
                     len(summary["charts"]), summary["chartsDrawnMs"], summary["drawingMs"], secs), flush=True)
            screenshot(b, shots / "hundred_cases.png")
    finally:
        if b:
            b.close()
        shutil.rmtree(profile, ignore_errors=True)
        if not args.screenshots:
            shutil.rmtree(work, ignore_errors=True)
    print("screenshots: %s" % shots if args.screenshots else "")
    print("browser test of the results page: %d checks, %d failed" % (f.checks, len(f.items)))
    return 1 if f.items else 0


if __name__ == "__main__":
    sys.exit(main())
