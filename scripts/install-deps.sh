#!/usr/bin/env bash
# Installs the Debian packages Quillmoor needs:
#   scripts/install-deps.sh play      to build the game and the server and play (make play)
#   scripts/install-deps.sh develop   that, and what the tests, benchmarks, fuzzers and
#                                     package checks add (make test)
# Only what is missing is installed; with nothing missing this takes well under a second.
set -euo pipefail

play=(
  # build
  cmake ninja-build pkg-config make
  # window, widgets, pictures, fonts
  qt6-base-dev qt6-qpa-plugins fonts-ipafont-gothic fonts-dejavu-core
  # credit picture
  libjpeg62-turbo-dev
  # sound effects and music: the mixer, and the encoder the generator writes the music with
  libsdl2-mixer-dev libmp3lame-dev
  # the network mode's client
  libcurl4-openssl-dev
  # the ranking server
  libcpp-httplib-dev libsqlite3-dev
)

develop=(
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # the fuzz targets (scripts/fuzz.sh)
  clang libclang-rt-14-dev
  # the house style: formatting, and the names the tools' .clang-tidy checks
  clang-format clang-tidy
  # the host's page tested in a real browser
  chromium chromium-driver
  # make install's and make package's checks: the desktop entry, the metadata, the package's
  # library dependencies
  desktop-file-utils appstream dpkg-dev
  # the real-window tests and the window's cost: an X server, a window manager, input made
  # by the X server (XTest), the cursor it shows (XFixes), the clipboard
  xvfb openbox libx11-dev libxtst-dev libxfixes-dev xclip
  # the input-method tests: a real Japanese input method (ibus with Mozc) on its own session
  # bus, run as a plain user (setpriv), in a Japanese locale
  ibus ibus-mozc dbus-x11 util-linux procps passwd locales
)

case "${1:-develop}" in
  play) packages=("${play[@]}") ;;
  develop) packages=("${play[@]}" "${develop[@]}") ;;
  *)
    echo "usage: $0 play|develop" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# The Japanese locale the input-method tests run in.
wants_locale=
if [ "${1:-develop}" = develop ] && ! locale -a 2>/dev/null | grep -qix 'ja_JP.utf8'; then
  wants_locale=1
fi

if [ ${#missing[@]} -eq 0 ] && [ -z "$wants_locale" ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if [ -n "$wants_locale" ]; then
  echo "Generating the locale ja_JP.UTF-8"
  if ! grep -qx 'ja_JP.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    echo 'ja_JP.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  fi
  "${sudo_cmd[@]}" locale-gen >/dev/null
fi
