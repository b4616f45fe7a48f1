# The layering checks of the test suite. Included by the top CMakeLists.txt
# after every folder has been added: it writes what the checks need into the
# build folder and adds two tests, labelled "layering":
# - layering_check (cmake/CheckLayering.cmake): every library links only its own
#   or earlier folders of VANTREL_FOLDERS; every #include "X" of a target names
#   a header of its own folder or of a folder it links; the folder include graph
#   has no cycle; no headless program's link closure holds Qt6::Gui or
#   Qt6::Widgets (CMake's link information, so also links that the linker
#   drops as unused).
# - headless_ldd_check (cmake/CheckHeadlessLdd.cmake): ldd of every headless
#   program built in this configuration shows neither libQt6Gui nor
#   libQt6Widgets.
# Headless programs: the test programs labelled "headless" and those named by
# vantrel_headless() (cmake/VantrelTesting.cmake).

set(_layering_dir ${CMAKE_BINARY_DIR}/layering)
set(_graph "# Written by cmake/VantrelLayering.cmake: the targets, their folders and links.\n")
string(APPEND _graph "set(LAYER_SOURCE_DIR \"${CMAKE_SOURCE_DIR}\")\n")
set(_folders "")
set(_all_targets "")
set(_index 0)
foreach(folder IN LISTS VANTREL_FOLDERS)
  set(dir ${CMAKE_SOURCE_DIR}/${folder})
  if(NOT EXISTS ${dir}/CMakeLists.txt)
    continue()
  endif()
  list(APPEND _folders ${folder})
  string(APPEND _graph "set(LAYER_INDEX_${_index} \"${folder}\")\n")
  # The folder's own headers (its sub-folders are folders of their own) and
  # those of its tests.
  file(GLOB headers RELATIVE ${dir} ${dir}/*.h ${dir}/tests/*.h)
  string(APPEND _graph "set(LAYER_HEADERS_${_index} \"${headers}\")\n")
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|INTERFACE_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    list(APPEND _all_targets ${t})
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${t} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(links ${t} LINK_LIBRARIES)
    endif()
    if(NOT links)
      set(links "")
    endif()
    get_target_property(sources ${t} SOURCES)
    if(NOT sources)
      set(sources "")
    endif()
    set(abs "")
    foreach(s IN LISTS sources)
      if(s MATCHES "\\.(h|cpp)$" AND NOT s MATCHES "_autogen")
        cmake_path(ABSOLUTE_PATH s BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE a)
        list(APPEND abs ${a})
      endif()
    endforeach()
    string(REPLACE "$<" "[" links "${links}")
    string(REPLACE ">" "]" links "${links}")
    string(APPEND _graph "set(LAYER_TARGET_${t}_INDEX ${_index})\n")
    string(APPEND _graph "set(LAYER_TARGET_${t}_TYPE ${type})\n")
    string(APPEND _graph "set(LAYER_TARGET_${t}_LINKS \"${links}\")\n")
    string(APPEND _graph "set(LAYER_TARGET_${t}_SOURCES \"${abs}\")\n")
  endforeach()
  math(EXPR _index "${_index} + 1")
endforeach()
string(APPEND _graph "set(LAYER_FOLDER_COUNT ${_index})\n")
string(APPEND _graph "set(LAYER_TARGETS \"${_all_targets}\")\n")

# The link closure of each headless program: project targets and imported
# ones (Qt6::Widgets brings Qt6::Gui), generator expressions reduced to the
# target they name.
function(_vantrel_link_closure target out)
  set(seen "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue t)
    if(t IN_LIST seen OR NOT TARGET ${t})
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(type ${t} TYPE)
    get_target_property(imported ${t} IMPORTED)
    set(links "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY" AND NOT imported)
      get_target_property(l ${t} LINK_LIBRARIES)
      if(l)
        list(APPEND links ${l})
      endif()
    endif()
    get_target_property(l ${t} INTERFACE_LINK_LIBRARIES)
    if(l)
      list(APPEND links ${l})
    endif()
    foreach(x IN LISTS links)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" x "${x}")
      string(REGEX REPLACE "^\\$<\\$<[^>]*>:(.*)>$" "\\1" x "${x}")
      string(REGEX REPLACE "::@.*$" "" x "${x}")
      if(TARGET ${x})
        get_target_property(aliased ${x} ALIASED_TARGET)
        if(aliased)
          set(x ${aliased})
        endif()
        list(APPEND queue ${x})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

get_property(_headless GLOBAL PROPERTY VANTREL_HEADLESS_TARGETS)
get_property(_threads GLOBAL PROPERTY VANTREL_THREADS_TESTS)
set(_ldd_files "")
foreach(t IN LISTS _headless)
  _vantrel_link_closure(${t} closure)
  string(APPEND _graph "set(LAYER_HEADLESS_${t} \"${closure}\")\n")
  # Under ThreadSanitizer only the threaded tests are built.
  if(NOT VANTREL_TSAN OR t IN_LIST _threads)
    list(APPEND _ldd_files $<TARGET_FILE:${t}>)
  endif()
endforeach()
string(APPEND _graph "set(LAYER_HEADLESS \"${_headless}\")\n")
file(WRITE ${_layering_dir}/graph.cmake "${_graph}")

add_test(NAME layering_check
  COMMAND ${CMAKE_COMMAND} -DGRAPH=${_layering_dir}/graph.cmake -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayering.cmake)
list(JOIN _ldd_files "|" _ldd_files)
add_test(NAME headless_ldd_check
  COMMAND ${CMAKE_COMMAND} "-DPROGRAMS=${_ldd_files}" -P ${CMAKE_SOURCE_DIR}/cmake/CheckHeadlessLdd.cmake)
set_tests_properties(layering_check headless_ldd_check PROPERTIES LABELS layering TIMEOUT 120)
