# Shared by scripts/run and scripts/test: installs missing Debian packages and builds.

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libzint-dev libtiff-dev libgif-dev zlib1g-dev libpng-dev
  libgtest-dev libbenchmark-dev qt6-qpa-plugins libgl-dev libzxing-dev libqt6svg6 qt6-svg-dev help2man
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
# dpkg-dev: CPack computes the package's Depends with dpkg-shlibdeps.
PACKAGE_PACKAGES=(dpkg-dev)
TEST_PACKAGES=(libzbar-dev zbar-tools librsvg2-bin ghostscript xvfb xauth desktop-file-utils parallel strace "${PACKAGE_PACKAGES[@]}"
  lintian appstream man-db bash-completion zsh clang-format poppler-utils nodejs glabels-data)
# NodeSource's nodejs brings its own npm and conflicts with Debian's npm package: that one only where no npm runs.
command -v npm > /dev/null || TEST_PACKAGES+=(npm)
FUZZ_PACKAGES=(clang libclang-rt-14-dev)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs only what is missing, so a second run does not touch apt at all.
ensure_packages() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure DIR [cmake options...]: configures once; a configured folder keeps its options.
configure() {
  local dir="$1"
  shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$ROOT" -B "$dir" -G Ninja "$@"
  fi
}

# build DIR [cmake options...]: configures once, then rebuilds only what changed.
build() {
  configure "$@"
  cmake --build "$1" --parallel "$(nproc)"
}
