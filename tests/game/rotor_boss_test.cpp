// The rotating-part boss: rates, target tests, the easing and geometry of
// its parts, its shards and forming parts, the body's frame and the part
// drawing.
#include <gtest/gtest.h>

#include "native/kr_routines.h"
#include "tests/game/depth_list_fixture.h"
#include "tests/game/gun_flyer_fixture.h"
#include "tests/game/routine_board.h"

namespace {

// The boss record sits at a fixed work-RAM address. Tests poke its fields there directly, and
// run() passes the same address to a routine in A4.
constexpr uint32_t BOSS = 0x413008;
constexpr uint32_t POS_X = BOSS + 8, POS_Y = BOSS + 12, POS_Z = BOSS + 16, SCREEN_X = BOSS + 36;
constexpr uint32_t HIT_FLASH = BOSS + 58, ATTR = BOSS + 70, TYPE = BOSS;
constexpr uint32_t PARTS_SHOWN = BOSS + 100, ALT_SPRITE = BOSS + 102, COLOUR = BOSS + 106, RATES = BOSS + 124;
constexpr uint32_t INERT = BOSS + 148;
constexpr uint32_t CAMERA = gun_flyer::CAMERA;
constexpr uint32_t FLAT_G = 0x407F7C, FLAT_F = 0x408982;

// Four parts of 80 bytes fill offsets 192 to 511, and four shards of 64 bytes follow up to 767.
// The end of the parts is therefore shard(0), the BOSS + 512 that several tests expect in A3 after
// a full walk.
constexpr uint32_t part(unsigned k) { return BOSS + 192 + 80 * k; }
constexpr uint32_t shard(unsigned k) { return BOSS + 512 + 64 * k; }

// A boss at the camera's point on the plane, its parts absent and its
// shards idle, the sine curve a straight line over the quarter turn.
class Boss {
 public:
  // The whole record is cleared first because RoutineBoard fills RAM with an address pattern. The
  // pokes after it set the words whose resting value is not zero.
  Boss() {
    gun_flyer::quiet_world(b);
    b.fill(BOSS, 768, 0);
    b.poke16(TYPE, 40);
    b.poke32(POS_X, CAMERA);
    b.poke16(HIT_FLASH, 0xFFFF);
    b.poke16(ATTR, 30);
    b.poke16(COLOUR, 0x50);
    b.poke16(INERT, 1);
    // A status of 0 means intact and 1 means forming, so a merely zeroed record would hold four
    // intact parts.
    for (unsigned k = 0; k < 4; k++) b.poke16(part(k), 0xFFFF);
    // Both ends are included: entry 0 is 0 and entry 256 is 64 * 256 = 16384, the full amplitude
    // used in the geometry tests.
    for (uint32_t i = 0; i <= 256; i++) b.rom16(0x00A46C + 2 * i, uint16_t(64 * i));
    // Shard k gets the base offset 0x1000 * k. Distinct values let GiveUps recognise the last
    // shard by its 0x3000.
    for (unsigned k = 0; k < 4; k++) {
      b.rom32(0x099520 + 8 * k, 0x1000 * k);
      b.rom32(0x099524 + 8 * k, 0);
    }
    b.rom32(0x099442, uint32_t(-0x800));  // the ships' depth window
    b.rom32(0x099446, 0x800);
    b.poke32(FLAT_F, FLAT_F + 8);
    b.poke16(FLAT_F + 4, 0);
    b.poke32(0x4056B4, 0);  // ground scroll
  }
  // Each run gets fresh registers and a new sentinel return on the stack, while the rest of RAM
  // carries over from the run before. The registers are copied to out even when the routine gives
  // up with -1.
  int run(tvn_native_fn fn, uint32_t entry, tvn_ctx_t *out = nullptr) {
    tvn_ctx_t c = b.context(entry);
    c.a[4] = BOSS;
    const int rc = b.call(fn, c).rc;
    if (out) *out = c;
    return rc;
  }
  // Part k present with the given status at its targets of radius 0, angle 0.
  void present(unsigned k, uint16_t status) { b.poke16(part(k), status); }
  RoutineBoard b;
};

// ---- Rates and target tests --------------------------------------------------

TEST(RotorBossRates, TheRateSetsRowForTheDifficulty) {
  Boss t;
  // D0 picks the third pointer of the table, and the difficulty word, 3, picks an 8-byte row 24
  // bytes into that set. The row's four words go to RATES.
  t.b.rom32(0x09912A + 4 * 2, 0x0C0000);
  for (uint32_t n = 0; n < 4; n++) t.b.rom16(0x0C0000 + 8 * 3 + 2 * n, uint16_t(0x11 * (n + 1)));
  t.b.poke16(0x402310, 3);
  tvn_ctx_t c = t.b.context(0x099102);
  c.a[4] = BOSS;
  // The upper half is a marker: only the low word of D0 may change.
  c.d[0] = 0xABCD0002;
  const uint32_t a0 = c.a[0];
  ASSERT_EQ(t.b.call(Kr_099102, c).rc, 0);
  for (uint32_t n = 0; n < 4; n++) EXPECT_EQ(t.b.peek16(RATES + 2 * n), 0x11 * (n + 1));
  EXPECT_EQ(c.d[0], 0xABCD0003u);
  EXPECT_EQ(c.a[0], a0);
}

// A result of 0 means on target, 1 still moving. The radius is compared by its high byte and the
// angles without their low four bits, so 0x05FF matches 5 and 0x0107 matches 0x10, while 0x0117
// gives 0x11 and counts as moving.
TEST(RotorBossTargets, PartsAtTheirTargetsAndTheFirstStillMoving) {
  const struct {
    uint16_t radius, orbit, arm, head;
    uint8_t headless;
    uint32_t one;  // Kr_098B46
    uint32_t all;  // Kr_098B72 with this part as part 2
  } cases[] = {
      {0x05FF, 0x0107, 0x020F, 0x030F, 0, 0, 0},
      {0x06FF, 0x0107, 0x020F, 0x030F, 0, 1, 1},  // radius high byte 6, not 5
      {0x05FF, 0x0117, 0x020F, 0x030F, 0, 1, 1},
      {0x05FF, 0x0107, 0x021F, 0x030F, 0, 1, 1},
      {0x05FF, 0x0107, 0x020F, 0x031F, 0, 0, 1},  // the head counts only for all
      {0x05FF, 0x0107, 0x020F, 0x031F, 1, 0, 0},  // unless headless
      {0xFB00, 0x0107, 0x020F, 0x030F, 0, 1, 1},  // -5, signed
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << k.radius << " " << k.orbit << " " << k.arm << " " << k.head);
    Boss t;
    // Parts 0 to 2 start on target, so only the later changes to part 2 can decide the result.
    // Offsets 12 to 18 hold the targets for radius, orbit, arm and head, and 20 to 26 the current
    // values in the same order.
    for (unsigned p = 0; p < 4; p++) {
      t.b.poke16(part(p), p == 3 ? 0xFFFF : 0);  // part 3 absent
      t.b.poke16(part(p) + 12, 5);
      t.b.poke16(part(p) + 14, 0x10);
      t.b.poke16(part(p) + 16, 0x20);
      t.b.poke16(part(p) + 18, 0x30);
      t.b.poke16(part(p) + 20, 0x0500);
      t.b.poke16(part(p) + 22, 0x0100);
      t.b.poke16(part(p) + 24, 0x0200);
      t.b.poke16(part(p) + 26, 0x0300);
    }
    t.b.poke16(part(3) + 20, 0x7700);  // absent: never compared
    const uint32_t p = part(2);
    t.b.poke16(p + 20, k.radius);
    t.b.poke16(p + 22, k.orbit);
    t.b.poke16(p + 24, k.arm);
    t.b.poke16(p + 26, k.head);
    t.b.poke8(p + 69, k.headless);
    tvn_ctx_t c = t.b.context(0x098B46);
    c.a[3] = p;
    ASSERT_EQ(t.b.call(Kr_098B46, c).rc, 0);
    EXPECT_EQ(c.d[0], k.one);
    tvn_ctx_t d;
    ASSERT_EQ(t.run(Kr_098B72, 0x098B72, &d), 0);
    EXPECT_EQ(d.d[0], k.all);
    // A walk that stops early leaves A3 on the moving part and D1 at the number of parts after it,
    // 1 for part 2. A full walk ends past part 3 with D1 at -1.
    EXPECT_EQ(d.a[3], k.all ? p : BOSS + 512);
    EXPECT_EQ(d.d[1], k.all ? 1u : 0xFFFFFFFFu);
  }
}

