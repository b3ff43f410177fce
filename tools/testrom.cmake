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

# name:cpu of each 68k program
foreach(_prog main:68020 sound:68000)
  string(REPLACE ":" ";" _parts ${_prog})
  list(GET _parts 0 _name)
  list(GET _parts 1 _cpu)
  add_custom_command(
    OUTPUT ${_tr_out}/${_name}.bin
    COMMAND ${TVN_M68K_GCC} -m${_cpu} -nostdlib -I${_tr_src} -c ${_tr_src}/${_name}.S -o ${_name}.o
    COMMAND ${TVN_M68K_LD} -T ${_tr_src}/${_name}.ld ${_name}.o -o ${_name}.elf
    COMMAND ${TVN_M68K_OBJCOPY} -O binary ${_name}.elf ${_name}.bin
    DEPENDS ${_tr_src}/${_name}.S ${_tr_src}/${_name}.ld ${_tr_src}/testrom.h
            ${_tr_src}/native_test.S ${_tr_src}/native_test.h ${_tr_src}/sound_map.h
            ${_tr_src}/video_scene.S ${_tr_src}/video_scene.h
            ${_tr_src}/game_twins.S ${_tr_src}/game_twins.h
    WORKING_DIRECTORY ${_tr_out}
    COMMENT "Assembling the test ROM's ${_name} program"
    VERBATIM)
endforeach()

add_custom_command(
  OUTPUT ${_tr_out}/testrom.zip
  COMMAND make_testrom main.bin sound.bin testrom.zip
  DEPENDS make_testrom ${_tr_out}/main.bin ${_tr_out}/sound.bin
  WORKING_DIRECTORY ${_tr_out}
  COMMENT "Making the test ROM set"
  VERBATIM)
add_custom_target(testrom ALL DEPENDS ${_tr_out}/testrom.zip)
set(TVN_TEST_ROMSET ${_tr_out}/testrom.zip CACHE INTERNAL "The build's test ROM set")
