#!/usr/bin/env bash
# Sets up, builds and installs the game under PREFIX: the binary in PREFIX/bin, its assets in
# PREFIX/share/tidewright, the desktop entry, the icons and the metainfo where desktops look.
# Usage: scripts/install.sh [PREFIX]   (default ~/.local; /usr/local and the like need root)
set -euo pipefail
prefix="${1:-$HOME/.local}"
case "$prefix" in
  "") echo "install: empty prefix" >&2; exit 2 ;;
  /*) ;;
  *) prefix="$PWD/$prefix" ;;
esac
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build
cmake --install build --prefix "$prefix" --strip
echo "install: done; the files are listed in build/install_manifest.txt"
case ":$PATH:" in
  *":$prefix/bin:"*) ;;
  *) echo "install: $prefix/bin is not on PATH; the desktop's menu entry runs 'tidewright' from it" ;;
esac
