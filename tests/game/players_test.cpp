// Players joining: the start checks, the credit taken, the prompt columns
// cleared, the score reset and drawn, the serial start message and the
// record with its extend list; the gives-up of a continue; the player 2
// prompt for the coins still needed.
#include <gtest/gtest.h>

#include <vector>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

constexpr uint32_t GAME_FLAGS = 0x4022E4, NO_PROMPT = 0x402308, CREDITS = 0x402264;
constexpr uint32_t ONE_PLAYER_ONLY = 0x4022AE, LIVES = 0x4022B2, EXTEND = 0x4022B3, CONTINUE = 0x4022B4;
constexpr uint32_t SLOT1_COINAGE = 0x40226C, SLOT1_COUNT = 0x402288, SLOT2_COINAGE = 0x402270;
// EXTENDS starts with four word offsets, one for each extend option, and the lists they lead to
// follow.
constexpr uint32_t START_NUMBER = 0x40230A, REGION = 0x0FFFFE, EXTENDS = 0x026CB0;
constexpr uint32_t QUEUE = 0x4000FE, WRITE_INDEX = 0x400180, READ_INDEX = 0x400182, TEXT_BUFFER = 0x400184;
constexpr uint32_t SMALL_DIGITS = 0x001E90;
// Text runs along this stride: the next character of a string lies 128 bytes on, and the
// neighbouring column 2 bytes away.
constexpr uint32_t TEXT_ROW = 128;
// Register numbers in a Want: D0 to D7 are 0 to 7 and A0 to A7 are 8 to 15.
constexpr int D0 = 0, D1 = 1, D2 = 2, D3 = 3, D4 = 4, D5 = 5, A0 = 8, A1 = 9, A4 = 12;

// The two starts differ just in these values, so one expectation serves both. P1 and P2 fill the
// fields by position, so a new field must be added to both in the same place.
struct Player {
  tvn_native_fn start;
  uint32_t in_game, input, score, prompt_cell, score_cell, record;
  int32_t x;
  uint8_t header;
};
const Player P1 = {Kr_007CC8, 0x4022E6, 0x400099, 0x4022EA, 0x61C048, 0x61C04C, 0x404B14, -0x3000, 0xB0};
const Player P2 = {Kr_007D7C, 0x4022E8, 0x40009B, 0x4022EE, 0x61C748, 0x61CA4C, 0x404C14, 0x3000, 0xB1};

class Players : public ::testing::Test {
 protected:
  // Sets up a state in which both players can join. Tests with several cases call it again by
  // hand, because a join spends a credit, fills the queue and marks the player as in the game.
  void SetUp() override {
    for (unsigned k = 0; k < 16; k++) b.rom8(SMALL_DIGITS + k, uint8_t(0x10 + k));
    // Extend option n: the list at EXTENDS + 8 (n + 1); list 2 is empty.
    for (unsigned n = 0; n < 4; n++) b.rom16(EXTENDS + 2 * n, uint16_t(8 * (n + 1)));
    // Option 1 leads to offset 16, where a real threshold stands; option 2 leads to offset 24,
    // where the end marker comes first.
    b.rom32(EXTENDS + 16, 0x00200000);
    b.rom32(EXTENDS + 24, 0xFFFFFFFF);
    b.rom16(REGION, 1);
    b.poke8(GAME_FLAGS, 0x80);
    b.poke8(NO_PROMPT, 0);
    b.poke8(ONE_PLAYER_ONLY, 0);
    b.poke8(LIVES, 3);
    b.poke8(EXTEND, 1);
    b.poke8(CONTINUE, 0);
    b.poke16(SLOT2_COINAGE, 1);
    // The decimal number 1234 makes both its forms easy to tell apart: the bytes 0x12 0x34 in the
    // message and the characters "1234" in the text buffer.
    b.poke16(START_NUMBER, 1234);
    b.poke16(WRITE_INDEX, 0);
    b.poke16(READ_INDEX, 0);
    for (const Player *p : {&P1, &P2}) {
      b.poke16(p->in_game, 0);
      // The button bits are low when pressed, so 0x7F has just bit 7, start, held.
      b.poke8(p->input, 0x7F);  // start held
      // A score other than 0 makes the reset visible.
      b.poke32(p->score, 0x00123456);
    }
    b.poke16(CREDITS, 3);
  }
  RoutineBoard b;
};

