#!/usr/bin/env bash
# `cpack -G DEB`: the package holds the game, its assets, the desktop entry, the icons and the
# metainfo under /usr and nothing elsewhere, its binary is stripped, and its fields name the
# libraries the game needs. Prints the package's size.
# Usage: package_contents.sh BUILD_DIR SOURCE_DIR APP_ID VERSION "ICON_SIZES"
set -euo pipefail
build="$1" source="$2" id="$3" version="$4" sizes="$5"
source "$(dirname "$0")/common.sh"

# gzip instead of the package's xz: the same contents, a few seconds quicker here.
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$tmp" \
  -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip >"$tmp/cpack.log" 2>&1 || {
  cat "$tmp/cpack.log" >&2
  fail "cpack failed"
}
shopt -s nullglob
debs=("$tmp"/tidewright_"$version"_*.deb)
[ ${#debs[@]} -eq 1 ] || fail "expected one tidewright_${version}_*.deb, found ${#debs[@]}"
deb="${debs[0]}"
echo "package $(basename "$deb"): $(stat -c %s "$deb") bytes (gzip)"

dpkg-deb -c "$deb" | awk '{print $1, $6}' >"$tmp/list"
has() {
  grep -qE "^$1 \./$2\$" "$tmp/list" || fail "package lacks /$2 ($1)"
}
has '-rwxr-xr-x' usr/bin/tidewright
has '-rw-r--r--' "usr/share/applications/$id.desktop"
has '-rw-r--r--' "usr/share/metainfo/$id.metainfo.xml"
for n in $sizes; do has '-rw-r--r--' "usr/share/icons/hicolor/${n}x${n}/apps/$id.png"; done
(cd "$source/assets" && find . -type f | sed 's|^\./||') | while read -r f; do
  has '-rw-r--r--' "usr/share/tidewright/assets/$f"
done
outside=$(awk '{print $2}' "$tmp/list" | grep -vE '^\./(usr/?)?$|^\./usr/(bin|share)/' || true)
[ -z "$outside" ] || fail "files outside /usr/bin and /usr/share: $outside"
dirs=$(awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" {print $2}' "$tmp/list")
[ -z "$dirs" ] || fail "directories without mode 755: $dirs"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tidewright ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
depends=$(field Depends)
for lib in libc6 libstdc++6 libsdl2-2.0-0 libopenal1 libsqlite3-0 libepoxy0 libegl1 libgles2 \
  fonts-dejavu-core; do
  tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | grep -qxF "$lib" ||
    fail "Depends lacks $lib: $depends"
done

dpkg-deb -x "$deb" "$tmp/root"
if readelf -S "$tmp/root/usr/bin/tidewright" | grep -q '\.debug_info'; then
  fail "the packaged binary carries debug info"
fi
grep -q "<release version=\"$version\"" "$tmp/root/usr/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo has no release entry for $version"
echo "package contents and fields checked"
