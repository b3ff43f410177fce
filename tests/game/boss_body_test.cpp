// The boss's body: shot, ship and laser hits with the laser floor, the
// target player, the sprites and their colours, and the part dispatch with
// the routines it carries.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/boss_core/kr_boss_body.h"
#include "native/kr_routines.h"
#include "tests/game/depth_list_fixture.h"
#include "tests/game/routine_board.h"

namespace {

// The offsets below are added to this address. Part slots are offsets from it too, so a part's
// field lies at BOSS + slot + field, as side() and the part-dispatch test compute it.
constexpr uint32_t BOSS = 0x413008;
constexpr uint32_t POS_X = 8, POS_Y = 12, POS_Z = 16, HIT_POINTS = 54,
                   HIT_FLASH = 58, LOCKS = 60, FRAMES = 96, BEAM_FLAG = 109,
                   LASERS_HARMLESS = 111, TARGET = 116;
// Counted from the start of a part's slot. VEL and OFFSET are each three 32-bit values for x, y
// and z, which is why side() steps through them by 4.
constexpr uint32_t STATUS = 0, HP = 2, ROUTINE = 4, FLASH = 8, VEL = 24, OFFSET = 36;
constexpr uint32_t LEFT_SIDE = 144, RIGHT_SIDE = 192, LEFT_GUN = 240, TWIN_BEAM = 704;
// LEFT_GUN and TWIN_BEAM are repeated here by value, so the constructor has cleared their status
// before the dispatch test switches one of them on.
constexpr uint32_t LIMB_SLOTS[] = {240, 312, 384, 432, 480, 528}, WING_SLOTS[] = {576, 608, 640, 672, 704};

constexpr uint32_t TARGETABLE = 0x404B12, PLAYER_1 = 0x404B14, PLAYER_2 = 0x404C14, BODY_BOX = 64;
constexpr uint32_t SHOT_COUNT = 0x404308, SHOT_TABLE = 0x404310, SHOT_FLAGS = 0x404700;
constexpr uint32_t LASER_1 = 0x40C600, LASER_SIZE = 448, STRIKE = 72;
constexpr uint32_t FLAT_PTR = 0x407F7C, FLAT_COUNT = 0x407F80, FLAT_FIRST = 0x407F82;

// A body at z 0 is on the plane and one at z BELOW is under it. The body sits well away from 0, so
// boxes on either side of it keep positive coordinates.
constexpr int32_t BX = 0x100000, BY = 0x80000, BELOW = 8192;

// The boss alone on a quiet board: no shot, no ship near, no laser, empty
// sprite lists, no part present but the two side parts as set up.
class BodyBoard {
 public:
  RoutineBoard b;

  explicit BodyBoard(int32_t z, int16_t hp = 2000) {
    b.poke32(BOSS + POS_X, uint32_t(BX)), b.poke32(BOSS + POS_Y, uint32_t(BY));
    b.poke32(BOSS + POS_Z, uint32_t(z));
    b.poke16(BOSS + HIT_POINTS, uint16_t(hp));
    // -1 is the resting value. A flash of 0 after one frame therefore proves that a hit started
    // it.
    b.poke16(BOSS + HIT_FLASH, 0xFFFF);
    b.poke32(BOSS + LOCKS, 0);
    b.poke16(BOSS + FRAMES, 0);
    b.poke8(BOSS + BEAM_FLAG, 0);
    b.poke8(BOSS + LASERS_HARMLESS, 0);
    // The count word holds the index of the last shot, so -1 means an empty table and the 0 that
    // shot() writes means one entry.
    b.poke16(SHOT_COUNT, 0xFFFF);
    b.poke8(TARGETABLE, 0);
    for (uint32_t p : {PLAYER_1, PLAYER_2}) b.poke32(p + BODY_BOX, 0x7FFFFFF0);
    for (uint32_t k = 0; k < 16; k++) b.poke16(LASER_1 + LASER_SIZE * k + STRIKE, 0);
    b.poke32(depth_list::CAMERA_X, 0);
    depth_list::place(b, -1);
    b.poke32(FLAT_PTR, FLAT_FIRST);
    b.poke16(FLAT_COUNT, 0);
    for (uint32_t s : LIMB_SLOTS) b.poke16(BOSS + s + STATUS, 0);
    for (uint32_t s : WING_SLOTS) b.poke16(BOSS + s + STATUS, 0);
    side(LEFT_SIDE, 0x047A70, -8192);
    side(RIGHT_SIDE, 0x047C96, 8192);
  }

