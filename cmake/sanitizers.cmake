# AddressSanitizer and UndefinedBehaviorSanitizer for every target of the build. Undefined behaviour
# stops the program instead of printing and carrying on, so that a test that hits it fails.
set(BINWHIRL_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_compile_options(${BINWHIRL_SANITIZER_FLAGS})
add_link_options(-fsanitize=address,undefined)
if(BINWHIRL_FUZZ)
    # Coverage for the fuzzer in every library; the harnesses add the fuzzer's own main.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC's flow analysis mistakes the sanitizers' instrumentation for reads of unset values (it
    # flags libstdc++'s own std::regex); the normal build keeps the warning.
    add_compile_options(-Wno-maybe-uninitialized)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Clang 14 cannot emit the function-type check's prologue for a coroutine's split parts once
    # the fuzzer's coverage is on ("Cannot represent a difference across sections"); the other
    # checks of -fsanitize=undefined stay.
    add_compile_options(-fno-sanitize=function)
endif()
