#!/bin/sh
# Installs the build into a scratch prefix, checks the installed files, then
# configures, builds and runs a separate project that finds the package with
# find_package(varko) and calls LGO.
# Usage: check_install.sh CMAKE BUILD_DIR CONSUMER_SOURCE_DIR
set -eu
cmake=$1 build=$2 consumer=$3
scratch=$(mktemp -d "${TMPDIR:-/tmp}/varko-install-XXXXXX")
trap 'rm -rf "$scratch"' EXIT INT TERM
prefix=$scratch/prefix
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
test -x "$prefix/bin/varko"
test -f "$prefix/include/varko/lgo.h"
lib=$(find "$prefix" -name 'libvarko.so*' | head -n 1)
test -n "$lib"
config=$(find "$prefix" -name varkoConfig.cmake | head -n 1)
test -n "$config"
"$cmake" -S "$consumer" -B "$scratch/consumer" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE=Release >/dev/null
"$cmake" --build "$scratch/consumer" >/dev/null
cd "$scratch"
"$scratch/consumer/call_lgo"
"$prefix/bin/varko" --help >/dev/null
