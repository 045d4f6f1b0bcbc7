# The sounds are synthesised by the build, from the sources in assets/sounds.
find_program(SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

set(sounds_folder ${CMAKE_BINARY_DIR}/share/tarnwick/sounds)
file(GLOB sound_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/sounds/*.py)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/sounds.stamp
    COMMAND ${SYSTEM_PYTHON} -B ${PROJECT_SOURCE_DIR}/assets/sounds/make_sounds.py ${sounds_folder}
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/sounds.stamp
    DEPENDS ${sound_sources}
    COMMENT "Synthesising the sounds")
add_custom_target(sounds ALL DEPENDS ${CMAKE_BINARY_DIR}/sounds.stamp)
add_dependencies(host sounds)
install(DIRECTORY ${sounds_folder} DESTINATION share/tarnwick)
