# cmake/web.cmake -- the WebAssembly (Emscripten) build of binwhirl.
#
# The root CMakeLists includes this when EMSCRIPTEN is true, before its find_package calls, and
# calls binwhirl_add_web_program() in place of the desktop program. tools/web/build.sh drives it.
#
# It points the usual find_package(SDL2 / SDL2_image / SDL2_ttf / box2d / nlohmann_json) calls at the
# libraries that tools/web/build_deps.sh built from Debian's source packages into build-web/deps, so
# the same target names work as on the desktop. Emscripten's ports (which download from the
# internet) are never used; a check at the end of configuration fails the build if any
# -sUSE_SDL=2 / -sUSE_FREETYPE=1 / ... flag slipped in anyway.
#
# The site (BINWHIRL_WEB_SITE_DIR) is everything a web server needs: the page of web/, the program
# (binwhirl.js + binwhirl.wasm), the content package (binwhirl.data + binwhirl.content.js, packed
# apart from the program so that a content change does not relink it) and the service worker.
include_guard(GLOBAL)

if(NOT EMSCRIPTEN)
    message(FATAL_ERROR "cmake/web.cmake is only for Emscripten builds (emcmake cmake ...)")
endif()

get_filename_component(_binwhirl_web_repo "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(BINWHIRL_WEB_DEPS_DIR "${_binwhirl_web_repo}/build-web/deps" CACHE PATH
    "Prefix holding the web dependencies built by tools/web/build_deps.sh")
set(_deps "${BINWHIRL_WEB_DEPS_DIR}")

foreach(_file lib/libSDL2.a lib/libSDL2_image.a lib/libSDL2_ttf.a lib/libfreetype.a lib/libbox2d.a
              lib/libogg.a lib/libvorbis.a lib/libvorbisfile.a
              include/nlohmann/json.hpp include/stb/stb_image.h)
    if(NOT EXISTS "${_deps}/${_file}")
        message(FATAL_ERROR "web build: ${_deps}/${_file} is missing. Run tools/web/build_deps.sh first.")
    endif()
endforeach()

# --- Finding packages ---------------------------------------------------------------------------
# Emscripten's toolchain sets CMAKE_FIND_ROOT_PATH_MODE_{PACKAGE,LIBRARY,INCLUDE}=ONLY with the sysroot
# as the only root, so a plain CMAKE_PREFIX_PATH entry outside the sysroot is never searched. Add the
# prefix as a root as well (entries already under a root are used as they are).
list(PREPEND CMAKE_FIND_ROOT_PATH "${_deps}")
list(PREPEND CMAKE_PREFIX_PATH "${_deps}")
# Pin the package directories: the sysroot ships a fake lib/cmake/SDL2/sdl2-config.cmake whose
# SDL2::SDL2 is just "-sUSE_SDL=2" (the downloading port), which must never win.
set(SDL2_DIR "${_deps}/lib/cmake/SDL2")
set(SDL2_image_DIR "${_deps}/lib/cmake/SDL2_image")
set(SDL2_ttf_DIR "${_deps}/lib/cmake/SDL2_ttf")
set(box2d_DIR "${_deps}/lib/cmake/box2d")
set(freetype_DIR "${_deps}/lib/cmake/freetype")
set(Ogg_DIR "${_deps}/lib/cmake/Ogg")
set(Vorbis_DIR "${_deps}/lib/cmake/Vorbis")
set(nlohmann_json_DIR "${_deps}/share/cmake/nlohmann_json")
# SDL2_ttf's config resolves Freetype::Freetype through CMake's FindFreetype module, which finds
# <prefix>/include/freetype2 and <prefix>/lib/libfreetype.a through the find root added above.

