#!/usr/bin/env bash
# vantrel-batch against `zint --batch`: the same list, data, bar height (50) and scale (1) into an empty folder,
# for Code 128, QR Code, Data Matrix, EAN-13 and PDF417 in PNG, SVG and EPS, ours with --jobs 1 and --jobs 2.
# The runs are interleaved (every repeat runs every case and side once, in a rotating order) and repeated;
# each side prints files per second as median and min-max, and ours the ratio of the medians to zint's
# against the targets (--jobs 1: 1.2, --jobs 2: 1.8). Then the peak resident memory of the command and of
# the batch dialog's engine (batch_export_run) as the list grows, which should stay within 1.2 times the
# smallest list's.
# Installed next to the benchmarks as bench_compare_zint, so scripts/bench runs it with its defaults.
set -euo pipefail

usage() {
  cat <<EOF
usage: $(basename "$0") [--rows N] [--repeats N] [--memory-rows "N ..."] [--symbologies "NAME ..."]
                        [--formats "png svg eps"] [--jobs "1 2"]
  --rows N          rows of the list the tools race on (default 10000)
  --repeats N       runs of each case and side (default 5)
  --memory-rows     list lengths whose peak memory is measured, "" for none (default "10000 100000 1000000")
  --symbologies     a subset of: Code128 QR DataMatrix EAN13 PDF417 (default all)
  --formats         a subset of: png svg eps (default all)
  --jobs            our --jobs values (default "1 2")
BENCH_DIR picks the file system written to (default \$TMPDIR or /tmp); VANTREL_BATCH and BATCH_EXPORT_RUN
override the programs' paths.
EOF
}

ROWS=10000
REPEATS=5
MEMORY_ROWS="10000 100000 1000000"
SYMBOLOGIES="Code128 QR DataMatrix EAN13 PDF417"
FORMATS="png svg eps"
JOBS="1 2"
while [ $# -gt 0 ]; do
  case "$1" in
    --rows) ROWS="$2"; shift 2 ;;
    --repeats) REPEATS="$2"; shift 2 ;;
    --memory-rows) MEMORY_ROWS="$2"; shift 2 ;;
    --symbologies) SYMBOLOGIES="$2"; shift 2 ;;
    --formats) FORMATS="$2"; shift 2 ;;
    --jobs) JOBS="$2"; shift 2 ;;
    -h|--help) usage; exit 0 ;;
    --benchmark_*) shift ;; # scripts/bench passes its arguments to every benchmark; these are Google Benchmark's
    *) echo "compare_zint: unknown option \"$1\"" >&2; usage >&2; exit 2 ;;
  esac
done
for number in "$ROWS" "$REPEATS"; do
  [[ "$number" =~ ^[1-9][0-9]*$ ]] || { echo "compare_zint: \"$number\" is no positive number" >&2; exit 2; }
done

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
OURS="${VANTREL_BATCH:-$HERE/../cli/vantrel-batch}"
ENGINE="${BATCH_EXPORT_RUN:-$HERE/batch_export_run}"
for program in "$OURS" "$ENGINE"; do
  [ -x "$program" ] || { echo "compare_zint: $program is not built" >&2; exit 1; }
done
command -v zint >/dev/null || { echo "compare_zint: the zint tool is not installed (Debian package zint)" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "compare_zint: GNU time (/usr/bin/time) is not installed" >&2; exit 1; }

WORK="$(mktemp -d "${BENCH_DIR:-${TMPDIR:-/tmp}}/compare_zint.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT

# libzint numbers, which both tools take.
declare -A NUMBER=([Code128]=20 [QR]=58 [DataMatrix]=71 [EAN13]=13 [PDF417]=55)
for symbology in $SYMBOLOGIES; do
  [ -n "${NUMBER[$symbology]:-}" ] || { echo "compare_zint: unknown symbology \"$symbology\"" >&2; exit 2; }
done
for format in $FORMATS; do
  case "$format" in png|svg|eps) ;; *) echo "compare_zint: unknown format \"$format\"" >&2; exit 2 ;; esac
done

# list ROWS SYMBOLOGY: the list file for that many rows; EAN-13 takes twelve digits, the others text.
list() {
  local kind=text file
  [ "$2" = EAN13 ] && kind=digits
  file="$WORK/list-$1-$kind.txt"
  if [ ! -f "$file" ]; then
    if [ "$kind" = digits ]; then
      awk -v n="$1" 'BEGIN { for (i = 1; i <= n; i++) printf "%012d\n", 400000000000 + i }' > "$file"
    else
      awk -v n="$1" 'BEGIN { for (i = 1; i <= n; i++) printf "VANTREL-%06d\n", i }' > "$file"
    fi
  fi
  echo "$file"
}

now() { date +%s.%N; }