TEST(RotorBossTargets, FormingPartsFallingShardsAndHeldHeads) {
  Boss t;
  // The statuses are 1, absent, 1 and 0, so just the two forming parts are counted and D0 becomes
  // 2.
  t.present(0, 1);
  t.present(2, 1);
  t.present(3, 0);
  t.b.poke8(shard(2), 2);
  t.b.poke8(shard(3), 2);
  for (unsigned k = 0; k < 4; k++) t.b.poke8(part(k) + 75, 0xFF);
  tvn_ctx_t c;
  ASSERT_EQ(t.run(Kr_09A2E6, 0x09A2E6, &c), 0);
  EXPECT_EQ(c.d[0], 2u);
  EXPECT_EQ(c.d[7], 0xFFFFu);
  EXPECT_EQ(c.a[3], BOSS + 512);
  // Here 0 in D0 means that a falling shard was found. The search stops at shard 2 although shard
  // 3 falls too, with one shard left in D7.
  ASSERT_EQ(t.run(Kr_09A304, 0x09A304, &c), 0);
  EXPECT_EQ(c.d[0], 0u);
  EXPECT_EQ(c.a[3], shard(2));
  EXPECT_EQ(c.d[7] & 0xFFFF, 1u);
  // context() gives A3 the same value each time, so this is what the routine must restore.
  const uint32_t a3 = t.b.context(0).a[3];
  ASSERT_EQ(t.run(Kr_098B20, 0x098B20, &c), 0);
  for (unsigned k = 0; k < 4; k++) EXPECT_EQ(t.b.peek8(part(k) + 75), 0);
  EXPECT_EQ(c.a[3], a3);

  Boss u;
  // A thrown shard is not a falling one, so the search passes all four and returns 1.
  u.b.poke8(shard(0), 1);
  ASSERT_EQ(u.run(Kr_09A304, 0x09A304, &c), 0);
  EXPECT_EQ(c.d[0], 1u);
  EXPECT_EQ(c.a[3], BOSS + 768);
  EXPECT_EQ(c.d[7] & 0xFFFF, 0xFFFFu);
}

