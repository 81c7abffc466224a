#!/usr/bin/env bash
# The example labels, a QR Code label with its text in the printer's font and as graphics, wrapped text
# over a barcode, and a large QR Code label, as ZPL at every printer resolution, rendered by an independent
# renderer (zpl-renderer-js, installed into the build folder by npm on the first run) and read back by
# zbarimg: every label's barcode decodes to its row's data, and every label renders to the same dots as the
# same file with its graphic fields in plain hex.
# Skipped (77) when node or the package cannot be had.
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

# check DIR NAME WIDTH_MM HEIGHT_MM EXPECTED_PREFIX [OPTION...]: the labels of DIR/NAME.vlabel and
# DIR/NAME.csv at each resolution, written with the OPTIONs.
check() {
  local dir="$1" name="$2" width="$3" height="$4" prefix="$5"
  shift 5
  local case="$name${1:+-${1#--}-$2}"
  local -a codes
  mapfile -t codes < <(tail -n +2 "$dir/$name.csv" | cut -d, -f1)
  for dpi in 203 300 600; do
    local zpl="$work/$case-$dpi.zpl"
    "$BATCH" --label "$dir/$name.vlabel" --format zpl --dpi "$dpi" --out "$zpl" "$@" "$dir/$name.csv" ||
      { fail "$case at $dpi dpi: vantrel-batch failed"; continue; }
    local dpmm
    dpmm=$(awk -v dpi="$dpi" 'BEGIN { printf "%.4f", dpi / 25.4 }')
    render() {
      NODE_PATH="$modules/node_modules" node "$SOURCE/tests/label/zpl_render.cjs" "$1" "$width" "$height" "$dpmm" "$2"
    }
    render "$zpl" "$work/$case-$dpi-" || { fail "$case at $dpi dpi: the renderer failed"; continue; }
    node "$SOURCE/tests/label/zpl_plain_hex.cjs" "$zpl" "$work/$case-$dpi-plain.zpl" &&
      render "$work/$case-$dpi-plain.zpl" "$work/$case-$dpi-plain-" ||
      { fail "$case at $dpi dpi: the plain hex copy could not be rendered"; continue; }
    for i in "${!codes[@]}"; do
      local png="$work/$case-$dpi-$((i + 1)).png"
      local read
      read=$(zbarimg -q --raw "$png" 2> /dev/null)
      [ "$read" = "$prefix${codes[$i]}" ] || fail "$case at $dpi dpi, label $((i + 1)): read \"$read\", not \"$prefix${codes[$i]}\""
      # The renderer's PNG of the same dots is the same bytes.
      cmp -s "$png" "$work/$case-$dpi-plain-$((i + 1)).png" ||
        fail "$case at $dpi dpi, label $((i + 1)): renders otherwise than with its graphic fields in plain hex"
    done
  done
}

check "$SOURCE/examples/labels" shelf 70 37 ""
check "$SOURCE/examples/labels" shipping 100 70 "00"
check "$SOURCE/tests/label/renderer" qr 50 30 ""
check "$SOURCE/tests/label/renderer" qr 50 30 "" --zpl-text graphics
# Wrapped text over a barcode, one row's text too long to fit even at the smallest size: the text stays in
# its box, off the barcode.
check "$SOURCE/tests/label/renderer" wrap 60 40 ""
# A QR Code whose raster at 600 dpi is more than one graphic field's 99,999 bytes: two bands of rows.
check "$SOURCE/tests/label/renderer" large 60 60 ""

[ "$failures" -eq 0 ] || { echo "$failures checks failed" >&2; exit 1; }
echo "zpl-renderer-js draws every label's barcode so that it reads back, to the dots of plain hex"
