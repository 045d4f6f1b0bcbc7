# A layer is one folder of src/. Its include path holds only itself and the layers that it links,
# so an include against the direction of the house does not compile.

# tarnwick_sources(<variable> <folder>...): every .cpp file below the folders.
function(tarnwick_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

function(tarnwick_precompile target)
    if(TARNWICK_PRECOMPILE)
        target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
    endif()
endfunction()

# Lets `target` and its users write #include "<name>/...", for the folder src/<name>.
function(tarnwick_expose target name)
    set(root ${CMAKE_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${root}/${name} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# tarnwick_layer(<name> [WHOLE] [EXCLUDE <regex>] [PUBLIC <library>...] [PRIVATE <library>...])
# WHOLE links every file, used or not: components register themselves for scene files.
function(tarnwick_layer name)
    cmake_parse_arguments(LAYER "WHOLE" "EXCLUDE" "PUBLIC;PRIVATE" ${ARGN})
    tarnwick_sources(sources ${PROJECT_SOURCE_DIR}/src/${name})
    if(LAYER_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${LAYER_EXCLUDE})
    endif()
    if(NOT sources)
        set(sources ${CMAKE_BINARY_DIR}/empty.cpp)
        file(CONFIGURE OUTPUT ${sources} CONTENT "")
    endif()

    set(archive ${name})
    if(LAYER_WHOLE)
        set(archive ${name}_archive)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${archive}>")
    endif()
    add_library(${archive} STATIC ${sources})
    target_link_libraries(${archive} PUBLIC ${LAYER_PUBLIC} PRIVATE ${LAYER_PRIVATE})
    tarnwick_expose(${archive} ${name})
    tarnwick_precompile(${archive})
endfunction()
