// The kill tally and the frame tally: the threshold of a level from the
// rank byte, the step and the players in the game, the payout and the step
// ceilings, the hold that leaves the payout to the interpreter, and the
// reset between lives.
#include <gtest/gtest.h>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

constexpr int D0 = 0, D1 = 1;
constexpr uint32_t STAGE_INDEX = 0x402312, TALLY_FLAGS = 0x4038C2, TALLY_BASE = 0x4038CC, HOLD = 0x402326;
constexpr uint32_t IN_GAME_1 = 0x4022E6, IN_GAME_2 = 0x4022E8;
constexpr uint32_t RANK_BYTES = 0x012A26, RANK_BYTE = 0x0A0003;  // stage 5's rank byte

struct Tally {
  tvn_native_fn fn;
  uint32_t entry, counter, level, step, thresholds;
  uint16_t rank_scale, both_players, top_step;
  bool ticks;  // the counter goes up by one before the check
};
const Tally KILLS = {Kr_012844, 0x012844, 0x4038CE, 0x4038D0, 0x4038D2, 0x0128A4, 2, 22, 1, false};
const Tally FRAMES = {Kr_0128FC, 0x0128FC, 0x4038D4, 0x4038D6, 0x4038D8, 0x012966, 4, 44, 3, true};

struct Case {
  const char *name;
  const Tally *t;
  uint16_t counter, level, step;
  uint8_t in_game_1, in_game_2;  // the high bytes of player_in_game
  uint16_t threshold;
  uint16_t counter_after, level_after, step_after;
  bool checked;  // the threshold was read: D0.w and D1.w are set
};

// Stage 13 (& 7 = 5), tally_base 3, rank byte 2: base term 5.
const Case CASES[] = {
    {"kills equal to the threshold pay out to 0", &KILLS, 9, 3, 0, 0xFF, 0, 9, 0, 4, 1, true},
    {"kills above the threshold keep the rest", &KILLS, 12, 3, 0, 0xFF, 0, 9, 3, 4, 1, true},
    {"kills below the threshold change nothing", &KILLS, 8, 3, 0, 0xFF, 0, 9, 8, 3, 0, true},
    {"the kill step stays at 1", &KILLS, 9, 3, 1, 0xFF, 0, 9, 0, 4, 1, true},
    {"level 14 climbs to 15", &KILLS, 9, 14, 0, 0xFF, 0, 9, 0, 15, 1, true},
    {"level 15 does nothing", &KILLS, 900, 15, 0, 0xFF, 0xFF, 9, 900, 15, 0, false},
    {"both players add 22 to the index", &KILLS, 30, 2, 1, 0x01, 0x80, 30, 0, 3, 1, true},
    {"only player 2 adds nothing", &KILLS, 9, 2, 1, 0x00, 0xFF, 9, 0, 3, 1, true},
    {"a frame more reaches the threshold", &FRAMES, 6, 0, 0, 0xFF, 0, 7, 0, 1, 1, true},
    {"frames short of it only count", &FRAMES, 5, 0, 2, 0xFF, 0, 7, 6, 0, 2, true},
    {"the frame step stays at 3", &FRAMES, 6, 5, 3, 0xFF, 0, 7, 0, 6, 3, true},
    {"both players add 44 to the frame index", &FRAMES, 40, 5, 3, 0x01, 0x01, 30, 11, 6, 3, true},
    {"frame level 15 does not even count", &FRAMES, 6, 15, 0, 0xFF, 0, 7, 6, 15, 0, false},
};

void set_up(RoutineBoard &b, const Case &k) {
  b.poke16(STAGE_INDEX, 13);
  b.rom32(RANK_BYTES + 4 * 5, RANK_BYTE);
  b.rom8(RANK_BYTE, 2);
  b.poke16(TALLY_BASE, 3);
  b.poke16(HOLD, 0);
  b.poke8(TALLY_FLAGS, 0x7F);
  b.poke16(IN_GAME_1, uint16_t(k.in_game_1 << 8));
  b.poke16(IN_GAME_2, uint16_t(k.in_game_2 << 8));
  b.poke16(k.t->counter, k.counter);
  b.poke16(k.t->level, k.level);
  b.poke16(k.t->step, k.step);
}

uint16_t index_of(const Case &k) {
  const bool both = k.in_game_1 && k.in_game_2;
  return uint16_t(k.step + k.t->rank_scale * 5 + (both ? k.t->both_players : 0));
}

TEST(Tallies, ThresholdsPayOutAndClimb) {
  for (const Case &k : CASES) {
    SCOPED_TRACE(k.name);
    RoutineBoard b;
    set_up(b, k);
    const uint16_t i = index_of(k);
    b.rom16(k.t->thresholds + 2 * i, k.threshold);
    // Neighbouring thresholds that a wrong index would meet.
    b.rom16(k.t->thresholds + 2 * i - 2, 1);
    b.rom16(k.t->thresholds + 2 * i + 2, 1);
    tvn_ctx_t c = b.context(k.t->entry);
    Want w;
    put16(w.writes, k.t->counter, k.counter_after);
    put16(w.writes, k.t->level, k.level_after);
    put16(w.writes, k.t->step, k.step_after);
    if (k.checked) {
      const uint16_t counted = uint16_t(k.counter + (k.t->ticks ? 1 : 0));
      w.regs[D0] = low_word(c.d[0], i);
      w.regs[D1] = low_word(c.d[1], uint16_t(counted - k.threshold));
    }
    w.scratch_stack = 4;  // the rank byte's subroutine
    expect_call(b, k.t->fn, c, w);
  }
}

TEST(Tallies, StoppedOrHeld) {
  // The frame tally stands still while bit 7 of tally_flags is set.
  {
    RoutineBoard b;
    set_up(b, CASES[8]);
    b.poke8(TALLY_FLAGS, 0x80);
    expect_call(b, Kr_0128FC, b.context(0x0128FC), Want{});
  }
  // A threshold reached while the hold word is set: the interpreter pays out.
  for (const Case *k : {&CASES[0], &CASES[8]}) {
    SCOPED_TRACE(k->name);
    RoutineBoard b;
    set_up(b, *k);
    b.rom16(k->t->thresholds + 2 * index_of(*k), k->threshold);
    b.poke16(HOLD, 0x0100);
    tvn_ctx_t c = b.context(k->t->entry);
    EXPECT_EQ(b.call(k->t->fn, c).rc, -1);
  }
}

TEST(Tallies, ResetHalvesTheLevels) {
  const struct {
    uint16_t frame_level, kill_level, frame_after, kill_after;
  } cases[] = {{2, 2, 0, 0}, {0, 0, 0, 0}, {15, 7, 7, 3}, {1, 3, 0, 1}, {0, 15, 0, 7}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.frame_level);
    RoutineBoard b;
    for (uint32_t at : {0x4038CEu, 0x4038D2u, 0x4038D4u, 0x4038D8u}) b.poke16(at, 0x1234);
    b.poke16(0x4038D6, k.frame_level);
    b.poke16(0x4038D0, k.kill_level);
    Want w;
    for (uint32_t at : {0x4038CEu, 0x4038D2u, 0x4038D4u, 0x4038D8u}) put16(w.writes, at, 0);
    put16(w.writes, 0x4038D6, k.frame_after);
    put16(w.writes, 0x4038D0, k.kill_after);
    w.scratch_stack = 4;  // the saved D0
    expect_call(b, Kr_012A46, b.context(0x012A46), w);
  }
}

}  // namespace
