// The arm-carrying enemy's parts, guns and colours: the part spawners and
// their links, the gun targets, the guns' windows, kinds and spreads, the
// twin shots, the link slots tied to the anchor and the colour lists.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "native/kr_routines.h"
#include "tests/game/palette_queue.h"
#include "tests/game/routine_board.h"

namespace {

// Pools (first record, last record, record size, toggle byte).
struct Pool {
  // Both first and last are addresses of records, so a walk over the pool includes last. The huge
  // pool, for example, has (0x413908 - 0x413008) / 768 + 1 = 4 records.
  uint32_t first, last, size, toggle;
};
constexpr Pool HUGE_POOL{0x413008, 0x413908, 768, 0x40E208};
constexpr Pool ENEMY_POOL{0x413C08, 0x418888, 384, 0x40E209};
constexpr Pool PROJECTILE_POOL{0x418A08, 0x419988, 128, 0x40E20A};
constexpr Pool LARGE_POOL{0x419A08, 0x41B808, 512, 0x40E20B};
constexpr uint32_t POOLS_START = 0x413008, POOLS_END = 0x41DE08;

constexpr uint32_t REC = 0x413308;  // the enemy, the second huge record
constexpr int32_t X = 0x200000, Y = 0x300000, Z = 0x1000;
constexpr uint32_t POS_X = REC + 8, POS_Y = REC + 12, POS_Z = REC + 16;
constexpr uint32_t SCREEN_X = REC + 36, SCREEN_Y = REC + 38;
constexpr uint32_t HAND_X = REC + 120, HAND_Y = REC + 124;
constexpr uint32_t LINKS = REC + 316, ANCHOR = REC + 332, BODY_LINK = REC + 336, HUGE_LINKS = REC + 340;
constexpr uint32_t LARGE_LINK = REC + 348, GUN_TARGETS = REC + 352, PODS = REC + 360;
constexpr uint32_t SHOT_KINDS = REC + 376, LEFT_LEVEL = REC + 498, RIGHT_LEVEL = REC + 500;
constexpr uint32_t SPREADS = REC + 542, VARIANTS = REC + 554, PART_FLAGS = REC + 575;

constexpr uint32_t RNG = 0x4000F6, TARGETABLE = 0x404B12, IN_PLAY = 0x404B11;
constexpr uint32_t SHOT_CANCEL = 0x40231C, DIFFICULTY = 0x402310;
constexpr uint32_t PLAYER_1 = 0x404B14, PLAYER_2 = 0x404C14;
constexpr uint32_t DIRECTION_TABLE = 0xB9E0, SHOT_SPEEDS = 0x48AAA;
constexpr uint32_t LEFT_WINDOW = 0x090690, RIGHT_WINDOW = 0x090692, TWIN_DIRECTIONS = 0x090710;
constexpr uint16_t AIMED_SHOT = 2;
constexpr uint32_t SHOT_HEADING = 98;
// Marks an empty link. It differs from 0, which some spawners store as the result of a search that
// found no free record.
constexpr uint32_t NONE = 0xFFFFFFFFu;

// The enemy in a world of empty pools, with every direction lookup giving
// `direction` in the first quadrant and distances growing with the larger
// difference.
struct World {
  explicit World(uint8_t direction = 0) {
    b.fill(POOLS_START, POOLS_END - POOLS_START, 0);
    b.fill(REC, 768, 0);
    b.poke16(REC, 107);
    b.poke32(POS_X, uint32_t(X));
    b.poke32(POS_Y, uint32_t(Y));
    b.poke32(POS_Z, uint32_t(Z));
    // The eight longs run from +316 to +344 and so cover the four part links, the anchor, the body
    // link and both huge links. LARGE_LINK at +348 lies just past them and stays 0.
    for (uint32_t k = 0; k < 8; k++) b.poke32(LINKS + 4 * k, NONE);
    // The high byte is the direction and the low byte, 40, is the same in each entry, so a
    // looked-up distance depends only on the coordinate differences and not on the angle.
    for (uint32_t i = 0; i < 4096; i++) b.rom16(DIRECTION_TABLE + 2 * i, uint16_t(direction << 8 | 40));
    b.poke8(IN_PLAY, 3);
    b.poke16(SHOT_CANCEL, 0);
    b.poke16(DIFFICULTY, 0);
    // A row holds 16 words, so kind 5 starts 160 bytes into the table. Only the first speed of
    // each row is set.
    for (uint32_t kind = 2; kind <= 5; kind++) b.rom16(SHOT_SPEEDS + 2 * 16 * kind, 256);
  }
  void fill_pool(const Pool &p) {
    for (uint32_t a = p.first; a <= p.last; a += p.size)
      if (a != REC) b.poke16(a, 99);
  }
  std::vector<uint32_t> records(const Pool &p, uint16_t type) {
    std::vector<uint32_t> out;
    // The result is in address order, which says nothing about spawn order or side, since a search
    // may begin at either end of a pool.
    for (uint32_t a = p.first; a <= p.last; a += p.size)
      if (a != REC && b.peek16(a) == type) out.push_back(a);
    return out;
  }
  // The one record of `type` in the pool, 0 when there is none.
  uint32_t only(const Pool &p, uint16_t type) {
    const std::vector<uint32_t> r = records(p, type);
    EXPECT_LE(r.size(), 1u);
    return r.empty() ? 0 : r[0];
  }
  tvn_ctx_t run(tvn_native_fn fn, uint32_t d0 = 0xD0D0D0D0, uint32_t d1 = 0xD1D1D1D1) {
    // D0 and D1 default to recognisable junk, so a routine that wrongly relied on them would show
    // it. The return code and the stack pointer are checked here for each caller.
    tvn_ctx_t c = b.context(0x09035E);
    c.a[4] = REC;
    c.d[0] = d0;
    c.d[1] = d1;
    EXPECT_EQ(b.call(fn, c).rc, 0);
    EXPECT_EQ(c.a[7], TEST_STACK);
    return c;
  }
  void expect_at(uint32_t rec, int32_t x, int32_t y, int32_t z) {
    EXPECT_EQ(int32_t(b.peek32(rec + 8)), x);
    EXPECT_EQ(int32_t(b.peek32(rec + 12)), y);
    EXPECT_EQ(int32_t(b.peek32(rec + 16)), z);
  }
  RoutineBoard b;
};

// ---- Part spawners ----------------------------------------------------------

TEST(ArmCarrierParts, HandPartsFollowTheWantedHandsAndTheirParameters) {
  // With these offsets the right hand part lands at X + 12288 + 3328 and the left one at the
  // mirror place X - 15616. Both take y = Y - 4608 - 5888 = Y - 10496.
  constexpr int32_t HX = 0x3000, HY = -0x1200;
  const struct {
    uint8_t flags;
    uint16_t alternate;
    bool right, left;
    uint32_t right_param, left_param;
  } cases[] = {
      {0x03, 0, true, true, 0x800000, 0x600000},
      {0x03, 0x8000, true, true, 0x200100, 0x100},
      {0x01, 1, true, false, 0x200100, 0},
      {0x02, 0, false, true, 0, 0x600000},
      {0xFC, 0, false, false, 0, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(int(k.flags));
    World w;
    w.b.poke32(HAND_X, uint32_t(HX));
    w.b.poke32(HAND_Y, uint32_t(HY));
    w.b.poke8(PART_FLAGS, k.flags);
    // The junk 0x1234 in the high word shows that the choice of parameters rests on the low word:
    // an alternate of 0 still gives 0x800000 and 0x600000, while both 1 and 0x8000 count as set.
    const tvn_ctx_t c = w.run(Kr_09035E, 0x12340000u | k.alternate);
    EXPECT_EQ(c.d[0] & 0xFFFF, k.alternate) << "D0.w comes back";
    const std::vector<uint32_t> parts = w.records(LARGE_POOL, 106);
    ASSERT_EQ(parts.size(), size_t(k.right) + size_t(k.left));
    const uint32_t right = k.right ? w.b.peek32(LINKS) : 0, left = k.left ? w.b.peek32(LINKS + 4) : 0;
    if (!k.right) {
      EXPECT_EQ(w.b.peek32(LINKS), NONE);
    }
    if (!k.left) {
      EXPECT_EQ(w.b.peek32(LINKS + 4), NONE);
    }
    if (k.right) {
      w.expect_at(right, X + HX + 3328, Y + HY - 5888, 0);
      EXPECT_EQ(w.b.peek32(right + 64), k.right_param);
      EXPECT_EQ(w.b.peek32(right + 96), REC);
    }
    if (k.left) {
      w.expect_at(left, X - HX - 3328, Y + HY - 5888, 0);
      EXPECT_EQ(w.b.peek32(left + 64), k.left_param);
      EXPECT_EQ(w.b.peek32(left + 96), REC);
    }
  }
}

TEST(ArmCarrierParts, HandPartsInAFullPoolLeaveTheLinks) {
  World w;
  w.fill_pool(LARGE_POOL);
  w.b.poke8(PART_FLAGS, 3);
  // The right link starts with a plausible record address and the left one empty, so an unwanted
  // store of either 0 or NONE would change at least one of them.
  w.b.poke32(LINKS, 0x41A008);
  w.run(Kr_09035E, 0);
  EXPECT_EQ(w.b.peek32(LINKS), 0x41A008u);
  EXPECT_EQ(w.b.peek32(LINKS + 4), NONE);
}

TEST(ArmCarrierParts, PodsSkipAGoneSideAndRecordAFullPoolAsZero) {
  const struct {
    tvn_native_fn fn;
    uint32_t left_link, right_link;
    int32_t d;  // the pods' offset: left (-d, -d), right (+d, -d)
    uint32_t left_param, right_param;
  } routines[] = {
      {Kr_0903F8, PODS, PODS + 8, 10240, 0xE02000, 0xA02002},
      {Kr_09046C, PODS + 4, PODS + 12, 13440, 0xE02003, 0xA02001},
  };
  // Level 5 alone means that a side is gone: 0, 3 and 4 still get their pod. With both sides gone
  // nothing is spawned, and the last case has both sides present but no room.
  const struct {
    uint8_t left_level, right_level;
    bool full;
  } cases[] = {{0, 4, false}, {5, 0, false}, {3, 5, false}, {5, 5, false}, {0, 0, true}};
  for (const auto &r : routines) {
    for (const auto &k : cases) {
      SCOPED_TRACE(testing::Message() << r.d << ' ' << int(k.left_level) << ' ' << int(k.right_level) << k.full);
      World w;
      if (k.full) w.fill_pool(ENEMY_POOL);
      w.b.poke8(LEFT_LEVEL, k.left_level);
      w.b.poke8(RIGHT_LEVEL, k.right_level);
      // Both links start with a value that is neither NONE nor 0, so each expected result proves
      // that the routine wrote the link.
      w.b.poke32(r.left_link, 0x12345678);
      w.b.poke32(r.right_link, 0x12345678);
      const tvn_ctx_t c = w.run(r.fn);
      EXPECT_EQ(c.d[0], uint32_t(X));
      EXPECT_EQ(c.d[1], uint32_t(Y));
      EXPECT_EQ(c.d[2], uint32_t(Z));
      const struct {
        bool gone;
        uint32_t link;
        int32_t dx;
        uint32_t param;
      } sides[] = {{k.left_level == 5, r.left_link, -r.d, r.left_param},
                   {k.right_level == 5, r.right_link, r.d, r.right_param}};
      for (const auto &s : sides) {
        const uint32_t pod = w.b.peek32(s.link);
        if (s.gone) {
          EXPECT_EQ(pod, NONE);
        } else if (k.full) {
          EXPECT_EQ(pod, 0u);
        } else {
          ASSERT_NE(pod, NONE);
          EXPECT_EQ(w.b.peek16(pod), 105);
          w.expect_at(pod, X + s.dx, Y - r.d, Z);
          EXPECT_EQ(w.b.peek32(pod + 64), s.param);
          EXPECT_EQ(w.b.peek32(pod + 96), 0u) << "the pods get no parent link";
          // Four records of 384 bytes after 0x413C08 end at 0x414208, so the search leaves that
          // stretch at the front of the pool to others.
          EXPECT_GE(pod, 0x414208u) << "not one of the first four enemy records";
        }
      }
    }
  }
}

// Each routine returns its new record in A1. The parent is not the same for all: type 108 is
// linked to REC + 96 rather than to the record's start, and the projectile gets 0.
TEST(ArmCarrierParts, SingleAndPairedPartsTakeTheirPoolsPlacesAndLinks) {
  const struct {
    const char *name;
    tvn_native_fn fn;
    Pool pool;
    uint16_t type;
    int32_t dx, dy;
    int32_t z;
    uint32_t param;
    uint32_t link;  // 0: none kept
    uint32_t parent;
  } cases[] = {
      {"type 104", Kr_09071C, LARGE_POOL, 104, 0, 7680, Z, 0, 0, REC},
      {"type 108", Kr_09073C, ENEMY_POOL, 108, 0, 0, Z, 0, BODY_LINK, REC + 96},
      {"anchor", Kr_090766, ENEMY_POOL, 109, 0, -28160, 0, 0, ANCHOR, REC},
      {"type 111", Kr_090790, LARGE_POOL, 111, 0, 0, Z - 256, 0x70000, LARGE_LINK, REC},
      {"projectile", Kr_0907B8, PROJECTILE_POOL, 11, 0, 0, Z - 256, 0, 0, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.name);
    World w;
    const tvn_ctx_t c = w.run(k.fn);
    const uint32_t part = w.only(k.pool, k.type);
    ASSERT_NE(part, 0u);
    EXPECT_EQ(c.a[1], part);
    w.expect_at(part, X + k.dx, Y + k.dy, k.z);
    EXPECT_EQ(w.b.peek32(part + 64), k.param);
    EXPECT_EQ(w.b.peek32(part + 96), k.parent);
    if (k.link) {
      EXPECT_EQ(w.b.peek32(k.link), part);
    }
    if (k.fn == Kr_09073C) {
      EXPECT_EQ(c.a[0], REC + 96);
    }

    // A second world is needed because the first already holds the part. With the pool full A1
    // must be 0, and the link starts with a marker to tell an untouched link from a cleared one.
    World full;
    full.fill_pool(k.pool);
    if (k.link) full.b.poke32(k.link, 0x5A5A5A5A);
    EXPECT_EQ(full.run(k.fn).a[1], 0u);
    // Only the type-108 part's link is cleared before the search.
    if (k.link) {
      EXPECT_EQ(full.b.peek32(k.link), k.fn == Kr_09073C ? NONE : 0x5A5A5A5Au);
    }
  }
}

TEST(ArmCarrierParts, ProjectileSearchStartsAtTheEndTheToggleGives) {
  // The toggle picks the starting end and is then inverted: 0x00 takes the last record and leaves
  // 0xFF, 0x80 takes the first and leaves 0x7F.
  for (uint8_t toggle : {0x00, 0x80}) {
    World w;
    w.b.poke8(PROJECTILE_POOL.toggle, toggle);
    const tvn_ctx_t c = w.run(Kr_0907B8);
    EXPECT_EQ(c.a[1], toggle ? PROJECTILE_POOL.first : PROJECTILE_POOL.last);
    EXPECT_EQ(w.b.peek8(PROJECTILE_POOL.toggle), uint8_t(~toggle));
  }
}

// The left part is spawned first and the right one second, so A1 returns the right one. As the
// search inverts the pool's toggle, the two parts come from opposite ends.
TEST(ArmCarrierParts, PairsPlaceBothSidesAndSkipTheSecondAfterAFullPool) {
  const struct {
    const char *name;
    tvn_native_fn fn;
    Pool pool;
    uint16_t type;
    int32_t dx, dy, z;
    uint32_t left_param, right_param;  // 0xFFFFFFFF: not checked here
    bool linked;
  } cases[] = {
      {"type 24", Kr_0907D6, HUGE_POOL, 24, 13120, -7680, Z, 0x10100, 0, true},
      {"type 113", Kr_090840, ENEMY_POOL, 113, 13120, -7680, Z, NONE, NONE, false},
      {"type 98", Kr_090902, ENEMY_POOL, 98, 7680, 10240, Z - 256, 0x1500000, 0x1300000, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.name);
    World w;
    const tvn_ctx_t c = w.run(k.fn);
    const std::vector<uint32_t> parts = w.records(k.pool, k.type);
    ASSERT_EQ(parts.size(), 2u);
    // The first is the left one and lies at the other end from the second.
    uint32_t left = parts[0], right = parts[1];
    // The records come in address order, and which side has the lower address depends on the
    // toggle's first value, so the sides are told apart by x.
    if (int32_t(w.b.peek32(left + 8)) > int32_t(w.b.peek32(right + 8))) std::swap(left, right);
    EXPECT_EQ(c.a[1], right);
    w.expect_at(left, X - k.dx, Y + k.dy, k.z);
    w.expect_at(right, X + k.dx, Y + k.dy, k.z);
    EXPECT_EQ(w.b.peek32(left + 96), REC);
    EXPECT_EQ(w.b.peek32(right + 96), REC);
    if (k.left_param != NONE) {
      EXPECT_EQ(w.b.peek32(left + 64), k.left_param);
    }
    if (k.right_param != NONE) {
      EXPECT_EQ(w.b.peek32(right + 64), k.right_param);
    }
    if (k.linked) {
      EXPECT_EQ(w.b.peek32(HUGE_LINKS), left);
      EXPECT_EQ(w.b.peek32(HUGE_LINKS + 4), right);
    }

    World full;
    full.fill_pool(k.pool);
    // One inversion turns 0x0F into 0xF0, while a second would bring 0x0F back. The byte therefore
    // counts the searches and shows that the right part is not tried once the left one fails.
    full.b.poke8(k.pool.toggle, 0x0F);
    full.b.poke32(HUGE_LINKS, 0x5A5A5A5A);
    full.b.poke32(HUGE_LINKS + 4, 0x5A5A5A5A);
    EXPECT_EQ(full.run(k.fn).a[1], 0u);
    EXPECT_EQ(full.b.peek8(k.pool.toggle), 0xF0) << "one search only";
    if (k.linked) {
      // The links are emptied before the first search, so a failed pair leaves NONE in both and
      // not the old addresses.
      EXPECT_EQ(full.b.peek32(HUGE_LINKS), NONE);
      EXPECT_EQ(full.b.peek32(HUGE_LINKS + 4), NONE);
    }
  }
}

// A draw is three bits and the next one lies three bits higher. It is refused when it is within 2
// of the side's previous variant. The difference is plain and does not wrap at 8, so 0 counts as
// far from 7.
TEST(ArmCarrierParts, SideVariantsKeepAwayFromThePreviousOnes) {
  const struct {
    uint32_t rng;
    uint16_t left_previous, right_previous;
    uint16_t left, right;
    uint32_t left_param, right_param;
  } cases[] = {
      // Left: bits 3-5 give 7 at once, direction word 0. Right (rotated by
      // 8): the draws 0 and 0 lie within 2 of 0, the third, 4, is taken.
      {0x38, 0, 0, 7, 4, 0x10000, 0xA000},
      // Left: 7 is within 2 of 6, so the next draw, 0, is taken. Right: 0
      // is 7 below 7, taken at once.
      {0x38, 6, 7, 0, 0, 0x10000 + (25u << 11), 0x8000},
      // The previous 4: draws 7 (4 + 3 away) taken at once.
      {0x38, 4, 1, 7, 4, 0x10000, 0xA000},
      // The previous 5: 7 is exactly 2 above it, so the next draw, 0.
      {0x38, 5, 7, 0, 0, 0x10000 + (25u << 11), 0x8000},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << k.left_previous << ' ' << k.right_previous);
    World w;
    // The left side reads 7 in bits 3-5 and 0 in bits 6-8. Rotated left by 8 the state is 0x3800,
    // whose bits 3-5 and 6-8 are 0 and whose bits 9-11 are 4, which gives the right side its third
    // draw.
    w.b.poke32(RNG, k.rng);
    w.b.poke16(VARIANTS, k.left_previous);
    w.b.poke16(VARIANTS + 2, k.right_previous);
    w.run(Kr_090840);
    EXPECT_EQ(w.b.peek16(VARIANTS), k.left);
    EXPECT_EQ(w.b.peek16(VARIANTS + 2), k.right);
    const std::vector<uint32_t> parts = w.records(ENEMY_POOL, 113);
    ASSERT_EQ(parts.size(), 2u);
    uint32_t left = parts[0], right = parts[1];
    if (int32_t(w.b.peek32(left + 8)) > int32_t(w.b.peek32(right + 8))) std::swap(left, right);
    EXPECT_EQ(w.b.peek32(left + 64), k.left_param);
    EXPECT_EQ(w.b.peek32(right + 64), k.right_param);
  }
}

// The slot number is used twice: modulo 8 as the bit to test in the part flags, and whole to
// choose the place. Slot 10 thus tests bit 2, but being beyond 3 it gets the place and link of
// slot 0.
TEST(ArmCarrierParts, LinkSlotsPlaceATiedPartWhileTheSlotIsWanted) {
  constexpr int32_t HX = 0x2000, HY = 0x800;
  constexpr uint32_t ANCHOR_REC = 0x414208;
  const struct {
    uint16_t slot;
    uint8_t flags;
    uint32_t link;  // 0: nothing spawned
    int32_t x, y, z;
  } cases[] = {
      {0, 0x01, LINKS, X + HX + 3328, Y + HY - 5888, 0x777},  // depth: the caller's D2
      {1, 0x02, LINKS + 4, X - HX - 3328, Y + HY - 5888, 0},
      {2, 0x04, LINKS + 8, X - 30080, Y - 3200, Z},
      {3, 0x08, LINKS + 12, X + 29760, Y - 3200, Z},
      {10, 0x04, LINKS, X + HX + 3328, Y + HY - 5888, 0x777},  // bit 2 tested, slot 0's place
      {2, 0xFB, 0, 0, 0, 0},
      {0, 0xFE, 0, 0, 0, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << k.slot << ' ' << int(k.flags));
    World w;
    w.b.poke32(HAND_X, uint32_t(HX));
    w.b.poke32(HAND_Y, uint32_t(HY));
    w.b.poke8(PART_FLAGS, k.flags);
    // The anchor sits in the same pool that the new part is taken from. Its type keeps the record
    // occupied, and its three distinct coordinates show which one is copied where.
    w.b.poke16(ANCHOR_REC, 109);
    w.b.poke32(ANCHOR_REC + 8, 0x11111);
    w.b.poke32(ANCHOR_REC + 12, 0x22222);
    w.b.poke32(ANCHOR_REC + 16, 0x33333);
    w.b.poke32(ANCHOR, ANCHOR_REC);
    tvn_ctx_t c = w.b.context(0x090964);
    c.a[4] = REC;
    c.d[1] = 0xABCD0000u | k.slot;
    // The junk above the slot number must survive when nothing is spawned, because the routine
    // then returns with D1 and A1 as they came.
    c.d[2] = 0x777;
    const tvn_ctx_t before = c;
    ASSERT_EQ(w.b.call(Kr_090964, c).rc, 0);
    if (!k.link) {
      EXPECT_TRUE(w.records(ENEMY_POOL, 110).empty());
      EXPECT_EQ(c.a[1], before.a[1]);
      EXPECT_EQ(c.d[1], before.d[1]);
      continue;
    }
    const uint32_t part = w.only(ENEMY_POOL, 110);
    ASSERT_NE(part, 0u);
    EXPECT_EQ(c.a[1], part);
    EXPECT_EQ(w.b.peek32(k.link), part);
    w.expect_at(part, k.x, k.y, k.z);
    EXPECT_EQ(w.b.peek32(part + 64), 0u);
    EXPECT_EQ(w.b.peek32(part + 96), REC);
    EXPECT_EQ(w.b.peek32(part + 112), ANCHOR_REC);
    // The part keeps a copy of the anchor's position at +40 to +48 beside the pointer at +112, and
    // the same three values come back in D0 to D2.
    EXPECT_EQ(w.b.peek32(part + 40), 0x11111u);
    EXPECT_EQ(w.b.peek32(part + 44), 0x22222u);
    EXPECT_EQ(w.b.peek32(part + 48), 0x33333u);
    EXPECT_EQ(c.a[0], ANCHOR_REC);
    EXPECT_EQ(c.d[0], 0x11111u);
    EXPECT_EQ(c.d[1], 0x22222u);
    EXPECT_EQ(c.d[2], 0x33333u);
  }
}

// ---- Gun targets -------------------------------------------------------------

TEST(ArmCarrierParts, GunTargetsAreTheNearerTargetablePlayers) {
  // The guns sit 14080 either side of the enemy and 6400 further along y. Players placed exactly
  // on these points are at distance 0 from one gun and 28160 from the other, so the nearer one is
  // never in doubt.
  constexpr int32_t LEFT_GUN_X = X - 14080, RIGHT_GUN_X = X + 14080, GUN_Y = Y + 6400;
  const struct {
    uint8_t targetable;
    int32_t p1_x, p2_x;
    uint32_t left, right;
  } cases[] = {
      {0, LEFT_GUN_X, RIGHT_GUN_X, PLAYER_1, PLAYER_1},  // nobody: player 1
      {1, RIGHT_GUN_X, LEFT_GUN_X, PLAYER_1, PLAYER_1},
      {2, LEFT_GUN_X, RIGHT_GUN_X, PLAYER_2, PLAYER_2},
      {3, LEFT_GUN_X, RIGHT_GUN_X, PLAYER_1, PLAYER_2},
      {3, RIGHT_GUN_X, LEFT_GUN_X, PLAYER_2, PLAYER_1},
      {3, X, X, PLAYER_2, PLAYER_2},  // a tie goes to player 2
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << int(k.targetable) << ' ' << k.p1_x << ' ' << k.p2_x);
    World w;
    // Bit 0 stands for player 1 and bit 1 for player 2. With a single bit set both guns take that
    // player, even when the other one stands on the gun.
    w.b.poke8(TARGETABLE, k.targetable);
    w.b.poke32(PLAYER_1 + 8, uint32_t(k.p1_x));
    w.b.poke32(PLAYER_1 + 12, uint32_t(GUN_Y));
    w.b.poke32(PLAYER_2 + 8, uint32_t(k.p2_x));
    w.b.poke32(PLAYER_2 + 12, uint32_t(GUN_Y));
    w.run(Kr_0904E0);
    EXPECT_EQ(w.b.peek32(GUN_TARGETS), k.left);
    EXPECT_EQ(w.b.peek32(GUN_TARGETS + 4), k.right);
  }
}

