# The game's sounds and music are rendered at build time from the text scores under
# tools/sound_synth/sources/: the synthesiser writes a WAV, oggenc (Debian's vorbis-tools) squeezes
# it into ${BINWHIRL_CONTENT_OUT}/Sounds/<score name>.ogg. Each file depends on its own score and
# on the synthesiser only, so editing one score re-renders that one sound.

set(SOUND_SYNTH_DIR ${CMAKE_CURRENT_LIST_DIR})

# Vorbis quality per folder. Music is most of the bytes and forgives a lower setting; short
# effects are tiny whatever the setting, and their sharp attacks smear at low quality.
set(SOUND_SYNTH_QUALITY_music 1)
set(SOUND_SYNTH_QUALITY_effects 3)

file(GLOB SOUND_SYNTH_SOURCES CONFIGURE_DEPENDS ${SOUND_SYNTH_DIR}/*.cpp)
list(REMOVE_ITEM SOUND_SYNTH_SOURCES ${SOUND_SYNTH_DIR}/main.cpp)
add_library(binwhirl_sound_synth STATIC ${SOUND_SYNTH_SOURCES})
target_include_directories(binwhirl_sound_synth PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(binwhirl_sound_synth PRIVATE ${BINWHIRL_WARNINGS})

add_executable(binwhirl_sound_synth_tool ${SOUND_SYNTH_DIR}/main.cpp)
set_target_properties(binwhirl_sound_synth_tool PROPERTIES OUTPUT_NAME sound_synth
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools/sound_synth)
target_link_libraries(binwhirl_sound_synth_tool PRIVATE binwhirl_sound_synth)
target_compile_options(binwhirl_sound_synth_tool PRIVATE ${BINWHIRL_WARNINGS})
if(EMSCRIPTEN)
    # In a web build the tool is WebAssembly run by node (the cross-compiling emulator, which CMake
    # puts in front of it in the commands below); it must see the real files.
    target_link_options(binwhirl_sound_synth_tool PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1)
endif()

find_program(BINWHIRL_OGGENC oggenc)
if(NOT BINWHIRL_OGGENC)
    # The engine reads WAV as well, so the game still has its sounds, only larger.
    message(WARNING "oggenc not found (Debian package vorbis-tools): sounds are staged as WAV")
endif()

file(GLOB SOUND_SYNTH_SCORES CONFIGURE_DEPENDS
    ${SOUND_SYNTH_DIR}/sources/music/*.txt
    ${SOUND_SYNTH_DIR}/sources/effects/*.txt)
set(SOUND_SYNTH_WORK_DIR ${CMAKE_BINARY_DIR}/tools/sound_synth/wav)
set(SOUND_SYNTH_OUT_DIR ${BINWHIRL_CONTENT_OUT}/Sounds)
set(SOUND_SYNTH_OUTPUTS)
set(SOUND_SYNTH_NAMES)
foreach(score ${SOUND_SYNTH_SCORES})
    get_filename_component(name ${score} NAME_WE)
    get_filename_component(folder ${score} DIRECTORY)
    get_filename_component(kind ${folder} NAME)
    if(name IN_LIST SOUND_SYNTH_NAMES)
        message(FATAL_ERROR "Two scores are both named ${name}: Sounds/${name} would be ambiguous")
    endif()
    list(APPEND SOUND_SYNTH_NAMES ${name})
    set(wav ${SOUND_SYNTH_WORK_DIR}/${name}.wav)
    if(BINWHIRL_OGGENC)
        set(out ${SOUND_SYNTH_OUT_DIR}/${name}.ogg)
        # A fixed stream serial number: oggenc picks a random one, and the same score should
        # always give the same file.
        set(encode ${BINWHIRL_OGGENC} --quiet --quality ${SOUND_SYNTH_QUALITY_${kind}} --serial 1
            --output ${out} ${wav})
    else()
        set(out ${SOUND_SYNTH_OUT_DIR}/${name}.wav)
        set(encode ${CMAKE_COMMAND} -E copy ${wav} ${out})
    endif()
    add_custom_command(OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${SOUND_SYNTH_WORK_DIR} ${SOUND_SYNTH_OUT_DIR}
        COMMAND binwhirl_sound_synth_tool ${score} ${wav}
        COMMAND ${encode}
        DEPENDS ${score} binwhirl_sound_synth_tool
        COMMENT "Synthesising Sounds/${name}"
        VERBATIM)
    list(APPEND SOUND_SYNTH_OUTPUTS ${out})
endforeach()

add_custom_target(binwhirl_sounds DEPENDS ${SOUND_SYNTH_OUTPUTS})
add_dependencies(binwhirl_content binwhirl_sounds)
