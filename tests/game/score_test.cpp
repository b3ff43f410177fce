// The score award: BCD addition with saturation, credited by player bits
// only while a game is in play and only to players in the game.
#include <gtest/gtest.h>

#include "native/kr_helpers.h"
#include "native/kr_routines.h"
#include "tests/game/routine_board.h"

namespace {

constexpr uint32_t GAME_FLAGS = 0x4022E4;
constexpr uint32_t IN_GAME_1 = 0x4022E6, IN_GAME_2 = 0x4022E8;
constexpr uint32_t SCORE_1 = 0x4022EA, SCORE_2 = 0x4022EE;

struct Case {
  const char *what;
  uint8_t flags, in1, in2;
  uint32_t points, credit;
  uint32_t score1, score2;  // before
  uint32_t want1, want2;    // after
  uint32_t a0;              // 0: A0 and A1 as they came in
  bool x;                   // carry out of the last addition
};

const Case CASES[] = {
    {"not in play", 0x7F, 0xFF, 0xFF, 0x100, 0xC000, 0x10, 0x20, 0x10, 0x20, 0, false},
    {"player 1 not in the game", 0x80, 0x00, 0xFF, 0x100, 0x4000, 0x10, 0x20, 0x10, 0x20, 0, false},
    {"player 1", 0x80, 0xFF, 0xFF, 0x00000050, 0x4000, 0x00009950, 0x20, 0x00010000, 0x20, SCORE_1, false},
    {"player 2, damage bits ignored", 0xFF, 0x00, 0x01, 0x1234, 0xBFFF, 0x10, 0x00008766, 0x10,
     0x00010000, SCORE_2, false},
    {"both", 0x80, 0xFF, 0xFF, 0x00012345, 0xC000, 0x00000001, 0x99000000, 0x00012346, 0x99012345,
     SCORE_2, false},
    {"saturates", 0x80, 0xFF, 0xFF, 0x00000020, 0x4000, 0x99999990, 0x20, 0x99999999, 0x20, SCORE_1, true},
    {"saturates from the top digit", 0x80, 0xFF, 0x00, 0x10000000, 0xC000, 0x90000000, 0x5, 0x99999999,
     0x5, SCORE_1, true},
    {"no credit bits", 0x80, 0xFF, 0xFF, 0x100, 0x3FFF, 0x10, 0x20, 0x10, 0x20, 0, false},
    // Digits that are not decimal give what ABCD gives: 0x15 + 0x7F is 0x9A
    // after the low digit's correction, which does not carry.
    {"invalid digits as ABCD adds them", 0x80, 0xFF, 0xFF, 0x0000007F, 0x4000, 0x00000015, 0x20,
     0x0000009A, 0x20, SCORE_1, false},
};

TEST(Score, AwardsByCreditBits) {
  for (const Case &k : CASES) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    b.poke8(GAME_FLAGS, k.flags);
    b.poke16(IN_GAME_1, uint16_t(k.in1 << 8));
    b.poke16(IN_GAME_2, uint16_t(k.in2 << 8));
    b.poke32(SCORE_1, k.score1);
    b.poke32(SCORE_2, k.score2);
    tvn_ctx_t c = b.context(0x001F24), in = c;
    // The points are the only long pushed below A7.
    Bytes writes;
    put32(writes, in.a[7] - 4, k.points);
    put32(writes, SCORE_1, k.want1);
    put32(writes, SCORE_2, k.want2);
    Bytes want = b.changes(writes);
    c.d[0] = in.d[0] = k.points;
    c.d[1] = in.d[1] = k.credit;
    CallResult r = b.call(Kr_001F24, c);
    ASSERT_EQ(r.rc, 0);

    EXPECT_EQ(b.peek32(SCORE_1), k.want1);
    EXPECT_EQ(b.peek32(SCORE_2), k.want2);
    EXPECT_EQ(c.d[0], k.points);
    EXPECT_EQ(c.a[7], in.a[7] + 4);
    EXPECT_EQ(c.a[0], k.a0 ? k.a0 : in.a[0]);
    EXPECT_EQ(c.a[1], k.a0 ? in.a[7] - 4 : in.a[1]) << "the pushed points";
    for (int n = 1; n < 8; n++) EXPECT_EQ(c.d[n], in.d[n]);
    EXPECT_EQ(bool(c.sr & kr::CC_X), k.x);
    EXPECT_EQ(c.sr & 0xF, k.points ? 0 : kr::CC_Z) << "from the popped points";

    EXPECT_EQ(r.changed, want);
    EXPECT_TRUE(r.mmio.empty());
  }
}

}  // namespace
