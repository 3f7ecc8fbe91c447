#!/usr/bin/env bash
# Builds the libraries the web build links (SDL2, SDL2_ttf, SDL2_mixer, SDL2_image, Box2D,
# FreeType, HarfBuzz, ICU's common library, zlib) from Debian's source packages with emscripten: static, MinSizeRel, with
# only what the game uses switched on. Each one is cached outside the checkout under
# $WIBBLO_WEB_CACHE (default ~/.cache/wibblo/web) in <package>-<Debian version>-<recipe hash>/,
# so a second run only checks the stamps. Prints the install prefixes, one a line, on stdout.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${WIBBLO_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/wibblo/web}
jobs=${WIBBLO_JOBS:-$(nproc)}
mkdir -p "$cache"
export EM_IGNORE_SANITY=1  # emcc otherwise re-checks its setup on every call (slow configures)

log() { echo "web deps: $*" >&2; }

"$here/sources.sh" >&2

source_version() {  # the newest version of a source package apt knows of
    apt-cache showsrc "$1" | awk '/^Version:/ {print $2}' | sort -V | tail -1
}

common_flags=(-G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_SHARED_LIBS=OFF
    -DCMAKE_POSITION_INDEPENDENT_CODE=OFF -DCMAKE_INSTALL_LIBDIR=lib)

# The recipes: CMake options per package. Their text is part of each package's cache key.
recipe_box2d=(-DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF)
recipe_freetype=(-DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON
    -DFT_DISABLE_BROTLI=ON)
# The fonts we ship are TrueType outlines: no other font driver, no SDF, SVG or mono rasteriser.
freetype_modules='FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )'
recipe_harfbuzz=(-DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF
    -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Threads=ON
    "-DCMAKE_CXX_FLAGS=-DHB_MINI -DHB_NO_MT")
# SDL converts text with its own iconv (UTF-8, UTF-16, UCS): the C library's would bring ~110 KB of
# East Asian code-page tables into the program for conversions the game never makes.
recipe_sdl2=(-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF -DSDL2_DISABLE_SDL2MAIN=ON
    -DSDL2_DISABLE_UNINSTALL=ON -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF
    -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_LOADSO=OFF -DSDL_FILESYSTEM=OFF -DSDL_LOCALE=OFF
    -DSDL_MISC=OFF -DSDL_DISKAUDIO=OFF -DSDL_DUMMYAUDIO=OFF -DSDL_DUMMYVIDEO=OFF -DSDL_OFFSCREEN=OFF
    -DSDL_OPENGL=OFF -DSDL_OPENGLES=ON -DSDL_CCACHE=OFF -DSDL_ASSEMBLY=OFF -DSDL_SYSTEM_ICONV=OFF)
recipe_sdl2_ttf=(-DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON)
recipe_sdl2_mixer=(-DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS= -DSDL2MIXER_WAVE=ON)
# PNG through the bundled stb_image (reading) and miniz (writing): no libpng, no zlib.
recipe_sdl2_image=(-DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNM=OFF
    -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
    -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_PNG_SAVE=ON)

recipe_icu=()  # scripts/web/icu-common.cmake, whose text is part of the key
recipe_zlib=()  # the replays' compression: scripts/web/zlib.cmake, whose text is part of the key

emcc_version=$(emcc --version | head -1)

declare -A prefix_of package_of version_of

# The cache folder of one library: its Debian version and a hash of how it is built.
plan() {
    local name=$1 package=$2 recipe_var="recipe_${1}[@]" version key
    local recipe=("${!recipe_var}")
    version=$(source_version "$package")
    [ -n "$version" ] || { log "no source package $package (is a deb-src line configured?)"; exit 1; }
    key=$(printf '%s\n' "$emcc_version" "${common_flags[*]}" "${recipe[*]}" \
        "$([ "$name" = freetype ] && echo "$freetype_modules")" \
        "$([ "$name" = icu ] && cat "$here/icu-common.cmake")$([ "$name" = zlib ] && cat "$here/zlib.cmake")" | sha1sum | cut -c1-10)
    package_of[$name]=$package
    version_of[$name]=$version
    prefix_of[$name]="$cache/$package-${version//[:~]/_}-$key/prefix"
}

