#!/bin/sh
# The folders below the game stay below it: base/ includes only headers of base/ and platform/
# (and the system's), and nothing in base/, platform/ or assets/ includes a header of game/.
# A grep that fails (a missing folder, an unreadable file) fails the check too.
# Usage: capas.sh <source folder>
raiz=${1:?usage: capas.sh <source folder>}
fallo=0

# The quoted includes of some folders; grep's status 2 (an error) stops the check.
incluye() {
    grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$@"
    [ $? -le 1 ] || { echo "capas: grep could not read $*" >&2; exit 1; }
}

cd "$raiz" || exit 1
lineas=$(incluye base) || exit 1
malas=$(printf '%s\n' "$lineas" | grep -vE '#[[:space:]]*include[[:space:]]*"(base|platform)/' | grep .)
if [ -n "$malas" ]; then
    echo "base/ includes more than base/ and platform/:" >&2
    printf '%s\n' "$malas" >&2
    fallo=1
fi
lineas=$(incluye base platform assets) || exit 1
malas=$(printf '%s\n' "$lineas" | grep -E '#[[:space:]]*include[[:space:]]*"game/')
if [ -n "$malas" ]; then
    echo "base/, platform/ or assets/ include game/:" >&2
    printf '%s\n' "$malas" >&2
    fallo=1
fi
exit $fallo
