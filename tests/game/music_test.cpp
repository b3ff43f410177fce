// Music requests: which piece is recorded, when the request is left to the
// interpreter, stopping the piece playing, the two fades with their packet,
// and the stop of three fixed sounds.
#include <gtest/gtest.h>

#include <vector>

#include "native/kr_routines.h"
#include "tests/game/sound_board.h"

namespace {

// The tests put words in the board's RAM and sound entries in its ROM, run one native routine and
// compare the return code, registers, RAM and ordered sound writes. REQUESTED and PLAYING are the
// state the routines share: a request sets both, a stop clears both if a piece was playing, and a
// fade clears only REQUESTED. A return code of -1 means that the call is left to the interpreter.
constexpr uint32_t REQUESTED = 0x402316, PLAYING = 0x402318;
constexpr uint32_t GAME_FLAGS = 0x4022E4, ATTRACT_SOUND = 0x4022B0, ATTRACT_SOUND_GATE = 0x402309;
constexpr uint32_t SOUND_RESTART = 0x4000A4;

// Piece n plays sound code 20 + n: a channel sound on channel 0x40 + n with
// level byte 0x30 + n.
constexpr uint16_t code_of(uint16_t piece) { return uint16_t(20 + piece); }

class Music : public ::testing::Test, public SoundBoard {
 protected:
  void SetUp() override {
    // Pieces count from 1, so the first code word lies at 0x005A3E. Channel and level differ
    // between pieces, which exposes a packet built from the wrong entry.
    for (uint16_t n = 1; n <= 14; n++) {
      b.rom16(0x005A3C + 2 * n, code_of(n));
      entry(code_of(n), CHANNEL, {uint8_t(0x40 + n), uint8_t(0x30 + n)});
    }
    b.poke16(REQUESTED, 0);
    b.poke16(PLAYING, 0);
    b.poke8(GAME_FLAGS, 0);
    b.poke8(ATTRACT_SOUND, 0);
    b.poke8(ATTRACT_SOUND_GATE, 0);
    b.poke8(SOUND_RESTART, 0);
  }
  // Starts from a fresh context and hands the resulting registers back through c. A filled upper
  // half of D0 shows that only the low word matters.
  CallResult run(tvn_native_fn fn, tvn_ctx_t &c, uint32_t d0 = 0xD0D0D0D0) {
    c = b.context(0);
    c.d[0] = d0;
    return b.call(fn, c);
  }
};

TEST_F(Music, RequestOutsideOneToFourteenChangesNothing) {
  // The low words are 0, 15, 0xFFFF and 0. Bits in the upper half must not turn the last two into
  // a valid piece.
  for (uint32_t d0 : {0x00000000u, 0x0000000Fu, 0x0001FFFFu, 0x12340000u}) {
    SCOPED_TRACE(d0);
    b.poke16(REQUESTED, 3);
    tvn_ctx_t c;
    CallResult r = run(Kr_005A6E, c, d0);
    ASSERT_EQ(r.rc, 0);
    EXPECT_TRUE(r.changed.empty());
    EXPECT_TRUE(r.mmio.empty());
    EXPECT_EQ(c.a[0], 0xA0A0A0A0u);
  }
}

TEST_F(Music, RequestIsLeftToTheInterpreterExactlyWhenTheGateSendsIt) {
  // Bit 7 of game_flags means in play: 0x80 has it, 0x7F does not. Without it, both attract bytes
  // must be set. A restart byte of 0x80 closes the gate even when the other bytes would open it.
  struct Case {
    const char *name;
    uint8_t game_flags, attract, gate, restart;
    int rc;
  } cases[] = {
      {"in play", 0x80, 0, 0, 0, -1},
      {"attract with the option and the gate", 0x00, 1, 1, 0, -1},
      {"in play while the board restarts", 0x80, 1, 1, 0x80, 0},
      {"attract without the gate", 0x7F, 1, 0, 0, 0},
      {"attract without the option", 0x00, 0, 1, 0, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    SetUp();
    b.poke8(GAME_FLAGS, k.game_flags);
    b.poke8(ATTRACT_SOUND, k.attract);
    b.poke8(ATTRACT_SOUND_GATE, k.gate);
    b.poke8(SOUND_RESTART, k.restart);
    tvn_ctx_t c;
    const uint32_t sp = b.context(0).a[7];
    CallResult r = run(Kr_005A6E, c, 0xFFFF0009);
    EXPECT_EQ(r.rc, k.rc);
    EXPECT_TRUE(r.mmio.empty());
    if (r.rc != 0) continue;
    EXPECT_EQ(b.peek16(REQUESTED), 9);
    EXPECT_EQ(b.peek16(PLAYING), 9);
    EXPECT_EQ(c.a[0], 0x005A3Cu + 18);
    EXPECT_EQ(c.a[7], sp + 4);
    EXPECT_EQ(b.peek16(sp - 2), code_of(9)) << "the code word was pushed for the gate";
  }
}

TEST_F(Music, StopTakesThePiecePlaying) {
  struct Case {
    uint16_t playing;
    Mmio writes;
  } cases[] = {
      {0, {}},
      {5, ring(0x10, {{4, 0x86, 0x45, 0}, {3, 0x82, 0x45}})},
      {15, {}},  // forgotten, but no code to stop
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.playing);
    SetUp();
    // A started channel's flag byte holds the channel's number. The ring index is kept doubled, so
    // 2 * 0x10 makes the packets start at byte 0x10.
    b.poke8(CHANNEL_FLAGS + 0x45, 0x45);
    b.shared16(0xC00480, 2 * 0x10);
    b.poke16(PLAYING, k.playing);
    b.poke16(REQUESTED, 7);
    tvn_ctx_t c;
    CallResult r = run(Kr_005A90, c, 0xFFFFFFFF);
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(r.mmio, k.writes);
    EXPECT_EQ(c.d[0], 0xFFFF0000u | k.playing);
    EXPECT_EQ(b.peek16(PLAYING), 0);
    // With nothing playing, the pending request 7 stays. Otherwise both words are cleared, even
    // for piece 15, which sends nothing.
    EXPECT_EQ(b.peek16(REQUESTED), k.playing ? 0 : 7);
    for (int n = 1; n < 7; n++) EXPECT_EQ(c.a[n], b.context(0).a[n]);
  }
}

TEST_F(Music, StopPassesUpTheStopRoutinesGiveUp) {
  // Code 25 gets a handler that the stop routine does not take, so its -1 has to come back before
  // any packet goes out.
  entry(code_of(5), ODD, {0x45});
  b.poke16(PLAYING, 5);
  tvn_ctx_t c;
  CallResult r = run(Kr_005A90, c);
  EXPECT_EQ(r.rc, -1);
  EXPECT_TRUE(r.mmio.empty());
}

TEST_F(Music, FadeSendsTheFadePacketOfAStartedChannel) {
  struct Case {
    tvn_native_fn fn;
    uint8_t fade;
  } fades[] = {{Kr_005AB2, 55}, {Kr_005AE4, 42}};
  for (const auto &f : fades) {
    SCOPED_TRACE(int(f.fade));
    SetUp();
    b.poke16(REQUESTED, 6);
    b.poke16(PLAYING, 6);
    b.poke8(CHANNEL_FLAGS + 0x46, 0x46);
    b.shared16(0xC00480, 2 * 0x80);
    b.fill(SOUND_PACKET, 7, 0xEE);
    tvn_ctx_t c;
    CallResult r = run(f.fn, c, 0xFFFFFFFF);
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(r.mmio, ring(0x80, {{7, 0x89, 0x46, 0x36, 0x00, f.fade, 0x00}}));
    EXPECT_EQ(b.peek16(REQUESTED), 0);
    EXPECT_EQ(b.peek16(PLAYING), 6) << "the fade leaves the piece playing";
    EXPECT_EQ(b.peek8(CHANNEL_FLAGS + 0x46), 0x46) << "and its channel recorded";
    for (uint32_t k = 0; k < 7; k++) EXPECT_EQ(b.peek8(SOUND_PACKET + k), 0xEE) << "the packet is not staged";
    EXPECT_EQ(c.d[0], 0xFFFF0036u);
    EXPECT_EQ(c.d[1], 0xD0D00000u | code_of(6));
    EXPECT_EQ(c.a[7], b.context(0).a[7] + 4);

    // Twice in a row: the second finds no piece requested.
    r = run(f.fn, c);
    ASSERT_EQ(r.rc, 0);
    EXPECT_TRUE(r.mmio.empty());
    EXPECT_TRUE(r.changed.empty());
    EXPECT_EQ(c.d[1] & 0xFFFF, 0u);
  }
}

TEST_F(Music, FadeSendsNothingForAChannelNeverStartedOrAPieceOutOfRange) {
  for (uint16_t piece : {6, 15}) {
    SCOPED_TRACE(piece);
    // Piece 6 is in range but its channel flag was not set, and 15 is out of range. Both requests
    // are used up all the same.
    b.poke16(REQUESTED, piece);
    tvn_ctx_t c;
    CallResult r = run(Kr_005AB2, c);
    ASSERT_EQ(r.rc, 0);
    EXPECT_TRUE(r.mmio.empty());
    EXPECT_EQ(b.peek16(REQUESTED), 0);
  }
}

TEST_F(Music, FadePacketWrapsAtTheEndOfTheRing) {
  b.poke16(REQUESTED, 2);
  b.poke8(CHANNEL_FLAGS + 0x42, 0x42);
  // The ring has 1024 bytes. From 1020 four bytes fit, the other three go to 0xC00000 onward, and
  // the new index 1027 - 1024 = 3 is stored doubled as 6.
  b.shared16(0xC00480, 2 * 1020);
  tvn_ctx_t c;
  CallResult r = run(Kr_005AB2, c);
  ASSERT_EQ(r.rc, 0);
  Mmio want = {{0xC003FC, 7}, {0xC003FD, 0x89}, {0xC003FE, 0x42}, {0xC003FF, 0x32},
               {0xC00000, 0},  {0xC00001, 55},   {0xC00002, 0},    {0xC00480, 0},
               {0xC00481, 6}};
  EXPECT_EQ(r.mmio, want);
}

TEST_F(Music, FadeReplacesALevelWithBitSevenByTheEntrysLevel) {
  // The level byte of the entry is both levels' stand-in, so a level byte
  // with bit 7 set is sent as it stands.
  entry(code_of(3), CHANNEL, {0x43, 0x9A});
  b.poke16(REQUESTED, 3);
  b.poke8(CHANNEL_FLAGS + 0x43, 0x43);
  tvn_ctx_t c;
  CallResult r = run(Kr_005AE4, c);
  ASSERT_EQ(r.rc, 0);
  EXPECT_EQ(r.mmio, ring(0, {{7, 0x89, 0x43, 0x9A, 0x00, 42, 0x00}}));
}

class StopThree : public Music {
 protected:
  void SetUp() override {
    Music::SetUp();
    entry(79, CHANNEL, {0x85});
    entry(80, VOICE, {2, 0, 4});
    entry(78, RAW, {});
    // Channel 0x85 keeps its flag at offset 5, without bit 7, while the byte stored there is the
    // full 0x85.
    b.poke8(CHANNEL_FLAGS + 5, 0x85);
    b.poke8(voice_busy(2, 4), 3);
    b.shared16(0xC00480, 2 * 0x3FC);
  }
};

TEST_F(StopThree, StopsInTurnWithOneIndexStorePerStop) {
  tvn_ctx_t c = b.context(0);
  const tvn_ctx_t in = c;
  CallResult r = b.call(Kr_0044B2, c);
  ASSERT_EQ(r.rc, 0);
  unsigned at = 0x3FC;
  // Code 79 stops first: its packets of 4 and 3 bytes share one index store and run from 1020 past
  // the end to 3. The voice packet of 80 then runs to 8 with its own store, and the raw 78 sends
  // no bytes but still stores the index.
  Mmio want = ring_bytes(at, {{4, 0x86, 0x85, 0}, {3, 0x82, 0x85}});
  for (const Mmio &part : {index_store(at), ring_bytes(at, {{5, 0x8F, 2, 4, 3}}), index_store(at), index_store(at)})
    want.insert(want.end(), part.begin(), part.end());
  EXPECT_EQ(r.mmio, want);
  EXPECT_EQ(b.peek8(CHANNEL_FLAGS + 5), 0);
  EXPECT_EQ(b.peek8(voice_busy(2, 4)), 0);
  expect_registers_kept(in, c);
}

TEST_F(StopThree, AnUnknownHandlerOfAnyOfTheThreeGivesUpBeforeTheFirstStop) {
  for (uint16_t code : {79, 80, 78}) {
    SCOPED_TRACE(code);
    // Puts back the entry replaced in the previous round, so that just one of the three is odd.
    // Even when that is 78, the last to stop, nothing may be sent for 79 and 80 first.
    SetUp();
    entry(code, ODD, {0x05});
    tvn_ctx_t c = b.context(0);
    CallResult r = b.call(Kr_0044B2, c);
    EXPECT_EQ(r.rc, -1);
    EXPECT_TRUE(r.mmio.empty());
  }
}

}  // namespace