// ---- Easing and geometry -----------------------------------------------------

TEST(RotorBossGeometry, RadiusAndAnglesEaseHalfWayWithinTheirRates) {
  enum Field : uint32_t { RADIUS = 20, ORBIT = 22 };
  const struct {
    Field field;
    uint16_t cur, target, rate, after;
  } cases[] = {
      {RADIUS, 0x0000, 0x80, 0x7FFF, 0x8000},  // half a turn away: snaps
      {RADIUS, 0x0FFE, 0x10, 0x7FFF, 0x0FFF},  // 2 away: moves 1
      {RADIUS, 0x0FFF, 0x10, 0x7FFF, 0x1000},  // 1 away: snaps
      {RADIUS, 0x0000, 0x10, 0x0100, 0x0100},  // the rate caps the half
      {RADIUS, 0x2000, 0x10, 0x0100, 0x1F00},  // downward
      {RADIUS, 0x1100, 0x10, 0x0100, 0x1080},  // downward by the half
      {ORBIT, 0x0000, 0x200, 0x3000, 0x3000},  // half a turn: downward
      {ORBIT, 0x3FF0, 0x001, 0x3000, 0x0000},  // upward across zero
      {ORBIT, 0x0FFE, 0x100, 0x3000, 0x0FFF},
      {ORBIT, 0x0FFF, 0x100, 0x3000, 0x1000},
      {ORBIT, 0x0000, 0x100, 0x0040, 0x0040},
      {ORBIT, 0x0010, 0x3FF, 0x3000, 0x0000},  // downward by half of 0x20
      {ORBIT, 0x0010, 0x3FE, 0x3000, 0x3FF8},  // downward across zero
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << k.field << " " << k.cur << " " << k.target << " " << k.rate);
    Boss t;
    t.present(1, 0);
    const uint32_t p = part(1);
    t.b.poke16(p + k.field, k.cur);
    // Targets and rates share one order: +12 goes with RATES for the radius, +14 with RATES + 2
    // for the orbit.
    t.b.poke16(p + (k.field == RADIUS ? 12 : 14), k.target);
    t.b.poke16(RATES + (k.field == RADIUS ? 0 : 2), k.rate);
    tvn_ctx_t c;
    ASSERT_EQ(t.run(Kr_098C3E, 0x098C3E, &c), 0);
    EXPECT_EQ(t.b.peek16(p + k.field), k.after);
    EXPECT_EQ(c.d[7] & 0xFFFF, 4u);
    EXPECT_EQ(c.a[3], BOSS + 512);
  }
}

