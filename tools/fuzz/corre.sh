#!/bin/sh
# Runs a fuzz target from the kept corpus with an emptied work folder for what it finds, so the
# folder cannot grow from run to run.  corre.sh <work folder> <kept corpus> <target> [options]
set -eu
trabajo=$1 corpus=$2
shift 2
rm -rf "$trabajo"
mkdir -p "$trabajo"
exec "$@" "$trabajo" "$corpus"
