#!/usr/bin/env bash
# Builds the Debian package of this build with CPack and checks it as a packager would: its file name, its
# contents and control fields, lintian, the AppStream metadata, and the programs run from a throwaway root.
# usage: check_package.sh BUILD_DIR
set -euo pipefail

BUILD="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cpack --config "$BUILD/CPackConfig.cmake" -B "$WORK" >"$WORK/cpack.log" 2>&1 || { cat "$WORK/cpack.log" >&2; exit 1; }
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$BUILD/CPackConfig.cmake")
deb="$WORK/vantrel_${version}_amd64.deb"
[ -f "$deb" ] || { echo "FAIL: no $deb; cpack made: $(ls "$WORK")" >&2; exit 1; }

contents=$(dpkg-deb --contents "$deb" | awk '{ print $6 }')
for path in ./usr/bin/vantrel ./usr/bin/vantrel-batch ./usr/share/applications/vantrel.desktop \
  ./usr/share/icons/hicolor/scalable/apps/vantrel.svg ./usr/share/icons/hicolor/48x48/apps/vantrel.png \
  ./usr/share/metainfo/org.vantrel.Vantrel.metainfo.xml ./usr/share/doc/vantrel/copyright \
  ./usr/share/doc/vantrel/changelog.gz ./usr/share/man/man1/vantrel.1.gz ./usr/share/man/man1/vantrel-batch.1.gz \
  ./usr/share/bash-completion/completions/vantrel-batch ./usr/share/zsh/vendor-completions/_vantrel-batch \
  ./usr/share/vantrel/translations/vantrel_de.qm ./usr/share/vantrel/translations/vantrel_fr.qm \
  ./usr/share/mime/packages/vantrel.xml ./usr/share/icons/hicolor/scalable/mimetypes/application-x-vantrel-label.svg \
  ./usr/share/vantrel/examples/labels/shelf.vlabel ./usr/share/vantrel/examples/labels/shelf.csv; do
  grep -qxF "$path" <<< "$contents" || fail "the package lacks $path"
done

info=$(dpkg-deb --info "$deb")
depends=$(sed -n 's/^ Depends: //p' <<< "$info")
for library in libzint libqt6widgets6 libzxing libc6; do
  grep -q "$library" <<< "$depends" || fail "Depends names no $library: $depends"
done
grep -q cups-client <<< "$(dpkg-deb --field "$deb" Suggests)" || fail "Suggests names no cups-client (lp)"
[ "$(dpkg-deb --field "$deb" Package)" = vantrel ] || fail "the package is not named vantrel"
[ "$(dpkg-deb --field "$deb" Architecture)" = amd64 ] || fail "the package is not for amd64"

# lintian as root says so on standard error; only its findings count.
lintian --no-tag-display-limit --display-info "$deb" >"$WORK/lintian.log" 2>/dev/null || true
if grep -E '^[EW]: ' "$WORK/lintian.log" >&2; then fail "lintian has errors or warnings (above)"; fi
# Debian's hardening flags reach both programs (lintian says so at its info level).
if grep -E '^I: .*hardening-' "$WORK/lintian.log" >&2; then fail "the programs lack hardening flags (above)"; fi

root="$WORK/root"
dpkg-deb --extract "$deb" "$root"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.vantrel.Vantrel.metainfo.xml" >"$WORK/appstream.log" 2>&1 ||
  { cat "$WORK/appstream.log" >&2; fail "appstreamcli validate"; }
[ "$("$root/usr/bin/vantrel-batch" --version)" = "vantrel-batch $version" ] ||
  fail "the packaged vantrel-batch --version does not say vantrel-batch $version"
[ "$("$root/usr/bin/vantrel" --version)" = "vantrel $version" ] || fail "the packaged vantrel --version"

# The manual pages: no warning from man, every option of --help, and the sections a user looks for.
for program in vantrel vantrel-batch; do
  page="$root/usr/share/man/man1/$program.1.gz"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man --warnings on $program.1: $warnings"
  text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2>/dev/null)
  for option in $("$root/usr/bin/$program" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
    grep -qF -- "$option" <<< "$text" || fail "$program.1 does not document $option"
  done
done
# Each page describes its program once: --help's summary stays out of the page's own description.
for program in vantrel vantrel-batch; do
  text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$root/usr/share/man/man1/$program.1.gz" 2>/dev/null)
  summary=$("$root/usr/bin/$program" --help | sed -n 2p | cut -c1-30)
  ! grep -qF "$summary" <<< "$text" || fail "$program.1 repeats --help's summary \"$summary\" in its description"
  ! grep -qE 'lp\(1\), so' <<< "$text" || fail "$program.1 names lp(1) in the middle of a sentence"
done
text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$root/usr/share/man/man1/vantrel-batch.1.gz" 2>/dev/null)
for section in "EXIT STATUS" "REPORT" "FILE NAMES" "ENVIRONMENT" "FILES" "EXAMPLES" "reads_back" "SLURM_ARRAY_TASK_ID"; do
  grep -qF "$section" <<< "$text" || fail "vantrel-batch.1 lacks $section"
done

if [ "$failures" -gt 0 ]; then
  echo "$failures checks failed" >&2
  exit 1
fi
echo "the package $(basename "$deb") passes every check"