// The radius is already on target at 16 * 256, so easing does not disturb the offsets. Offset +48
// comes to 6144 + 6400 = 12544, and the head lies 3840 beyond it at 16384. A recoil of 2 reads the
// third table word, 3, which takes off 768 and leaves 15616.
TEST(RotorBossGeometry, OffsetsOfThePivotLinksTipAndHead) {
  // Radius 16 at orbit 0, arm 0: cosine 16384, sine 0.
  const struct {
    uint8_t headless, hold;
    uint16_t recoil;
    uint32_t head_x;
    uint16_t recoil_after;
  } cases[] = {
      {0, 0, 0, 16384, 0},
      {0, 0, 2, 16384 - 3 * 256, 1},  // pushed back along the reversed head angle
      {1, 0, 2, 0x777, 2},            // headless: nothing of the head changes
      {0, 1, 0, 0x777, 0},            // held
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << int(k.headless) << int(k.hold) << " " << k.recoil);
    Boss t;
    t.present(0, 0);
    const uint32_t p = part(0);
    t.b.poke16(p + 12, 16);
    t.b.poke16(p + 20, 0x1000);
    t.b.poke8(p + 69, k.headless);
    t.b.poke8(p + 75, k.hold);
    t.b.poke16(p + 70, k.recoil);
    t.b.rom16(0x09900C + 4, 3);
    // This marker must survive when the part is headless or held.
    t.b.poke32(p + 56, 0x777);
    // The head target scales to 0x1000. Half that distance is 0x800, so the rate caps the step at
    // 0x10.
    t.b.poke16(p + 18, 0x100);
    t.b.poke16(RATES + 6, 0x10);
    ASSERT_EQ(t.run(Kr_098C3E, 0x098C3E), 0);
    EXPECT_EQ(t.b.peek32(p + 40), 4096u + 2048) << "16 x 256, then 16384 >> 3";
    EXPECT_EQ(t.b.peek32(p + 44), 0u);
    EXPECT_EQ(t.b.peek32(p + 32), 1024u) << "a quarter of the orbit vector";
    EXPECT_EQ(t.b.peek32(p + 48), 6144u + 6400) << "25/64 of 16384";
    EXPECT_EQ(t.b.peek32(p + 56), k.head_x);
    EXPECT_EQ(t.b.peek16(p + 70), k.recoil_after);
    EXPECT_EQ(t.b.peek16(p + 26), k.headless || k.hold ? 0 : 0x10) << "the head angle eases after the offset";
  }
}

TEST(RotorBossGeometry, TheDepthDivisorAndPartsPassedOver) {
  // At -16384 the divisor is zero, and the routine must return -1 instead of dividing.
  for (uint32_t z : {0u, 255u, uint32_t(-16384)}) {
    SCOPED_TRACE(z);
    Boss t;
    t.present(2, 0);
    t.b.poke32(POS_Z, z);
    EXPECT_EQ(t.run(Kr_098C3E, 0x098C3E), z == uint32_t(-16384) ? -1 : 0);
  }
  // Parts with these statuses are passed over before the divisor matters, so the depth that fails
  // above returns 0 here. The radius ignores its target of 9 and the offset keeps its marker.
  for (uint16_t status : {uint16_t(2), uint16_t(0xFFFF)}) {
    Boss t;
    t.present(1, status);
    t.b.poke16(part(1) + 12, 9);
    t.b.poke32(part(1) + 40, 0x1234);
    t.b.poke32(POS_Z, uint32_t(-16384));  // would give up for a part in hand
    ASSERT_EQ(t.run(Kr_098C3E, 0x098C3E), 0);
    EXPECT_EQ(t.b.peek16(part(1) + 20), 0);
    EXPECT_EQ(t.b.peek32(part(1) + 40), 0x1234u);
  }
}

