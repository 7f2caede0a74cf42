#!/usr/bin/env bash
# Installs what is needed, builds the program and starts it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_dependencies
build "$ROOT/build" -DCMAKE_BUILD_TYPE=Release
exec "$ROOT/build/bin/tarnwick" "$@"