# fresh: an empty output folder, made untimed; the last run's files and their removal are flushed first, so
# that no run pays for the writing of the one before it.
fresh() { rm -rf "$WORK/out" && mkdir "$WORK/out" && sync; }

# written EXPECTED SIDE: fails the benchmark unless the run wrote every row.
written() {
  local files
  files=$(find "$WORK/out" -type f | wc -l)
  [ "$files" -eq "$1" ] || { echo "compare_zint: $2 wrote $files files of $1" >&2; exit 1; }
}

# run SIDE SYMBOLOGY FORMAT: one timed run into an empty folder; prints files per second.
run() {
  local side="$1" symbology="$2" format="$3" input start end
  input="$(list "$ROWS" "$symbology")"
  fresh
  start=$(now)
  if [ "$side" = zint ]; then
    local digits=${#ROWS}
    zint -b "${NUMBER[$symbology]}" --height=50 --scale=1 --batch -i "$input" \
      -o "$WORK/out/$(printf '~%.0s' $(seq "$digits")).$format" >/dev/null
  else
    "$OURS" --symbology "${NUMBER[$symbology]}" --format "$format" --height 50 --scale 1 \
      --jobs "${side#j}" --quiet --out "$WORK/out" "$input"
  fi
  end=$(now)
  written "$ROWS" "$side"
  awk -v n="$ROWS" -v s="$start" -v e="$end" 'BEGIN { printf "%.1f\n", n / (e - s) }'
}

SIDES="zint"
for jobs in $JOBS; do SIDES="$SIDES j$jobs"; done
declare -A RATES
for ((repeat = 0; repeat < REPEATS; repeat++)); do
  for symbology in $SYMBOLOGIES; do
    for format in $FORMATS; do
      # A rotating order, so that no side always runs right after another's files left the page cache.
      read -ra sides <<< "$SIDES"
      for ((i = 0; i < ${#sides[@]}; i++)); do
        side=${sides[$(((i + repeat) % ${#sides[@]}))]}
        RATES["$symbology $format $side"]+="$(run "$side" "$symbology" "$format") "
      done
    done
  done
  echo "repeat $((repeat + 1)) of $REPEATS done" >&2
done

# summary RATES...: "median min max" of the numbers.
summary() {
  printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.0f %.0f %.0f\n", m, v[1], v[NR] }'
}

target() { case "$1" in j1) echo 1.2 ;; j2) echo 1.8 ;; *) echo 0 ;; esac; }

echo
echo "Files per second, $ROWS rows, $REPEATS interleaved repeats: median (min-max); ratio of medians to zint"
printf '%-16s %-20s' "case" "zint"
for side in $SIDES; do [ "$side" = zint ] || printf ' %-20s %-12s' "ours --jobs ${side#j}" "ratio"; done
echo
for symbology in $SYMBOLOGIES; do
  for format in $FORMATS; do
    # shellcheck disable=SC2086
    read -r peer peer_min peer_max <<< "$(summary ${RATES["$symbology $format zint"]})"
    printf '%-16s %-20s' "$symbology $format" "$peer ($peer_min-$peer_max)"
    for side in $SIDES; do
      [ "$side" = zint ] && continue
      # shellcheck disable=SC2086
      read -r ours ours_min ours_max <<< "$(summary ${RATES["$symbology $format $side"]})"
      ratio=$(awk -v a="$ours" -v b="$peer" -v t="$(target "$side")" \
        'BEGIN { printf "%.2f %s", a / b, (t > 0 && a / b < t) ? "<" t : "ok" }')
      printf ' %-20s %-12s' "$ours ($ours_min-$ours_max)" "$ratio"
    done
    echo
  done
done

[ -n "$MEMORY_ROWS" ] || exit 0
echo
echo "Peak resident memory, Code 128 PNG into an empty folder (kB; ratio to the first list's)"
printf '%-10s %-24s %-24s\n' "rows" "vantrel-batch --jobs 2" "dialog engine"
first_command="" first_engine=""
for rows in $MEMORY_ROWS; do
  input="$(list "$rows" Code128)"
  fresh
  command_kb=$(/usr/bin/time -f '%M' "$OURS" --symbology 20 --format png --jobs 2 --quiet --out "$WORK/out" \
    "$input" 2>&1 >/dev/null | tail -n 1)
  written "$rows" vantrel-batch
  fresh
  engine_kb=$("$ENGINE" 20 2 "$input" "$WORK/out" | awk '{ print $8 }')
  written "$rows" batch_export_run
  first_command=${first_command:-$command_kb}
  first_engine=${first_engine:-$engine_kb}
  printf '%-10s %-24s %-24s\n' "$rows" \
    "$command_kb ($(awk -v a="$command_kb" -v b="$first_command" 'BEGIN { printf "%.2f", a / b }'))" \
    "$engine_kb ($(awk -v a="$engine_kb" -v b="$first_engine" 'BEGIN { printf "%.2f", a / b }'))"
done
