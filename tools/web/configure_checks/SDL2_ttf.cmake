# emscripten=3.1.6~dfsg-5 source=libsdl2-ttf_2.20.1+dfsg-2
# Written by tools/web/build_deps.sh --save-checks from a full configure run; used only
# while the first line matches the emscripten package and the source package being built.
set(LIBC_IS_GLIBC "" CACHE INTERNAL "")
