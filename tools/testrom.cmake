# The build's test ROM set: a main and a sound program assembled with the
# m68k cross tools, cut into the fourteen images by make_testrom and zipped.
# TVN_TEST_ROMSET names the zip for tests and benchmarks, which depend on the
# `testrom` target.
find_program(TVN_M68K_GCC m68k-linux-gnu-gcc REQUIRED)
find_program(TVN_M68K_LD m68k-linux-gnu-ld REQUIRED)
find_program(TVN_M68K_OBJCOPY m68k-linux-gnu-objcopy REQUIRED)

set(_tr_src ${CMAKE_CURRENT_LIST_DIR}/testrom)
set(_tr_out ${PROJECT_BINARY_DIR}/testrom)
file(MAKE_DIRECTORY ${_tr_out})

add_library(tvn_testrom_support STATIC ${_tr_src}/zip_write.cpp)
tvn_target_defaults(tvn_testrom_support)
target_link_libraries(tvn_testrom_support PUBLIC PkgConfig::LIBZIP)

add_executable(make_testrom ${_tr_src}/make_testrom.cpp ${_tr_src}/content.cpp ${_tr_src}/samples.cpp)
tvn_target_defaults(make_testrom)
target_link_libraries(make_testrom PRIVATE tvn_testrom_support)

include(${CMAKE_CURRENT_LIST_DIR}/testrom_twins.cmake)

set(_tr_headers ${_tr_src}/testrom.h ${_tr_src}/native_test.S ${_tr_src}/native_test.h
    ${_tr_src}/sound_map.h ${_tr_src}/video_scene.S ${_tr_src}/video_scene.h
    ${_tr_src}/twin_dispatch.S ${_tr_src}/twin_dispatch.h)
# One 68k program: name.S linked by name.ld with the given extra objects.
function(tvn_m68k_program name cpu)
  set(_extra_paths "")
  foreach(_o IN LISTS ARGN)
    list(APPEND _extra_paths ${_tr_out}/${_o})
  endforeach()
  add_custom_command(
    OUTPUT ${_tr_out}/${name}.bin
    COMMAND ${TVN_M68K_GCC} -m${cpu} -nostdlib -I${_tr_src} -c ${_tr_src}/${name}.S -o ${name}.o
    COMMAND ${TVN_M68K_LD} -T ${_tr_src}/${name}.ld ${name}.o ${ARGN} -o ${name}.elf
    COMMAND ${TVN_M68K_OBJCOPY} -O binary ${name}.elf ${name}.bin
    DEPENDS ${_tr_src}/${name}.S ${_tr_src}/${name}.ld ${_tr_headers} ${_extra_paths}
            ${TVN_TWIN_LINKER_SCRIPT}
    WORKING_DIRECTORY ${_tr_out}
    COMMENT "Assembling the test ROM's ${name} program"
    VERBATIM)
endfunction()
tvn_m68k_program(main 68020 ${TVN_TWIN_OBJECTS})
tvn_m68k_program(sound 68000)

add_custom_command(
  OUTPUT ${_tr_out}/testrom.zip
  COMMAND make_testrom main.bin sound.bin testrom.zip
  DEPENDS make_testrom ${_tr_out}/main.bin ${_tr_out}/sound.bin
  WORKING_DIRECTORY ${_tr_out}
  COMMENT "Making the test ROM set"
  VERBATIM)
add_custom_target(testrom ALL DEPENDS ${_tr_out}/testrom.zip)
set(TVN_TEST_ROMSET ${_tr_out}/testrom.zip CACHE INTERNAL "The build's test ROM set")
