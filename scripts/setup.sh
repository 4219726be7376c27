#!/usr/bin/env bash
# Installs every Debian package that the build, the tests and the benchmarks need.
# Safe to run again: it asks apt only when something is missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build lld pkg-config poppler-utils python3
  # The tests are compiled by clang, with the sanitizers' runtime (only recommended by the compiler).
  clang libclang-rt-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev libgdk-pixbuf-2.0-dev libeigen3-dev libmuparser-dev libnlopt-dev libpugixml-dev libminizip-dev
  # The workspace composites its labels' glyphs through pixman, as cairo does.
  libpixman-1-dev
  libwxgtk3.2-dev xvfb xauth x11-utils openbox xdotool xclip imagemagick fonts-dejavu-core fonts-liberation2
  # The window's theme draws the marks of option buttons and check boxes from SVG pictures; their loader is only
  # recommended by the toolkit, so an install without recommended packages leaves it out.
  librsvg2-common
  # The menu sweep listens to the window as a screen reader does: a session bus, the accessibility bus and a client.
  dbus-daemon at-spi2-core python3-gi
  # The help's Markdown is shown as HTML.
  libmd4c-dev libmd4c-html0-dev
  # The install test checks the menu entry and the model file type as a desktop reads them.
  desktop-file-utils shared-mime-info xdg-utils libglib2.0-bin
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
