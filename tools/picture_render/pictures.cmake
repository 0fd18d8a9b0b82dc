# The costumes' shareable pictures: a PNG beside each preview SVG of content/CostumePreview, rendered
# at build time into ${BINWHIRL_CONTENT_OUT}/CostumePreview/<name>.png with the game's own SVG
# rasteriser (SDL2_image), so that what is shared looks like what the wardrobe shows.

set(PICTURE_RENDER_DIR ${CMAKE_CURRENT_LIST_DIR})
# The previews' own size. They all go into the browser's first download: 29 of them came to 0.78 MB
# at 256 pixels and 1.68 MB at 512.
set(PICTURE_RENDER_SHARE_SIZE 256)

add_executable(binwhirl_picture_render ${PICTURE_RENDER_DIR}/main.cpp)
set_target_properties(binwhirl_picture_render PROPERTIES OUTPUT_NAME picture_render
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools/picture_render)
target_link_libraries(binwhirl_picture_render PRIVATE SDL2_image::SDL2_image SDL2::SDL2)
target_compile_options(binwhirl_picture_render PRIVATE ${BINWHIRL_WARNINGS})
if(EMSCRIPTEN)
    # WebAssembly run by node, as the sound synthesiser is; it must see the real files.
    target_link_options(binwhirl_picture_render PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1)
endif()

file(GLOB PICTURE_RENDER_PREVIEWS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/CostumePreview/*.svg)
set(PICTURE_RENDER_OUTPUTS)
foreach(svg ${PICTURE_RENDER_PREVIEWS})
    get_filename_component(name ${svg} NAME_WE)
    set(png ${BINWHIRL_CONTENT_OUT}/CostumePreview/${name}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${BINWHIRL_CONTENT_OUT}/CostumePreview
        COMMAND binwhirl_picture_render ${svg} ${png} ${PICTURE_RENDER_SHARE_SIZE}
        DEPENDS ${svg} binwhirl_picture_render
        COMMENT "Rendering CostumePreview/${name}.png"
        VERBATIM)
    list(APPEND PICTURE_RENDER_OUTPUTS ${png})
endforeach()

# The staging copy leaves them alone: content/ itself holds no PNG of a preview.
add_custom_target(binwhirl_share_pictures DEPENDS ${PICTURE_RENDER_OUTPUTS})
add_dependencies(binwhirl_content binwhirl_share_pictures)
