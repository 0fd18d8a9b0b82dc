#!/usr/bin/env bash
# Builds binwhirl's WebAssembly dependencies (SDL2, FreeType, SDL2_image, SDL2_ttf, Box2D, Ogg, Vorbis) from
# Debian's *source* packages with Debian's emscripten -- never Emscripten's downloading ports -- and
# installs them, plus copies of the nlohmann_json and stb headers, into build-web/deps/.
#
#   tools/web/build_deps.sh            build what is missing or out of date
#   tools/web/build_deps.sh --force    rebuild every library (downloaded sources are kept)
#   tools/web/build_deps.sh --force --save-checks
#                                      ... and record each library's configure checks afresh in
#                                      tools/web/configure_checks/ (after an emscripten upgrade)
#
# Layout, all under build-web/ (which this script marks git-ignored with build-web/.gitignore):
#   src/pkgs/    downloaded .dsc/.orig/.debian files   src/<package>/  unpacked, Debian-patched source
#   obj/<lib>/   CMake build trees, obj/<lib>.log       deps/           the install prefix
#   stamps/      one stamp per step, holding the step's inputs; a step re-runs when they change
# Then configure the game with:  emcmake cmake -S . -B build-web/game   (see cmake/web.cmake)
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
BW="$ROOT/build-web"
SRC="$BW/src"
OBJ="$BW/obj"
PREFIX="$BW/deps"
STAMPS="$BW/stamps"
# As many jobs as the machine has cores, unless BINWHIRL_JOBS says otherwise (like ./dev).
JOBS=${BINWHIRL_JOBS:-$(nproc 2>/dev/null || echo 2)}
FORCE=0
SAVE_CHECKS=0
CHECKS="$ROOT/tools/web/configure_checks"

for arg in "$@"; do
    case "$arg" in
        --force) FORCE=1 ;;
        --save-checks) SAVE_CHECKS=1 ;;
        -h|--help) sed -n '2,16p' "${BASH_SOURCE[0]}"; exit 0 ;;
        *) echo "build_deps: unknown argument '$arg' (try --help)" >&2; exit 2 ;;
    esac
done

say() { printf '[web-deps] %s\n' "$*"; }
die() { printf '[web-deps] error: %s\n' "$*" >&2; exit 1; }

# Host packages: the toolchain (emscripten pulls binaryen; node-acorn is for its JS optimiser), the
# source unpacker and what it runs, the build tools, the header-only libraries copied into deps/,
# and oggenc, which the game's build runs on the sounds it renders.
HOST_PACKAGES=(emscripten binaryen node-acorn dpkg-dev patch xz-utils cmake make python3
               nlohmann-json3-dev libstb-dev vorbis-tools)

# Root, or sudo that needs no password (a build never stops at a prompt).
as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"
    elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then sudo -n "$@"
    else return 127
    fi
}
can_be_root() { [ "$(id -u)" -eq 0 ] || { command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; }; }

