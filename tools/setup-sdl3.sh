#!/usr/bin/env bash
# Builds SDL3 from the next Debian release's source package into
# third_party/sdl3/, since the current release ships no SDL3 binary.
# A no-op when that install (or a system SDL3) is already there.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
prefix="$root/third_party/sdl3"

have_sdl3() {
  [ -f "$prefix/lib/cmake/SDL3/SDL3Config.cmake" ] && compgen -G "$prefix/lib/libSDL3.so*" >/dev/null
}
if have_sdl3 || compgen -G "/usr/lib/*/cmake/SDL3/SDL3Config.cmake" >/dev/null; then
  exit 0
fi

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

# What SDL needs for a real window (X11, Wayland, KMS), GL and sound.
packages=(
  dpkg-dev cmake ninja-build pkg-config
  libx11-dev libxext-dev libxrandr-dev libxcursor-dev libxfixes-dev libxi-dev
  libxss-dev libxtst-dev libxkbcommon-dev libwayland-dev wayland-protocols
  libdecor-0-dev libdrm-dev libgbm-dev libgl-dev libegl-dev libgles-dev
  libasound2-dev libpulse-dev libpipewire-0.3-dev libudev-dev libdbus-1-dev
)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

. /etc/os-release
case "${VERSION_CODENAME:-}" in
  bullseye) next=bookworm ;;
  bookworm) next=trixie ;;
  trixie) next=forky ;;
  *) echo "setup-sdl3: no known next release after '${VERSION_CODENAME:-?}'" >&2; exit 1 ;;
esac

# The mirror and key of the running release's main suite, read from the
# machine's own source list so no host is ever written down here.
uris=""
signed_by=""
if [ -f /etc/apt/sources.list.d/debian.sources ]; then
  # Prints the URIs, then the Signed-By, of the first deb stanza naming the suite.
  { read -r uris || true; read -r signed_by || true; } < <(awk -v suite="$VERSION_CODENAME" '
    function flush() {
      if (!done && types ~ /(^| )deb( |$)/ && (" " suites " ") ~ (" " suite " ")) {
        print uris; print signed; done = 1
      }
      types = suites = uris = signed = ""
    }
    /^#/ { next }
    /^[ \t]*$/ { flush(); next }
    { key = $1; $1 = ""; sub(/^ +/, "") }
    key == "Types:" { types = $0 }
    key == "Suites:" { suites = $0 }
    key == "URIs:" { uris = $0 }
    key == "Signed-By:" { signed = $0 }
    END { flush() }
  ' /etc/apt/sources.list.d/debian.sources)
fi
if [ -z "$uris" ] && [ -f /etc/apt/sources.list ]; then
  uris="$(awk -v suite="$VERSION_CODENAME" '
    $1 == "deb" {
      i = 2
      if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
      if ($(i + 1) == suite) { print $i; exit }
    }' /etc/apt/sources.list)"
fi
if [ -z "$uris" ]; then
  echo "setup-sdl3: no Debian source for '$VERSION_CODENAME' found in the apt source list" >&2
  exit 1
fi

list="/etc/apt/sources.list.d/tessivane-sdl3-src.sources"
{
  echo "Types: deb-src"
  echo "URIs: $uris"
  echo "Suites: $next"
  echo "Components: main"
  [ -z "$signed_by" ] || echo "Signed-By: $signed_by"
} | "${sudo_cmd[@]}" tee "$list" >/dev/null

echo "setup-sdl3: fetching the SDL3 source of $next${missing:+ and installing ${missing[*]}}"
"${sudo_cmd[@]}" apt-get update -qq
if ((${#missing[@]})); then
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
(cd "$scratch" && apt-get source -qq "libsdl3/$next")
src="$(find "$scratch" -mindepth 1 -maxdepth 1 -type d -name 'libsdl3-*' | head -n 1)"
[ -n "$src" ] || { echo "setup-sdl3: the source package did not unpack" >&2; exit 1; }

cmake -S "$src" -B "$scratch/build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib \
  -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST_LIBRARY=OFF -DSDL_TESTS=OFF -DSDL_EXAMPLES=OFF \
  >"$scratch/configure.log" || { cat "$scratch/configure.log" >&2; exit 1; }
cmake --build "$scratch/build" -j "$(nproc)" >"$scratch/build.log" || { tail -n 40 "$scratch/build.log" >&2; exit 1; }
# A half-finished earlier install must not pass the check above.
rm -rf "$prefix"
cmake --install "$scratch/build" >/dev/null
have_sdl3
echo "setup-sdl3: SDL3 installed in $prefix"
