// The priority groups that the background planes give sprites by depth.
#include <gtest/gtest.h>

#include <vector>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

constexpr uint32_t BANDS = 0x40C5CA;
constexpr uint32_t RECORD = 0x404000;

struct PlaneCase {
  const char *what;
  std::vector<uint32_t> planes;  // depths, nearest first or not
  uint32_t z;
  uint8_t group;
};

const PlaneCase PLANES[] = {
    {"between the second and third plane", {0x8000, 0x10000, 0x20000}, 0x18000, 128},
    {"an equal depth does not count", {0x8000, 0x10000, 0x20000}, 0x8000, 0},
    {"behind all three", {0x8000, 0x10000, 0x20000}, 0x20001, 192},
    {"depths compare signed", {0xFFFFFF00, 0x10000}, 5, 64},
    {"a fourth plane wraps the byte", {1, 2, 3, 4}, 0x100, 0},
    {"no planes", {}, 0x18000, 0},
};

void place_planes(RoutineBoard &b, const std::vector<uint32_t> &planes) {
  b.poke16(BANDS, uint16_t(planes.size() - 1));
  for (size_t k = 0; k < planes.size(); k++) {
    b.poke32(BANDS + 2 + 8 * uint32_t(k), planes[k]);
    b.poke32(BANDS + 6 + 8 * uint32_t(k), 0x00020003);  // layer and divisor, never read
  }
}

// D0.w and A0 as the walk leaves them: the count run down to -1 (or an empty
// table's count word, -1 too) and A0 past the last entry.
void expect_walked(Want &w, const tvn_ctx_t &c, const std::vector<uint32_t> &planes) {
  w.regs[0] = low_word(c.d[0], 0xFFFF);
  w.regs[8] = BANDS + 2 + 8 * uint32_t(planes.size());
}

TEST(PlanePriority, CountsThePlanesNearerThanTheDepth) {
  for (const PlaneCase &k : PLANES) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    place_planes(b, k.planes);
    tvn_ctx_t c = b.context(0x028C36);
    c.d[2] = k.z;
    Want w;
    w.regs[3] = k.group;
    expect_walked(w, c, k.planes);
    expect_call(b, Kr_028C36, c, w);
  }
}

TEST(PlanePriority, TheObjectsGroupReplacesBitsSixToFifteenOfItsAttribute) {
  for (const PlaneCase &k : PLANES) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    place_planes(b, k.planes);
    b.poke32(RECORD + 16, k.z);
    b.poke16(RECORD + 70, 0x12FF);
    tvn_ctx_t c = b.context(0x028C52);
    c.a[4] = RECORD;
    Want w;
    put16(w.writes, RECORD + 70, uint16_t(0x003F | k.group));
    w.regs[1] = k.group;
    if (!k.planes.empty()) {
      w.regs[2] = k.z;
      expect_walked(w, c, k.planes);
    }
    expect_call(b, Kr_028C52, c, w);
  }
}

}  // namespace
