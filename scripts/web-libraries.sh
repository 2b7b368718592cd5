#!/bin/bash
# Builds the game's libraries for WebAssembly from Debian's sources and prints the prefix that holds
# them. It takes minutes, so the prefix lives in the user's cache, named after the versions in it.
# An interrupted run carries on with the library that it had reached.
set -euo pipefail
exec 3>&1 1>&2

packages=(emscripten libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libbox2d-dev
  libfreetype-dev libdeflate-dev)
# Raise this when an option below changes.
revision=1
key=$({ echo $revision; dpkg-query --show "${packages[@]}"; } | sha256sum | cut -c1-12)
prefix=${XDG_CACHE_HOME:-$HOME/.cache}/dizerod/web-$key
work=$prefix/work

# Apt reads source packages from private copies of its lists, which leaves the system untouched.
private_apt() {
  apt-get -qq -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work/apt/sources" \
    -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache" \
    -o "APT::Sandbox::User=$(id -un)" "$@"
}

list_sources() {
  mkdir -p "$work"/apt/{sources,lists/partial,cache}
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.{list,sources}; do
    grep -qsi debian "$file" || continue
    sed -E 's/^deb /deb-src /; s/^Types:.*/Types: deb-src/' "$file" >"$work/apt/sources/${file##*/}"
  done
  private_apt update
}

# fetch SOURCE-PACKAGE: false when it is built already.
fetch() {
  local name=$1 folder=$work/$1
  [[ -e $prefix/$name.done ]] && return 1
  echo "Building $name for the browser (only this once)..."
  [[ -v listed ]] || list_sources
  listed=yes
  rm -rf "$folder"
  mkdir -p "$folder/source"
  (cd "$folder" && private_apt source --download-only "$name")
  tar -xf "$folder"/*.orig.tar.?z* -C "$folder/source" --strip-components=1
}

# finish SOURCE-PACKAGE COMMAND...
finish() {
  local name=$1 folder=$work/$1
  shift
  if ! "$@" >"$folder/log" 2>&1; then
    tail -n 30 "$folder/log"
    echo "Building $name failed; the whole story is in $folder/log"
    exit 1
  fi
  touch "$prefix/$name.done"
}

# with_cmake FOLDER CMAKE-OPTION...
with_cmake() {
  local folder=$1
  shift
  emcmake cmake -S "$folder/source" -B "$folder/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" &&
    cmake --build "$folder/build" --target install
}

# build SOURCE-PACKAGE CMAKE-OPTION...
build() {
  local name=$1
  shift
  fetch "$name" || return 0
  finish "$name" with_cmake "$work/$name" "$@"
}

# libdeflate has a makefile of its own, and only its static library is needed.
with_make() {
  local source=$work/libdeflate/source
  emmake make -C "$source" libdeflate.a DISABLE_SHARED=1 &&
    install -m 644 "$source/libdeflate.a" "$prefix/lib" && install -m 644 "$source/libdeflate.h" "$prefix/include"
}

mkdir -p "$prefix"
exec 4>"$prefix/lock"
flock 4
export NODE_PATH=/usr/share/nodejs
# A signature may lie beside a source archive.
GLOBIGNORE='*.asc'

build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF
build box2d -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_UNIT_TESTS=OFF
build freetype -DFT_DISABLE_{ZLIB,BZIP2,PNG,HARFBUZZ,BROTLI}=ON
build libsdl2-image -DSDL2IMAGE_{SAMPLES,VENDORED,PNG_SAVE}=OFF \
  -DSDL2IMAGE_{AVIF,BMP,GIF,JPG,JXL,LBM,PCX,PNM,QOI,SVG,TGA,TIF,WEBP,XCF,XPM,XV}=OFF
build libsdl2-ttf -DSDL2TTF_{SAMPLES,VENDORED,HARFBUZZ}=OFF
build libsdl2-mixer -DSDL2MIXER_{SAMPLES,VENDORED,FLAC,MOD,MIDI,MP3,OPUS,CMD}=OFF
fetch libdeflate && finish libdeflate with_make

rm -rf "$work"
echo "$prefix" >&3