// What a join writes: the credit, the prompt columns, the score and its
// cells, the serial message, the record.
Want joined(const Player &p) {
  Want w;
  put16(w.writes, CREDITS, 2);
  // The prompt takes two neighbouring columns of 14 rows, and both are blanked.
  for (uint32_t row = 0; row < 14; row++) {
    put16(w.writes, p.prompt_cell + TEXT_ROW * row, 0);
    put16(w.writes, p.prompt_cell - 2 + TEXT_ROW * row, 0);
  }
  put32(w.writes, p.score, 0);
  // A zero score prints six digits as 0x4A00 + '0' and the last two through the small digit table,
  // whose entry 0 is 0x10.
  for (uint32_t k = 0; k < 8; k++) put16(w.writes, p.score_cell + TEXT_ROW * k, k < 6 ? 0x4A30 : 0x4610);
  // The header names the player, the start number follows as two packed decimal bytes, and 0xFF
  // closes the message.
  const uint8_t message[] = {p.header, 0x12, 0x34, 0xFF};
  for (uint32_t k = 0; k < 4; k++) w.writes[QUEUE + k] = message[k];
  put16(w.writes, WRITE_INDEX, 4);
  // The fifth byte is the string's closing zero, which is written too.
  for (uint32_t k = 0; k < 5; k++) w.writes[TEXT_BUFFER + k] = "1234"[k];
  const uint32_t r = p.record;
  // The word covers the in-game byte and the started-before byte after it, so either one blocks
  // another start.
  put16(w.writes, p.in_game, 0xFFFF);
  put16(w.writes, r, 0);
  put32(w.writes, r + 4, 0x026CD8);
  put32(w.writes, r + 8, uint32_t(p.x));
  put32(w.writes, r + 12, uint32_t(-0x4000));
  put32(w.writes, r + 16, 0);
  w.writes[r + 40] = 0;
  w.writes[r + 41] = 0xFF;
  put32(w.writes, r + 96, 0x80008000);
  put32(w.writes, r + 100, 0x80008000);
  w.writes[r + 128] = 3;
  w.writes[r + 130] = 0;
  w.writes[r + 133] = 0;
  put32(w.writes, r + 136, 0x8000);
  put16(w.writes, r + 152, 0);
  put16(w.writes, r + 156, 89);
  put16(w.writes, r + 160, 0xFFFF);
  put32(w.writes, r + 164, 0xFFFFFFFF);
  put16(w.writes, r + 176, 768);
  w.writes[r + 178] = 1;
  // The first threshold is copied into the record and the list pointer moves past it: offset 16 +
  // 4 = 20.
  put32(w.writes, r + 212, 0x00200000);
  put32(w.writes, r + 216, EXTENDS + 20);
  // The low bits are the list's offset, 16, with bit 31 set as well.
  w.regs[D0] = 0x80000010;
  w.regs[A0] = EXTENDS + 20;
  w.regs[A4] = r;
  w.scratch_regs = {D1, D2, D3, D4, D5};  // the digit printer's and the serial sender's, pinned elsewhere
  w.scratch_stack = 256;
  return w;
}

TEST_F(Players, StartTakesACreditAndSetsThePlayerUp) {
  for (const Player *p : {&P1, &P2}) {
    SCOPED_TRACE(p == &P1 ? "player 1" : "player 2");
    // Without this, player 2 would start with 2 credits and four bytes already in the queue, and
    // the expected writes would not fit.
    SetUp();
    expect_call(b, p->start, b.context(0), joined(*p));
  }
}

TEST_F(Players, StartWaitsForEveryCondition) {
  struct Case {
    const char *what;
    // 0, 1 and 2 are not addresses here but stand for bytes that differ between the players; they
    // are resolved below.
    uint32_t addr;
    uint16_t value;
    bool word;
  } cases[] = {
      {"no credit", CREDITS, 0, true},
      {"start button released", 0, 0xFF, false},  // the player's input
      {"already in the game", 1, 0xFF, false},    // the player's in-game byte
      {"no game in play", GAME_FLAGS, 0x7F, false},
      {"no prompt", NO_PROMPT, 0x80, false},
      {"started before, no continue", 2, 1, false},  // the player's started-before byte
  };
  for (const Player *p : {&P1, &P2})
    for (const Case &k : cases) {
      // Each case spoils one condition of a state that would otherwise start, and the empty Want
      // says that the refusal changes nothing.
      SCOPED_TRACE(testing::Message() << (p == &P1 ? "player 1: " : "player 2: ") << k.what);
      SetUp();
      const uint32_t at = k.addr == 0 ? p->input : k.addr == 1 ? p->in_game : k.addr == 2 ? p->in_game + 1 : k.addr;
      k.word ? b.poke16(at, k.value) : b.poke8(at, uint8_t(k.value));
      expect_call(b, p->start, b.context(0), Want{});
    }
}

