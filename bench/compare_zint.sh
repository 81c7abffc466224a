#!/usr/bin/env bash
# vantrel-batch against `zint --batch`: the same list, data, bar height (50) and scale (1) into an empty folder,
# for Code 128, QR Code, Data Matrix, EAN-13, PDF417, GS1-128, GS1 Data Matrix and DataBar Expanded in PNG,
# SVG and EPS. The sides:
#   zint    one `zint --batch` process, as a user runs it;
#   zint2   two `zint --batch` processes on the two halves of the list, what a user with two cores runs
#           (GNU parallel does it; here the shell starts them, so that Perl's start-up is not counted against
#           the peer);
#   j1, j2  ours with --jobs 1 and --jobs 2, PNG as --png indexed;
#   j2rgb   ours with --jobs 2 and truecolour PNG (PNG only);
#   floor   libzint's encoding (with its raster for PNG) plus creating and writing a file of our size, on two
#           threads (race_floor): what the encoder and the disk allow.
#   floorc  the same with each file named only once complete, as ours are, so that a killed run leaves no
#           partial file: what the encoder and the disk allow a program that keeps that promise.
# The runs are interleaved (every repeat runs every case and side once, in a rotating order; the floors after
# them) and repeated. Each side prints files per second as median and min-max, CPU seconds per run and bytes
# per file; ours the ratio of the medians to zint, zint2 and the floor, against the targets. The load average
# is printed at start and end, with a note when it was above 0.75 a core (1.5 on two). Then the peak resident memory of the command and of the batch dialog's engine
# (batch_export_run) as the list grows, which should stay within 1.2 times the smallest list's.
# Installed next to the benchmarks as bench_compare_zint, so scripts/bench runs it with its defaults.
set -euo pipefail

usage() {
  cat <<EOF
usage: $(basename "$0") [--rows N] [--repeats N] [--memory-rows "N ..."] [--symbologies "NAME ..."]
                        [--formats "png svg eps"]
  --rows N          rows of the list the tools race on (default 10000)
  --repeats N       runs of each case and side (default 5)
  --memory-rows     list lengths whose peak memory is measured, "" for none (default "10000 100000 1000000")
  --symbologies     a subset of: Code128 QR DataMatrix EAN13 PDF417 GS1_128 GS1DataMatrix DataBarExpanded
                    (default all)
  --formats         a subset of: png svg eps (default all)
BENCH_DIR picks the file system written to (default \$TMPDIR or /tmp); VANTREL_BATCH, BATCH_EXPORT_RUN and
RACE_FLOOR override the programs' paths.
EOF
}

ROWS=10000
REPEATS=5
MEMORY_ROWS="10000 100000 1000000"
SYMBOLOGIES="Code128 QR DataMatrix EAN13 PDF417 GS1_128 GS1DataMatrix DataBarExpanded"
FORMATS="png svg eps"
while [ $# -gt 0 ]; do
  case "$1" in
    --rows) ROWS="$2"; shift 2 ;;
    --repeats) REPEATS="$2"; shift 2 ;;
    --memory-rows) MEMORY_ROWS="$2"; shift 2 ;;
    --symbologies) SYMBOLOGIES="$2"; shift 2 ;;
    --formats) FORMATS="$2"; shift 2 ;;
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
FLOOR="${RACE_FLOOR:-$HERE/race_floor}"
for program in "$OURS" "$ENGINE" "$FLOOR"; do
  [ -x "$program" ] || { echo "compare_zint: $program is not built" >&2; exit 1; }
done
command -v zint >/dev/null || { echo "compare_zint: the zint tool is not installed (Debian package zint)" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "compare_zint: GNU time (/usr/bin/time) is not installed" >&2; exit 1; }

WORK="$(mktemp -d "${BENCH_DIR:-${TMPDIR:-/tmp}}/compare_zint.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT

# libzint numbers, which both tools take.
declare -A NUMBER=([Code128]=20 [QR]=58 [DataMatrix]=71 [EAN13]=13 [PDF417]=55 [GS1_128]=16 [GS1DataMatrix]=71
  [DataBarExpanded]=31)
# The symbologies that take GS1 data only with the GS1 mode asked for; the others always take it. The floor
# encodes their data as plain text, which costs libzint no less.
declare -A GS1_MODE=([GS1DataMatrix]=--gs1)
for symbology in $SYMBOLOGIES; do
  [ -n "${NUMBER[$symbology]:-}" ] || { echo "compare_zint: unknown symbology \"$symbology\"" >&2; exit 2; }
