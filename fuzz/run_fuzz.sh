#!/bin/sh
# Builds the reader fuzz target with clang (address and undefined-behaviour
# sanitizers) and runs it for the given number of seconds (default 60), seeded
# with the example input files. Findings are written to the build directory.
set -eu
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VARKO_FUZZ_BUILD:-"$root/build-fuzz"}

# Assertions stay on (no NDEBUG), so that an index past a table stops the run
# even where the write would land inside the run state.
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
  -DVARKO_FUZZ=ON -DVARKO_SANITIZE=ON -DVARKO_TESTS=OFF -DVARKO_BENCH=OFF >/dev/null
cmake --build "$build" -j2 --target reader_fuzz

corpus="$build/reader-corpus"
mkdir -p "$corpus"
cp "$root"/examples/*.lp8 "$corpus"/

"$build/fuzz/reader_fuzz" -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=4096 \
  -dict="$root/fuzz/reader.dict" -artifact_prefix="$build/" "$corpus"
