#!/bin/sh
# Runs per second of `varko` over 200 small inputs (a 40 ft elastic pile in an
# elastic subgrade, pile-head shear from 1 to 200 kips), with -j 1 and with one
# worker per core. Usage: bench/throughput.sh [VARKO] [COUNT]
set -eu
varko=${1:-build/varko}
count=${2:-200}
cores=$(nproc 2>/dev/null || echo 1)
dir=$(mktemp -d "${TMPDIR:-/tmp}/varko-throughput-XXXXXX")
trap 'rm -rf "$dir"' EXIT INT TERM
i=1
while [ "$i" -le "$count" ]; do
  cat > "$dir/run$i.lp8" <<LP8
VARKOV8
TITLE
Throughput input $i
.
.
.
.
OPTIONS
Units USCS
ComputeEIOnly NO
Loading STATIC
NumberPileIncrements
100
IterationsLimit
100
MaxDeflectionLimit
100.0
ConvergenceTolerance
1.0E-5
PrintSummaryOnly YES
END OPTIONS
SECTIONS
1
1
11
40.0
2
29.0E6
24.0
24.0
36.9
36.9
2549.0
2549.0
SOIL LAYERS
1
13  0.0  45.0
60.0  500.0
60.0  500.0
LOADING
1
1  1  ${i}000.0  0.0  0.0  1
END
LP8
  i=$((i + 1))
done
measure() {
  jobs=$1
  rm -rf "$dir/out" && mkdir "$dir/out"
  start=$(date +%s.%N)
  "$varko" -j "$jobs" --out-dir "$dir/out" "$dir"/run*.lp8 >/dev/null 2>&1 || true
  end=$(date +%s.%N)
  awk -v n="$count" -v s="$start" -v e="$end" -v j="$jobs" \
    'BEGIN { printf "-j %-3d %4d runs in %7.2f s: %7.1f runs/s\n", j, n, e - s, n / (e - s) }'
}
echo "$count inputs, $cores cores"
measure 1
measure "$cores"