done
for format in $FORMATS; do
  case "$format" in png|svg|eps) ;; *) echo "compare_zint: unknown format \"$format\"" >&2; exit 2 ;; esac
done

# list ROWS SYMBOLOGY: the list file for that many rows, with the data people print: EAN-13 twelve digits,
# Code 128 an item number, the two-dimensional codes a 55-character shop address. Its halves sit beside it
# as FILE.0 and FILE.1, for the two zint processes.
list() {
  local kind file
  case "$2" in
    EAN13) kind=digits ;;
    Code128) kind=item ;;
    GS1_128 | GS1DataMatrix | DataBarExpanded) kind=gs1 ;;
    *) kind=url ;;
  esac
  file="$WORK/list-$1-$kind.txt"
  if [ ! -f "$file" ]; then
    case "$kind" in
      # Built as text: mawk's %d stops at 2^31 - 1, which made every row the same code.
      digits) awk -v n="$1" 'BEGIN { for (i = 1; i <= n; i++) printf "400%09d\n", i }' > "$file" ;;
      item) awk -v n="$1" 'BEGIN { for (i = 1; i <= n; i++) printf "ITEM-%06d\n", i }' > "$file" ;;
      gs1) awk -v n="$1" 'BEGIN { for (i = 1; i <= n; i++) printf "[01]09506000134352[21]%08d\n", i }' > "$file" ;;
      url) awk -v n="$1" 'BEGIN { for (i = 1; i <= n; i++)
             printf "https://shop.example.com/p/ITEM-%06d?utm_source=label\n", i }' > "$file" ;;
    esac
    # A list of repeated rows would race a cache, not the encoder and the disk.
    local distinct
    distinct=$(sort -u "$file" | wc -l)
    [ "$distinct" -eq "$1" ] || { echo "compare_zint: $file holds $distinct distinct rows of $1" >&2; exit 1; }
    local half=$((($1 + 1) / 2))
    head -n "$half" "$file" > "$file.0"
    tail -n +"$((half + 1))" "$file" > "$file.1"
  fi
  echo "$file"
}

# fresh: empty output folders (one for each zint process), made untimed; the last run's files and their
# removal are flushed first, so that no run pays for the writing of the one before it.
fresh() { rm -rf "$WORK/out" && mkdir -p "$WORK/out/0" "$WORK/out/1" && sync; }

# written EXPECTED SIDE: fails the benchmark unless the run wrote every row.
written() {
  local files
  files=$(find "$WORK/out" -type f | wc -l)
  [ "$files" -eq "$1" ] || { echo "compare_zint: $2 wrote $files files of $1" >&2; exit 1; }
}

bytes_per_file() { find "$WORK/out" -type f -printf '%s\n' | awk '{ s += $1 } END { printf "%.0f", s / NR }'; }

# timed COMMAND...: runs it, its output kept in $WORK/stdout; prints "wall_seconds cpu_seconds", the CPU
# time from GNU time (children included), whose wall clock counts only hundredths.
timed() {
  local start end
  start=$(date +%s.%N)
  /usr/bin/time -f '%U %S' -o "$WORK/time" "$@" >"$WORK/stdout"
  end=$(date +%s.%N)
  awk -v s="$start" -v e="$end" '{ printf "%.4f %.2f\n", e - s, $1 + $2 }' "$WORK/time"
}

