# 68020 tests: C kernels and hand-assembled programs, built for the 68k with
# the cross toolchain and run on the interpreter. The images land in
# ${PROJECT_BINARY_DIR}/m68k as <name>.bin (flat, from __image_base) and
# <name>.sym (the symbol table); target cpu020_images builds them all.

find_program(TVN_M68K_GCC m68k-linux-gnu-gcc REQUIRED)
find_program(TVN_M68K_OBJCOPY m68k-linux-gnu-objcopy REQUIRED)
find_program(TVN_M68K_NM m68k-linux-gnu-nm REQUIRED)
find_program(TVN_M68K_OBJDUMP m68k-linux-gnu-objdump REQUIRED)

set(_cpu020_dir ${CMAKE_CURRENT_SOURCE_DIR}/cpu020)
set(_image_dir ${PROJECT_BINARY_DIR}/m68k)
file(MAKE_DIRECTORY ${_image_dir})
set_property(GLOBAL PROPERTY TVN_M68K_IMAGES "")

# tvn_m68k_image(<name> CPU <68000|68020> LINKER_SCRIPT <ld> SOURCES ...
#                [DEPENDS ...] [LIBS ...] [EMITS mnemonic ...])
# EMITS lists instructions the disassembly must contain, so the compiled
# kernels keep exercising what they are there for.
function(tvn_m68k_image name)
  cmake_parse_arguments(I "" "CPU;LINKER_SCRIPT" "SOURCES;DEPENDS;LIBS;EMITS" ${ARGN})
  set(out ${_image_dir}/${name})
  set(check_emits)
  if(I_EMITS)
    set(check_emits COMMAND sh ${_cpu020_dir}/check_emits.sh ${TVN_M68K_OBJDUMP} ${out}.elf ${I_EMITS})
  endif()
  add_custom_command(
    OUTPUT ${out}.bin ${out}.sym
    COMMAND ${TVN_M68K_GCC} -m${I_CPU} -O2 -ffreestanding -nostdlib -fno-pic -no-pie -static
            -Wall -Wextra -Wl,--build-id=none,--no-warn-rwx-segments,-z,noexecstack
            -T ${I_LINKER_SCRIPT} -o ${out}.elf ${I_SOURCES} ${I_LIBS}
    ${check_emits}
    COMMAND ${TVN_M68K_OBJCOPY} -O binary ${out}.elf ${out}.bin
    COMMAND sh -c "'${TVN_M68K_NM}' '${out}.elf' > '${out}.sym'"
    DEPENDS ${I_SOURCES} ${I_LINKER_SCRIPT} ${I_DEPENDS} ${_cpu020_dir}/check_emits.sh
    COMMENT "Building 68k image ${name}"
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY TVN_M68K_IMAGES ${out}.bin ${out}.sym)
endfunction()

set(_kernel_sources
  ${_cpu020_dir}/kernels/harness.c
  ${_cpu020_dir}/kernels/muldiv.c
  ${_cpu020_dir}/kernels/bitfield.c
  ${_cpu020_dir}/kernels/indexing.c
  ${_cpu020_dir}/kernels/shifts.c
  ${_cpu020_dir}/kernels/bcd.c
  ${_cpu020_dir}/kernels/sort.c
  ${_cpu020_dir}/kernels/crc.c
  ${_cpu020_dir}/kernels/strings.c
  ${_cpu020_dir}/kernels/recursion.c)
set(_kernel_start ${_cpu020_dir}/kernels/crt0.S ${_cpu020_dir}/kernels/libc.c)

tvn_m68k_image(kernels68020 CPU 68020
  LINKER_SCRIPT ${_cpu020_dir}/kernels/image.ld
  SOURCES ${_kernel_start} ${_kernel_sources}
  DEPENDS ${_cpu020_dir}/kernels/kernels.h
  LIBS -lgcc
  EMITS bfextu bfexts bfins bfffo mulul mulsl divul divull extbl)
# The toolchain's helper library is 68020 code, so the 68000 image brings its own.
tvn_m68k_image(kernels68000 CPU 68000
  LINKER_SCRIPT ${_cpu020_dir}/kernels/image.ld
  SOURCES ${_kernel_start} ${_kernel_sources} ${_cpu020_dir}/kernels/runtime68000.c
  DEPENDS ${_cpu020_dir}/kernels/kernels.h)

# Hand-assembled cases, one file per topic, linked into one image.
set(_case_sources common bitfield cas bounds indirect arith control)
list(TRANSFORM _case_sources PREPEND ${_cpu020_dir}/asm/)
list(TRANSFORM _case_sources APPEND .s)
tvn_m68k_image(cases020 CPU 68020
  LINKER_SCRIPT ${_cpu020_dir}/asm/cases.ld
  SOURCES ${_case_sources})

get_property(_images GLOBAL PROPERTY TVN_M68K_IMAGES)
add_custom_target(cpu020_images DEPENDS ${_images})

# The same kernels built for the host: the reference results.
add_library(cpu020_kernels_host STATIC ${_kernel_sources})
tvn_target_defaults(cpu020_kernels_host)

tvn_add_gtest(cpu020_test
  SOURCES
    ${_cpu020_dir}/m68k_image.cpp
    ${_cpu020_dir}/run020.cpp
    ${_cpu020_dir}/cases020.cpp
    ${_cpu020_dir}/kernels_test.cpp
    ${_cpu020_dir}/bitfield_test.cpp
    ${_cpu020_dir}/cas_test.cpp
    ${_cpu020_dir}/bounds_test.cpp
    ${_cpu020_dir}/indirect_test.cpp
    ${_cpu020_dir}/fetch_pages_test.cpp
    ${_cpu020_dir}/arith_test.cpp
    ${_cpu020_dir}/control_test.cpp
    ${_cpu020_dir}/m68000_rejects_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/cpu/flat_memory.cpp
  LIBS tvn_cpu cpu020_kernels_host)
add_dependencies(cpu020_test cpu020_images)
