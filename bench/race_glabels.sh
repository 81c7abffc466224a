#!/usr/bin/env bash
# vantrel-batch --label against gLabels' batch command (glabels-3-batch) on the same sheet and list: the shelf
# example (examples/labels/shelf.vlabel: 70 x 37 mm labels, 3 x 8 on A4, the product in bold, the price with
# "EUR" and an EAN-13 of the EAN column) and a gLabels 3 document built here to match it, both merging one
# generated CSV of EAN, Product and Price into a PDF. The runs are interleaved (every repeat runs both, in
# alternating order) and repeated; each side prints labels per second as median and min-max and the PDF's
# pages, then the ratio of the medians and the load average at start and end. gLabels is installed with apt
# when missing: this is a benchmark, not a test, so nothing else installs it.
set -euo pipefail

usage() {
  cat <<EOF
usage: $(basename "$0") [--rows N] [--repeats N] [--jobs N]
  --rows N      rows of the list (default 10000)
  --repeats N   runs of each side (default 3)
  --jobs N      vantrel-batch's --jobs (default 2)
VANTREL_BATCH overrides the path of vantrel-batch (default build/bench, else build/test); BENCH_DIR the folder
written to (default \$TMPDIR or /tmp).
EOF
}

ROWS=10000
REPEATS=3
JOBS=2
while [ $# -gt 0 ]; do
  case "$1" in
    --rows) ROWS="${2:-}"; shift 2 ;;
    --repeats) REPEATS="${2:-}"; shift 2 ;;
    --jobs) JOBS="${2:-}"; shift 2 ;;
    -h|--help) usage; exit 0 ;;
    *) echo "race_glabels: unknown option \"$1\"" >&2; usage >&2; exit 2 ;;
  esac
done
for number in "$ROWS" "$REPEATS" "$JOBS"; do
  [[ "$number" =~ ^[1-9][0-9]*$ ]] || { echo "race_glabels: \"$number\" is no positive number" >&2; exit 2; }
done

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
LABEL="$ROOT/examples/labels/shelf.vlabel"
OURS="${VANTREL_BATCH:-}"
if [ -z "$OURS" ]; then
  for candidate in "$ROOT/build/bench/cli/vantrel-batch" "$ROOT/build/test/cli/vantrel-batch"; do
    if [ -x "$candidate" ]; then OURS="$candidate"; break; fi
  done
fi
if [ -z "$OURS" ] || [ ! -x "$OURS" ]; then
  echo "race_glabels: no vantrel-batch: build it (scripts/bench) or set VANTREL_BATCH" >&2
  exit 2
fi

if ! command -v glabels-3-batch >/dev/null; then
  echo "race_glabels: installing glabels with apt" >&2
  as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends glabels
fi

WORK="$(mktemp -d "${BENCH_DIR:-${TMPDIR:-/tmp}}/race_glabels.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT

# The list: valid EAN-13s, a product name and a price per row.
awk -v rows="$ROWS" 'BEGIN {
  print "EAN,Product,Price"
  for (row = 1; row <= rows; ++row) {
    digits = sprintf("400638%06d", row)
    sum = 0
    for (i = 1; i <= 12; ++i) sum += substr(digits, i, 1) * (i % 2 ? 1 : 3)
    printf "%s%d,Product %d,%d.%02d\n", digits, (10 - sum % 10) % 10, row, row % 50, row % 100
  }
}' > "$WORK/products.csv"

