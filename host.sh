#!/usr/bin/env bash
# Builds the command-line host (installing what a fresh machine lacks) and runs it with the
# given arguments, e.g. `./host.sh describe read_pv` or `./host.sh list`. The host runs in
# the caller's folder, so relative paths (--script, --library) are the caller's.
# The build is quiet: its output is shown only when it fails, and then the status is 3
# (the host's own statuses are 0, 1 and 2).
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
log="$(mktemp)"
if ! (
  cd "$root" &&
    scripts/install-deps.sh &&
    cmake --preset default &&
    cmake --build --preset default -j "$(nproc)" --target orvel_host KVX_ORVEL_TULO
) >"$log" 2>&1; then
  cat "$log" >&2
  rm -f "$log"
  echo "host.sh: building the host failed (the build's output is above)" >&2
  exit 3
fi
rm -f "$log"
exec "$root/build/default/tools/orvel_host" "$@"
