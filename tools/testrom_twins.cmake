# The 68k twins of game routines (tests/game/twins/kr_XXXXXX.S), found by
# their file names: each is assembled on its own, and twins.ld, which the
# main program's linker script includes, places its code at the routine's
# address and checks that it ends before the next routine of the manifest.
# TVN_TWIN_OBJECTS: the objects to link; TVN_TWIN_ADDRESSES: the addresses
# of the twins whose native routine exists, TVN_TWINS_WAITING of the others
# (assembled all the same, so that twins calling them can run).
set(_tw_src ${PROJECT_SOURCE_DIR}/tests/game/twins)
file(GLOB _tw_files CONFIGURE_DEPENDS ${_tw_src}/kr_*.S)
list(SORT _tw_files)

# Every routine address of the manifest, ascending: six upper-case hex
# digits sort as their numbers do.
set(_tw_manifest ${PROJECT_SOURCE_DIR}/native/routines.tsv)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_tw_manifest})
file(STRINGS ${_tw_manifest} _tw_rows REGEX "^[0-9A-F]")
set(_tw_known "")
set(_tw_native "")
foreach(_row IN LISTS _tw_rows)
  string(SUBSTRING "${_row}" 0 6 _addr)
  list(APPEND _tw_known ${_addr})
  string(REGEX MATCH "^[0-9A-F]+\t[^\t]*\t[^\t]*\t([^\t]+)" _m "${_row}")
  if(EXISTS ${PROJECT_SOURCE_DIR}/${CMAKE_MATCH_1})
    list(APPEND _tw_native ${_addr})
  endif()
endforeach()
list(SORT _tw_known)

set(TVN_TWIN_OBJECTS "")
set(TVN_TWIN_ADDRESSES "")
set(TVN_TWINS_WAITING "")
set(_tw_ld "/* Generated from tests/game/twins and native/routines.tsv: do not edit. */\n")
foreach(_file IN LISTS _tw_files)
  get_filename_component(_stem ${_file} NAME_WE)
  string(SUBSTRING "${_stem}" 3 -1 _addr)
  set(_next "")
  set(_found FALSE)
  foreach(_hex IN LISTS _tw_known)
    if(_found)
      set(_next ${_hex})
      break()
    endif()
    if(_hex STREQUAL _addr)
      set(_found TRUE)
    endif()
  endforeach()
  if(NOT _found)
    message(FATAL_ERROR "${_file}: no routine at 0x${_addr} in native/routines.tsv")
  endif()
  if(_next STREQUAL "")
    set(_next 200000)  # the end of the ROM area
  endif()
  string(APPEND _tw_ld
    "  .twin_${_addr} 0x${_addr} : SUBALIGN(2) { KEEP(${_stem}.o(.text*)) }\n"
    "  ASSERT(SIZEOF(.twin_${_addr}) <= 0x${_next} - 0x${_addr}, \"twin ${_stem}.S runs into the routine at 0x${_next}: "
    "jump from its address to a body in section .far\")\n")
  add_custom_command(
    OUTPUT ${_tr_out}/${_stem}.o
    COMMAND ${TVN_M68K_GCC} -m68020 -nostdlib -I${_tr_src} -I${PROJECT_SOURCE_DIR}
            -MD -MF ${_stem}.d -c ${_file} -o ${_stem}.o
    DEPENDS ${_file}
    DEPFILE ${_tr_out}/${_stem}.d
    WORKING_DIRECTORY ${_tr_out}
    COMMENT "Assembling the twin ${_stem}.S"
    VERBATIM)
  list(APPEND TVN_TWIN_OBJECTS ${_stem}.o)
  if(_addr IN_LIST _tw_native)
    list(APPEND TVN_TWIN_ADDRESSES 0x${_addr})
  else()
    list(APPEND TVN_TWINS_WAITING 0x${_addr})
  endif()
endforeach()
set(TVN_TWIN_LINKER_SCRIPT ${_tr_out}/twins.ld)
file(CONFIGURE OUTPUT ${TVN_TWIN_LINKER_SCRIPT} CONTENT "${_tw_ld}")
set(TVN_TWIN_ADDRESSES ${TVN_TWIN_ADDRESSES} CACHE INTERNAL "Addresses of the routines with a 68k twin")
set(TVN_TWINS_WAITING ${TVN_TWINS_WAITING} CACHE INTERNAL "Addresses of the twins whose native routine is not written yet")