# The shelf example as a gLabels 3 document: the same sheet, texts, fonts and barcode position. gLabels'
# built-in backend has no EAN-13, GNU barcode's has. An object without its matrix (a0 to a5) draws nothing.
cat > "$WORK/shelf.glabels" <<EOF
<?xml version="1.0"?>
<Glabels-document xmlns="http://glabels.org/xmlns/3.0/">
  <Template brand="Vantrel" part="shelf-3x8" size="A4" description="Shelf labels 70 x 37 mm, 3 x 8 on A4">
    <Meta category="label"/>
    <Label-rectangle id="0" width="70mm" height="37mm" round="0mm" x_waste="0mm" y_waste="0mm">
      <Markup-margin size="0mm"/>
      <Layout nx="3" ny="8" x0="0mm" y0="0.5mm" dx="70mm" dy="37mm"/>
    </Label-rectangle>
  </Template>
  <Objects id="0" rotate="False">
    <Object-text x="3mm" y="2mm" w="64mm" h="6mm" justify="Left" valign="Top" auto_shrink="True"
                 a0="1" a1="0" a2="0" a3="1" a4="0" a5="0">
      <Span font_family="DejaVu Sans" font_size="12" font_weight="Bold" font_italic="False" color="0x000000ff"
            line_spacing="1"><Field name="Product"/></Span>
    </Object-text>
    <Object-text x="3mm" y="8.5mm" w="30mm" h="5mm" justify="Left" valign="Top" auto_shrink="True"
                 a0="1" a1="0" a2="0" a3="1" a4="0" a5="0">
      <Span font_family="DejaVu Sans" font_size="10" font_weight="Regular" font_italic="False" color="0x000000ff"
            line_spacing="1"><Field name="Price"/> EUR</Span>
    </Object-text>
    <Object-barcode x="14mm" y="14.5mm" w="37.3mm" h="20mm" backend="gnu-barcode" style="EAN-13" text="True"
                    checksum="True" color="0x000000ff" field="EAN" a0="1" a1="0" a2="0" a3="1" a4="0" a5="0"/>
  </Objects>
  <Merge type="Text/Comma/Line1Keys" src="$WORK/products.csv"/>
</Glabels-document>
EOF

# Seconds the command took, on stdout; its own output goes to a log that is shown when it fails.
timed() {
  local log="$WORK/run.log" start end
  start=$(date +%s.%N)
  if ! "$@" > "$log" 2>&1; then
    echo "race_glabels: failed: $*" >&2
    cat "$log" >&2
    exit 1
  fi
  end=$(date +%s.%N)
  echo "$end - $start" | bc -l
}

run_glabels() { timed glabels-3-batch -i "$WORK/products.csv" -o "$WORK/glabels.pdf" "$WORK/shelf.glabels"; }
run_ours() {
  timed "$OURS" --label "$LABEL" --format pdf --jobs "$JOBS" --quiet --out "$WORK/vantrel.pdf" \
    "$WORK/products.csv"
}

# "median min-max" of labels per second over the seconds given.
rates() {
  for seconds in "$@"; do echo "$ROWS / $seconds" | bc -l; done | sort -g | awk '
    { rate[NR] = $1 }
    END {
      median = NR % 2 ? rate[(NR + 1) / 2] : (rate[NR / 2] + rate[NR / 2 + 1]) / 2
      printf "%.0f %.0f-%.0f\n", median, rate[1], rate[NR]
    }'
}

pages() { pdfinfo "$1" | awk '/^Pages:/ { print $2 }'; }

LOAD_START="$(cut -d' ' -f1-3 /proc/loadavg)"
echo "race_glabels: $ROWS labels, $REPEATS repeats, vantrel-batch --jobs $JOBS, $(nproc) cores, load $LOAD_START"
glabels_seconds=()
ours_seconds=()
for ((repeat = 1; repeat <= REPEATS; ++repeat)); do
  if ((repeat % 2)); then
    glabels_seconds+=("$(run_glabels)")
    ours_seconds+=("$(run_ours)")
  else
    ours_seconds+=("$(run_ours)")
    glabels_seconds+=("$(run_glabels)")
  fi
done
if [ "$(pages "$WORK/glabels.pdf")" != "$(pages "$WORK/vantrel.pdf")" ]; then
  echo "race_glabels: the two PDFs differ in pages: the documents do not match" >&2
  exit 1
fi
read -r glabels_median glabels_range <<< "$(rates "${glabels_seconds[@]}")"
read -r ours_median ours_range <<< "$(rates "${ours_seconds[@]}")"
printf '%-16s %12s %16s %8s\n' "side" "labels/s" "min-max" "pages"
printf '%-16s %12s %16s %8s\n' "glabels-3-batch" "$glabels_median" "$glabels_range" "$(pages "$WORK/glabels.pdf")"
printf '%-16s %12s %16s %8s\n' "vantrel-batch" "$ours_median" "$ours_range" "$(pages "$WORK/vantrel.pdf")"
echo "ratio of the medians: $(echo "$ours_median / $glabels_median" | bc -l | xargs printf '%.1f')x (target 10x)"
echo "load average at start $LOAD_START, at end $(cut -d' ' -f1-3 /proc/loadavg)"