# ---------------------------------------------------------------------------------------------
# apt source entries
# ---------------------------------------------------------------------------------------------
have_deb_src_index() { apt-cache showsrc --only-source libsdl2 2>/dev/null | grep -q '^Package: libsdl2$'; }
have_deb_src_entry() {
    grep -Eqs '^[[:space:]]*deb-src[[:space:]]' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
        || grep -Eqs '^[[:space:]]*Types:.*deb-src' /etc/apt/sources.list.d/*.sources
}

# Adds a deb-src twin of every enabled Debian 'deb' entry (deb822 *.sources and one-line *.list),
# same URIs, suites, components and keyring, unless some deb-src entry already exists.
add_deb_src_if_missing() {
    have_deb_src_entry && return 0
    local out822=/etc/apt/sources.list.d/binwhirl-src.sources outlist=/etc/apt/sources.list.d/binwhirl-src.list
    local tmp822 tmplist f
    tmp822=$(mktemp) tmplist=$(mktemp)
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk '
            function flush() {
                if (is_deb && is_debian && enabled) {
                    print "Types: deb-src"
                    for (i = 1; i <= n; i++) print keep[i]
                    print ""
                }
                n = 0; is_deb = 0; is_debian = 0; enabled = 1
            }
            BEGIN { n = 0; enabled = 1 }
            /^[[:space:]]*#/ { next }
            /^[[:space:]]*$/ { flush(); next }
            {
                key = tolower($1)
                if (key == "types:") { for (i = 2; i <= NF; i++) if ($i == "deb") is_deb = 1; next }
                if (key == "enabled:") { if (tolower($2) == "no") enabled = 0; next }
                if (key == "architectures:") next
                if (key == "uris:" && $0 ~ /debian/) is_debian = 1
                keep[++n] = $0
            }
            END { flush() }
        ' "$f" >> "$tmp822"
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        awk '$1 == "deb" && $0 ~ /debian/ { $1 = "deb-src"; print }' "$f" >> "$tmplist"
    done
    if [ ! -s "$tmp822" ] && [ ! -s "$tmplist" ]; then
        rm -f "$tmp822" "$tmplist"
        die "no Debian 'deb' entry in /etc/apt to derive a deb-src entry from"
    fi
    local header="# added by binwhirl tools/web/build_deps.sh: Debian source packages for the web build"
    if [ -s "$tmp822" ]; then
        { echo "$header"; cat "$tmp822"; } | as_root tee "$out822" >/dev/null
        say "added deb-src entries: $out822"
    fi
    if [ -s "$tmplist" ]; then
        { echo "$header"; cat "$tmplist"; } | as_root tee "$outlist" >/dev/null
        say "added deb-src entries: $outlist"
    fi
    rm -f "$tmp822" "$tmplist"
}

SOURCES_READY=0
ensure_sources() {
    [ "$SOURCES_READY" -eq 1 ] && return 0
    if ! have_deb_src_index; then
        can_be_root || die "apt has no Debian source index (deb-src) and there is no root/sudo to add one"
        add_deb_src_if_missing
        say "apt-get update (for the source indexes)"
        as_root apt-get update -qq
        have_deb_src_index || die "apt still has no source index for libsdl2 after adding deb-src"
    fi
    SOURCES_READY=1
}

# ---------------------------------------------------------------------------------------------
# 1. Host packages (one dpkg-query: status and version of each)
# ---------------------------------------------------------------------------------------------
declare -A PKG_STATUS=() PKG_VERSION=()
query_packages() {
    local pkg status version
    while read -r pkg status version; do
        PKG_STATUS[$pkg]=$status PKG_VERSION[$pkg]=$version
    done < <(dpkg-query -W -f='${Package} ${db:Status-Status} ${Version}\n' "${HOST_PACKAGES[@]}" 2>/dev/null || true)
}
query_packages
missing=()
for pkg in "${HOST_PACKAGES[@]}"; do
    [ "${PKG_STATUS[$pkg]-}" = installed ] || missing+=("$pkg")
done
if [ "${#missing[@]}" -gt 0 ]; then
    if ! can_be_root; then
        echo "build_deps: these Debian packages are missing; install them as root (apt-get install):" >&2
        echo "  ${missing[*]}" >&2
        exit 1
    fi
    say "installing ${missing[*]}"
    add_deb_src_if_missing      # before the update, so that one update serves both
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" > /dev/null 2> >(grep -v '^debconf: delaying package configuration' >&2)
    query_packages
fi

# emcc's JS optimiser needs Debian's acorn; this machine's node (not Debian's) only looks there via NODE_PATH.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
EM_VERSION=${PKG_VERSION[emscripten]}

mkdir -p "$SRC/pkgs" "$OBJ" "$PREFIX" "$STAMPS"
# build-web/ is throwaway output: keep it out of git without touching the repo's own files.
[ -f "$BW/.gitignore" ] || printf '# generated by tools/web/build_deps.sh\n*\n' > "$BW/.gitignore"

stamp_ok() { [ "$FORCE" -eq 0 ] && [ -f "$STAMPS/$1" ] && [ "$(cat "$STAMPS/$1")" = "$2" ]; }
stamp_write() { printf '%s' "$2" > "$STAMPS/$1"; }
stamp_sum() { md5sum "$STAMPS/$1" 2>/dev/null | cut -d' ' -f1; }

# ---------------------------------------------------------------------------------------------
# 2. Source packages: src/pkgs/ holds the download, src/<package>/ the tree with Debian's patches.
#    apt already checked the files against the signed Sources index, hence --no-check.
# ---------------------------------------------------------------------------------------------
fetch() {
    local pkg=$1 dsc
    [ -f "$STAMPS/fetch-$pkg" ] && [ -d "$SRC/$pkg" ] && return 0
    ensure_sources
    say "fetching source package $pkg"
    rm -rf "${SRC:?}/$pkg"
    (cd "$SRC/pkgs" && apt-get source --download-only -qq "$pkg" 2>&1 | { grep -v 'unsandboxed as root' || true; })
    dsc=$(ls -t "$SRC/pkgs/${pkg}"_*.dsc 2>/dev/null | head -n1 || true)
    [ -n "$dsc" ] || die "apt-get source $pkg downloaded no .dsc"
    dpkg-source --no-check -x "$dsc" "$SRC/$pkg" >/dev/null
    printf '%s' "$(basename "$dsc" .dsc)" > "$STAMPS/fetch-$pkg"
}

# ---------------------------------------------------------------------------------------------
# 3. Libraries
# ---------------------------------------------------------------------------------------------
COMMON_ARGS=(
    -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_INSTALL_PREFIX="$PREFIX"
    -DCMAKE_INSTALL_LIBDIR=lib
    -DCMAKE_PREFIX_PATH="$PREFIX"
    -DCMAKE_FIND_ROOT_PATH="$PREFIX"     # the toolchain only searches its sysroot otherwise
    -DBUILD_SHARED_LIBS=OFF
    -DCMAKE_POSITION_INDEPENDENT_CODE=OFF
    # No SDL 1 JS library, and no sysroot/include/SDL (SDL 1 headers) on the include path.
    -DCMAKE_C_FLAGS=-sUSE_SDL=0
    -DCMAKE_CXX_FLAGS=-sUSE_SDL=0
)

# The answers of a configure run's checks (HAVE_... and the like) as an initial cache for CMake's
# -C, headed by the versions they were found with.
record_checks() {
    local cache=$1 key=$2
    printf '# %s\n# Written by tools/web/build_deps.sh --save-checks from a full configure run; used only\n' "$key"
    printf '# while the first line matches the emscripten package and the source package being built.\n'
    grep -E '^(HAVE_[A-Za-z0-9_]+|STDC_HEADERS|LIBC_[A-Z_]+|[A-Z0-9_]*_(SIZE|WORKS|SUPPORTED|SUPPORTS_[A-Z0-9_]+)):INTERNAL=' "$cache" \
        | sed -E 's/^([^:]+):INTERNAL=(.*)$/set(\1 "\2" CACHE INTERNAL "")/' || true   # none: nothing to record
}

# build <name> <source package> <artifact under the prefix> <patch function or -> [cmake args...]
build() {
    local name=$1 pkg=$2 artifact=$3 patchfn=$4; shift 4
    local args=("${COMMON_ARGS[@]}" "$@") deps_sum="" want t0 log
    case "$name" in
        SDL2_image) deps_sum="SDL2=$(stamp_sum SDL2)" ;;
        SDL2_ttf) deps_sum="SDL2=$(stamp_sum SDL2) freetype=$(stamp_sum freetype)" ;;
        vorbis) deps_sum="ogg=$(stamp_sum ogg)" ;;
    esac
    local checks="$CHECKS/$name.cmake" key="emscripten=$EM_VERSION source=$(cat "$STAMPS/fetch-$pkg")" seeded=0
    # The configure checks' answers depend only on emscripten and the library's source; recorded
    # once, they spare the hundreds of one-at-a-time test compiles (most of SDL2's build time).
    if [ -f "$checks" ] && [ "$(head -n 1 "$checks")" = "# $key" ]; then
        args=(-C "$checks" "${args[@]}")
        seeded=1
    fi
    want="source=$(cat "$STAMPS/fetch-$pkg")
emscripten=$EM_VERSION
patch=$patchfn
deps=$deps_sum
checks=$(if [ "$seeded" -eq 1 ]; then md5sum < "$checks" | cut -d' ' -f1; fi)
args=${args[*]}"
    if stamp_ok "$name" "$want" && [ -e "$PREFIX/$artifact" ]; then
        say "$name: up to date"
        return 0
    fi
    t0=$SECONDS
    log="$OBJ/$name.log"
    say "$name: building $(cat "$STAMPS/fetch-$pkg") (log: ${log#"$ROOT"/})"
    [ "$patchfn" = - ] || "$patchfn" "$SRC/$pkg"
    rm -rf "${OBJ:?}/$name" "${STAMPS:?}/$name"
    if ! { emcmake cmake -S "$SRC/$pkg" -B "$OBJ/$name" -Wno-dev "${args[@]}" \
           && cmake --build "$OBJ/$name" -j "$JOBS" \
           && cmake --install "$OBJ/$name"; } > "$log" 2>&1; then
        tail -n 30 "$log" >&2
        die "$name failed; full log: $log"
    fi
    stamp_write "$name" "$want"
    if [ "$seeded" -eq 0 ]; then
        record_checks "$OBJ/$name/CMakeCache.txt" "$key" > "$OBJ/$name.checks.cmake"
        if [ "$SAVE_CHECKS" -eq 1 ]; then
            cp "$OBJ/$name.checks.cmake" "$checks"
            say "$name: configure checks recorded in ${checks#"$ROOT"/}"
        elif grep -q '^set(' "$OBJ/$name.checks.cmake"; then
            say "$name: configured without recorded checks (--save-checks records them)"
        fi
    fi
    say "$name: done in $((SECONDS - t0))s"
}

# SDL2_image 2.6.3's installed SDL2_imageConfig.cmake runs find_dependency(JPEG) and
# find_dependency(PNG) whenever JPG/PNG support is on in a non-vendored build -- even with the stb
# backend, which needs neither. There is no libjpeg/libpng for Emscripten here, so every consumer's
# find_package(SDL2_image) would fail. Skip those lookups when the stb backend is in use. Idempotent.
patch_sdl2_image() {
    local f="$1/SDL2_imageConfig.cmake.in"
    sed -i -E 's/^if\(SDL2IMAGE_(JPG|PNG) AND NOT SDL2IMAGE_VENDORED AND NOT TARGET /if(SDL2IMAGE_\1 AND NOT SDL2IMAGE_VENDORED AND NOT SDL2IMAGE_BACKEND_STB AND NOT TARGET /' "$f"
    [ "$(grep -c 'NOT SDL2IMAGE_BACKEND_STB AND NOT TARGET' "$f")" -eq 2 ] || die "could not patch $f"
}

# Only what a touch game in a browser tab uses: no joysticks, rumble, sensors or battery, no
# desktop GL (the browser's is GLES), no dummy, disk or offscreen drivers.
build_SDL2() {
    build SDL2 libsdl2 lib/libSDL2.a - \
        -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_UNINSTALL=ON \
        -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF \
        -DSDL_OPENGL=OFF -DSDL_OPENGLES=ON \
        -DSDL_DISKAUDIO=OFF -DSDL_DUMMYAUDIO=OFF -DSDL_DUMMYVIDEO=OFF -DSDL_OFFSCREEN=OFF
}
build_freetype() {
    build freetype freetype lib/libfreetype.a - \
        -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}
build_SDL2_image() {
    build SDL2_image libsdl2-image lib/libSDL2_image.a patch_sdl2_image \
        -DSDL2_DIR="$PREFIX/lib/cmake/SDL2" \
        -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
        -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF \
        -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
        -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF \
        -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
        -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
}
build_SDL2_ttf() {
    build SDL2_ttf libsdl2-ttf lib/libSDL2_ttf.a - \
        -DSDL2_DIR="$PREFIX/lib/cmake/SDL2" -Dfreetype_DIR="$PREFIX/lib/cmake/freetype" \
        -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
}
build_box2d() {
    build box2d box2d lib/libbox2d.a - \
        -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}

# The sounds' decoder: libvorbisfile and what it stands on. Both trees carry CMake builds; vorbis
# finds ogg in the prefix through the find root.
build_ogg() {
    # CMake's type-size checks read the size out of a compiled test program, which a wasm object
    # does not give up; the sizes of WebAssembly's 32-bit data model are given instead.
    build ogg libogg lib/libogg.a - -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF \
        -DHAVE_INT16_SIZE=TRUE -DINT16_SIZE=2 -DHAVE_UINT16_SIZE=TRUE -DUINT16_SIZE=2 \
        -DHAVE_U_INT16_SIZE=FALSE -DU_INT16_SIZE= -DHAVE_INT32_SIZE=TRUE -DINT32_SIZE=4 \
        -DHAVE_UINT32_SIZE=TRUE -DUINT32_SIZE=4 -DHAVE_U_INT32_SIZE=FALSE -DU_INT32_SIZE= \
        -DHAVE_INT64_SIZE=TRUE -DINT64_SIZE=8 -DHAVE_SHORT_SIZE=TRUE -DSHORT_SIZE=2 \
        -DHAVE_INT_SIZE=TRUE -DINT_SIZE=4 -DHAVE_LONG_SIZE=TRUE -DLONG_SIZE=4 \
        -DHAVE_LONG_LONG_SIZE=TRUE -DLONG_LONG_SIZE=8
}
build_vorbis() {
    build vorbis libvorbis lib/libvorbisfile.a - -DOgg_DIR="$PREFIX/lib/cmake/Ogg" -DBUILD_TESTING=OFF
}

for pkg in libsdl2 freetype libsdl2-image libsdl2-ttf box2d libogg libvorbis; do fetch "$pkg"; done

# One library at a time: each depends on the one before or is too small to overlap usefully.
build_SDL2
build_freetype
build_box2d
build_SDL2_image
build_SDL2_ttf
build_ogg
build_vorbis

# ---------------------------------------------------------------------------------------------
# 4. Header-only libraries: the Emscripten sysroot does not see /usr/include, so copy them in.
#    Debian's nlohmann_json CMake package is relocatable (paths relative to its own location).
# ---------------------------------------------------------------------------------------------
headers_want="nlohmann-json3-dev=${PKG_VERSION[nlohmann-json3-dev]}
libstb-dev=${PKG_VERSION[libstb-dev]}"
if stamp_ok headers "$headers_want" && [ -f "$PREFIX/include/nlohmann/json.hpp" ] \
   && [ -f "$PREFIX/include/stb/stb_image.h" ] \
   && [ -f "$PREFIX/share/cmake/nlohmann_json/nlohmann_jsonConfig.cmake" ]; then
    say "headers (nlohmann_json, stb): up to date"
else
    rm -rf "$PREFIX/include/nlohmann" "$PREFIX/include/stb" "$PREFIX/share/cmake/nlohmann_json"
    mkdir -p "$PREFIX/include" "$PREFIX/share/cmake"
    cp -a /usr/include/nlohmann /usr/include/stb "$PREFIX/include/"
    cp -a /usr/share/cmake/nlohmann_json "$PREFIX/share/cmake/"
    stamp_write headers "$headers_want"
    say "headers (nlohmann_json, stb): copied"
fi

# ---------------------------------------------------------------------------------------------
# 5. C++20 library gaps. Emscripten 3.1.6 bundles libc++ 13 but compiles with clang 14, which has the
#    language features; two library pieces the game uses are missing and are supplied here:
#      <coroutine>     only <experimental/coroutine> exists (and needs -fcoroutines-ts); engine/routines
#      std::bit_cast   added in libc++ 14; platform/storage
#    cmake/web.cmake puts include/binwhirl-compat first on the (system) include path when the
#    sysroot has no <coroutine>.
# ---------------------------------------------------------------------------------------------
compat_dir="$PREFIX/include/binwhirl-compat"
mkdir -p "$compat_dir"
compat_changed=()
install_compat() {   # install_compat <name>, content on stdin
    local tmp
    tmp=$(mktemp)
    cat > "$tmp"
    if cmp -s "$tmp" "$compat_dir/$1"; then
        rm -f "$tmp"
    else
        mv "$tmp" "$compat_dir/$1"
        chmod 644 "$compat_dir/$1"
        compat_changed+=("$1")
    fi
}
install_compat coroutine <<'COMPAT_EOF'
// <coroutine> for Debian's Emscripten 3.1.6, whose bundled libc++ (13) has only
// <experimental/coroutine>, usable only with -fcoroutines-ts. Its clang (14) implements C++20
// coroutines and looks the library types up in std, so this header supplies them ([support.coroutine])
// on top of clang's coroutine builtins. Generated by tools/web/build_deps.sh; used only for the web build.
#ifndef BINWHIRL_COMPAT_COROUTINE
#define BINWHIRL_COMPAT_COROUTINE

#include <compare>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#ifndef __cpp_lib_coroutine
#define __cpp_lib_coroutine 201902L
#endif

_LIBCPP_BEGIN_NAMESPACE_STD

template <class _Ret, class = void>
struct __binwhirl_coroutine_traits {};
template <class _Ret>
struct __binwhirl_coroutine_traits<_Ret, void_t<typename _Ret::promise_type>> {
    using promise_type = typename _Ret::promise_type;
};
template <class _Ret, class... _Args>
struct coroutine_traits : __binwhirl_coroutine_traits<_Ret> {};

template <class _Promise = void>
struct coroutine_handle;

template <>
struct coroutine_handle<void> {
    constexpr coroutine_handle() noexcept = default;
    constexpr coroutine_handle(nullptr_t) noexcept {}
    coroutine_handle& operator=(nullptr_t) noexcept { __ptr_ = nullptr; return *this; }

    constexpr void* address() const noexcept { return __ptr_; }
    static constexpr coroutine_handle from_address(void* __a) noexcept {
        coroutine_handle __h;
        __h.__ptr_ = __a;
        return __h;
    }

    constexpr explicit operator bool() const noexcept { return __ptr_ != nullptr; }
    bool done() const { return __builtin_coro_done(__ptr_); }
    void operator()() const { resume(); }
    void resume() const { __builtin_coro_resume(__ptr_); }
    void destroy() const { __builtin_coro_destroy(__ptr_); }

private:
    void* __ptr_ = nullptr;
};

inline constexpr bool operator==(coroutine_handle<> __x, coroutine_handle<> __y) noexcept {
    return __x.address() == __y.address();
}
inline constexpr strong_ordering operator<=>(coroutine_handle<> __x, coroutine_handle<> __y) noexcept {
    return __x.address() <=> __y.address();
}

template <class _Promise>
struct coroutine_handle {
    constexpr coroutine_handle() noexcept = default;
    constexpr coroutine_handle(nullptr_t) noexcept {}
    coroutine_handle& operator=(nullptr_t) noexcept { __ptr_ = nullptr; return *this; }

    static coroutine_handle from_promise(_Promise& __p) {
        coroutine_handle __h;
        __h.__ptr_ = __builtin_coro_promise(static_cast<void*>(std::addressof(__p)), alignof(_Promise), true);
        return __h;
    }
    constexpr void* address() const noexcept { return __ptr_; }
    static constexpr coroutine_handle from_address(void* __a) noexcept {
        coroutine_handle __h;
        __h.__ptr_ = __a;
        return __h;
    }
    constexpr operator coroutine_handle<>() const noexcept { return coroutine_handle<>::from_address(__ptr_); }

    constexpr explicit operator bool() const noexcept { return __ptr_ != nullptr; }
    bool done() const { return __builtin_coro_done(__ptr_); }
    void operator()() const { resume(); }
    void resume() const { __builtin_coro_resume(__ptr_); }
    void destroy() const { __builtin_coro_destroy(__ptr_); }

    _Promise& promise() const {
        return *static_cast<_Promise*>(__builtin_coro_promise(__ptr_, alignof(_Promise), false));
    }

private:
    void* __ptr_ = nullptr;
};

struct noop_coroutine_promise {};

template <>
struct coroutine_handle<noop_coroutine_promise> {
    constexpr operator coroutine_handle<>() const noexcept { return coroutine_handle<>::from_address(__ptr_); }
    constexpr explicit operator bool() const noexcept { return true; }
    constexpr bool done() const noexcept { return false; }
    constexpr void operator()() const noexcept {}
    constexpr void resume() const noexcept {}
    constexpr void destroy() const noexcept {}
    noop_coroutine_promise& promise() const noexcept {
        return *static_cast<noop_coroutine_promise*>(
            __builtin_coro_promise(__ptr_, alignof(noop_coroutine_promise), false));
    }
    constexpr void* address() const noexcept { return __ptr_; }

private:
    friend coroutine_handle<noop_coroutine_promise> noop_coroutine() noexcept;
    coroutine_handle() noexcept : __ptr_(__builtin_coro_noop()) {}
    void* __ptr_;
};

using noop_coroutine_handle = coroutine_handle<noop_coroutine_promise>;
inline noop_coroutine_handle noop_coroutine() noexcept { return noop_coroutine_handle(); }

struct suspend_never {
    constexpr bool await_ready() const noexcept { return true; }
    constexpr void await_suspend(coroutine_handle<>) const noexcept {}
    constexpr void await_resume() const noexcept {}
};
struct suspend_always {
    constexpr bool await_ready() const noexcept { return false; }
    constexpr void await_suspend(coroutine_handle<>) const noexcept {}
    constexpr void await_resume() const noexcept {}
};

template <class _Promise>
struct hash<coroutine_handle<_Promise>> {
    size_t operator()(const coroutine_handle<_Promise>& __h) const noexcept { return hash<void*>()(__h.address()); }
};

_LIBCPP_END_NAMESPACE_STD

#endif
COMPAT_EOF
install_compat bit <<'COMPAT_EOF'
// <bit> for Debian's Emscripten 3.1.6: its libc++ 13 lacks std::bit_cast (added in libc++ 14).
// Adds it on top of clang's __builtin_bit_cast. Generated by tools/web/build_deps.sh; web build only.
#include_next <bit>

#if !defined(__cpp_lib_bit_cast) && !defined(BINWHIRL_COMPAT_BIT_CAST)
#define BINWHIRL_COMPAT_BIT_CAST
#include <type_traits>

_LIBCPP_BEGIN_NAMESPACE_STD
template <class _To, class _From>
    requires(sizeof(_To) == sizeof(_From) && is_trivially_copyable_v<_To> && is_trivially_copyable_v<_From>)
[[nodiscard]] constexpr _To bit_cast(const _From& __from) noexcept {
    return __builtin_bit_cast(_To, __from);
}
_LIBCPP_END_NAMESPACE_STD

#define __cpp_lib_bit_cast 201806L
#endif
COMPAT_EOF
if [ "${#compat_changed[@]}" -gt 0 ]; then
    say "C++20 compat headers: wrote ${compat_changed[*]}"
else
    say "C++20 compat headers (<coroutine>, std::bit_cast): up to date"
fi

say "ready: $PREFIX"
