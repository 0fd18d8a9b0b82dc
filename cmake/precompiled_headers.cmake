# The standard and third-party headers nearly every file includes, compiled once per target instead
# of once per file: most of a file's compile time went into them. Only headers that never change
# with our code are here, so a precompiled header is rebuilt only when the compiler or flags change.
option(BINWHIRL_PRECOMPILED_HEADERS "Precompile the common standard and library headers" ON)

set(BINWHIRL_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstddef> <cstdint> <filesystem> <fstream> <functional>
    <map> <memory> <optional> <string> <string_view> <utility> <vector> <nlohmann/json.hpp>)

# binwhirl_precompile_headers(<target> [extra headers...])
function(binwhirl_precompile_headers target)
    if(NOT BINWHIRL_PRECOMPILED_HEADERS)
        return()
    endif()
    target_precompile_headers(${target} PRIVATE ${BINWHIRL_COMMON_HEADERS} ${ARGN})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        # GCC 12 takes the copies inside libstdc++'s own string concatenation for reads and writes out of
        # bounds once <string> comes precompiled (its char_traits memcpy); the same files compiled
        # without the precompiled header are clean.
        target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
    endif()
endfunction()
