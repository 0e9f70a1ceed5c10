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

# One library per layer, each linking only the layers its rule lets it include.
function(glassfin_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "SOURCES;DEPENDS")
  add_library(${name} STATIC ${layer_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${layer_DEPENDS})
  add_dependencies(${name} glassfin_layers)
endfunction()


# The targets defined in `dir` and in the folders below it.
function(glassfin_targets_below dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    glassfin_targets_below("${sub}" more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The includes hold only where the libraries are linked the same way: a library of src/ links
# only the libraries of folders its own folder may include. A target's folder is that of its
# sources.
function(glassfin_check_layer_links)
  set(src "${PROJECT_SOURCE_DIR}/src")
  set(layer_targets "")
  set(faults "")
  glassfin_targets_below("${PROJECT_SOURCE_DIR}" targets)
  foreach(target IN LISTS targets)
    get_target_property(dir ${target} SOURCE_DIR)
    cmake_path(IS_PREFIX src "${dir}" NORMALIZE in_src)
    if(NOT in_src)
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    if(NOT sources)
      set(sources "")
    endif()
    set(target_folders "")
    foreach(source IN LISTS sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${dir}" NORMALIZE)
      cmake_path(IS_PREFIX src "${source}" NORMALIZE under_src)
      if(under_src)
        file(RELATIVE_PATH relative "${src}" "${source}")
        glassfin_layer_of("${relative}" folder)
        list(APPEND target_folders "${folder}")
      endif()
    endforeach()
    list(REMOVE_DUPLICATES target_folders)
    list(LENGTH target_folders count)
    file(RELATIVE_PATH where "${PROJECT_SOURCE_DIR}" "${dir}/CMakeLists.txt")
    if(NOT count EQUAL 1 OR target_folders STREQUAL "")
      list(JOIN target_folders " " names)
      list(APPEND faults "${where}: ${target} has its sources in '${names}', not in one folder")
      continue()
    endif()
    set(folder_of_${target} ${target_folders})
    set(file_of_${target} ${where})
    list(APPEND layer_targets ${target})
  endforeach()

  foreach(target IN LISTS layer_targets)
    set(from ${folder_of_${target}})
    get_target_property(links ${target} LINK_LIBRARIES)
    get_target_property(interface_links ${target} INTERFACE_LINK_LIBRARIES)
    list(APPEND links ${interface_links})
    list(REMOVE_DUPLICATES links)
    list(JOIN "GLASSFIN_MAY_INCLUDE_${from}" " " names)
    foreach(link IN LISTS links)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(DEFINED folder_of_${link})
        set(to ${folder_of_${link}})
        if(NOT to IN_LIST "GLASSFIN_MAY_INCLUDE_${from}")
          set(fault "${file_of_${target}}: ${target} (${from}/) links ${link} (${to}/):")
          list(APPEND faults "${fault} ${from}/ may link only the libraries of ${names}")
        endif()
      elseif(link MATCHES "^glassfin")
        set(fault "${file_of_${target}}: ${target} (${from}/) links ${link}:")
        list(APPEND faults "${fault} no library of src/ has that name")
      endif()
    endforeach()
  endforeach()

  if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "Links across the layers:\n  ${text}")
  endif()
endfunction()
# Once every folder of src/ has made its targets.
cmake_language(DEFER CALL glassfin_check_layer_links)
