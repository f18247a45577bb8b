# Shared helpers for the project's targets.

# Warnings are errors in the gcc builds that CI and players use; the clang fuzz
# build reports its own extra warnings without stopping the fuzzing.
option(VORLA_WERROR "Treat warnings in our code as errors" ON)
function(vorla_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(VORLA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# A library made of every source under the given folders. Sources are globbed so
# that adding a file to a subsystem needs no edit here.
function(vorla_layer_library name folders deps)
  set(sources "")
  foreach(folder IN LISTS folders)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
    vorla_warnings(${name})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${CMAKE_SOURCE_DIR})
  foreach(dep IN LISTS deps)
    target_link_libraries(${name} ${scope} ${dep})
  endforeach()
endfunction()

# Links a program, test, tool or benchmark with the game and every layer under
# it. Nothing registers itself from a static initialiser (each layer lists its
# components in one call), so the linker may leave out whatever goes unused.
function(vorla_link_game target)
  target_link_libraries(${target} PRIVATE vorla_game)
endfunction()

# Links what a layer library's users need too; a layer without sources yet is an
# interface library and passes the links on unchanged.
function(vorla_link_public name)
  get_target_property(type ${name} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${name} INTERFACE ${ARGN})
  else()
    target_link_libraries(${name} PUBLIC ${ARGN})
  endif()
endfunction()