TEST(RotorBossGeometry, FormingPartsCountDownAndBecomeIntact) {
  Boss t;
  t.present(0, 1);
  t.present(3, 1);
  // A timer already at 0 makes the part intact in this call, while 5 just drops to 4 and the part
  // stays forming.
  t.b.poke16(part(0) + 28, 0);
  t.b.poke16(part(3) + 28, 5);
  ASSERT_EQ(t.run(Kr_098C3E, 0x098C3E), 0);
  EXPECT_EQ(t.b.peek16(part(0)), 0);
  EXPECT_EQ(t.b.peek16(part(3)), 1);
  EXPECT_EQ(t.b.peek16(part(3) + 28), 4);
}

TEST(RotorBossShards, ThrownShardsSlowThenFall) {
  Boss t;
  // The fixture's value of 1 would make the routine give up on a thrown shard.
  t.b.poke16(INERT, 0);
  t.b.poke32(0x4000F6, 0x8000000F);
  const uint32_t s = shard(1);
  t.b.poke8(s, 1);
  // Timer 1 runs out in this call, so the shard takes its last thrown step and its first falling
  // step together. Its position therefore gains 0xF0 and then 0xF0 - 3.
  t.b.poke8(s + 1, 1);
  t.b.poke32(s + 16, 0x100);
  t.b.poke32(s + 20, 0x400);
  t.b.poke32(s + 24, 0x10000);
  t.b.poke32(s + 28, 0x20000);
  t.b.poke32(s + 48, 0x12345678);
  const uint32_t s2 = shard(2);
  t.b.poke8(s2, 1);
  // 27 is just below 28, where the routine starts to give up.
  t.b.poke8(s2 + 1, 27);
  t.b.poke32(s2 + 16, 0x100);
  t.b.poke32(s2 + 20, 0x400);
  ASSERT_EQ(t.run(Kr_098C3E, 0x098C3E), 0);
  // Shard 2, still thrown: both velocities lose the x velocity's sixteenth.
  EXPECT_EQ(t.b.peek32(s2 + 16), 0xF0u);
  EXPECT_EQ(t.b.peek32(s2 + 20), 0x3F0u);
  EXPECT_EQ(t.b.peek8(s2 + 1), 26);
  // Shard 1 fell: timer (0xC0000007 & 0x1F) + 50, spin -64 for an odd shard,
  // then the falling step of the same call.
  EXPECT_EQ(t.b.peek8(s), 2);
  EXPECT_EQ(t.b.peek8(s + 1), 7 + 50 - 1);
  EXPECT_EQ(t.b.peek16(s + 2), 0xFFC0);
  // Only the low word of the old long is kept before the falling step adds 8.
  EXPECT_EQ(t.b.peek32(s + 48), 0x5678u + 8);
  EXPECT_EQ(t.b.peek32(s + 16), 0xF0u - (0xF0 >> 6));
  EXPECT_EQ(t.b.peek32(s + 20), 0x3F0u - 16) << "-0x3F0 >> 6, rounded down";
  EXPECT_EQ(t.b.peek32(s + 24), 0x10000u + 0xF0 + 0xF0 - 3);
}

