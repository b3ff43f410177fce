// The player shots: firing, clearing, queueing and the shot routine that
// the list walker runs on each player's shot block.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

// A player's block is a 16-byte head followed by eight 32-byte slots. 16 + 8 x 32 = 0x110, which
// leads from BLOCK_1 to BLOCK_2 and from BLOCK_2 to COUNTER_1, so a write past the last slot would
// land in the next area.
constexpr uint32_t BLOCK_1 = 0x404D18, BLOCK_2 = 0x404E28;
constexpr uint32_t SLOTS_1 = 0x404D28, SLOTS_2 = 0x404E38;
constexpr uint32_t COUNTER_1 = 0x404F38, COUNTER_2 = 0x404F3A, SOUND_STRENGTH = 0x404F3C;
// Six rows of 16 bytes fill 0x274C4 to 0x27523, so the shared damage words start right where row 5
// ends.
constexpr uint32_t ROWS = 0x274C4, SHARED_DAMAGE = 0x27524;
constexpr uint32_t GAME_FLAGS = 0x4022E4, IN_GAME_1 = 0x4022E6, IN_GAME_2 = 0x4022E8;

// Shot rows by strength: damage 0x10 + s, y offset -(s + 1), W 0x20 + s,
// G 4, H 0x30, tile offset 0x100 x s, class s % 3.
void place_rows(RoutineBoard &b) {
  for (uint32_t s = 0; s < 6; s++) {
    const uint32_t r = ROWS + 16 * s;
    // The eighth word is filler that no expected slot value contains, so reading one word too far
    // shows up.
    const uint16_t words[] = {uint16_t(0x10 + s), uint16_t(-int(s + 1)), uint16_t(0x20 + s), 4, 0x30,
                              uint16_t(0x100 * s), uint16_t(s % 3), 0xEEEE};
    for (uint32_t k = 0; k < 8; k++) b.rom16(r + 2 * k, words[k]);
    b.rom16(SHARED_DAMAGE + 2 * s, uint16_t(0x40 + s));
  }
}

void quiet(RoutineBoard &b) {
  // A shot or spark with a sound to start makes the routine return -1 instead of finishing, so
  // tests that compare results close the sound path first.
  b.poke8(GAME_FLAGS, 0);
  b.poke8(0x4022B0, 0);
}

void free_all(RoutineBoard &b) {
  // k runs over both players' slots. From 8 on, the 0x100 already counted is taken off again: k =
  // 9 gives SLOTS_2 - 0x100 + 0x120, the second slot of player 2.
  for (uint32_t k = 0; k < 16; k++) b.poke16((k < 8 ? SLOTS_1 : SLOTS_2 - 0x100) + 32 * k, 0xFFFF);
}

