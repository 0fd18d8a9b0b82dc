# emscripten=3.1.6~dfsg-5 source=freetype_2.12.1+dfsg-5+deb12u4
# Written by tools/web/build_deps.sh --save-checks from a full configure run; used only
# while the first line matches the emscripten package and the source package being built.
set(HAVE_FCNTL_H "1" CACHE INTERNAL "")
set(HAVE_UNISTD_H "1" CACHE INTERNAL "")
