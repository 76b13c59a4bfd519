#!/bin/bash
# Builds the cell map fuzz target with clang (libFuzzer, address and undefined-behaviour
# sanitizers) and runs it for a while on a corpus seeded with the generated map.
#   tools/fuzz/fuzz_mapa.sh [seconds] [build folder with MapaDim.map]
set -euo pipefail
raiz=$(cd "$(dirname "$0")/../.." && pwd)
segundos=${1:-120}
build=${2:-$raiz/build}
salida=$raiz/build-fuzz
mkdir -p "$salida/corpus" "$salida/hallazgos"
# The reader and the state are instrumented; the platform comes from the normal build.
cmake --build "$build" --target plataforma plataforma_nulo -j6 > /dev/null
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$raiz" -I"$raiz/platform" "$raiz/tools/fuzz/fuzz_mapa.cpp" "$raiz/game/mapa_celdas.cpp" \
  "$raiz/game/estado.cpp" "$build/libplataforma_nulo.a" "$build/libplataforma.a" -lpthread \
  -o "$salida/fuzz_mapa"
# Seeds: the real map, and short pieces of it.
if [ -f "$build/MapaDim.map" ]; then
  cp "$build/MapaDim.map" "$salida/corpus/real.map"
  head -c 4 "$build/MapaDim.map" > "$salida/corpus/cabecera.map"
  head -c 25603 "$build/MapaDim.map" > "$salida/corpus/corto.map"
fi
cd "$salida"
./fuzz_mapa -max_total_time="$segundos" -max_len=26000 -artifact_prefix=hallazgos/ corpus