TEST(PlayerShots, FiringFillsTheFirstFreeSlot) {
  struct Case {
    const char *what;
    uint16_t player, counter;
    uint32_t d2;
    unsigned busy;  // slots taken before
    uint8_t in_game_2;
    // The step follows the counter before the shot as 2 + 2 x (counter mod 8): 0 gives 2, 3 gives
    // 8, and 8 gives 2 again. The damage is the strength's word plus 0x4000 for player 1 or 0x8000
    // for player 2, so strength 5 from player 2 is 0x8000 + 0x15.
    uint16_t step, strength, damage;
  } cases[] = {
      {"the first shot after a clear gets step 2", 0, 0, 2, 0, 0, 2, 2, 0x4012},
      {"the ninth shot in a row gets step 2 again", 0, 8, 0, 3, 0, 2, 0, 0x4010},
      {"strength 7 is stored as 5", 1, 3, 7, 0, 0, 8, 5, 0x8015},
      {"an unsigned strength: 0xFFFF is 5", 1, 0, 0xFFFF, 7, 0, 2, 5, 0x8015},
      {"both players in the game take the shared damage", 0, 1, 4, 0, 1, 4, 4, 0x4044},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    place_rows(b);
    quiet(b);
    free_all(b);
    const uint32_t slots = k.player ? SLOTS_2 : SLOTS_1, counter = k.player ? COUNTER_2 : COUNTER_1;
    // A free slot has 0xFFFF in its first word; 3 makes it taken. Slots are taken from the front,
    // so the shot must land in slot number busy, up to the last one, 7.
    for (unsigned i = 0; i < k.busy; i++) b.poke16(slots + 32 * i, 3);
    b.poke16(counter, k.counter);
    // Player 1 is in the game in all the cases, even when player 2 fires, so in_game_2 alone
    // decides between the row's damage and the shared damage.
    b.poke8(IN_GAME_1, 0xFF);
    b.poke8(IN_GAME_2, k.in_game_2);
    b.poke8(SOUND_STRENGTH, 0xFF);
    tvn_ctx_t c = b.context(0x0273BC);
    c.d[0] = 0x12345;
    c.d[1] = 0x6000;
    c.d[2] = k.d2;
    // The junk in the upper half shows that the player is picked by the low word of D3.
    c.d[3] = 0xABCD0000 | k.player;
    const uint32_t s = slots + 32 * k.busy;
    const uint32_t r = ROWS + 16 * k.strength;
    Want w;
    // The counter is stored without wrapping, 8 becoming 9; the wrap to eight steps happens when
    // the step is worked out.
    put16(w.writes, counter, uint16_t(k.counter + 1));
    put16(w.writes, s, k.step);
    // Both beam bits start set, and the byte after them says that neither beam has made its spark
    // yet.
    w.writes[s + 2] = 3;
    w.writes[s + 3] = 0;
    put16(w.writes, s + 4, k.strength);
    put16(w.writes, s + 6, k.damage);
    put32(w.writes, s + 8, 0x12345);
    // The row's offsets and sizes are scaled by 256. Strength 2 has y offset -3, so 0x6000 becomes
    // 0x6000 - 0x300 = 0x5D00.
    put32(w.writes, s + 12, 0x6000 - 256 * (k.strength + 1));
    put32(w.writes, s + 16, (0x20u + k.strength) << 8);
    put32(w.writes, s + 20, 4 << 8);
    put32(w.writes, s + 24, 0x30 << 8);
    put16(w.writes, s + 28, uint16_t(0x100 * k.strength));
    put16(w.writes, s + 30, k.strength % 3);
    // Player 1 leaves the strength behind so that a shot of player 2 with the same strength can
    // stay silent. Player 2's own shots leave the byte alone.
    if (!k.player) w.writes[SOUND_STRENGTH] = uint8_t(k.strength);
    (void)r;
    w.regs[9] = s;
    expect_call(b, Kr_0273BC, c, w);
  }
}

TEST(PlayerShots, AFullSetOfSlotsTakesNoShotButCounts) {
  RoutineBoard b;
  place_rows(b);
  quiet(b);
  for (uint32_t k = 0; k < 8; k++) b.poke16(SLOTS_1 + 32 * k, 5);
  b.poke16(COUNTER_1, 6);
  tvn_ctx_t c = b.context(0x0273BC);
  c.d[3] = 0;
  Want w;
  // The counter goes from 6 to 7 although nothing is fired, so the step of a later shot still
  // moves on. A1 = 0 reports that no slot was found, and the sound strength is not written.
  put16(w.writes, COUNTER_1, 7);
  w.regs[9] = 0;
  expect_call(b, Kr_0273BC, c, w);
}

// Call this after quiet or shot_board, because they clear the same flags byte.
void open_sound(RoutineBoard &b) {
  b.poke8(GAME_FLAGS, 0x80);
  b.poke8(0x4000A4, 0);
}

TEST(PlayerShots, ShotSoundIsLeftToTheInterpreter) {
  struct Case {
    const char *what;
    uint16_t player;
    uint32_t strength;
    uint8_t first;  // shot_sound_strength before
    // 0 means the native routine finished; -1 means it gave up because a sound has to be started.
    // A first strength of 0xFF matches no shot, since stored strengths end at 5.
    int rc;
  } cases[] = {
      {"player 1's shot sound", 0, 3, 0xFF, -1},
      {"player 2 after player 1 fired the same strength: no sound", 1, 3, 3, 0},
      {"player 2 alone", 1, 3, 0xFF, -1},
      {"player 2 after another strength", 1, 3, 2, -1},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    place_rows(b);
    free_all(b);
    open_sound(b);
    b.poke8(SOUND_STRENGTH, k.first);
    tvn_ctx_t c = b.context(0x0273BC);
    c.d[2] = k.strength;
    c.d[3] = k.player;
    EXPECT_EQ(b.call(Kr_0273BC, c).rc, k.rc);
  }
}

