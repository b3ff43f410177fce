// The 68020 full-format extension word: optional base and index, a null,
// word or long base displacement, and memory indirection with the index
// applied before or after the indirect fetch, plus an outer displacement.
#include "cpu/m68k_core.h"

namespace m68k {

namespace {

// Fields of the full-format extension word.
constexpr uint16_t kBaseSuppress = 0x0080;
constexpr uint16_t kIndexSuppress = 0x0040;
constexpr uint16_t kReservedBit = 0x0008;

// A null (1), word (2) or long (3) displacement; 0 is reserved.
int32_t displacement(unsigned size_code) {
  if (size_code == 2) {
    use_cycles(2);
    return int16_t(fetch16());
  }
  if (size_code == 3) {
    use_cycles(4);
    return int32_t(fetch32());
  }
  return 0;
}

uint32_t index_value(uint16_t ext) {
  uint32_t x = cpu.r[ext >> 12];
  if (!(ext & 0x0800)) x = uint32_t(int32_t(int16_t(x)));
  return x << (ext >> 9 & 3);
}

}  // namespace

// The board has a single address space, so a PC-relative base needs no
// different treatment from an address register here.
uint32_t ea_full_index(uint32_t base, uint16_t ext, [[maybe_unused]] bool base_is_pc) {
  const unsigned bd_size = ext >> 4 & 3;
  const unsigned iis = ext & 7;
  const bool index_suppressed = ext & kIndexSuppress;
  // Reserved encodings: BD size 0, bit 3 set, I/IS 4, and with the index
  // suppressed every indexed indirection (I/IS 5-7).
  if (bd_size == 0 || (ext & kReservedBit) || iis == 4 || (index_suppressed && iis > 4))
    illegal_encoding();

  if (ext & kBaseSuppress) base = 0;
  const uint32_t index = index_suppressed ? 0 : index_value(ext);
  base += uint32_t(displacement(bd_size));
  if (iis == 0) return base + index;

  use_cycles(7);
  const bool post_indexed = iis > 4;
  const uint32_t pointer = read32(post_indexed ? base : base + index);
  const uint32_t outer = uint32_t(displacement(iis & 3));
  return pointer + (post_indexed ? index : 0) + outer;
}

}  // namespace m68k