  void side(uint32_t slot, uint32_t routine, int32_t offset_x) {
    const uint32_t s = BOSS + slot;
    b.poke16(s + STATUS, 1);
    b.poke16(s + HP, 539);
    b.poke32(s + ROUTINE, routine);
    b.poke16(s + FLASH, 0xFFFF);
    for (uint32_t k = 0; k < 12; k += 4) b.poke32(s + VEL + k, 0);
    // With z offset 2048 the side parts stay under the plane even when the body is at z 0. An
    // offset of -BELOW under a body at BELOW brings them to z 0, which is the case that returns
    // -1.
    b.poke32(s + OFFSET, uint32_t(offset_x)), b.poke32(s + OFFSET + 4, 0), b.poke32(s + OFFSET + 8, 2048);
  }

  // Player 1's first n lasers locked on the body and striking.
  void lasers(unsigned n) {
    // Bit k stands for laser k: n = 3 gives 0x07 and n = 8 fills the byte with 0xFF. A larger n
    // would not fit the lock byte.
    b.poke8(BOSS + LOCKS, uint8_t((1u << n) - 1));
    for (unsigned k = 0; k < n; k++) b.poke16(LASER_1 + LASER_SIZE * k + STRIKE, 0x4000);
    // Bit 0 is player 1. This replaces the whole mask, whereas shot() adds the bit to what is
    // there, so a test that wants player 2's bit as well must set it after this call.
    b.poke8(TARGETABLE, 1);
  }

  // One player shot over x0..x1 by y0..y1 (from the body), still able to hit.
  void shot(int32_t x0, int32_t x1, int32_t y0, int32_t y1, uint16_t damage) {
    b.poke16(SHOT_COUNT, 0);
    // The entry holds its y range before its x range, the reverse of the parameter order. Its last
    // field is the address of the flag byte and not the flags themselves.
    b.poke32(SHOT_TABLE + 0, uint32_t(BY + y0)), b.poke32(SHOT_TABLE + 4, uint32_t(BY + y1));
    b.poke32(SHOT_TABLE + 8, uint32_t(BX + x0)), b.poke32(SHOT_TABLE + 12, uint32_t(BX + x1));
    b.poke16(SHOT_TABLE + 16, 0);
    b.poke16(SHOT_TABLE + 18, damage);
    b.poke32(SHOT_TABLE + 28, SHOT_FLAGS);
    b.poke8(SHOT_FLAGS, 3);
    b.poke8(TARGETABLE, b.peek8(TARGETABLE) | 1);
  }

  int run(tvn_native_fn fn, uint32_t *sp_moved = nullptr) {
    tvn_ctx_t c = b.context(0x0445EA);
    c.a[4] = BOSS;
    const uint32_t sp = c.a[7];
    const int rc = b.call(fn, c).rc;
    // The context is updated by the call, so this is how far A7 moved. A routine that returned
    // normally has popped its 4-byte return address.
    if (sp_moved) *sp_moved = c.a[7] - sp;
    return rc;
  }