TEST(PlayerShots, ThePlayersShotStartsTheMuzzleFlash) {
  for (bool full : {false, true}) {
    SCOPED_TRACE(full ? "no slot free" : "a slot free");
    RoutineBoard b;
    place_rows(b);
    quiet(b);
    free_all(b);
    if (full)
      for (uint32_t k = 0; k < 8; k++) b.poke16(SLOTS_2 + 32 * k, 1);
    const uint32_t rec = 0x404C14;
    b.poke16(rec, 1);
    b.poke32(rec + 8, 0x1000);
    b.poke32(rec + 12, 0x2000);
    b.poke8(rec + 130, 9);
    // 0xFFFF means no flash is running. The routine sets the word to 0 when the shot got a slot
    // and leaves it alone when A1 came back 0.
    b.poke16(rec + 160, 0xFFFF);
    tvn_ctx_t c = b.context(0x026BD6);
    c.a[4] = rec;
    ASSERT_EQ(b.call(Kr_026BD6, c).rc, 0);
    EXPECT_EQ(b.peek16(rec + 160), full ? 0xFFFF : 0);
    EXPECT_EQ(c.a[1], full ? 0u : SLOTS_2);
    if (!full) {
      EXPECT_EQ(b.peek16(SLOTS_2 + 4), 5) << "level 9 fires strength 5";
      EXPECT_EQ(b.peek32(SLOTS_2 + 8), 0x1000u);
    }
  }
}

