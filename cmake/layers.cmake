include(${CMAKE_CURRENT_LIST_DIR}/layer_rules.cmake)

# The check runs before any layer is compiled, and again when a source changes.
file(GLOB_RECURSE glassfin_layered_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/layers.checked
  COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${PROJECT_SOURCE_DIR}/src
          -DSTAMP=${CMAKE_BINARY_DIR}/layers.checked -P ${CMAKE_CURRENT_LIST_DIR}/check_layers.cmake
  DEPENDS ${glassfin_layered_sources} ${CMAKE_CURRENT_LIST_DIR}/check_layers.cmake
          ${CMAKE_CURRENT_LIST_DIR}/layer_rules.cmake
  COMMENT "Checking the includes against the layers"
  VERBATIM)
add_custom_target(glassfin_layers DEPENDS ${CMAKE_BINARY_DIR}/layers.checked)

# One library per layer, each linking only the layers below it.
function(glassfin_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "SOURCES;DEPENDS")
  add_library(${name} STATIC ${layer_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${layer_DEPENDS})
  add_dependencies(${name} glassfin_layers)
endfunction()

