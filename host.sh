#!/usr/bin/env bash
# Builds the command-line host (installing what a fresh machine lacks) and runs it with the
# given arguments, e.g. `./host.sh describe read_pv` or `./host.sh list`. The host runs in
# the caller's folder, so relative paths (--script, --library) are the caller's.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
(
  cd "$root"
  scripts/install-deps.sh >&2
  cmake --preset default >/dev/null
  cmake --build --preset default -j "$(nproc)" --target orvel_host KVX_ORVEL_TULO >&2
)
exec "$root/build/default/tools/orvel_host" "$@"