TEST(PlayerShots, ClearAndQueue) {
  {
    RoutineBoard b;
    tvn_ctx_t c = b.context(0x027396);
    Want w;
    // Clearing touches just the first word of a slot. The other 30 bytes may stay stale, because
    // firing writes all 32.
    for (uint32_t k = 0; k < 8; k++) {
      put16(w.writes, SLOTS_1 + 32 * k, 0xFFFF);
      put16(w.writes, SLOTS_2 + 32 * k, 0xFFFF);
    }
    put16(w.writes, COUNTER_1, 0);
    put16(w.writes, COUNTER_2, 0);
    w.writes[SOUND_STRENGTH] = 0xFF;
    expect_call(b, Kr_027396, c, w);
  }
  struct Case {
    const char *what;
    uint32_t at;
    // An entry takes 20 bytes and may end exactly at 0x40938E, so a write pointer 20 below that
    // still has room for player 1's block but not for player 2's.
    unsigned entries;
  } cases[] = {
      {"room for both", 0x409000, 2},
      {"room for one", 0x40938E - 20, 1},
      {"a full list", 0x40938E, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    b.poke32(0x408E88, k.at);
    b.poke16(0x408E8C, 4);
    tvn_ctx_t c = b.context(0x027568);
    ASSERT_EQ(b.call(Kr_027568, c).rc, 0);
    // The sound strength is reset even if the list is full, so a strength left by player 1 does
    // not silence player 2 beyond the next queue call.
    EXPECT_EQ(b.peek8(SOUND_STRENGTH), 0xFF);
    EXPECT_EQ(b.peek16(0x408E8C), 4 + k.entries);
    EXPECT_EQ(b.peek32(0x408E88), k.at + 20 * k.entries);
    for (unsigned e = 0; e < k.entries; e++) {
      EXPECT_EQ(b.peek16(k.at + 20 * e), 0xFFFF);
      EXPECT_EQ(b.peek32(k.at + 20 * e + 6), e ? BLOCK_2 : BLOCK_1);
      EXPECT_EQ(b.peek32(k.at + 20 * e + 12), 0x275A0u);
    }
  }
}

// ---- The shot routine, run by the walker on a one-entry list -------------------

constexpr uint32_t LIST = 0x408000;
// HITBOX_PTR holds the address of the next free box; the boxes themselves follow right behind the
// pointer.
constexpr uint32_t HITBOX_PTR = 0x40430C, HITBOX = 0x404310;
// Sprite entries are added downward from SPRITES, and LIMIT holds the lowest address they may
// approach.
constexpr uint32_t SPRITES = 0x600800, LIMIT = 0x40E204;
constexpr uint32_t CAMERA_X = 0x405698;

struct Shot {
  // Flag bits 1 and 2 keep the left and the right beam alive. Bits 4 and 8 mark that the left or
  // right beam ended on a hit, which picks other spark frames than a shield does. In sparks, bits
  // 1 and 2 mark the left and right spark as made.
  uint8_t flags = 3, sparks = 0;
  uint16_t width = 0;
  // This is the y after the move, the value the routine tests and publishes.
  int32_t y = 0x2000;
};

struct Entry {
  uint16_t tile, attribute;
};

// One shot in player 1's first slot at x 0x3000 (x' = 0x10 past a camera
// at 0x2000), y' = 0x20 after its move of 0x100; strength 2, step 4 -> 5,
// tile step 3 at step 5, tile offset 0x40 over a base tile 0x1000.
RoutineBoard *shot_board(const Shot &s) {
  // The caller owns the board, so the tests put it straight into a unique_ptr.
  auto *b = new RoutineBoard;
  free_all(*b);
  quiet(*b);
  const uint32_t slot = SLOTS_1;
  b->poke16(slot, 4);
  b->poke8(slot + 2, s.flags);
  b->poke8(slot + 3, s.sparks);
  b->poke16(slot + 4, 2);
  b->poke16(slot + 6, 0x4011);
  b->poke32(slot + 8, 0x3000);
  b->poke32(slot + 12, uint32_t(s.y - 0x100));
  // These are the outer half width, the inner half gap and the half height of the beams. At x
  // 0x3000 the left beam spans 0x2800 to 0x2E00 and the right one 0x3200 to 0x3800.
  b->poke32(slot + 16, 0x800);
  b->poke32(slot + 20, 0x200);
  b->poke32(slot + 24, 0x400);
  b->poke16(slot + 28, 0x40);
  b->poke16(slot + 30, s.width);
  // The move is a long picked by strength, 2 x 4 = 8; the tile step below is a word picked by the
  // step after its increment, 5 x 2 = 10.
  b->rom32(0x27588 + 8, 0x100);
  b->rom16(0x27548 + 10, 3);
  b->rom16(0xC779C, 0x1000);
  b->poke32(CAMERA_X, 0x2000);
  b->poke32(HITBOX_PTR, HITBOX);
  b->poke32(LIMIT, 0x600000);
  // Each frame pointer carries its own index, so an expected 0xC1002 proves both the hit table and
  // strength 2.
  for (uint32_t k = 0; k < 8; k++) b->rom32(0x27B84 + 4 * k, 0xC1000 + k), b->rom32(0x27BA4 + 4 * k, 0xC2000 + k);
  for (uint32_t k = 0; k < 16; k++) b->poke16(0x404F44 + 16 * k, 0xFFFF);
  b->poke8(0x404F3E, 0xFF);  // the next spark search runs upward from slot 0
  // The count word holds the last index, so 0 means one entry. The entry starts at LIST + 2, which
  // puts its block at + 6 and its routine at + 12, as the queue test expects.
  b->poke16(LIST, 0);
  b->poke16(LIST + 2, 0xFFFF);
  b->poke32(LIST + 8, BLOCK_1);
  b->poke32(LIST + 14, 0x275A0);
  return b;
}

CallResult walk(RoutineBoard &b, tvn_ctx_t &c, uint32_t sprites = SPRITES) {
  c = b.context(0x0291D6);
  c.a[6] = LIST;
  c.a[0] = sprites;
  return b.call(Kr_0291D6, c);
}

void expect_entries(RoutineBoard &b, const tvn_ctx_t &c, int16_t x, int16_t y, const std::vector<Entry> &want) {
  // The later reads start from A0, so a wrong number of entries has to stop the check here. A0
  // ends on the lowest entry, which is want[0].
  ASSERT_EQ(c.a[0], SPRITES - 16 * uint32_t(want.size()));
  EXPECT_EQ(b.peek16(c.a[0] + 2), 0);
  // Positions are kept to 12 bits: class 2 starts at x 0x10 - 32 = -16, stored as 0xFF0.
  EXPECT_EQ(b.peek16(c.a[0] + 4), uint16_t(y) & 0xFFF);
  EXPECT_EQ(b.peek16(c.a[0] + 6), uint16_t(x) & 0xFFF);
  for (size_t i = 0; i < want.size(); i++) {
    EXPECT_EQ(b.peek16(c.a[0] + 16 * uint32_t(i)), want[i].tile) << i;
    EXPECT_EQ(b.peek16(c.a[0] + 16 * uint32_t(i) + 8), want[i].attribute) << i;
  }
}

// G is the base tile 0x1000 plus the shot's offset 0x40, and H the tile step. The step is
// multiplied by the tiles in one picture: class 0 uses 0x1043, class 1 0x1046 and 0x1047, class 2
// 0x104C to 0x104F.
constexpr uint16_t G = 0x1040, H = 3;

TEST(PlayerShots, BothBeamsPublishATwoBeamBoxAndDrawByWidthClass) {
  struct Case {
    const char *what;
    uint16_t width;
    int16_t dx, dy;
    std::vector<Entry> entries;
  } cases[] = {
      {"class 0", 0, -16, -8, {{G + H, 0x0810}, {G + H, 0x7610}}},
      {"class 1", 1, -16, -16, {{G + 2 * H, 0x0810}, {G + 2 * H, 0x7E10}, {G + 2 * H + 1, 0xCC10}, {G + 2 * H + 1, 0x7610}}},
      {"class 5 draws like class 1", 5, -16, -16,
       {{G + 2 * H, 0x0810}, {G + 2 * H, 0x7E10}, {G + 2 * H + 1, 0xCC10}, {G + 2 * H + 1, 0x7610}}},
      {"class 2", 2, -32, -16,
       {{G + 4 * H, 0x0810}, {G + 4 * H + 1, 0x7C10}, {G + 4 * H + 1, 0x7E10}, {G + 4 * H, 0x7E10},
        {G + 4 * H + 2, 0xCC10}, {G + 4 * H + 3, 0x7C10}, {G + 4 * H + 3, 0x7E10}, {G + 4 * H + 2, 0x7610}}},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    std::unique_ptr<RoutineBoard> b(shot_board({.width = k.width}));
    tvn_ctx_t c;
    ASSERT_EQ(walk(*b, c).rc, 0);
    EXPECT_EQ(b->peek16(SLOTS_1), 5);
    EXPECT_EQ(b->peek32(SLOTS_1 + 12), 0x2000u);
    expect_entries(*b, c, int16_t(0x10 + k.dx), int16_t(0x20 + k.dy), k.entries);
    EXPECT_EQ(b->peek32(HITBOX_PTR), HITBOX + 32);
    // The box is in world coordinates, not screen ones, in the order y min, y max, x min, x max.
    const uint32_t want[] = {0x2000 - 0x400, 0x2000 + 0x400, 0x3000 - 0x800, 0x3000 + 0x800};
    for (uint32_t i = 0; i < 4; i++) EXPECT_EQ(b->peek32(HITBOX + 4 * i), want[i]) << i;
    // 1 marks a box with two beams, whose inner edges follow at + 20 and + 24; a single beam
    // stores 0.
    EXPECT_EQ(b->peek16(HITBOX + 16), 1);
    EXPECT_EQ(b->peek16(HITBOX + 18), 0x4011);
    EXPECT_EQ(b->peek32(HITBOX + 20), 0x3000u - 0x200);
    EXPECT_EQ(b->peek32(HITBOX + 24), 0x3000u + 0x200);
    // The box points at the shot's flags byte, not at the start of the slot.
    EXPECT_EQ(b->peek32(HITBOX + 28), SLOTS_1 + 2);
  }
}

TEST(PlayerShots, ABeamThatEndedMakesItsSparkOnce) {
  struct Case {
    const char *what;
    Shot shot;
    bool spark;
    uint32_t spark_x;
    // 0 for a left spark and 5 for a right one.
    uint16_t frame_offset;
    uint32_t frames;
    uint8_t sparks_after;
    // With one beam left the box shrinks to it, so the gap and the dead side can no longer hit.
    uint32_t box_x_min, box_x_max;
    int16_t dx;
    std::vector<Entry> entries;
  } cases[] = {
      {"the left beam stopped by a shield", {.flags = 2}, true, 0x3000 - 2048, 0, 0xC2002, 1, 0x3200, 0x3800, 0,
       {{G + H, 0x0210}}},
      {"the left spark only once", {.flags = 2, .sparks = 1}, false, 0, 0, 0, 1, 0x3200, 0x3800, 0, {{G + H, 0x0210}}},
      {"the right beam that hit: its spark, the left beam drawn", {.flags = 1 | 8, .width = 2}, true, 0x3000 + 2048, 5, 0xC1002, 2, 0x2800, 0x2E00,
       -32, {{G + 4 * H, 0x0810}, {G + 4 * H + 1, 0x7C10}, {G + 4 * H + 2, 0xCC10}, {G + 4 * H + 3, 0x7410}}},
      {"the right beam, class 2", {.flags = 2 | 4, .width = 2}, true, 0x3000 - 2048, 0, 0xC1002, 1, 0x3200, 0x3800,
       0, {{G + 4 * H + 1, 0x0A10}, {G + 4 * H, 0x7E10}, {G + 4 * H + 3, 0xCE10}, {G + 4 * H + 2, 0x7610}}},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    std::unique_ptr<RoutineBoard> b(shot_board(k.shot));
    tvn_ctx_t c;
    ASSERT_EQ(walk(*b, c).rc, 0);
    const uint32_t spark = 0x404F44;
    if (k.spark) {
      EXPECT_EQ(b->peek16(spark), 10);
      EXPECT_EQ(b->peek16(spark + 2), k.frame_offset);
      EXPECT_EQ(b->peek32(spark + 4), k.spark_x);
      EXPECT_EQ(b->peek32(spark + 8), 0x2000u - 2560);
      EXPECT_EQ(b->peek32(spark + 12), k.frames);
    } else {
      EXPECT_EQ(b->peek16(spark), 0xFFFF);
    }
    EXPECT_EQ(b->peek8(SLOTS_1 + 3), k.sparks_after);
    EXPECT_EQ(b->peek16(HITBOX + 16), 0);
    EXPECT_EQ(b->peek32(HITBOX + 8), k.box_x_min);
    EXPECT_EQ(b->peek32(HITBOX + 12), k.box_x_max);
    // A beam of class 0 is one sprite raised by 8, while the class 2 beams take four sprites and
    // are raised by 16. A right beam starts at the shot's own x, hence dx 0.
    expect_entries(*b, c, int16_t(0x10 + k.dx), int16_t(0x20 - (k.entries.size() > 1 ? 16 : 8)), k.entries);
  }
}

TEST(PlayerShots, SpentAndLeavingShotsAreFreed) {
  struct Case {
    const char *what;
    Shot shot;
    // The y limit is tested after the move, 0xAF00 + 0x100 = 0xB000, and before any spark is made,
    // so a shot that leaves makes none.
    unsigned sparks;
  } cases[] = {
      {"both beams spent: both sparks, then free", {.flags = 0}, 2},
      {"both spent, the left spark made before", {.flags = 0, .sparks = 1}, 1},
      {"reaching y 0xB000 frees it without a spark", {.flags = 0, .y = 0xB000}, 0},
      {"a live shot leaving the top is freed too", {.flags = 3, .y = 0xB000}, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    std::unique_ptr<RoutineBoard> b(shot_board(k.shot));
    tvn_ctx_t c;
    ASSERT_EQ(walk(*b, c).rc, 0);
    EXPECT_EQ(b->peek16(SLOTS_1), 0xFFFF);
    // A freed shot neither draws nor publishes a box in the walk that frees it.
    EXPECT_EQ(c.a[0], SPRITES);
    EXPECT_EQ(b->peek32(HITBOX_PTR), HITBOX);
    unsigned made = 0;
    for (uint32_t s = 0; s < 16; s++) made += b->peek16(0x404F44 + 16 * s) == 10;
    EXPECT_EQ(made, k.sparks);
  }
}

TEST(PlayerShots, AFullHitTableOrSpriteListLeavesTheRestDone) {
  {
    std::unique_ptr<RoutineBoard> b(shot_board({}));
    // The table holds 64 boxes of 32 bytes: 0x404310 + 0x800 = 0x404B10 is its end.
    b->poke32(HITBOX_PTR, 0x404B10);
    tvn_ctx_t c;
    ASSERT_EQ(walk(*b, c).rc, 0);
    EXPECT_EQ(b->peek32(HITBOX_PTR), 0x404B10u);
    EXPECT_EQ(c.a[0], SPRITES - 32) << "still drawn";
  }
  {
    std::unique_ptr<RoutineBoard> b(shot_board({}));
    tvn_ctx_t c;
    // This leaves 0x80 bytes above the limit, eight entries of 16. Even the two entries of class 0
    // are refused at that distance.
    ASSERT_EQ(walk(*b, c, 0x600080).rc, 0);
    EXPECT_EQ(c.a[0], 0x600080u) << "no room: not drawn";
    EXPECT_EQ(b->peek32(HITBOX_PTR), HITBOX + 32) << "still hittable";
    EXPECT_EQ(b->peek32(SLOTS_1 + 12), 0x2000u) << "still moving";
  }
  {
    // The right beam is gone and its spark not yet made, so the walk has to make one.
    std::unique_ptr<RoutineBoard> b(shot_board({.flags = 1}));
    open_sound(*b);
    tvn_ctx_t c;
    EXPECT_EQ(walk(*b, c).rc, -1) << "a spark's sound makes the walk give up";
  }
}

}  // namespace
