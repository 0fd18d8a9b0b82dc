# The art tool's checker: renders SVG pictures through SDL2_image's own rasteriser, the one the game
# draws them with (contact sheets, composed scenes, the rules check, bounds and before/after
# comparisons; tools/art/README.md). The pictures themselves are drawn by tools/art/make_art.py.
add_executable(binwhirl_art_preview ${CMAKE_CURRENT_LIST_DIR}/art_preview.cpp)
set_target_properties(binwhirl_art_preview PROPERTIES OUTPUT_NAME art_preview
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools/art)
target_link_libraries(binwhirl_art_preview PRIVATE SDL2::SDL2 SDL2_image::SDL2_image)
target_compile_options(binwhirl_art_preview PRIVATE ${BINWHIRL_WARNINGS})
