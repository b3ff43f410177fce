// The shot and laser levels: reset, power-down, the laser count, the power
// flash and the laser power-ups.
#include <gtest/gtest.h>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

// Checks how the shot and laser levels in a player record change and what follows from them. The
// laser level picks a laser count from a ROM table, a power-up raises the level and starts a
// flash, and the flash routine refreshes the count while it queues palette fades and runs its
// timer down. Most tests build a fresh board for each case, name the player's record in A4 and
// list the expected writes; the flash test reads the queue back instead.
constexpr uint32_t P1 = 0x404B14, P2 = 0x404C14;
constexpr uint32_t SHOT_LEVEL = 130, LASER_COUNT = 142, POWER_DOWN = 152, LASER_LEVEL = 154, FLASH = 156;
constexpr uint32_t HUD_ROUTINE = 192, RESET_FLAG = 208;
constexpr uint32_t POWER_MODE = 0x404B10, RNG = 0x4000F6, GAME_FLAGS = 0x4022E4;
// Each table has four words and the second follows the first directly, so a level above 3 would
// read beyond its own table.
constexpr uint32_t COUNTS = 0x26A98, COUNTS_ALT = 0x26AA0;

void place_counts(RoutineBoard &b) {
  for (uint32_t k = 0; k < 4; k++) {
    b.rom16(COUNTS + 2 * k, uint16_t(2 + 2 * k));    // 2, 4, 6, 8
    b.rom16(COUNTS_ALT + 2 * k, uint16_t(0x10 + k));  // 0x10 ..
  }
}

// The second entry tests the flag's top bit: 0x12 has it clear and becomes 0xFF, while 0x81 has it
// set and stays. Both entries clear the levels either way.
TEST(Levels, ResetClearsBothLevelsAndRaisesTheFlagOnce) {
  struct Case {
    const char *what;
    tvn_native_fn fn;
    uint8_t flag_before, flag_after;
  } cases[] = {
      {"the plain reset clears the flag", Kr_02691A, 0x80, 0},
      {"the reset with the flag raises it", Kr_026920, 0x12, 0xFF},
      {"a raised flag stays as it is", Kr_026920, 0x81, 0x81},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    b.poke8(P1 + RESET_FLAG, k.flag_before);
    tvn_ctx_t c = b.context(0x026920);
    c.a[4] = P1;
    Want w;
    w.writes[P1 + RESET_FLAG] = k.flag_after;
    put16(w.writes, P1 + SHOT_LEVEL, 0);
    put16(w.writes, P1 + LASER_LEVEL, 0);
    expect_call(b, k.fn, c, w);
  }
}

// The wait is the low six bits of the random word plus 4, so 4 to 67: 0x1240 gives 0 + 4, and
// 0x0005 gives 9. The shot level is lowered as a signed byte and set to 0 if the result is
// negative, so 0x81 becomes 0x80 and then 0, but 0x80 becomes 0x7F and stays.
TEST(Levels, PowerDownLowersEachLevelAndNeverBelowZero) {
  struct Case {
    const char *what;
    uint8_t shot;
    uint16_t laser, rng;
    uint8_t shot_after;
    uint16_t laser_after, timer;
  } cases[] = {
      {"both at 0 stay 0 and the wait is still set", 0, 0, 0x0000, 0, 0, 4},
      {"the longest wait", 3, 2, 0xFFFF, 2, 1, 67},
      {"a shot level of 0x81 drops to 0, not 0x80", 0x81, 1, 0x1240, 0, 0, 4},
      {"0x80 drops to 0x7F", 0x80, 3, 0x0005, 0x7F, 2, 9},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    b.poke8(P1 + SHOT_LEVEL, k.shot);
    // A nonzero low byte shows that the routine clears it along with lowering the level above it.
    b.poke8(P1 + SHOT_LEVEL + 1, 0x33);
    b.poke16(P1 + LASER_LEVEL, k.laser);
    b.poke16(RNG, k.rng);
    tvn_ctx_t c = b.context(0x02693E);
    c.a[4] = P1;
    Want w;
    w.writes[P1 + SHOT_LEVEL] = k.shot_after;
    w.writes[P1 + SHOT_LEVEL + 1] = 0;
    put16(w.writes, P1 + LASER_LEVEL, k.laser_after);
    put16(w.writes, P1 + POWER_DOWN, k.timer);
    w.regs[0] = low_word(c.d[0], k.timer);
    expect_call(b, Kr_02693E, c, w);
  }
}