# zint_half HALF INPUT FORMAT NUMBER: one zint process on one half of the list, into its own folder.
zint_half() {
  zint -b "$4" $5 --height=50 --scale=1 --batch -i "$2.$1" -o "$WORK/out/$1/$(printf '~%.0s' $(seq "${#ROWS}")).$3"
}
export -f zint_half
export WORK ROWS

# run SIDE SYMBOLOGY FORMAT [FILE_BYTES]: one timed run into empty folders; prints
# "files_per_second cpu_seconds bytes_per_file". The floor writes files of FILE_BYTES.
run() {
  local side="$1" symbology="$2" format="$3" input number wall cpu
  input="$(list "$ROWS" "$symbology")"
  number="${NUMBER[$symbology]}"
  fresh
  case "$side" in
    zint)
      read -r wall cpu < <(timed zint -b "$number" ${GS1_MODE[$symbology]:-} --height=50 --scale=1 --batch -i "$input" \
        -o "$WORK/out/0/$(printf '~%.0s' $(seq "${#ROWS}")).$format") ;;
    zint2)
      read -r wall cpu < <(timed bash -c 'zint_half 0 "$@" & zint_half 1 "$@" & wait' _ "$input" "$format" \
        "$number" "${GS1_MODE[$symbology]:-}") ;;
    floor)
      read -r wall cpu < <(timed "$FLOOR" "$number" "$format" "$input" "$WORK/out/0" "$4" 2) ;;
    floorc)
      read -r wall cpu < <(timed "$FLOOR" "$number" "$format" "$input" "$WORK/out/0" "$4" 2 complete) ;;
    *)
      # --png is refused with any other format.
      local png=() jobs="${side#j}"
      [ "$format" = png ] && png=(--png indexed)
      [ "$side" = j2rgb ] && png=(--png truecolour)
      local gs1=()
      [ -n "${GS1_MODE[$symbology]:-}" ] && gs1=(--gs1)
      read -r wall cpu < <(timed "$OURS" --symbology "$number" "${gs1[@]}" --format "$format" "${png[@]}" --height 50 \
        --scale 1 --jobs "${jobs%rgb}" --quiet --out "$WORK/out/0" "$input") ;;
  esac
  written "$ROWS" "$side"
  awk -v n="$ROWS" -v w="$wall" -v c="$cpu" -v b="$(bytes_per_file)" \
    'BEGIN { printf "%.1f %.2f %d\n", n / (w > 0 ? w : 0.01), c, b }'
}

# sides FORMAT: the sides that race in that format.
sides() {
  if [ "$1" = png ]; then echo "zint zint2 j1 j2 j2rgb"; else echo "zint zint2 j1 j2"; fi
}

# record CASE SIDE "RATE CPU BYTES"
declare -A RATES CPU BYTES SHARE
record() {
  local rate cpu bytes
  read -r rate cpu bytes <<< "$3"
  RATES["$1 $2"]+="$rate "
  CPU["$1 $2"]+="$cpu "
  BYTES["$1 $2"]=$bytes
}

# A machine busier than three quarters of its cores (1.5 on two) slows both sides unevenly: figures measured
# so carry a note saying so.
CORES=$(nproc)
LOAD_LIMIT=$(awk -v c="$CORES" 'BEGIN { printf "%.2f", 0.75 * c }')
LOADS=""
# load_line WHEN: prints the load average and keeps its one-minute figure for load_note.
load_line() {
  local load
  load="$(cut -d' ' -f1-3 /proc/loadavg)"
  LOADS+="${load%% *} "
  echo "load average at $1: $load"
}
# load_note: says so when a load seen during the run was above the limit.
load_note() {
  # shellcheck disable=SC2086
  if printf '%s\n' $LOADS | awk -v l="$LOAD_LIMIT" '$1 > l { busy = 1 } END { exit !busy }'; then
    echo "note: measured under a load above $LOAD_LIMIT on $CORES cores; repeat on a quiet machine before quoting these figures"
  fi
}