TEST(RotorBossShards, FallingShardsSpinSinkAndEnd) {
  Boss t;
  t.b.poke32(0x4056B4, 0x300);
  const uint32_t s = shard(0);
  // The timer reaches 0 and the status becomes 3, yet the same call still moves the shard.
  t.b.poke8(s, 2);
  t.b.poke8(s + 1, 1);
  t.b.poke16(s + 2, 64);
  t.b.poke16(s + 6, 0xFFF0);
  t.b.poke16(s + 8, 0x100);
  t.b.poke32(s + 16, 0x1000);
  t.b.poke32(s + 20, 0x100);
  t.b.poke32(s + 32, 0x5000);
  t.b.poke32(s + 48, 0x20);
  ASSERT_EQ(t.run(Kr_098C3E, 0x098C3E), 0);
  EXPECT_EQ(t.b.peek8(s), 3);
  // 0xFFF0 + 64 wraps around the word to 0x30.
  EXPECT_EQ(t.b.peek16(s + 6), 0x30);
  EXPECT_EQ(t.b.peek16(s + 8), 0x140);
  EXPECT_EQ(t.b.peek32(s + 16), 0x1000u - 0x40);
  // The gap to the scroll is 0x300 - 0x100 = 0x200, and a 64th of it is 8.
  EXPECT_EQ(t.b.peek32(s + 20), 0x100u + 8) << "toward the ground scroll by 1/64";
  // Velocities change before positions: x starts at 0 and gains the slowed 0xFC0, and +32 gains
  // 0x28 rather than 0x20.
  EXPECT_EQ(t.b.peek32(s + 24), 0x1000u - 0x40);
  EXPECT_EQ(t.b.peek32(s + 48), 0x28u);
  EXPECT_EQ(t.b.peek32(s + 32), 0x5028u);
}

TEST(RotorBossShards, ThrownShardsTheInterpreterHandles) {
  // A nonzero INERT or a timer from 28 up is enough for -1. The 200 has the byte's top bit set, so
  // a signed comparison would wrongly take it for a small value.
  const struct {
    uint16_t inert;
    uint8_t timer;
  } cases[] = {{1, 5}, {0, 28}, {0, 200}};
  for (const auto &k : cases) {
    Boss t;
    t.b.poke16(INERT, k.inert);
    t.b.poke8(shard(3), 1);
    t.b.poke8(shard(3) + 1, k.timer);
    EXPECT_EQ(t.run(Kr_098C3E, 0x098C3E), -1) << k.inert << " " << int(k.timer);
  }
}

// ---- Body --------------------------------------------------------------------

TEST(RotorBossBody, TheAttributeFollowsTheDepth) {
  // The middle band includes -4096 but not 4096, hence a value on each side of both edges.
  const struct {
    int32_t z;
    uint16_t attr;
  } cases[] = {{-4097, 44}, {-4096, 30}, {4095, 30}, {4096, 46}};
  for (const auto &k : cases) {
    Boss t;
    t.b.poke32(POS_Z, uint32_t(k.z));
    ASSERT_EQ(t.run(Kr_0992B6, 0x0992B6), 0) << k.z;
    EXPECT_EQ(t.b.peek16(ATTR), k.attr) << k.z;
  }
}

TEST(RotorBossBody, OffScreenTheBossIsRemoved) {
  // At depth 0 one pixel is 256 position units, so the offsets land exactly on the listed screen
  // coordinates. The boss stays at 188 across or 248 down and is removed one pixel further out.
  const struct {
    int32_t sx, sy;
    bool removed;
  } cases[] = {{188, 0, false}, {189, 0, true}, {-188, 0, false}, {-189, 0, true},
               {0, 248, false}, {0, 249, true}, {0, -249, true}};
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << k.sx << " " << k.sy);
    Boss t;
    t.b.poke32(POS_X, CAMERA + uint32_t(k.sx * 256));
    t.b.poke32(POS_Y, uint32_t(k.sy * 256));
    // Cleared first so that the 0xFFFF written on removal can be seen.
    t.b.poke16(0x40231E, 0);
    tvn_ctx_t c;
    ASSERT_EQ(t.run(Kr_0992B6, 0x0992B6, &c), 0);
    EXPECT_EQ(int16_t(t.b.peek16(SCREEN_X)), k.sx);
    EXPECT_EQ(t.b.peek16(TYPE), k.removed ? 0 : 40);
    EXPECT_EQ(t.b.peek16(0x40231E), k.removed ? 0xFFFF : 0);
    // context() starts A7 four bytes below TEST_STACK, so this shows the return address popped
    // once, on the removal path too.
    EXPECT_EQ(c.a[7], TEST_STACK);
  }
  Boss alt;
  alt.b.poke16(ALT_SPRITE, 1);
  alt.b.poke32(POS_X, CAMERA + 300 * 256);
  ASSERT_EQ(alt.run(Kr_0992B6, 0x0992B6), 0);
  EXPECT_EQ(alt.b.peek16(TYPE), 40) << "the alternative sprite is never removed";
}

