if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

option(TABBERNOOK_WERROR "Treat warnings as errors" OFF)
add_compile_options(-Wall -Wextra $<$<BOOL:${TABBERNOOK_WERROR}>:-Werror>)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13 AND CMAKE_BUILD_TYPE STREQUAL Release)
    add_compile_options(-Wno-restrict) # GCC 12's optimiser sees overlapping copies in plain string assignments.
endif()

option(TABBERNOOK_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(TABBERNOOK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

option(TABBERNOOK_FUZZ "Instrument for libFuzzer and build the fuzzers (Clang only)" OFF)
if(TABBERNOOK_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# The stable_sort of GCC 12's library calls a function that the same library deprecates, and Clang holds that against the caller.
if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
    set_property(SOURCE src/engine/textures.cpp APPEND PROPERTY COMPILE_OPTIONS -Wno-deprecated-declarations)
endif()
