#!/usr/bin/env bash
# `cmake --install` into a temporary prefix: every file lands where desktops look for it and
# passes its validator; the prefix, moved elsewhere, still runs the game headless, reading the
# assets installed with it and writing nothing into its own folders.
# Usage: install_prefix.sh BUILD_DIR APP_ID BINDIR DATADIR "ICON_SIZES"
set -euo pipefail
build="$1" id="$2" bindir="$3" datadir="$4" sizes="$5"
source "$(dirname "$0")/common.sh"

cmake --install "$build" --prefix "$tmp/staged" >"$tmp/install.log" || {
  cat "$tmp/install.log" >&2
  fail "cmake --install failed"
}
# A prefix must work wherever it ends up: the game may not lean on the path it was installed to.
mv "$tmp/staged" "$tmp/moved"
prefix="$tmp/moved"
share="$prefix/$datadir"

[ -x "$prefix/$bindir/tidewright" ] || fail "no executable $bindir/tidewright"
[ -f "$share/tidewright/assets/texts/texts.json" ] || fail "texts not installed"
ls "$share"/tidewright/assets/trivia/* >/dev/null 2>&1 || fail "question banks not installed"
desktop-file-validate "$share/applications/$id.desktop" || fail "desktop file does not validate"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" >"$tmp/as.log" || {
  cat "$tmp/as.log" >&2
  fail "metainfo does not validate"
}
grep -qx "Icon=$id" "$share/applications/$id.desktop" || fail "desktop file names another icon"
for n in $sizes; do
  png="$share/icons/hicolor/${n}x${n}/apps/$id.png"
  [ -f "$png" ] || fail "no ${n}x${n} icon"
  # IHDR width and height, and some pixels that are neither fully clear nor the same colour.
  python3 - "$png" "$n" <<'PY' || fail "icon $png is not a drawn ${n}x${n} PNG"
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
n = int(sys.argv[2])
assert data[:8] == b"\x89PNG\r\n\x1a\n"
w, h, depth, ctype = struct.unpack(">IIBB", data[16:26])
assert (w, h, depth, ctype) == (n, n, 8, 6), (w, h, depth, ctype)
idat, pos = b"", 8
while pos < len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    if kind == b"IDAT":
        idat += data[pos + 8:pos + 8 + length]
    pos += 12 + length
raw = zlib.decompress(idat)
rows, prev = [], bytearray(n * 4)
for r in range(n):
    kind, line = raw[r * (n * 4 + 1)], bytearray(raw[r * (n * 4 + 1) + 1:(r + 1) * (n * 4 + 1)])
    for i in range(len(line)):
        a = line[i - 4] if i >= 4 else 0
        b, c = prev[i], prev[i - 4] if i >= 4 else 0
        if kind == 1: line[i] = (line[i] + a) & 255
        elif kind == 2: line[i] = (line[i] + b) & 255
        elif kind == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif kind == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(line)
    prev = line
assert rows[0][3] == 0, "the corner should be clear"
assert rows[n // 2][(n // 2) * 4 + 3] == 255, "the middle should be opaque"
assert len({bytes(row[x * 4:x * 4 + 3]) for row in rows for x in range(n)}) > 8, "too few colours"
PY
done

# Away from the source and build trees, with no override of the data folder.
marker="$tmp/marker"
touch "$marker"
sleep 1
cd "$tmp"
printf 'dump\nscene Main GamePlay\nseconds 3\ndump\nquit\n' |
  env -u TW_ASSETS "$prefix/$bindir/tidewright" --headless --mute --data-dir "$tmp/save" \
    --script - >"$tmp/out" 2>"$tmp/err" || {
  cat "$tmp/err" >&2
  fail "the installed game failed"
}
python3 - "$tmp/out" "$share/tidewright/assets" <<'PY' || fail "the installed game did not run as installed"
import json, sys
dumps = [json.loads(l) for l in open(sys.argv[1]) if l.startswith("{")]
assert len(dumps) == 2, len(dumps)
read = [l for l in dumps[0]["log"] if l.startswith("assets from ")]
assert read == ["assets from " + sys.argv[2]], ("did not read its own assets", read)
menu_texts = [t["text"] for t in dumps[0]["texts"]]
assert any("Novice" in t for t in menu_texts), menu_texts
assert dumps[1]["boat"] is not None, "no boat in the run"
PY
written=$(find "$prefix" -newer "$marker" -print)
[ -z "$written" ] || fail "the game wrote into its install folders: $written"
echo "installed into a prefix and ran from it"