TEST(Levels, LaserCountComesFromTheLevelsTable) {
  struct Case {
    const char *what;
    uint8_t mode;
    uint16_t level, count;
    bool clamped;
  } cases[] = {
      {"level 0", 0, 0, 2, false},
      {"level 3", 1, 3, 8, false},
      {"level 7 is written back as 3", 0, 7, 8, true},
      {"an unsigned compare: 0x8000 is above 3", 0, 0x8000, 8, true},
      {"power mode 3 takes the other table", 3, 1, 0x11, false},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    place_counts(b);
    b.poke8(POWER_MODE, k.mode);
    b.poke16(P2 + LASER_LEVEL, k.level);
    tvn_ctx_t c = b.context(0x026A70);
    c.a[4] = P2;
    Want w;
    put16(w.writes, P2 + LASER_COUNT, k.count);
    // Only a clamp writes the level back, and it leaves 3 in the whole of D0; otherwise D0 keeps
    // its value.
    if (k.clamped) {
      put16(w.writes, P2 + LASER_LEVEL, 3);
      w.regs[0] = 3;
    }
    expect_call(b, Kr_026A70, c, w);
  }
}

// The palette queue as the fade entries leave it: {type, count, offset,
// step} and the colours.
constexpr uint32_t QUEUE = 0x40159C, QUEUE_PTR = 0x40225C;

TEST(Levels, PowerFlashFadesTheLevelsColoursOverFourBanks) {
  struct Case {
    const char *what;
    uint32_t rec;
    int16_t timer;
    uint16_t first, second;  // offsets of the first and the last fade
    uint32_t rows;
  } cases[] = {
      {"player 1, bank 1", P1, 5, 0x5040, 0x5458, 0x26AA8},
      {"player 2, bank 3", P2, 3, 0x76C0, 0x746C, 0x26AC8},
      {"the last frame of the flash, bank 0", P1, 0, 0x4040, 0x4458, 0x26AA8},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    place_counts(b);
    b.poke8(POWER_MODE, 3);  // the flash tables stay those of the player
    b.poke16(k.rec + 0, k.rec == P2);
    b.poke16(k.rec + LASER_LEVEL, 2);
    b.poke16(k.rec + FLASH, uint16_t(k.timer));
    b.poke32(QUEUE_PTR, QUEUE);
    // Each level has two colour pointers, 8 bytes in all, so level 2 starts at +16. The first
    // serves the 13 single-colour fades, the second the last entry.
    b.rom32(k.rows + 16, 0x0F0000);
    b.rom32(k.rows + 20, 0x0F1000);
    tvn_ctx_t c = b.context(0x026A04);
    c.a[4] = k.rec;
    CallResult r = b.call(Kr_026A04, c);
    ASSERT_EQ(r.rc, 0);
    // The timer is lowered after use, so 0 still flashes once and then becomes 0xFFFF, the
    // negative value that stops the flash.
    EXPECT_EQ(b.peek16(k.rec + FLASH), uint16_t(k.timer - 1));
    EXPECT_EQ(b.peek16(k.rec + LASER_COUNT), 0x12);
    for (uint32_t i = 0; i < 13; i++) {
      const uint32_t e = QUEUE + 12 * i;
      EXPECT_EQ(b.peek32(e), 0x00010000u) << i;  // fade toward, one colour
      EXPECT_EQ(b.peek16(e + 4), uint16_t(k.first + 128 * i)) << i;
      EXPECT_EQ(b.peek16(e + 6), 12) << i;
    }
    const uint32_t last = QUEUE + 12 * 13;
    EXPECT_EQ(b.peek32(last), 0x00010004u);
    EXPECT_EQ(b.peek16(last + 4), k.second);
    // The count word is one less than the colours, so 4 means five colours of 4 bytes: 8 bytes of
    // header and 20 of data.
    EXPECT_EQ(b.peek32(QUEUE_PTR), last + 8 + 20);
  }
}