# Static-only builds of SDL2_image and SDL2_ttf export only the *-static targets; the desktop names
# are aliases of those. Resolve them here once; the root's later find_package calls re-read the same
# config files, which see the targets already defined and do nothing more.
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
foreach(_pair "SDL2_image::SDL2_image=SDL2_image::SDL2_image-static"
              "SDL2_ttf::SDL2_ttf=SDL2_ttf::SDL2_ttf-static"
              "SDL2::SDL2=SDL2::SDL2-static")
    string(REPLACE "=" ";" _pair "${_pair}")
    list(GET _pair 0 _name)
    list(GET _pair 1 _real)
    if(NOT TARGET ${_name})
        add_library(${_name} ALIAS ${_real})
    endif()
endforeach()

# --- Header-only libraries -----------------------------------------------------------------------
# nlohmann_json: Debian's (relocatable) CMake package and headers were copied into the prefix, so
# find_package(nlohmann_json 3) yields nlohmann_json::nlohmann_json pointing at <prefix>/include.
# stb: the copy of /usr/include/stb, given as the folder the root's find_path would look for, and
# first on every target's include path so that the host's copy is never what gets compiled.
set(STB_INCLUDE_DIR "${_deps}/include/stb" CACHE PATH "stb headers built for the browser")
include_directories(BEFORE "${_deps}/include/stb")

# C++20 library gaps of the sysroot's libc++ 13 (clang 14 itself is fine): build_deps.sh writes
# <coroutine> (engine/routines) and a <bit> that adds std::bit_cast (platform/storage) into
# include/binwhirl-compat. SYSTEM, so -Wpedantic stays quiet about them; first, so they win.
if(NOT EXISTS "${EMSCRIPTEN_SYSROOT}/include/c++/v1/coroutine")
    if(NOT EXISTS "${_deps}/include/binwhirl-compat/coroutine")
        message(FATAL_ERROR "web build: ${_deps}/include/binwhirl-compat/coroutine is missing. Run tools/web/build_deps.sh.")
    endif()
    include_directories(BEFORE SYSTEM "${_deps}/include/binwhirl-compat")
endif()

# -sUSE_SDL=0 at compile time also drops emcc's implicit -iwithsysroot/include/SDL, where the sysroot
# keeps SDL 1 headers (SDL.h, SDL_image.h, SDL_ttf.h) that would shadow SDL2's for any target that
# includes <SDL.h> without linking SDL2::SDL2.
add_compile_options(-sUSE_SDL=0)

# --- The program ------------------------------------------------------------------------------
set(BINWHIRL_WEB_SITE_DIR "${CMAKE_BINARY_DIR}/site" CACHE PATH "Where the servable web build goes")

# Exceptions stay on: the preference reader catches the JSON parser's, and a corrupt file must be
# set aside rather than stop the game. (Emscripten's JS-based catching: its libc++ comes without
# a build for native wasm exceptions.)
add_compile_options(-fexceptions)

set(BINWHIRL_WEB_LINK_FLAGS
    -O2                               # wasm-opt and the JS minifier; a link without -O skips both
    -fexceptions
    -sUSE_SDL=0                       # SDL2 comes from libSDL2.a, not from a port or the SDL 1 JS library
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1           # start small (phones), grow on demand
    -sINITIAL_MEMORY=32MB
    -sFORCE_FILESYSTEM=1              # the content package is loaded by its own script
    -lidbfs.js                        # preferences kept in IndexedDB
    "--js-library=${CMAKE_SOURCE_DIR}/platform/web/browser_glue.js"
    "--js-library=${CMAKE_SOURCE_DIR}/platform/web/share_glue.js"
    "--js-library=${CMAKE_SOURCE_DIR}/platform/web/text_field_glue.js"
    "--js-library=${CMAKE_SOURCE_DIR}/platform/web/video_element.js"
    "-sEXPORTED_RUNTIME_METHODS=['UTF8ToString']"   # the page reads the state query's answer
    # Called from SDL2's own JavaScript (its audio driver), which Emscripten cannot see into. From a
    # file, because the names start with '$', which the generated build scripts mangle.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/platform/web/sdl_js_dependencies.txt"
)

