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

# A library is a thin archive, which names its objects rather than copying them in: an edited file rewrites a small index
# and not the whole library. Both ars write the index as they go, so no ranlib follows.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qc --thin <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> q --thin <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# Paths below the checkout are hashed relative to it, so that the cache serves checkouts in any folder, and a header is
# served even when it is newer than the compilation that reads it, as in a fresh checkout. The cache reads the
# compiler's dependency file rather than preprocessing a file that it has not seen (depend mode), which would cost a
# quarter of a second on each edited file.
find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=include_file_mtime,include_file_ctime ${CCACHE})
    # For a target that precompiles headers: the header is compiled without the cache, which serves what includes it by
    # a checksum of what it is made of, the same in every checkout (see cmake/compile-cached).
    set(TARNWICK_PCH_LAUNCHER ${PROJECT_SOURCE_DIR}/cmake/compile-cached ${CMAKE_SOURCE_DIR} ${CCACHE})
endif()

# tarnwick_precompile(<target> <header>...) precompiles headers, given as <name>, for every file of a target.
function(tarnwick_precompile target)
    target_precompile_headers(${target} PRIVATE ${ARGN})
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        # Without its timestamp the header is the same file each time it is made.
        target_compile_options(${target} PRIVATE -Xclang -fno-pch-timestamp)
    endif()
    if(TARNWICK_PCH_LAUNCHER)
        set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "${TARNWICK_PCH_LAUNCHER}")
    endif()
endfunction()
