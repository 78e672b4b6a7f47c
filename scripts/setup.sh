#!/usr/bin/env bash
# Installs the Debian packages the game builds and tests against. Safe to run again:
# it only calls apt-get when something is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  clang libclang-rt-14-dev clang-format
  libsdl2-dev libepoxy-dev libgles-dev libegl-dev libgl1-mesa-dri
  libopenal-dev libstb-dev fonts-dejavu-core libglm-dev
  libsqlite3-dev sqlite3 nlohmann-json3-dev libspdlog-dev libcli11-dev libnotify-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # The trivia banks' test reads every quoted verse through diatheke; the game never does.
  diatheke sword-text-web sword-text-sparv
  # The install and package tests: validators for the desktop entry and the metainfo, and
  # dpkg-shlibdeps for the package's dependencies.
  desktop-file-utils appstream dpkg-dev
  # The browser build (scripts/web.sh) and its smoke test (web/smoke.mjs).
  emscripten node-acorn chromium python3
)
# npm fetches SQLite's amalgamation and the smoke test's browser driver (web/package-lock.json).
# A node that brings its own npm needs no other; Debian's comes with Debian's node.
if ! command -v npm >/dev/null 2>&1; then
  packages+=(nodejs npm)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all ${#packages[@]} packages are already installed"
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi

echo "setup: installing ${#missing[@]} missing packages: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
echo "setup: done"