// ---- Guns ------------------------------------------------------------------------

// Both guns aimed at a player just below and right of the gun, so that the
// lookups give the table's direction; the shots' headings by gun.
struct Guns : World {
  // Both differences from gun to target are +2560, which keeps the lookup in the first quadrant,
  // so the direction given to World reaches each gun unchanged.
  explicit Guns(uint8_t direction) : World(direction) {
    b.poke32(GUN_TARGETS, PLAYER_1);
    b.poke32(GUN_TARGETS + 4, PLAYER_2);
    b.poke32(PLAYER_1 + 8, uint32_t(X - 14080 + 2560));
    b.poke32(PLAYER_1 + 12, uint32_t(Y + 6400 + 2560));
    b.poke32(PLAYER_2 + 8, uint32_t(X + 14080 + 2560));
    b.poke32(PLAYER_2 + 12, uint32_t(Y + 6400 + 2560));
    b.poke16(SCREEN_X, 100);
    b.poke16(SCREEN_Y, 50);
    // These bounds take in each signed byte, so no direction is moved to an edge unless a test
    // narrows a window.
    window(LEFT_WINDOW, -128, 127);
    window(RIGHT_WINDOW, -128, 127);
  }
  void window(uint32_t at, int8_t lo, int8_t hi) {
    b.rom8(at, uint8_t(lo));
    b.rom8(at + 1, uint8_t(hi));
  }
  // Headings of the left and the right shot (by their x), -1 for none.
  std::pair<int, int> headings() {
    // The left gun's shot has the smaller x, so sorting by x names the shots whatever end of the
    // pool they came from. A count other than two gives the pair -1, -1, which no heading byte can
    // equal.
    std::vector<uint32_t> shots = records(PROJECTILE_POOL, AIMED_SHOT);
    if (shots.size() != 2) return {-1, -1};
    if (int32_t(b.peek32(shots[0] + 8)) > int32_t(b.peek32(shots[1] + 8))) std::swap(shots[0], shots[1]);
    return {b.peek8(shots[0] + SHOT_HEADING), b.peek8(shots[1] + SHOT_HEADING)};
  }
};