# build NAME DEPENDENCY-NAMES... : fetches, configures, builds and installs one library.
build() {
    local name=$1 package=${package_of[$1]} dir=${prefix_of[$1]%/prefix}
    shift
    local deps=("$@")
    local recipe_var="recipe_${name}[@]"
    local recipe=("${!recipe_var}")
    local version=${version_of[$name]}
    if [ -f "$dir/done" ]; then return 0; fi

    local started=$SECONDS
    log "building $package $version into $dir"
    rm -rf "$dir/src" "$dir/prefix"
    mkdir -p "$dir/src"
    (cd "$dir/src" && apt-get source -qq "$package=$version" >/dev/null 2>"$dir/source.log") ||
        { log "apt-get source $package=$version failed: $dir/source.log"; return 1; }
    local tree
    tree=$(find "$dir/src" -mindepth 1 -maxdepth 1 -type d | head -1)
    if [ "$name" = freetype ]; then
        printf '%s\n' "$freetype_modules" >"$tree/include/freetype/config/ftmodule.h"
    fi
    if [ "$name" = icu ]; then
        tree=$tree/source
        cp "$here/icu-common.cmake" "$tree/CMakeLists.txt"
    fi
    if [ "$name" = zlib ]; then cp "$here/zlib.cmake" "$tree/CMakeLists.txt"; fi

    local roots=""
    for d in "${deps[@]}"; do roots="$roots;${prefix_of[$d]}"; done
    roots=${roots#;}
    emcmake cmake -S "$tree" -B "$dir/build" "${common_flags[@]}" "${recipe[@]}" \
        -DCMAKE_INSTALL_PREFIX="$dir/prefix" -DCMAKE_FIND_ROOT_PATH="$roots" -DCMAKE_PREFIX_PATH="$roots" \
        >"$dir/configure.log" 2>&1 || { log "configure of $package failed: $dir/configure.log"; tail -20 "$dir/configure.log" >&2; return 1; }
    cmake --build "$dir/build" -j "$jobs" >"$dir/build.log" 2>&1 &&
        cmake --install "$dir/build" >>"$dir/build.log" 2>&1 ||
        { log "build of $package failed: $dir/build.log"; tail -30 "$dir/build.log" >&2; return 1; }
    echo "$version" >"$dir/done"
    # Builds of other versions or recipes of this package are never used again.
    for old in "$cache/$package"-[0-9]*; do
        [ "$old" = "$dir" ] || rm -rf "$old"
    done
    log "$package $version built in $((SECONDS - started)) s"
}

# nlohmann-json is header-only: Debian's own headers, seen through a prefix of their own (the
# emscripten toolchain must never search /usr/include, where glibc's headers are).
json_prefix() {
    local version dir
    version=$(dpkg-query -W -f='${Version}' nlohmann-json3-dev)
    dir="$cache/nlohmann-json3-${version//[:~]/_}/prefix"
    mkdir -p "$dir/include"
    ln -sfn /usr/include/nlohmann "$dir/include/nlohmann"
    prefix_of[json]=$dir
}

json_prefix
plan sdl2 libsdl2
plan box2d box2d
plan freetype freetype
plan harfbuzz harfbuzz
plan sdl2_ttf libsdl2-ttf
plan sdl2_mixer libsdl2-mixer
plan sdl2_image libsdl2-image
plan icu icu
plan zlib zlib
# SDL2's configure is long and serial: the other libraries build beside it.
build sdl2 &
sdl_job=$!
build icu &
icu_job=$!
build box2d
build zlib
build freetype
build harfbuzz freetype
wait "$sdl_job"
build sdl2_ttf sdl2 freetype harfbuzz &
ttf_job=$!
build sdl2_mixer sdl2 &
mixer_job=$!
build sdl2_image sdl2
wait "$ttf_job"
wait "$mixer_job"
wait "$icu_job"
for name in sdl2 sdl2_ttf sdl2_mixer sdl2_image box2d freetype harfbuzz icu zlib json; do echo "${prefix_of[$name]}"; done
