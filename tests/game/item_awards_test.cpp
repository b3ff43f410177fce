// What collecting an item pays: 1000 points below full power, else the
// rising chain bonus with its floating figure, for the ordinary item and
// both players' laser item.
#include <gtest/gtest.h>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

constexpr uint32_t PLAYER[2] = {0x404B14, 0x404C14};
constexpr uint32_t KILL_TALLY = 0x4038CE, CHAIN_POINTS = 0x28312;
constexpr uint32_t GAME_FLAGS = 0x4022E4, IN_GAME[2] = {0x4022E6, 0x4022E8}, SCORE[2] = {0x4022EA, 0x4022EE};
constexpr uint32_t POPUPS = 0x405458;
constexpr uint32_t SLOT = 0x405084;

// A game in play for both players with zero scores, the chain points in
// ROM, every figure slot free, the item at (0x12300, -0x4500).
void award_board(RoutineBoard &b) {
  b.poke8(GAME_FLAGS, 0x80);
  for (unsigned p = 0; p < 2; p++) {
    b.poke8(IN_GAME[p], 1);
    b.poke32(SCORE[p], 0);
  }
  for (uint32_t i = 0; i <= 9; i++) b.rom32(CHAIN_POINTS + 4 * i, 0x1000 * i + 0x200);  // packed decimal
  for (uint32_t i = 0; i < 24; i++) b.poke16(POPUPS + 24 * i, 0x8000);
  b.poke16(KILL_TALLY, 40);
  b.poke32(SLOT + 4, 0x12300);
  b.poke32(SLOT + 8, 0xFFFFBB00);
}

struct Pickup {
  const char *what;
  tvn_native_fn fn;
  unsigned player;
  uint32_t level_field;
  uint16_t level;
  uint32_t chain_field;
  uint8_t chain;
  // expected
  uint16_t tally;
  uint8_t want_chain;
  uint32_t score;
  bool figure;
};

TEST(ItemAwards, PaysPointsOrTheChainBonusAtFullPower) {
  const Pickup cases[] = {
      {"ordinary item, shot level 0x501: 1000 points", Kr_0281A6, 0, 130, 0x501, 210, 4, 42, 4, 0x1000, false},
      {"ordinary item, shot level 0x400", Kr_0281A6, 0, 130, 0x400, 210, 0, 42, 0, 0x1000, false},
      {"ordinary item at full power: the first step", Kr_0281A6, 0, 130, 0x500, 210, 0, 43, 1, 0x1200, true},
      {"the tenth full-power pickup still pays step 9", Kr_0281A6, 0, 130, 0x500, 210, 9, 43, 9, 0x9200, true},
      {"laser item, level 2: 1000 points", Kr_02825C, 0, 154, 2, 211, 3, 42, 3, 0x1000, false},
      {"laser item at level 3", Kr_02825C, 0, 154, 3, 211, 3, 43, 4, 0x4200, true},
      {"player 2's laser item at level 3", Kr_0282B6, 1, 154, 3, 211, 8, 43, 9, 0x9200, true},
      {"player 2's laser item, level 0", Kr_0282B6, 1, 154, 0, 211, 8, 42, 8, 0x1000, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    award_board(b);
    const uint32_t r = PLAYER[k.player];
    b.poke16(r + k.level_field, k.level);
    b.poke8(r + k.chain_field, k.chain);
    tvn_ctx_t c = b.context(0x0281A6);
    c.a[4] = SLOT;
    ASSERT_EQ(b.call(k.fn, c).rc, 0);
    EXPECT_EQ(b.peek16(KILL_TALLY), k.tally);
    EXPECT_EQ(b.peek8(r + k.chain_field), k.want_chain);
    EXPECT_EQ(b.peek32(SCORE[k.player]), k.score);
    EXPECT_EQ(b.peek32(SCORE[1 - k.player]), 0u);
    EXPECT_EQ(b.peek16(POPUPS), k.figure ? 78 : 0x8000) << "the figure's timer";
    if (k.figure) {
      EXPECT_EQ(b.peek32(POPUPS + 4), 0x12300u);
      EXPECT_EQ(b.peek32(POPUPS + 8), 0xFFFFBB00u);
    }
  }
}

TEST(ItemAwards, TheOrdinaryItemKeepsItsRegistersAcrossTheFigure) {
  RoutineBoard b;
  award_board(b);
  b.poke16(PLAYER[0] + 130, 0x500);
  b.poke8(PLAYER[0] + 210, 1);
  tvn_ctx_t c = b.context(0x0281A6);
  c.a[4] = SLOT;
  ASSERT_EQ(b.call(Kr_0281A6, c).rc, 0);
  EXPECT_EQ(c.d[0], 0x2200u);  // the points, as the score routine leaves them
  EXPECT_EQ(uint16_t(c.d[1]), 0x4000);
  EXPECT_EQ(c.d[2], 0xD0D0D0D2u);
  EXPECT_EQ(c.d[3], 0xD0D0D0D3u);
  EXPECT_EQ(c.d[4], 0xD0D0D0D4u);
  EXPECT_EQ(c.d[7], 0xD0D0D0D7u);
}

}  // namespace
