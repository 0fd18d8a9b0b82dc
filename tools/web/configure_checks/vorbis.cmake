# emscripten=3.1.6~dfsg-5 source=libvorbis_1.3.7-1
# Written by tools/web/build_deps.sh --save-checks from a full configure run; used only
# while the first line matches the emscripten package and the source package being built.
set(HAVE_LIBM "1" CACHE INTERNAL "")