TEST(RotorBossBody, TheFlashColourOnceThenNone) {
  // The flash word goes from 1 to 0 to 0xFFFF and stays there. Colour 2 appears only when it is 1
  // on entry.
  const struct {
    uint16_t flash, after, colour;
  } cases[] = {{1, 0, 2}, {0, 0xFFFF, 30}, {0xFFFF, 0xFFFF, 30}};
  for (const auto &k : cases) {
    Boss t;
    t.b.poke16(HIT_FLASH, k.flash);
    ASSERT_EQ(t.run(Kr_0992B6, 0x0992B6), 0);
    EXPECT_EQ(t.b.peek16(HIT_FLASH), k.after);
    EXPECT_EQ(t.b.peek16(depth_list::request_at(-1) + 4), k.colour) << k.flash;
  }
}

TEST(RotorBossBody, GiveUps) {
  Boss window;
  // The window applies only while INERT is zero; other tests run at z = 0 with it set. Both limits
  // belong to the window, so 0x800 gives up and 0x801 does not.
  window.b.poke16(INERT, 0);
  for (int32_t z : {-0x800, 0x800, 0}) {
    window.b.poke32(POS_Z, uint32_t(z));
    EXPECT_EQ(window.run(Kr_0992B6, 0x0992B6), -1) << "in the ships' window: " << z;
  }
  window.b.poke32(POS_Z, 0x801);
  EXPECT_EQ(window.run(Kr_0992B6, 0x0992B6), 0);

  Boss divisor;
  divisor.b.poke16(ALT_SPRITE, 1);
  divisor.b.poke32(POS_Z, uint32_t(-0x10000));
  EXPECT_EQ(divisor.run(Kr_0992B6, 0x0992B6), -1) << "a zero divisor";

  // With parts shown, a single intact part, forming part or shard of status 3 is enough for -1.
  // Hiding the parts lets the same board succeed.
  for (int what = 0; what < 3; what++) {
    Boss t;
    t.b.poke16(PARTS_SHOWN, 1);
    if (what == 0) t.present(2, 0);
    if (what == 1) t.present(1, 1);
    if (what == 2) t.b.poke8(shard(3), 3);
    EXPECT_EQ(t.run(Kr_0992B6, 0x0992B6), -1) << what;
    t.b.poke16(PARTS_SHOWN, 0);
    tvn_ctx_t c;
    EXPECT_EQ(t.run(Kr_0992B6, 0x0992B6, &c), 0) << "hidden parts: " << what;
    EXPECT_EQ(c.a[7], TEST_STACK);
  }
  Boss idle;
  idle.b.poke16(PARTS_SHOWN, 1);
  // Unlike status 3, status 4 does not stop the routine, so the walk reaches the last shard and
  // leaves its base point in the record.
  idle.b.poke8(shard(0), 4);
  tvn_ctx_t c;
  ASSERT_EQ(idle.run(Kr_0992B6, 0x0992B6, &c), 0);
  EXPECT_EQ(idle.b.peek32(BOSS + 108), CAMERA + 0x3000) << "the last shard's base point";
  EXPECT_EQ(c.a[7], TEST_STACK);
}

// ---- Part drawing ------------------------------------------------------------

struct Drawn {
  int depth, flat_g, flat_f;
};

// The depth list's word is one less than its number of requests, so an empty list reads as -1 + 1
// = 0. The flat lists hold plain counts.
Drawn count(RoutineBoard &b) {
  return {int16_t(b.peek16(depth_list::COUNT)) + 1, b.peek16(FLAT_G + 4), b.peek16(FLAT_F + 4)};
}

