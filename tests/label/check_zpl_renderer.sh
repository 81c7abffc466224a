#!/usr/bin/env bash
# The example labels as ZPL at every printer resolution, rendered by an independent renderer (zpl-renderer-js,
# installed into the build folder by npm on the first run) and read back by zbarimg: every label's barcode
# decodes to its row's data. Skipped (77) when node or the package cannot be had.
# usage: check_zpl_renderer.sh SOURCE_DIR BUILD_DIR VANTREL_BATCH
set -uo pipefail

SOURCE="$1"
BUILD="$2"
BATCH="$3"
RENDERER_VERSION=3.4.0
modules="$BUILD/zpl-renderer"

command -v node > /dev/null && command -v npm > /dev/null || { echo "SKIP: node and npm are not installed"; exit 77; }
if [ ! -d "$modules/node_modules/zpl-renderer-js" ]; then
  timeout 300 npm install --prefix "$modules" --no-audit --no-fund --silent --fetch-retries=1 --fetch-timeout=60000 \
    "zpl-renderer-js@$RENDERER_VERSION" ||
    { echo "SKIP: zpl-renderer-js $RENDERER_VERSION could not be installed"; exit 77; }
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# check NAME WIDTH_MM HEIGHT_MM EXPECTED_PREFIX: the example NAME's labels at each resolution.
check() {
  local name="$1" width="$2" height="$3" prefix="$4"
  local -a codes
  mapfile -t codes < <(tail -n +2 "$SOURCE/examples/labels/$name.csv" | cut -d, -f1)
  for dpi in 203 300 600; do
    local zpl="$work/$name-$dpi.zpl"
    "$BATCH" --label "$SOURCE/examples/labels/$name.vlabel" --format zpl --dpi "$dpi" --out "$zpl" \
      "$SOURCE/examples/labels/$name.csv" || { fail "$name at $dpi dpi: vantrel-batch failed"; continue; }
    local dpmm
    dpmm=$(awk -v dpi="$dpi" 'BEGIN { printf "%.4f", dpi / 25.4 }')
    NODE_PATH="$modules/node_modules" node "$SOURCE/tests/label/zpl_render.cjs" "$zpl" "$width" "$height" "$dpmm" \
      "$work/$name-$dpi-" || { fail "$name at $dpi dpi: the renderer failed"; continue; }
    for i in "${!codes[@]}"; do
      local png="$work/$name-$dpi-$((i + 1)).png"
      local read
      read=$(zbarimg -q --raw "$png" 2> /dev/null)
      [ "$read" = "$prefix${codes[$i]}" ] || fail "$name at $dpi dpi, label $((i + 1)): read \"$read\", not \"$prefix${codes[$i]}\""
    done
  done
}

check shelf 70 37 ""
check shipping 100 70 "00"

[ "$failures" -eq 0 ] || { echo "$failures checks failed" >&2; exit 1; }
echo "zpl-renderer-js draws every example label's barcode so that it reads back"