load_line start
for ((repeat = 0; repeat < REPEATS; repeat++)); do
  for symbology in $SYMBOLOGIES; do
    for format in $FORMATS; do
      read -ra racing <<< "$(sides "$format")"
      # A rotating order, so that no side always runs right after another's files left the page cache.
      for ((i = 0; i < ${#racing[@]}; i++)); do
        side=${racing[$(((i + repeat) % ${#racing[@]}))]}
        record "$symbology $format" "$side" "$(run "$side" "$symbology" "$format")"
      done
      # The floor writes files of the size ours wrote with two jobs, and says how much of its row libzint's
      # encoding takes.
      record "$symbology $format" floor "$(run floor "$symbology" "$format" "${BYTES["$symbology $format j2"]}")"
      SHARE["$symbology $format"]=$(awk '{ print $2 }' "$WORK/stdout")
      record "$symbology $format" floorc "$(run floorc "$symbology" "$format" "${BYTES["$symbology $format j2"]}")"
    done
  done
  echo "repeat $((repeat + 1)) of $REPEATS done" >&2
done

# summary NUMBERS...: "median min max" of the numbers.
summary() {
  printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.0f %.0f %.0f\n", m, v[1], v[NR] }'
}
median() { summary "$@" | awk '{ print $1 }'; }
median_cpu() {
  printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END {
    printf "%.2f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
# verdict RATIO TARGET: the ratio with "ok" or the target it misses.
verdict() { awk -v r="$1" -v t="$2" 'BEGIN { printf "%.2f %s", r, (r < t) ? "<" t : "ok" }'; }

echo
echo "Files per second, $ROWS rows, $REPEATS interleaved repeats: median (min-max); CPU seconds a run (median,"
echo "children included); bytes a file. PNG is --png indexed for j1 and j2, truecolour for j2rgb."
printf '%-16s %-7s %-24s %-8s %-8s\n' "case" "side" "files/s" "cpu s" "bytes"
for symbology in $SYMBOLOGIES; do
  for format in $FORMATS; do
    for side in $(sides "$format") floor floorc; do
      # shellcheck disable=SC2086
      read -r m lo hi <<< "$(summary ${RATES["$symbology $format $side"]})"
      # shellcheck disable=SC2086
      printf '%-16s %-7s %-24s %-8s %-8s\n' "$symbology $format" "$side" "$m ($lo-$hi)" \
        "$(median_cpu ${CPU["$symbology $format $side"]})" "${BYTES["$symbology $format $side"]}"
    done
  done
done

echo
echo "Ratios of medians. Targets: j2/zint2 1.5 where libzint's encoding is under half of the floor's row"
echo "(the encoding column), else j2/floor 0.9; j2rgb/zint2 1.2 for PNG but QR; j2/zint 1.8. The last two"
echo "columns are what the floors allow: a target above them is out of reach."
printf '%-16s %-9s %-10s %-10s %-10s %-10s %-12s %-12s %-12s\n' "case" "encoding" "j1/zint" "j2/zint" \
  "j2/zint2" "j2/floor" "j2rgb/zint2" "floor/zint2" "floorc/zint2"
for symbology in $SYMBOLOGIES; do
  for format in $FORMATS; do
    declare -A M=()
    for side in $(sides "$format") floor floorc; do
      # shellcheck disable=SC2086
      M[$side]=$(median ${RATES["$symbology $format $side"]})
    done
    share="${SHARE["$symbology $format"]}"
    if awk -v s="$share" 'BEGIN { exit !(s >= 0.5) }'; then
      against_zint2="$(ratio "${M[j2]}" "${M[zint2]}")"
      against_floor="$(verdict "$(ratio "${M[j2]}" "${M[floor]}")" 0.9)"
    else
      against_zint2="$(verdict "$(ratio "${M[j2]}" "${M[zint2]}")" 1.5)"
      against_floor="$(ratio "${M[j2]}" "${M[floor]}")"
    fi
    truecolour="-"
    if [ "$format" = png ]; then
      truecolour="$(ratio "${M[j2rgb]}" "${M[zint2]}")"
      [ "$symbology" = QR ] || truecolour="$(verdict "$truecolour" 1.2)"
    fi
    printf '%-16s %-9s %-10s %-10s %-10s %-10s %-12s %-12s %-12s\n' "$symbology $format" "$share" \
      "$(ratio "${M[j1]}" "${M[zint]}")" "$(verdict "$(ratio "${M[j2]}" "${M[zint]}")" 1.8)" \
      "$against_zint2" "$against_floor" "$truecolour" "$(ratio "${M[floor]}" "${M[zint2]}")" \
      "$(ratio "${M[floorc]}" "${M[zint2]}")"
  done
done
load_line end
load_note

[ -n "$MEMORY_ROWS" ] || exit 0
echo
echo "Peak resident memory, Code 128 PNG into an empty folder (kB; ratio to the first list's)"
printf '%-10s %-24s %-24s\n' "rows" "vantrel-batch --jobs 2" "dialog engine"
first_command="" first_engine=""
for rows in $MEMORY_ROWS; do
  input="$(list "$rows" Code128)"
  fresh
  command_kb=$(/usr/bin/time -f '%M' "$OURS" --symbology 20 --format png --png indexed --jobs 2 --quiet \
    --out "$WORK/out/0" "$input" 2>&1 >/dev/null | tail -n 1)
  written "$rows" vantrel-batch
  fresh
  engine_kb=$("$ENGINE" 20 2 "$input" "$WORK/out/0" | awk '{ print $8 }')
  written "$rows" batch_export_run
  first_command=${first_command:-$command_kb}
  first_engine=${first_engine:-$engine_kb}
  printf '%-10s %-24s %-24s\n' "$rows" \
    "$command_kb ($(awk -v a="$command_kb" -v b="$first_command" 'BEGIN { printf "%.2f", a / b }'))" \
    "$engine_kb ($(awk -v a="$engine_kb" -v b="$first_engine" 'BEGIN { printf "%.2f", a / b }'))"
done
load_line end
load_note
