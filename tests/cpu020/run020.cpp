/*
 * Gets 68k programs into the flat test memory and runs them. An image is read from disk on first
 * request and reused afterwards; place copies its bytes to its base address, and run_until then
 * steps the interpreter until the PC rests on a stop address.
 */
#include "tests/cpu020/run020.h"

#include <algorithm>
#include <map>

#include "cpu/m68k.h"
#include "tests/cpu/flat_memory.h"

namespace run020 {

const M68kImage &image(const std::string &name) {
  // References into a std::map stay valid as later images are added, so callers may keep the
  // result.
  static std::map<std::string, M68kImage> loaded;
  auto it = loaded.find(name);
  if (it == loaded.end()) it = loaded.emplace(name, load_m68k_image(TVN_BUILD_DIR "/m68k/" + name)).first;
  return it->second;
}

void place(const M68kImage &img) {
  std::copy(img.bytes.begin(), img.bytes.end(), flat_memory::ram + img.base);
}

uint32_t run_until(std::initializer_list<uint32_t> stops, int64_t max_cycles, int slice) {
  for (int64_t spent = 0; spent < max_cycles;) {
    const uint32_t pc = m68k_get_reg(nullptr, M68K_REG_PC);
    // The PC is looked at only between slices, so a stop address passed in mid-slice goes
    // unnoticed.
    if (std::find(stops.begin(), stops.end(), pc) != stops.end()) return pc;
    spent += m68k_execute(slice);
  }
  return 0;
}

}  // namespace run020