  int16_t hp() { return int16_t(b.peek16(BOSS + HIT_POINTS)); }
  int16_t flash() { return int16_t(b.peek16(BOSS + HIT_FLASH)); }
  int flat_requests() { return b.peek16(FLAT_COUNT); }
  // The depth list's count is the index of its last request, so the -1 that place() sets reads as
  // zero requests here.
  int depth_requests() { return int16_t(b.peek16(depth_list::COUNT)) + 1; }
  // Colour and frame words of the body's last sprite on the plane.
  uint16_t flat_colour(int i) { return b.peek16(FLAT_FIRST + 20 * uint32_t(i) + 4); }
  uint16_t flat_frame(int i) { return b.peek16(FLAT_FIRST + 20 * uint32_t(i) + 10); }
  // The first depth request is found with index -1 and the second with 0, so sprite i is at i - 1.
  // The flat list counts from 0.
  uint16_t deep_colour(int i) { return b.peek16(depth_list::request_at(int16_t(i - 1)) + 4); }
};

// Gives the body's frame the signature that run() takes. The dispatch test calls Kr_0445EA
// instead, because it also checks the popped return address.
int frame(q7mem_t *m, tvn_ctx_t *c) { return kr::boss::body::frame(m, c); }

TEST(BossBody, LaserStrikesStopAtTheFloorAndAlwaysFlash) {
  // Three lasers do 48 damage: whole below the plane, 2100 to 2052, but a quarter on it, 2000 to
  // 1988. Eight lasers would take 2100 to 1972, under the floor, so 1979 is left. The floor also
  // lifts a body that starts at 1900.
  const struct {
    const char *what;
    int32_t z;
    int16_t hp;
    unsigned lasers;  // 16 strike damage each
    bool harmless;
    int16_t after;
  } cases[] = {
      {"a quarter on the plane", 0, 2000, 3, false, 1988},
      {"whole below it", BELOW, 2100, 3, false, 2052},
      {"down to the floor", BELOW, 2100, 8, false, 1979},
      {"onto the floor exactly", 0, 1983, 1, false, 1979},
      {"a body under the floor is raised to it", 0, 1900, 1, false, 1979},
      {"harmless lasers only flash", BELOW, 2000, 3, true, 2000},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    BodyBoard t(k.z, k.hp);
    t.b.poke8(BOSS + LASERS_HARMLESS, k.harmless ? 255 : 0);
    t.lasers(k.lasers);
    ASSERT_EQ(t.run(frame), 0);
    EXPECT_EQ(t.hp(), k.after);
    // The hit started the flash and the draw took its first frame.
    EXPECT_EQ(t.flash(), 0);
    // Index 1 is the second of the body's two sprites, in whichever list its depth sends it to.
    // Colour 2 is the one a hit shows.
    EXPECT_EQ(k.z ? t.deep_colour(1) : t.flat_colour(1), 2);
  }
}

TEST(BossBody, ShotsCountOnlyOnThePlaneAndForABodyStillWhole) {
  // A hit takes the full 100, from 2000 to 1900. The last row starts below zero: the shot changes
  // nothing and the frame word turns to 1, the picture of a destroyed body.
  const struct {
    const char *what;
    int32_t z;
    int16_t hp;
    int16_t after;
    uint16_t frame_word;
  } cases[] = {
      {"on the plane", 0, 2000, 1900, 0},
      {"below it the shot passes", BELOW, 2000, 2000, 0},
      {"a destroyed body is not tested", 0, -5, -5, 1},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    BodyBoard t(k.z, k.hp);
    t.shot(-1000, 1000, 1000, 2000, 100);  // inside the own box only
    ASSERT_EQ(t.run(frame), 0);
    EXPECT_EQ(t.hp(), k.after);
    EXPECT_EQ(k.z ? t.b.peek16(depth_list::request_at(0) + 10) : t.flat_frame(1), k.frame_word);
  }
}

TEST(BossBody, EachBoxHitsOnceAndADestroyingHitGivesUp) {
  // In 0x4000 | 30 the high bit is no part of the damage, so 2000 falls to 1970. The limit lies
  // below zero: 2000 damage leaves 0 and the frame completes, 2001 leaves -1 and it returns -1.
  const struct {
    const char *what;
    int32_t x0, x1;
    uint16_t damage;
    int rc;
    int16_t after;
  } cases[] = {
      {"the left wing box", -5000, -3000, 0x4000 | 30, 0, 1970},
      {"the right wing box", 3000, 5000, 30, 0, 1970},
      {"below zero ends the native frame", 3000, 5000, 2001, -1, -1},
      {"down to zero still stands", 3000, 5000, 2000, 0, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    BodyBoard t(0);
    t.shot(k.x0, k.x1, -12000, -10000, k.damage);  // above the body: a wing box only
    ASSERT_EQ(t.run(frame), k.rc);
    // Checked for the -1 result too: the hit points are already written when the frame gives up.
    EXPECT_EQ(t.hp(), k.after);
  }
}

TEST(BossBody, TheTargetIsTheNearerTargetablePlayerWithTiesToPlayerTwo) {
  // Both players stand at the body's y, so the x distance alone decides. With nobody targetable
  // the result is player 1, even in a row where a tie would have gone to player 2.
  const struct {
    const char *what;
    uint8_t targetable;
    int32_t p1_dx, p2_dx;
    uint32_t target;
  } cases[] = {
      {"nobody targetable", 0, 0x1000, 0x9000, PLAYER_1},
      {"only player 1", 1, 0x9000, 0x1000, PLAYER_1},
      {"only player 2", 2, 0x1000, 0x9000, PLAYER_2},
      {"both, player 1 nearer", 3, 0x1000, 0x9000, PLAYER_1},
      {"both, player 2 nearer", 3, 0x9000, 0x1000, PLAYER_2},
      {"both as near", 3, 0x4000, -0x4000, PLAYER_2},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    BodyBoard t(BELOW);
    t.b.poke8(TARGETABLE, k.targetable);
    t.b.poke32(PLAYER_1 + POS_X, uint32_t(BX + k.p1_dx)), t.b.poke32(PLAYER_1 + POS_Y, uint32_t(BY));
    t.b.poke32(PLAYER_2 + POS_X, uint32_t(BX + k.p2_dx)), t.b.poke32(PLAYER_2 + POS_Y, uint32_t(BY));
    ASSERT_EQ(t.run(frame), 0);
    EXPECT_EQ(t.b.peek32(BOSS + TARGET), k.target);
  }
}

TEST(BossBody, TheBeamBlinksOnTheBodyEveryOtherPairOfFrames) {
  // The counter goes from 1 to 2 and from 3 to 4, two frames apart, so the two beam rows fall in
  // opposite phases. The beam adds two flat requests to the body's two; below the plane it adds
  // none.
  const struct {
    const char *what;
    int32_t z;
    uint8_t beam;
    uint16_t frames;  // before the frame's count
    int flat, deep;
    uint16_t colour;
  } cases[] = {
      {"on the plane", 0, 0, 1, 2, 0, 42},
      {"beam on, blink phase", 0, 1, 1, 4, 0, 42},
      {"beam on, dark phase", 0, 1, 3, 2, 0, 42},
      {"below the plane by depth", BELOW, 1, 1, 0, 2, 48},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    BodyBoard t(k.z);
    t.b.poke8(BOSS + BEAM_FLAG, k.beam);
    t.b.poke16(BOSS + FRAMES, k.frames);
    ASSERT_EQ(t.run(frame), 0);
    EXPECT_EQ(t.b.peek16(BOSS + FRAMES), k.frames + 1);
    EXPECT_EQ(t.flat_requests(), k.flat);
    EXPECT_EQ(t.depth_requests(), k.deep);
    EXPECT_EQ(k.z ? t.deep_colour(1) : t.flat_colour(k.flat - 1), k.colour);
    // Both halves lie at the body's depth.
    if (k.deep == 2) {
      // The first request's key is at index -1 and the second's at 0. Equal second words mean that
      // both sprites sort at the same depth.
      EXPECT_EQ(t.b.peek16(depth_list::key_at(-1) + 2), t.b.peek16(depth_list::key_at(0) + 2));
    }
  }
}

TEST(BossBody, ThePartsRunOnlyThroughTheRoutinesTheBodyCarries) {
  // Slot 0 means that no further part is switched on. The beam keeps its routine at offset 8 of
  // its slot and not at ROUTINE, hence the separate field column.
  const struct {
    const char *what;
    int32_t z, side_z;  // the body's, and the side parts' offset from it
    uint32_t slot, routine_field, routine;
    int rc;
  } cases[] = {
      {"below the plane with only the side parts", BELOW, 2048, 0, 0, 0, 0},
      {"side parts beside a body on the plane", 0, 2048, 0, 0, 0, 0},
      {"the left side part's copy gives up on the plane", BELOW, -BELOW, 0, 0, 0, -1},
      {"a gun in flight", BELOW, 2048, LEFT_GUN, ROUTINE, 0x0459EE, -1},
      {"the beam", BELOW, 2048, TWIN_BEAM, 8, 0x044FE8, -1},
      {"a side part's routine from elsewhere", BELOW, 2048, LEFT_SIDE, ROUTINE, 0x047A46, -1},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    BodyBoard t(k.z);
    for (uint32_t s : {LEFT_SIDE, RIGHT_SIDE}) t.b.poke32(BOSS + s + OFFSET + 8, uint32_t(k.side_z));
    if (k.slot) {
      t.b.poke16(BOSS + k.slot + STATUS, 1);
      t.b.poke32(BOSS + k.slot + k.routine_field, k.routine);
    }
    uint32_t popped = 0;
    EXPECT_EQ(t.run(Kr_0445EA, &popped), k.rc);
    if (k.rc == 0) {
      // The stack is checked for a completed frame alone; after -1 nothing is asked of A7.
      EXPECT_EQ(popped, 4u);
    }
  }
}

}  // namespace
