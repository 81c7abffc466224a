#!/usr/bin/env bash
# Batch export of 10,000 codes into an empty folder: our batch run against `zint --batch` with the same
# height and scale, in files per second, and our peak memory for 1,000 and 10,000 rows.
# Installed next to batch_export_run as bench_batch, so scripts/bench runs it; arguments are ignored.
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
OURS="$HERE/batch_export_run"
ROWS=10000
# BENCH_BATCH_DIR picks the file system written to (e.g. /dev/shm to leave the disk's syncing out).
WORK="$(mktemp -d "${BENCH_BATCH_DIR:-${TMPDIR:-/tmp}}/bench_batch.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT

if ! command -v zint >/dev/null; then
  echo "bench_batch: the zint tool is not installed" >&2
  exit 1
fi

seq -f 'VANTREL-%06g' 1 "$ROWS" > "$WORK/list.txt"
head -n 1000 "$WORK/list.txt" > "$WORK/list1000.txt"

now() { date +%s.%N; }
fresh() { rm -rf "$WORK/out" && mkdir "$WORK/out"; }
count() { find "$WORK/out" -type f | wc -l; }

# ours SYMBOLOGY FORMAT LIST: prints "<files per second> <peak RSS kB>"
ours() {
  fresh
  local start end result
  start=$(now)
  result=$("$OURS" "$1" "$2" "$3" "$WORK/out")
  end=$(now)
  [ "$(count)" -eq "$(wc -l < "$3")" ] || { echo "bench_batch: ours wrote $(count) files" >&2; exit 1; }
  awk -v n="$(count)" -v s="$start" -v e="$end" -v r="$result" \
    'BEGIN { split(r, f, " "); printf "%.0f %d\n", n / (e - s), f[8] }'
}

# peer SYMBOLOGY EXTENSION: prints files per second
peer() {
  fresh
  local start end
  start=$(now)
  zint -b "$1" --height=50 --scale=1 --batch -i "$WORK/list.txt" -o "$WORK/out/~~~~~.$2" >/dev/null
  end=$(now)
  [ "$(count)" -eq "$ROWS" ] || { echo "bench_batch: zint wrote $(count) files" >&2; exit 1; }
  awk -v n="$ROWS" -v s="$start" -v e="$end" 'BEGIN { printf "%.0f\n", n / (e - s) }'
}

printf '%-22s %12s %12s %8s %14s\n' "case ($ROWS rows)" "ours f/s" "zint f/s" "ratio" "peak RSS kB"
for symbology in "20 Code128" "58 QR"; do
  set -- $symbology
  for format in "2 png png" "6 svg svg" "7 ps eps"; do
    read -r number ours_ext zint_ext <<< "$format"
    read -r ours_rate rss <<< "$(ours "$1" "$number" "$WORK/list.txt")"
    peer_rate=$(peer "$1" "$zint_ext")
    ratio=$(awk -v a="$ours_rate" -v b="$peer_rate" 'BEGIN { printf "%.2f", a / b }')
    printf '%-22s %12s %12s %8s %14s\n' "$2 $ours_ext" "$ours_rate" "$peer_rate" "$ratio" "$rss"
  done
done

echo
echo "Peak RSS of our run (flat as the list grows):"
for list in list1000 list; do
  read -r _ rss <<< "$(ours 20 2 "$WORK/$list.txt")"
  printf '  Code128 png %6d rows: %d kB\n' "$(wc -l < "$WORK/$list.txt")" "$rss"
done
