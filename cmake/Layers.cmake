# The program is built in layers, one target each, and every layer sees only its own
# headers and those of the layers below it. Each target's include root is a folder of
# links into src/ that holds just the folders of its layer, so an include that runs the
# wrong way does not compile. The order among the game's own folders, which share one
# target, is checked by tools/check-includes (run with the tests).

set(BOXWRIGHT_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include-roots)

# boxwright_include_root(<root> <folder>...): a root that shows src/<folder> for each
# folder given (folders may be nested, such as platform/scene).
function(boxwright_include_root root)
  foreach(folder IN LISTS ARGN)
    set(link ${BOXWRIGHT_INCLUDE_ROOTS}/${root}/${folder})
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT IS_SYMLINK ${link})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${link} SYMBOLIC)
    endif()
  endforeach()
endfunction()

# Static libraries whose every object is kept: components and data assets register
# their types at start-up, and nothing else refers to those objects.
function(boxwright_link_layers target scope)
  foreach(layer IN LISTS ARGN)
    target_link_libraries(${target} ${scope} "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer}>")
  endforeach()
endfunction()

# boxwright_layer(<target> ROOT <root> FOLDERS <folder>... [BELOW <layer>...]): a static
# library of the sources in the given src/ folders, over the layers below it.
function(boxwright_layer target)
  cmake_parse_arguments(LAYER "" "ROOT" "FOLDERS;BELOW;EXCLUDE" ${ARGN})
  set(sources)
  foreach(folder IN LISTS LAYER_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  add_library(${target} STATIC ${sources})
  boxwright_include_root(${LAYER_ROOT} ${LAYER_FOLDERS})
  target_include_directories(${target} PUBLIC ${BOXWRIGHT_INCLUDE_ROOTS}/${LAYER_ROOT})
  boxwright_link_layers(${target} PUBLIC ${LAYER_BELOW})
  boxwright_warnings(${target})
endfunction()