// Random states whose low two bits, and those of the state rotated left by
// 11, are 3: both guns fire kind 5, without a spread.
constexpr uint32_t BOTH_KIND_5 = 0x00600003;

// Directions and bounds compare as signed bytes, with both bounds inside the window. Outside it,
// the sum with 48 or 64 picks the edge by its sign: on the left 0xC0 if negative, else 0x00; on
// the right 0x80 if negative, else 0xC0. For 0xA0, that is -96, below -8; 0xA0 + 48 = 0xD0 is
// negative, so 0xC0.
TEST(ArmCarrierParts, GunDirectionsOutsideTheWindowGoToAnEdge) {
  const struct {
    uint8_t direction;
    int8_t left_lo, left_hi, right_lo, right_hi;
    int left, right;
  } cases[] = {
      {0x20, -8, 100, -128, 127, 0x20, 0x20},
      {0xF8, -8, 100, -128, 127, 0xF8, 0xF8},  // the lowest is inside
      {0x64, -8, 100, -128, 127, 0x64, 0x64},  // and the highest
      {0xA0, -8, 100, -128, 127, 0xC0, 0xA0},  // below, + 48 = 0xD0 negative
      {0xD0, -8, 100, -128, 127, 0x00, 0xD0},  // below, + 48 = 0x00
      {0x70, -8, 100, -128, 127, 0xC0, 0x70},  // above, + 48 = 0xA0
      {0x30, -8, 40, -128, 127, 0x00, 0x30},   // above, + 48 = 0x60
      {0x40, -8, 0x30, -128, 127, 0x00, 0x40},  // above, + 48 = 0x70
      {0xC8, -8, 100, -128, 127, 0xC0, 0xC8},  // below, + 48 = 0xF8 negative
      {0x50, -128, 127, 0, 0x40, 0x50, 0x80},  // right: above, + 64 = 0x90 negative
      {0x44, -128, 127, 0, 0x40, 0x44, 0x80},  // right: above, + 64 = 0x84 negative
      {0xB8, -128, 127, 0, 0x40, 0xB8, 0x80},  // right: below, + 64 = 0xF8 negative
      {0xF0, -128, 127, 0, 0x40, 0xF0, 0xC0},  // right: below, + 64 = 0x30
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(int(k.direction));
    Guns g(k.direction);
    g.window(LEFT_WINDOW, k.left_lo, k.left_hi);
    g.window(RIGHT_WINDOW, k.right_lo, k.right_hi);
    g.b.poke32(RNG, BOTH_KIND_5);
    g.b.poke8(SPREADS, 0x33);
    g.b.poke8(SPREADS + 2, 0x44);
    g.run(Kr_09051E);
    EXPECT_EQ(g.headings(), std::make_pair(k.left, k.right));
    EXPECT_EQ(g.b.peek16(SHOT_KINDS), 5) << "kind 5 keeps the spread";
    EXPECT_EQ(g.b.peek16(SHOT_KINDS + 2), 5);
    EXPECT_EQ(g.b.peek8(SPREADS), 0x33);
    EXPECT_EQ(g.b.peek8(SPREADS + 2), 0x44);
  }
}

