# Compiler, linker and cache settings shared by every target.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC before 13 frees temporaries inside co_await twice. Use clang-19 or GCC 13.")
endif()

option(TARNWICK_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Fused multiply-adds would let two devices disagree about a shot.
add_compile_options(-ffp-contract=off -pthread -Wall -Wextra -Werror -Wno-missing-field-initializers)
add_link_options(-pthread)
# libstdc++ 12's own std::stable_sort uses a function that it marks as deprecated.
add_compile_options(-Wno-deprecated-declarations)

if(TARNWICK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Paths below the checkout are hashed relative to it, so that the cache serves checkouts in any folder, and a header is
# served even when it is newer than the compilation that reads it, as in a fresh checkout. The libraries' files
# precompile no headers: a precompiled header holds the absolute paths of the checkout that made it, so the cache could
# serve nothing that includes one to another folder.
find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=include_file_mtime,include_file_ctime ${CCACHE})
    # For a target that precompiles headers (see tarnwick_precompile): the cache serves what includes one only when
    # it may ignore the header's macros and time.
    set(TARNWICK_PCH_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# tarnwick_precompile(<target> <header>...) precompiles headers, given as <name>, for a target whose files the cache
# serves to no other checkout anyway, such as a test program.
function(tarnwick_precompile target)
    target_precompile_headers(${target} PRIVATE ${ARGN})
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        # Without its timestamp the header is the same file each time, so the cache serves it within the checkout.
        target_compile_options(${target} PRIVATE -Xclang -fno-pch-timestamp)
    endif()
    if(TARNWICK_PCH_LAUNCHER)
        set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "${TARNWICK_PCH_LAUNCHER}")
    endif()
endfunction()