TEST(RotorBossDrawing, AFormingPartAppearsPieceByPiece) {
  // The timer runs down, so pieces are added as it falls: none at 54, one depth request at 53, all
  // four by 44, and the flat pieces by 35.
  const struct {
    uint16_t timer;
    Drawn drawn;
    uint16_t first_link_colour;
  } cases[] = {
      {54, {0, 0, 0}, 0},      {53, {1, 0, 0}, 2},     {52, {1, 0, 0}, 30},
      {44, {4, 0, 0}, 30},     {41, {4, 1, 0}, 2},    {38, {4, 1, 1}, 30},
      {35, {4, 2, 1}, 2},      {0, {4, 2, 1}, 30},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.timer);
    Boss t;
    t.b.poke16(PARTS_SHOWN, 1);
    t.present(1, 1);
    t.b.poke8(part(1) + 69, 1);  // headless: drawn all the same
    t.b.poke16(part(1) + 28, k.timer);
    ASSERT_EQ(t.run(Kr_09947E, 0x09947E), 0);
    const Drawn d = count(t.b);
    EXPECT_EQ(d.depth, k.drawn.depth);
    EXPECT_EQ(d.flat_g, k.drawn.flat_g);
    EXPECT_EQ(d.flat_f, k.drawn.flat_f);
    // With nothing filed there is no colour to read, so the 0 in the row for 54 is never compared.
    if (d.depth) {
      EXPECT_EQ(t.b.peek16(depth_list::request_at(-1) + 4), k.first_link_colour);
    }
  }
}

TEST(RotorBossDrawing, AnIntactPartWithItsFlashes) {
  // A flash of 1 draws the head in colour 2, and a flash of 0 draws it in COLOUR, 0x50. A headless
  // part files one flat piece fewer and leaves the flash word at 1.
  const struct {
    uint8_t headless;
    uint16_t head_flash;
    Drawn drawn;
    uint16_t head_colour, flash_after;
  } cases[] = {
      {0, 1, {4, 3, 0}, 2, 0},
      {0, 0, {4, 3, 0}, 0x50, 0xFFFF},
      {1, 1, {4, 2, 0}, 0, 1},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << int(k.headless) << " " << k.head_flash);
    Boss t;
    t.b.poke16(PARTS_SHOWN, 1);
    t.present(0, 0);
    t.b.poke8(part(0) + 69, k.headless);
    t.b.poke16(part(0) + 10, k.head_flash);
    t.b.poke16(part(0) + 8, 0xFFFF);
    ASSERT_EQ(t.run(Kr_09947E, 0x09947E), 0);
    const Drawn d = count(t.b);
    EXPECT_EQ(d.depth, k.drawn.depth);
    EXPECT_EQ(d.flat_g, k.drawn.flat_g);
    EXPECT_EQ(d.flat_f, k.drawn.flat_f);
    EXPECT_EQ(t.b.peek16(part(0) + 10), k.flash_after);
    // Without a head, the first flat entry belongs to another piece.
    if (!k.headless) {
      EXPECT_EQ(t.b.peek16(gun_flyer::FLAT_G_FIRST + 4), k.head_colour);
    }
  }
}

TEST(RotorBossDrawing, HitBoxesAndShardsAreTheInterpreters) {
  for (uint8_t headless : {uint8_t(0), uint8_t(1)}) {
    Boss t;
    t.b.poke16(PARTS_SHOWN, 1);
    // An INERT of 0 brings in the hit boxes, which the routine leaves to the interpreter with or
    // without a head.
    t.b.poke16(INERT, 0);
    t.present(0, 0);
    t.b.poke8(part(0) + 69, headless);
    EXPECT_EQ(t.run(Kr_09947E, 0x09947E), -1) << int(headless);
  }
  Boss s;
  s.b.poke16(PARTS_SHOWN, 1);
  // A falling shard causes -1 even with INERT set, but hiding the parts skips the shards as well.
  s.b.poke8(shard(2), 2);
  EXPECT_EQ(s.run(Kr_09947E, 0x09947E), -1);
  s.b.poke16(PARTS_SHOWN, 0);
  EXPECT_EQ(s.run(Kr_09947E, 0x09947E), 0);
}

}  // namespace