// A draw is five bits wide but moves up only three bits at a time, so successive draws overlap.
// From 0x15C80, bits 3-7 give 16, bits 6-10 give 18, bits 9-13 give 14 and bits 12-16 give 21. The
// fourth is final, which bounds the loop even though 21 is only 5 from 16.
TEST(ArmCarrierParts, GunSpreadsKeepAwayFromThePreviousOne) {
  const struct {
    const char *what;
    uint32_t rng;
    uint8_t left_previous, right_previous;
    uint8_t left_spread, right_spread;
  } cases[] = {
      // Left: first draw 21, 11 from 10: taken (+6). Right (rotated by 11):
      // draw 0, 30 away: taken (-15).
      {"taken at once", 0xA8, 10, 30, 21, 0},
      // Left: the draws 16, 18 and 14 lie within 10 of 16, the fourth (21)
      // is taken untested. Right: four draws of 0 near 0, the last taken.
      {"fourth draw", 0x15C80, 16, 0, 21, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Guns g(0x40);
    g.b.poke32(RNG, k.rng);
    g.b.poke8(SPREADS, k.left_previous);
    g.b.poke8(SPREADS + 2, k.right_previous);
    g.run(Kr_09051E);
    // Low state bits of 0 select kind 2, which takes a spread, unlike kind 5.
    EXPECT_EQ(g.b.peek16(SHOT_KINDS), 2);
    EXPECT_EQ(g.b.peek16(SHOT_KINDS + 2), 2);
    EXPECT_EQ(g.b.peek8(SPREADS), k.left_spread);
    EXPECT_EQ(g.b.peek8(SPREADS + 2), k.right_spread);
    // The spread is centred by taking 15 off: 21 turns the heading by +6 to 0x46, and 0 turns it
    // by -15 to 0x31.
    EXPECT_EQ(g.headings(), std::make_pair(0x40 + k.left_spread - 15, 0x40 + k.right_spread - 15));
  }
}

// The in-play flags hold back the shots but not the bookkeeping, so kinds and spreads match those
// of the first spread case, which has the same random state.
TEST(ArmCarrierParts, GunsOutOfPlayStillDrawTheirKindsAndSpreads) {
  Guns g(0x40);
  g.b.poke8(IN_PLAY, 0);
  g.b.poke32(RNG, 0xA8);
  g.b.poke8(SPREADS, 10);
  g.b.poke8(SPREADS + 2, 30);
  g.run(Kr_09051E);
  EXPECT_TRUE(g.records(PROJECTILE_POOL, AIMED_SHOT).empty());
  EXPECT_EQ(g.b.peek16(SHOT_KINDS), 2);
  EXPECT_EQ(g.b.peek8(SPREADS), 21);
  EXPECT_EQ(g.b.peek8(SPREADS + 2), 0);
}

// The left heading is listed + jitter and the right one 0x80 - listed + jitter, both as bytes. For
// 40 and a jitter of 1 that is 41 and 128 - 40 + 1 = 89. The jitter has the same sign on both
// sides, so it turns the pair together instead of widening it. With 0xF0 the right side wraps:
// 0x80 - 0xF0 is 0x90, and 3 more is 0x93.
TEST(ArmCarrierParts, TwinShotsAreMirroredAndShareTheJitter) {
  const struct {
    uint16_t n, jitter;
    uint8_t listed;
    int left, right;
  } cases[] = {
      {1, 0xFFFD, 40, 41, 89},    // jitter (5 AND 7) - 4 = 1
      {3, 0x0000, 0x10, 0x0C, 0x6C},  // jitter -4
      {0, 0x0007, 0xF0, 0xF3, 0x93},  // jitter 3
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.n);
    Guns g(0);
    g.b.rom8(TWIN_DIRECTIONS + k.n, k.listed);
    const tvn_ctx_t c = g.run(Kr_090694, 0x55550000u | k.n, 0x66660000u | k.jitter);
    // Both words come back sign-extended, so the junk in their high halves is gone and 0xFFFD
    // returns as 0xFFFFFFFD.
    EXPECT_EQ(c.d[0], uint32_t(int16_t(k.n)));
    EXPECT_EQ(c.d[1], uint32_t(int32_t(int16_t(k.jitter))));
    EXPECT_EQ(g.headings(), std::make_pair(k.left, k.right));
    std::vector<uint32_t> shots = g.records(PROJECTILE_POOL, AIMED_SHOT);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(g.b.peek32(shots[0] + 64) & 15, 5u) << "kind 5's speed row";
  }
}

