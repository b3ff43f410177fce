// Test support: 68k images in the flat test memory, run on the interpreter
// until they reach one of their stop labels (self-loops, so running past
// them changes nothing).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "tests/cpu020/m68k_image.h"

namespace run020 {

// An image built into the build folder's m68k/ directory.
const M68kImage &image(const std::string &name);

// Copies the image into memory at its load address.
void place(const M68kImage &img);

// Runs in slices of `slice` cycles until the PC is one of stops; returns
// that address, or 0 when max_cycles have run.
uint32_t run_until(std::initializer_list<uint32_t> stops, int64_t max_cycles, int slice = 1000);

}  // namespace run020
