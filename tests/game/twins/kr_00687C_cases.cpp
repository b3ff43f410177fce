// The settings screen: every line selected in turn (and none), option bytes
// over their valid ranges and edges, coin counts of 1 (singular) and more,
// made-up labels of odd and even lengths at their fixed addresses, offset
// tables pointing before and after themselves. The other region's coin lines
// are left to the interpreter, so the region word is never 2.
#include <algorithm>
#include <iterator>

#include "tests/game/twins/text.h"

namespace {

// The inline texts: title lines, labels and the coin lines' texts, in
// address order, each ending before the next.
constexpr uint32_t TEXTS[] = {
    0x00688C, 0x0068AA, 0x0068CE, 0x0068FE, 0x00692C, 0x00695A, 0x006988, 0x0069B4, 0x0069E2,
    0x006A10, 0x006A3E, 0x006A6C, 0x006A9A, 0x006AC8, 0x006AF6, 0x006B24, 0x006B52, 0x006B8A,
    0x006BCE, 0x006BE2, 0x006BEC, 0x006BFE, 0x006C28, 0x006C3E, 0x006C48, 0x006C66, 0x006C90,
    0x006CA4, 0x006CAE, 0x006D46, 0x006D70, 0x006D86, 0x006D90, 0x006DAC,
};
constexpr uint32_t TABLES_START = 0x006DCC;
constexpr uint32_t LONGEST = 16;

// The value strings, in slots of ten bytes on both sides of the last table.
constexpr uint32_t SLOT = 10;
constexpr uint32_t SLOTS_BEFORE = 0x006E2C, SLOTS_AFTER = 0x006E84, SLOTS_EACH_SIDE = 7;

uint32_t slot_address(uint32_t k) {
  return k < SLOTS_EACH_SIDE ? SLOTS_BEFORE + SLOT * k : SLOTS_AFTER + SLOT * (k - SLOTS_EACH_SIDE);
}

// Offset table at `at`, one entry per value the option takes.
void table(TwinCase &c, TwinRng &rng, uint32_t at, uint32_t values) {
  for (uint32_t v = 0; v < values; v++) c.rom16(at + 2 * v, uint16_t(slot_address(rng.below(2 * SLOTS_EACH_SIDE)) - at));
}

struct Option {
  uint32_t addr;
  uint8_t lo, hi;
};
// Bytes the settings screen shows, with the ranges the settings check keeps.
constexpr Option OPTIONS[] = {
    {0x4022AE, 0, 1}, {0x402321, 0, 8}, {0x4022B0, 0, 1}, {0x4022B2, 2, 5}, {0x4022B3, 0, 3},
    {0x4022B4, 0, 1}, {0x4022B5, 0, 1}, {0x4022B1, 0, 7}, {0x4022BC, 0, 7}, {0x4022BD, 0, 7},
    {0x4022BE, 0, 7}, {0x4022BF, 0, 7}, {0x4022C0, 0, 7}, {0x4022C1, 0, 7}, {0x4022B6, 1, 4},
    {0x4022B7, 1, 6}, {0x4022B8, 1, 4}, {0x4022B9, 1, 6},
};

uint8_t in_range(TwinRng &rng, const Option &o) {
  switch (rng.below(4)) {
    case 0: return o.lo;
    case 1: return o.hi;
    default: return uint8_t(rng.range(o.lo, o.hi));
  }
}

}  // namespace

TWIN_CASES(00687C, 300) {
  for (size_t i = 0; i < std::size(TEXTS); i++) {
    uint32_t end = i + 1 < std::size(TEXTS) ? TEXTS[i + 1] : TABLES_START;
    uint32_t longest = std::min(LONGEST, end - TEXTS[i] - 1);
    text::rom_string(c, TEXTS[i], text::string_of(rng, longest, text::any_char));
  }
  for (uint32_t k = 0; k < 2 * SLOTS_EACH_SIDE; k++)
    text::rom_string(c, slot_address(k), text::string_of(rng, SLOT - 1, text::any_char));
  table(c, rng, 0x006DCC, 2);
  table(c, rng, 0x006DDE, 9);
  table(c, rng, 0x006DF0, 2);
  table(c, rng, 0x006E04, 2);
  table(c, rng, 0x006E10, 2);
  table(c, rng, 0x006E1C, 8);
  table(c, rng, 0x006E7C, 4);
  text::digit_tiles(c, rng);
  static constexpr uint16_t REGIONS[] = {0, 1, 3, 0xFFFF};
  c.rom16(0x0FFFFE, rng.pick(REGIONS));

  for (const Option &o : OPTIONS) c.ram8(o.addr, in_range(rng, o));
  static constexpr uint16_t NO_LINE[] = {19, 0xFFFF, 0x8003, 0x0103};
  uint16_t line = rng.one_in(10) ? rng.pick(NO_LINE) : uint16_t(rng.below(19));
  c.a[6] = 0x410000 + 2 * rng.below(0x4000);
  c.ram16(c.a[6] - 16, line);
  text::random_text_ram(c, rng);
}
