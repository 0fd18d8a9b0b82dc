# AddressSanitizer and UndefinedBehaviorSanitizer for every target of the build. Undefined behaviour
# stops the program instead of printing and carrying on, so that a test that hits it fails.
set(BINWHIRL_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_compile_options(${BINWHIRL_SANITIZER_FLAGS})
add_link_options(-fsanitize=address,undefined)
if(BINWHIRL_FUZZ)
    # Coverage for the fuzzer in every library; the harnesses add the fuzzer's own main.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