TEST(Levels, NoFlashOnceTheTimerIsNegative) {
  RoutineBoard b;
  place_counts(b);
  b.poke16(P1 + 0, 0);
  b.poke16(P1 + LASER_LEVEL, 1);
  b.poke16(P1 + FLASH, 0xFFFF);
  tvn_ctx_t c = b.context(0x026A04);
  c.a[4] = P1;
  Want w;
  put16(w.writes, P1 + LASER_COUNT, 4);
  expect_call(b, Kr_026A04, c, w);
}

// A sound table whose every code plays: the request cannot be carried.
void open_sound(RoutineBoard &b) {
  b.poke8(GAME_FLAGS, 0x80);
  b.poke8(0x4000A4, 0);
  b.poke8(0x40F0A0, 0);
  b.rom16(0x0B5EB4, 60);
}

// The level rises by one but not above 3, and the count is looked up afresh. The HUD routine is
// set only when the new count is above the old: from level 1 with count 9, level 2 gives 6, which
// is no new laser.
TEST(Levels, LaserPowerUpRaisesTheLevelAndTellsTheHudOfANewLaser) {
  struct Case {
    const char *what;
    tvn_native_fn fn;
    uint32_t rec;
    uint16_t level, count_before, level_after, count_after;
    bool new_laser;
  } cases[] = {
      {"player 1, a laser more", Kr_026B78, P1, 0, 2, 1, 4, true},
      {"player 2, a laser more", Kr_026B80, P2, 2, 6, 3, 8, true},
      {"level 3 stays 3 and the count does not grow", Kr_026B78, P1, 3, 8, 3, 8, false},
      {"a count above the table's is not a new laser", Kr_026B80, P2, 1, 9, 2, 6, false},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    place_counts(b);
    b.poke8(GAME_FLAGS, 0);  // no game, no attract sound: the request does nothing
    b.poke8(0x4022B0, 0);
    b.poke16(k.rec + LASER_LEVEL, k.level);
    b.poke16(k.rec + LASER_COUNT, k.count_before);
    b.poke16(k.rec + FLASH, 0xFFFF);
    tvn_ctx_t c = b.context(0x026B78);
    // A useless A4 shows that each entry picks its own player's record.
    c.a[4] = 0x12345678;
    Want w;
    put16(w.writes, k.rec + LASER_LEVEL, k.level_after);
    put16(w.writes, k.rec + LASER_COUNT, k.count_after);
    // The flash runs from 89 through 0, which is 90 frames.
    put16(w.writes, k.rec + FLASH, 89);
    if (k.new_laser) put32(w.writes, k.rec + HUD_ROUTINE, 0x263FE);
    w.scratch_stack = 256;
    expect_call(b, k.fn, c, w);

    // A second board repeats the case with sound enabled, since the same power-up gives up when
    // its sound request would play.
    RoutineBoard played;
    place_counts(played);
    open_sound(played);
    played.poke16(k.rec + LASER_LEVEL, k.level);
    played.poke16(k.rec + LASER_COUNT, k.count_before);
    tvn_ctx_t c2 = played.context(0x026B78);
    EXPECT_EQ(played.call(k.fn, c2).rc, -1) << "a sound that plays is the interpreter's";
  }
}

}  // namespace
