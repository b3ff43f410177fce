# The game's native routines and the table of the hookable ones, generated at
# build time from the manifest native/routines.tsv: the declarations of every
# routine it lists (kr_routines.h, which changes only with the manifest's list
# of routines), the routines whose source file exists, and the table with
# their wrappers. Adding or editing a routine builds its own file and the
# table again, nothing else.
#
# The routines are compiled without link-time optimisation: nothing gains
# from inlining across them (the hook calls them through the table), and
# with it every link of an executable that carries them would compile them
# all again.
#
# A test may link a table of its own in place of this one: an object file of
# the executable that defines tvn_native_table and tvn_native_count keeps the
# linker from taking this library's table out of the archive.
set(TVN_NATIVE_MANIFEST ${CMAKE_CURRENT_LIST_DIR}/routines.tsv CACHE INTERNAL "The routine manifest")
set(_tvn_gen ${PROJECT_BINARY_DIR}/generated)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TVN_NATIVE_MANIFEST})
# Configure again when a routine source appears or goes away.
file(GLOB_RECURSE _tvn_kr_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/game/kr_*.cpp)

file(STRINGS ${TVN_NATIVE_MANIFEST} _tvn_rows REGEX "^[0-9A-F]")
set(_tvn_present "")
set(_tvn_present_sources "")
foreach(_row IN LISTS _tvn_rows)
  string(REPLACE "\t" ";" _fields "${_row}")
  list(GET _fields 0 _addr)
  list(GET _fields 3 _src)
  if(EXISTS ${PROJECT_SOURCE_DIR}/${_src})
    string(APPEND _tvn_present "${_addr}\n")
    list(APPEND _tvn_present_sources ${PROJECT_SOURCE_DIR}/${_src})
  endif()
endforeach()
# Rewritten only when the set changes, so the table is generated again only then.
file(CONFIGURE OUTPUT ${_tvn_gen}/native_present.txt CONTENT "${_tvn_present}")

add_custom_command(
  OUTPUT ${_tvn_gen}/native/kr_routines.h
  COMMAND tvn_gen_native_table decls ${TVN_NATIVE_MANIFEST} ${_tvn_gen}/native/kr_routines.h
  DEPENDS tvn_gen_native_table ${TVN_NATIVE_MANIFEST}
  COMMENT "Generating the native routine declarations")
add_custom_command(
  OUTPUT ${_tvn_gen}/native/tvn_native_table.cpp
  COMMAND tvn_gen_native_table table ${TVN_NATIVE_MANIFEST} ${_tvn_gen}/native_present.txt
          ${_tvn_gen}/native/tvn_native_table.cpp
  DEPENDS tvn_gen_native_table ${TVN_NATIVE_MANIFEST} ${_tvn_gen}/native_present.txt
  COMMENT "Generating the native routine table")

# Its own target, so that every compile that includes it waits for it without
# the libraries' link cycle.
add_custom_target(tvn_kr_routines_h DEPENDS ${_tvn_gen}/native/kr_routines.h)

add_library(tvn_game_routines STATIC ${_tvn_present_sources})
add_dependencies(tvn_game_routines tvn_kr_routines_h)
tvn_target_defaults(tvn_game_routines)
set_property(TARGET tvn_game_routines PROPERTY INTERPROCEDURAL_OPTIMIZATION OFF)
target_include_directories(tvn_game_routines PUBLIC ${_tvn_gen})
target_link_libraries(tvn_game_routines PUBLIC tvn_native)

add_library(tvn_native_table STATIC ${_tvn_gen}/native/tvn_native_table.cpp)
add_dependencies(tvn_native_table tvn_kr_routines_h)
tvn_target_defaults(tvn_native_table)
set_property(TARGET tvn_native_table PROPERTY INTERPROCEDURAL_OPTIMIZATION OFF)
target_link_libraries(tvn_native_table PUBLIC tvn_game_routines)
