# Sourced by ./play and ./check: installs what is missing, builds and bakes.

PACKAGES=(
  g++ cmake ninja-build ccache mold pkg-config
  libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libpng-dev libdeflate-dev libpango1.0-dev libvorbis-dev
  libcurl4-openssl-dev ca-certificates libarchive-dev libssl-dev libcpp-httplib-dev
  nlohmann-json3-dev libyaml-cpp-dev libcli11-dev libfmt-dev libgtest-dev libgmock-dev libbenchmark-dev
  librsvg2-dev libcairo2-dev libpugixml-dev
  festival festvox-us-slt-hts festvox-ru festvox-italp16k espeak-ng sox libsox-fmt-base abcmidi fluidsynth fluidr3mono-gm-soundfont
  fonts-sil-andika fonts-quicksand fonts-noto-core fonts-wqy-microhei
)
# What the tests add: the formatter, a screen, a mouse and a camera for the real program's window, and clang with
# libFuzzer for the fuzz targets.
TEST_PACKAGES=(clang-format xvfb xauth xdotool imagemagick strace python3 clang libclang-rt-14-dev)

say() { printf '\n== %s\n' "$*"; }

install_packages() {
  local absent=() package as_root=()
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: make sure that the packages listed in tools/setup.sh are installed." >&2
    return
  fi
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || absent+=("$package")
  done
  ((${#absent[@]})) || return 0
  say "Installing ${absent[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${absent[@]}"
}

# build PRESET FOLDER TARGET...
build() {
  say "Building in $2"
  [[ -f $2/build.ninja ]] || cmake --preset "$1"
  cmake --build "$2" --target "${@:3}"
}

bake() {
  say "Baking pictures, voices and music"
  build/brevik-bake
}