// ---- Colours -----------------------------------------------------------------------

TEST(ArmCarrierParts, ColourListsQueueTheirRowsInOrder) {
  // The ROM address is the row's first colour word, so a row of 15 ends 30 bytes on. The six
  // colours at 0x090EB2 end at 0x090EBE, where a row of the first list begins.
  struct Row {
    uint32_t rom;
    uint16_t offset, colours;
  };
  const std::vector<Row> first = {
      {0x090C78, 0x6204, 15}, {0x090C96, 0x6244, 15}, {0x090CB4, 0x4684, 15}, {0x090CD2, 0x46C4, 15},
      {0x090CF0, 0x4704, 15}, {0x090D0E, 0x4744, 15}, {0x090D2C, 0x4784, 15}, {0x090D4A, 0x47C4, 15},
      {0x090D68, 0x6804, 15}, {0x090D86, 0x6844, 15}, {0x090E58, 0x4604, 15}, {0x090E76, 0x4D84, 15},
      {0x090E94, 0x4E04, 15}, {0x090EBE, 0x6304, 15}, {0x090EDC, 0x6344, 15}};
  const std::vector<Row> second = {
      {0x090DA4, 0x4904, 15}, {0x090DC2, 0x4984, 15}, {0x090DE0, 0x4A04, 15}, {0x090DFE, 0x4A84, 15},
      {0x090E1C, 0x4B04, 15}, {0x090E3A, 0x4B84, 15}, {0x090EB2, 0x4C44, 6},  {0x090EFA, 0x4C04, 15},
      {0x090F18, 0x4D84, 6}};
  const struct {
    tvn_native_fn fn;
    const std::vector<Row> &rows;
  } lists[] = {{Kr_090A94, first}, {Kr_090BC2, second}};
  for (const auto &l : lists) {
    World w;
    clear_queue(w.b);
    // Colour words whose blue part numbers the rows; the terms give it back.
    for (uint32_t i = 0; i < 32; i++) {
      w.b.rom32(0x0029A8 + 4 * i, 0);
      w.b.rom32(0x002A28 + 4 * i, 0);
      w.b.rom32(0x002AA8 + 4 * i, i);
    }
    // Only the first colour of each row is set, to its position plus one. The highest is 15, which
    // fits the 32 entries of the tables above, and a row queued out of order would show another
    // number.
    for (size_t k = 0; k < l.rows.size(); k++) w.b.rom16(l.rows[k].rom, uint16_t(k + 1));
    w.run(l.fn);
    const std::vector<QueuedEntry> q = queued(w.b);
    ASSERT_EQ(q.size(), l.rows.size());
    for (size_t k = 0; k < q.size(); k++) {
      SCOPED_TRACE(k);
      EXPECT_EQ(q[k].type, 0);
      // The queue stores the count less one, so a row of 15 appears as 14 and a row of 6 as 5.
      EXPECT_EQ(q[k].count, l.rows[k].colours - 1);
      EXPECT_EQ(q[k].offset, l.rows[k].offset);
      EXPECT_EQ(q[k].first_colour, k + 1);
    }
  }
}

}  // namespace
