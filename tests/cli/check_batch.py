#!/usr/bin/env python3
"""Several inputs at once: a batch with good inputs, an input error, a worker
that crashes after writing its files and one that hangs (stopped by
--timeout). Checks the exit status, the closing table, that the lost runs
leave no result files, and that every other run's files are those of a single
run of the same input.

Usage: check_batch.py VARKO VARKO_WITH_TEST_HOOKS EXAMPLE...
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

failures = []


def fail(what):
    failures.append(what)


def normalised(path, out_dir):
    """The file's lines with the run's directories, date and run times masked."""
    lines = []
    for line in open(path, encoding="latin-1").read().split("\n"):
        line = line.replace(out_dir, "<OUT>")
        if re.search(r"/varko-[A-Za-z0-9]{6}", line) or "Date:" in line or "runtime" in line.lower():
            line = "<MASKED>"
        lines.append(line)
    return lines


def main():
    varko, hooks, examples = sys.argv[1], sys.argv[2], sys.argv[3:]
    work = tempfile.mkdtemp(prefix="varko-batch-test-")
    try:
        inputs = os.path.join(work, "in")
        single = os.path.join(work, "single")
        batch = os.path.join(work, "batch")
        tmp = os.path.join(work, "tmp")
        for d in (inputs, single, batch, tmp):
            os.mkdir(d)
        good = []
        for ex in examples[:3]:
            dst = os.path.join(inputs, os.path.basename(ex))
            shutil.copy(ex, dst)
            good.append(dst)
        for name in ("crashme", "hangme"):
            shutil.copy(examples[0], os.path.join(inputs, name + ".lp8"))
        with open(os.path.join(inputs, "bad.lp8"), "w") as f:
            f.write("NOTATAG\n")
        # Single runs of the good inputs; the batch's timeout is well above the
        # slowest of them (sanitizer builds are slow), so only the hanging worker meets it.
        slowest = 0.0
        for g in good:
            start = time.monotonic()
            r = subprocess.run([varko, "--json", "--out-dir", single, g], capture_output=True, text=True)
            slowest = max(slowest, time.monotonic() - start)
            if r.returncode != 0:
                fail(f"single run of {g}: exit {r.returncode} {r.stderr}")
        # The batch.
        env = dict(os.environ, VARKO_TEST_CRASH="crashme", VARKO_TEST_HANG="hangme", TMPDIR=tmp)
        names = [os.path.basename(g) for g in good] + ["bad.lp8", "crashme.lp8", "hangme.lp8"]
        timeout = str(max(5, int(6 * slowest) + 3))
        args = [hooks, "-j", "3", "--timeout", timeout, "--json", "--out-dir", batch] + [os.path.join(inputs, n)
                                                                                        for n in names]
        r = subprocess.run(args, capture_output=True, text=True, env=env, timeout=300)
        if r.returncode != 3:
            fail(f"batch exit status {r.returncode}, expected 3 (a lost worker)")
        rows = {}
        for line in r.stdout.split("\n")[2:]:
            if line.strip() and not line.startswith(" "):
                rows[os.path.basename(line.split()[0])] = line
        expect = {"bad.lp8": "input error 83", "crashme.lp8": "crashed (signal 6)",
                  "hangme.lp8": f"stopped after the timeout of {timeout} s"}
        for n in names:
            want = expect.get(n, "normal")
            if n not in rows or want not in rows[n]:
                fail(f"row of {n}: {rows.get(n)!r}, expected {want!r}")
        if "**** Input Data Error No. 83 ****" not in r.stderr:
            fail("standard error lacks the input error's text")
        # The table's first case of each good input agrees with its JSON.
        for g in good:
            stem = os.path.splitext(os.path.basename(g))[0]
            doc = json.load(open(os.path.join(batch, stem + ".json")))
            if doc["load_cases"]:
                # The case number, then the head deflection with its unit (the
                # status column may hold several words).
                m = re.search(r"\s\d+\s+(-?[0-9.]+(?:[eE][-+]?\d+)?) (?:in|m)\s", rows[os.path.basename(g)])
                y = float(m.group(1)) if m else float("nan")
                if abs(y - doc["load_cases"][0]["head_deflection"]) > 1e-4 * abs(y) + 1e-12:
                    fail(f"table deflection of {stem} {y} vs JSON {doc['load_cases'][0]['head_deflection']}")
        # Files: the lost runs leave none; the others match a single run.
        for stem in ("crashme", "hangme", "bad"):
            for ext in (".out", ".plt", ".msg", ".json"):
                p = os.path.join(batch, stem + ext)
                if stem != "bad" and os.path.exists(p):
                    fail(f"{p} of a lost run was left")
        for g in good:
            stem = os.path.splitext(os.path.basename(g))[0]
            for ext in (".out", ".plt", ".msg", ".json"):
                a, b = os.path.join(single, stem + ext), os.path.join(batch, stem + ext)
                if not os.path.exists(b):
                    fail(f"{b} missing")
                elif normalised(a, single) != normalised(b, batch):
                    fail(f"{b} differs from the single run's file")
        if os.listdir(tmp):
            fail(f"scratch directories left: {os.listdir(tmp)}")
        # Two inputs that would write the same result files: refused before any run.
        other = os.path.join(work, "other")
        os.mkdir(other)
        shutil.copy(good[0], other)
        r = subprocess.run([varko, "--out-dir", batch, good[0], os.path.join(other, os.path.basename(good[0]))],
                           capture_output=True, text=True)
        if r.returncode != 2 or "same result file" not in r.stderr:
            fail(f"duplicate result names: exit {r.returncode} {r.stderr!r}")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for f in failures:
        print("FAIL", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
