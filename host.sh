#!/usr/bin/env bash
# Builds the command-line host (installing what a fresh machine lacks) and runs it with the
# given arguments, e.g. `./host.sh describe read_pv` or `./host.sh list`.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh >&2
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target orvel_host KVX_ORVEL_TULO >&2
exec build/default/tools/orvel_host "$@"