TEST_F(Players, PlayerTwoWaitsWhileOnePlayerOnly) {
  // The flag is tested on player 2's start, with everything else ready for a join.
  b.poke8(ONE_PLAYER_ONLY, 1);
  expect_call(b, Kr_007D7C, b.context(0), Want{});
}

TEST_F(Players, AContinueGivesUp) {
  struct Case {
    const char *what;
    uint16_t region, slot2_coinage;
  } cases[] = {
      {"after the score is drawn", 1, 1},
      {"region 2 with a second coinage, before anything", 2, 1},
      {"region 2 without a second coinage, after the score", 2, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    SetUp();
    b.rom16(REGION, k.region);
    b.poke16(SLOT2_COINAGE, k.slot2_coinage);
    // Started before with continues allowed gets past the check that stops the last case of the
    // test above, so the routine reaches the continue and returns -1.
    b.poke8(P1.in_game + 1, 1);
    b.poke8(CONTINUE, 1);
    tvn_ctx_t c = b.context(0);
    EXPECT_EQ(b.call(Kr_007CC8, c).rc, -1);
  }
}

TEST_F(Players, RecordTakesTheExtendListOfTheOption) {
  struct Case {
    const char *what;
    uint8_t option;
    uint32_t score, list;
  } cases[] = {
      {"first threshold", 1, 0x00200000, EXTENDS + 20},
      {"end marker first: the list stays on it", 2, 0xFFFFFFFF, EXTENDS + 24},
      {"option bits above 1 ignored", 5, 0x00200000, EXTENDS + 20},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    b.poke8(EXTEND, k.option);
    tvn_ctx_t c = b.context(0);
    // This entry sets up the record without the start checks, so no credit or button matters here.
    CallResult r = b.call(Kr_007D70, c);
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(b.peek32(P1.record + 212), k.score);
    EXPECT_EQ(b.peek32(P1.record + 216), k.list);
    EXPECT_EQ(c.a[0], k.list);
    // D0 keeps the offset of the list's start. The pointer has moved on by 4 unless the end marker
    // came first, so options 1 and 5 give 16 and option 2 gives 24.
    EXPECT_EQ(c.d[0], 0x80000000u | (k.list - (k.list == EXTENDS + 24 ? 0 : 4) - EXTENDS));
    EXPECT_EQ(b.peek16(P1.in_game), 0xFFFF);
    EXPECT_EQ(b.peek32(P1.record + 8), uint32_t(-0x3000));
    EXPECT_EQ(b.peek8(P1.record + 128), 3);
  }
}

TEST_F(Players, PlayerTwoPromptNamesTheCoinsStillNeeded) {
  // The texts, each a letter per coin count so the one printed shows.
  const char singular[] = "A", plural[] = "BB", below[] = "C";
  // sizeof counts the closing zero, which the printer needs to find the end of the text.
  for (uint32_t k = 0; k < sizeof singular; k++) b.rom8(0x007B8D + k, uint8_t(singular[k]));
  for (uint32_t k = 0; k < sizeof plural; k++) b.rom8(0x007B80 + k, uint8_t(plural[k]));
  for (uint32_t k = 0; k < sizeof below; k++) b.rom8(0x007B4C + k, uint8_t(below[k]));
  struct Case {
    // The coins needed are coinage minus counted: 2 - 1 = 1 prints the singular text, 3 - 1 = 2
    // the plural.
    uint16_t coinage, counted;
    const char *first;
  } cases[] = {{2, 1, singular}, {3, 1, plural}, {1, 0, singular}};
  for (const Case &k : cases) {
    SCOPED_TRACE(testing::Message() << k.coinage - k.counted << " coins needed");
    b.poke16(CREDITS, 0);
    b.poke16(SLOT1_COINAGE, k.coinage);
    b.poke16(SLOT1_COUNT, k.counted);
    tvn_ctx_t c = b.context(0);
    CallResult r = b.call(Kr_007B9A, c);
    ASSERT_EQ(r.rc, 0);
    for (uint32_t i = 0; k.first[i]; i++) EXPECT_EQ(b.peek16(0x61C848 + TEXT_ROW * i), 0x4200 | uint8_t(k.first[i]));
    // The second text goes into the neighbouring column. Both lie inside the two columns that
    // player 2's join blanks, two rows below their top.
    EXPECT_EQ(b.peek16(0x61C846), 0x4200 | 'C');
    // The number still needed is left in the low word of D0.
    EXPECT_EQ(uint16_t(c.d[0]), k.coinage - k.counted);
  }
}

}  // namespace
