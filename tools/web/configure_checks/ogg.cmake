# emscripten=3.1.6~dfsg-5 source=libogg_1.3.5-3
# Written by tools/web/build_deps.sh --save-checks from a full configure run; used only
# while the first line matches the emscripten package and the source package being built.
set(HAVE_STDDEF_H "1" CACHE INTERNAL "")
set(HAVE_STDINT_H "1" CACHE INTERNAL "")
set(HAVE_SYS_TYPES_H "1" CACHE INTERNAL "")