# Function names kept in the wasm, for CPU profiles of the page (tools/web/start_profile.mjs); the
# code is optimised the same, only the name section is added.
option(BINWHIRL_WEB_PROFILING "Keep the wasm's function names for profiling" OFF)
if(BINWHIRL_WEB_PROFILING)
    list(APPEND BINWHIRL_WEB_LINK_FLAGS --profiling-funcs)
endif()

# The browser glue (C++ and its JavaScript), the entry point and the site around them.
function(binwhirl_add_web_program)
    file(GLOB _web_platform CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/platform/web/*.cpp")
    add_library(binwhirl_platform_web STATIC ${_web_platform})
    target_link_libraries(binwhirl_platform_web PUBLIC binwhirl_platform_sdl binwhirl_platform_common)
    target_compile_options(binwhirl_platform_web PRIVATE ${BINWHIRL_WARNINGS})

    file(GLOB _web_app CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/app/web/*.cpp")
    add_executable(binwhirl ${_web_app})
    target_link_libraries(binwhirl PRIVATE binwhirl_game binwhirl_platform_web binwhirl_platform_sdl
        SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf)
    target_compile_options(binwhirl PRIVATE ${BINWHIRL_WARNINGS})
    target_compile_definitions(binwhirl PRIVATE BINWHIRL_VERSION="${PROJECT_VERSION}")
    target_link_options(binwhirl PRIVATE ${BINWHIRL_WEB_LINK_FLAGS})
    # A .js output, not .html: the page is our own (web/), and Emscripten's HTML minifier is not packaged.
    set_target_properties(binwhirl PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${BINWHIRL_WEB_SITE_DIR}"
        LINK_DEPENDS "${CMAKE_SOURCE_DIR}/platform/web/browser_glue.js;${CMAKE_SOURCE_DIR}/platform/web/share_glue.js;${CMAKE_SOURCE_DIR}/platform/web/text_field_glue.js;${CMAKE_SOURCE_DIR}/platform/web/video_element.js;${CMAKE_SOURCE_DIR}/platform/web/sdl_js_dependencies.txt")

    # The first menu's pictures rasterised at build time (web/first_rasters.txt), by the page's own
    # rasteriser run under node; the page reads them from /first-rasters (web_main.cpp).
    add_executable(binwhirl_first_rasters "${CMAKE_SOURCE_DIR}/tools/first_rasters/main.cpp")
    set_target_properties(binwhirl_first_rasters PROPERTIES OUTPUT_NAME first_rasters
        RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tools/first_rasters")
    target_link_libraries(binwhirl_first_rasters PRIVATE binwhirl_platform_sdl)
    target_compile_options(binwhirl_first_rasters PRIVATE ${BINWHIRL_WARNINGS})
    target_link_options(binwhirl_first_rasters PRIVATE -fexceptions -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1)
    set(_first_rasters "${CMAKE_BINARY_DIR}/first-rasters")
    set(_first_rasters_list "${CMAKE_SOURCE_DIR}/web/first_rasters.txt")
    add_custom_command(OUTPUT "${_first_rasters}.stamp"
        COMMAND binwhirl_first_rasters "${BINWHIRL_CONTENT_OUT}" "${_first_rasters_list}" "${_first_rasters}"
        COMMAND "${CMAKE_COMMAND}" -E touch "${_first_rasters}.stamp"
        DEPENDS "${_first_rasters_list}" binwhirl_first_rasters "${CMAKE_BINARY_DIR}/content.stamp" binwhirl_content
        COMMENT "Rasterising the first menu's pictures"
        VERBATIM)

    # The staged content (with whatever the build renders into it), mounted at /content. Videos
    # stay out of it: the browser fetches them from the site's content/ folder when first shown
    # (tools/web/stage_site.cmake puts them there), so the first download stays small.
    set(_data "${BINWHIRL_WEB_SITE_DIR}/binwhirl.data")
    set(_data_js "${BINWHIRL_WEB_SITE_DIR}/binwhirl.content.js")
    add_custom_command(OUTPUT "${_data}" "${_data_js}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${BINWHIRL_WEB_SITE_DIR}"
        COMMAND "${EMSCRIPTEN_ROOT_PATH}/tools/file_packager" "${_data}"
                --preload "${BINWHIRL_CONTENT_OUT}@/content" "${_first_rasters}@/first-rasters"
                --exclude "*.webm" "*.mp4" "--js-output=${_data_js}"
        DEPENDS "${CMAKE_BINARY_DIR}/content.stamp" binwhirl_content "${_first_rasters}.stamp"
        COMMENT "Packing the content for the browser"
        VERBATIM)

    file(GLOB_RECURSE _page CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/web/*")
    set(_worker "${BINWHIRL_WEB_SITE_DIR}/sw.js")
    add_custom_command(OUTPUT "${_worker}"
        COMMAND "${CMAKE_COMMAND}" "-DPAGE_DIR=${CMAKE_SOURCE_DIR}/web" "-DSITE_DIR=${BINWHIRL_WEB_SITE_DIR}"
                "-DCONTENT_DIR=${BINWHIRL_CONTENT_OUT}"
                -P "${CMAKE_SOURCE_DIR}/tools/web/stage_site.cmake"
        DEPENDS ${_page} "${_data}" "${_data_js}" binwhirl "${CMAKE_SOURCE_DIR}/tools/web/stage_site.cmake"
        COMMENT "Staging the web page"
        VERBATIM)
    add_custom_target(binwhirl_site ALL DEPENDS "${_worker}")
endfunction()

# emcc's JS optimiser (run by every link at -O1 and above) needs Debian's node-acorn, which this
# machine's node (not Debian's) finds only through NODE_PATH. Links go through a launcher that sets
# it, so a plain `cmake --build` works from any shell.
set(_binwhirl_node_path "/usr/share/nodejs")
if(DEFINED ENV{NODE_PATH} AND NOT "$ENV{NODE_PATH}" STREQUAL "")
    string(APPEND _binwhirl_node_path ":$ENV{NODE_PATH}")
endif()
foreach(_lang C CXX)
    if(NOT CMAKE_${_lang}_LINKER_LAUNCHER)
        set(CMAKE_${_lang}_LINKER_LAUNCHER "${CMAKE_COMMAND}" -E env "NODE_PATH=${_binwhirl_node_path}")
    endif()
endforeach()

# Build tools that run during the build (the sound synthesiser) are WebAssembly too, run by node
# as CMake's cross-compiling emulator. emcmake passes node;--experimental-wasm-threads, which node
# 20 rejects ("bad option"); and Emscripten 3.1.6's loader fetch()es the .wasm whenever fetch
# exists, which node 18+ has and which fails on a file path -- so turn node's fetch off.
set(_binwhirl_node "")
if(CMAKE_CROSSCOMPILING_EMULATOR)
    list(GET CMAKE_CROSSCOMPILING_EMULATOR 0 _binwhirl_node)
endif()
if(NOT _binwhirl_node)
    find_program(_binwhirl_node NAMES node nodejs)
endif()
if(_binwhirl_node)
    set(_binwhirl_node_command "${_binwhirl_node}" --no-experimental-fetch)
    execute_process(COMMAND ${_binwhirl_node_command} -e "" RESULT_VARIABLE _rc OUTPUT_QUIET ERROR_QUIET)
    if(NOT _rc EQUAL 0)
        set(_binwhirl_node_command "${_binwhirl_node}")
    endif()
    set(CMAKE_CROSSCOMPILING_EMULATOR ${_binwhirl_node_command})
endif()

# --- No Emscripten ports, anywhere -----------------------------------------------------------------
# Settings that make emcc fetch and build a port (or pull in the legacy SDL 1 JS library).
set(_binwhirl_port_regex
    "USE_(SDL|SDL_IMAGE|SDL_TTF|SDL_NET|SDL_MIXER|SDL_GFX|FREETYPE|HARFBUZZ|ZLIB|BZIP2|LIBPNG|LIBJPEG|GIFLIB|ICU|BOOST_HEADERS|BULLET|VORBIS|OGG|MPG123|MODPLUG|REGAL|COCOS2D|SQLITE3)[ ]*=[ ]*['\"]?[1-9]")

function(_binwhirl_web_check_value what value)
    if("${value}" MATCHES "${_binwhirl_port_regex}")
        message(FATAL_ERROR "web build: ${what} asks for an Emscripten port (${CMAKE_MATCH_0}): ${value}")
    endif()
endfunction()

function(_binwhirl_web_check_target tgt)
    get_property(_seen GLOBAL PROPERTY _BINWHIRL_WEB_CHECKED)
    if(tgt IN_LIST _seen)
        return()
    endif()
    set_property(GLOBAL APPEND PROPERTY _BINWHIRL_WEB_CHECKED ${tgt})
    get_target_property(_type ${tgt} TYPE)
    set(_props INTERFACE_COMPILE_OPTIONS INTERFACE_LINK_OPTIONS INTERFACE_LINK_LIBRARIES)
    if(NOT _type STREQUAL "INTERFACE_LIBRARY")
        list(APPEND _props COMPILE_OPTIONS LINK_OPTIONS LINK_LIBRARIES LINK_FLAGS STATIC_LIBRARY_OPTIONS)
    endif()
    foreach(_p ${_props})
        get_target_property(_v ${tgt} ${_p})
        if(_v)
            _binwhirl_web_check_value("target ${tgt} property ${_p}" "${_v}")
            if(_p MATCHES "LINK_LIBRARIES$")
                foreach(_dep ${_v})
                    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" _dep "${_dep}")
                    if(TARGET "${_dep}")
                        get_target_property(_aliased "${_dep}" ALIASED_TARGET)
                        if(_aliased)
                            set(_dep "${_aliased}")
                        endif()
                        _binwhirl_web_check_target("${_dep}")
                    endif()
                endforeach()
            endif()
        endif()
    endforeach()
endfunction()

function(_binwhirl_web_check_dir dir)
    get_property(_targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    get_property(_imported DIRECTORY "${dir}" PROPERTY IMPORTED_TARGETS)
    foreach(_t ${_targets} ${_imported})
        _binwhirl_web_check_target(${_t})
    endforeach()
    foreach(_p COMPILE_OPTIONS LINK_OPTIONS)
        get_property(_v DIRECTORY "${dir}" PROPERTY ${_p})
        _binwhirl_web_check_value("directory ${dir} ${_p}" "${_v}")
    endforeach()
    get_property(_subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
    foreach(_d ${_subdirs})
        _binwhirl_web_check_dir("${_d}")
    endforeach()
endfunction()

function(binwhirl_web_check_no_ports)
    foreach(_v CMAKE_C_FLAGS CMAKE_CXX_FLAGS CMAKE_EXE_LINKER_FLAGS CMAKE_STATIC_LINKER_FLAGS
               BINWHIRL_WEB_LINK_FLAGS)
        _binwhirl_web_check_value("${_v}" "${${_v}}")
    endforeach()
    foreach(_e EMCC_CFLAGS EMMAKEN_CFLAGS)
        _binwhirl_web_check_value("environment variable ${_e}" "$ENV{${_e}}")
    endforeach()
    _binwhirl_web_check_dir("${CMAKE_SOURCE_DIR}")
    message(STATUS "web build: no Emscripten ports requested (checked flags and all targets)")
endfunction()

binwhirl_web_check_no_ports()   # what is known now (the imported dependency targets)
# ...and again once the whole project has been read.
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL binwhirl_web_check_no_ports)

message(STATUS "web build: dependencies from ${_deps}")
unset(_deps)
