// Sound requests: the channel start and the two stop handlers, the stop
// routine with its handler dispatch and give-ups, stop-all and the
// interface's set-up, with the exact bytes each sends into the ring.
#include <gtest/gtest.h>

#include <vector>

#include "native/kr_routines.h"
#include "tests/game/sound_board.h"

namespace {

// Calls the native sound routines on a test board and compares the exact bytes they write to the
// shared ring at 0xC00000. A test seeds the channel flags, voice busy bytes and a table entry,
// then goes through handler, which sets the registers a dispatched handler expects, or request,
// which puts the code word on the stack. Handlers return the advanced offset in D1 and store no
// index, while the stop routines also store the index at 0xC00480, so the two use different
// expected lists. Cases in a loop share one board, so each must set its own state again.
class Sound : public ::testing::Test, public SoundBoard {
 protected:
  // A handler entered as the request routines enter it: A0 past the kind
  // byte, A1 at the ring, D1 the ring offset.
  CallResult handler(tvn_native_fn fn, uint16_t code, uint16_t offset, tvn_ctx_t *out) {
    tvn_ctx_t c = b.context(0);
    // Table entries are 16 bytes apart, so code 7 gives 0x0C0071, one byte past the kind byte.
    c.a[0] = 0x0C0000 + 0x10 * uint32_t(code) + 1;
    c.a[1] = 0xC00000;
    // The upper half is a marker: the tests compare all of D1, so a handler that lets the offset's
    // arithmetic spill into the upper word fails.
    c.d[1] = 0x12340000u | offset;
    CallResult r = b.call(fn, c);
    *out = c;
    return r;
  }
  // A request with the code word above the return address; every register
  // comes back as it was.
  CallResult request(tvn_native_fn fn, uint16_t code) {
    tvn_ctx_t c = b.context(0);
    // Makes room for the code word under the return address: the return address takes A7 to A7+3
    // and the code lies at A7+4, so A7 points at the code once the return address is popped.
    c.a[7] -= 2;
    b.poke16(c.a[7] + 4, code);
    b.poke32(c.a[7], SENTINEL_RETURN);
    const tvn_ctx_t in = c;
    CallResult r = b.call(fn, c);
    if (r.rc == 0) {
      expect_registers_kept(in, c);
      EXPECT_EQ(b.peek16(c.a[7]), code) << "the code word stays for the caller";
    }
    return r;
  }
};

// A channel byte with bit 7 set needs one packet more, addressed to the channel without that bit,
// and the flag recorded is the stripped number: 0x85 is stored as 0x05.
TEST_F(Sound, ChannelStartRecordsTheChannelAndSendsItsPackets) {
  struct Case {
    uint8_t channel;
    uint8_t recorded;  // at CHANNEL_FLAGS + (channel & 0x7F)
    std::vector<std::vector<uint8_t>> packets;
    uint32_t d2;
  } cases[] = {
      {0x05, 0x05, {{3, 0x81, 0x05}, {4, 0x86, 0x05, 0x60}}, 0xD0D0D0D2},
      {0x85, 0x05, {{3, 0x81, 0x85}, {4, 0x86, 0x85, 0x60}, {4, 0x86, 0x05, 0x60}}, 0xD0D0D005},
      {0x00, 0x00, {{3, 0x81, 0x00}, {4, 0x86, 0x00, 0x60}}, 0xD0D0D0D2},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(int(k.channel));
    // The first two cases record the same value in the same byte, so without this the second would
    // pass on what the first left.
    b.fill(CHANNEL_FLAGS, 128, 0);
    entry(7, CHANNEL, {k.channel, 0x60});
    tvn_ctx_t c;
    CallResult r = handler(Kr_0B5698, 7, 0x100, &c);
    ASSERT_EQ(r.rc, 0);
    unsigned at = 0x100;
    // The expected offset moves on with the packets laid out: 3 + 4 bytes take 0x100 to 0x107, and
    // the three packets of 0x85 take it to 0x10B, which D1 must match.
    Mmio want = ring_bytes(at, k.packets);
    EXPECT_EQ(r.mmio, want) << "the handler leaves the index to its caller";
    EXPECT_EQ(b.peek8(CHANNEL_FLAGS + (k.channel & 0x7F)), k.recorded);
    EXPECT_EQ(c.d[1], 0x12340000u | at);
    EXPECT_EQ(c.d[2], k.d2);
    EXPECT_EQ(c.d[0] & 0xFFFF, 0xFFFFu);
    EXPECT_EQ(c.a[2], SOUND_PACKET + 4) << "past the last packet staged";
    // The staging buffer still holds the last packet as one long. For channel 0x85 that is the
    // stripped one, 0x04860560.
    EXPECT_EQ(b.peek32(SOUND_PACKET), 0x04860000u | uint32_t(k.packets.back()[2]) << 8 | 0x60);
  }
}

TEST_F(Sound, PacketsWrapAtTheEndOfTheRing) {
  // The 4-byte packet's length byte at 0x3FE: 0x3FE, 0x3FF, 0x000, 0x001.
  entry(7, CHANNEL, {0x05, 0x60});
  tvn_ctx_t c;
  CallResult r = handler(Kr_0B5698, 7, 0x3FB, &c);
  ASSERT_EQ(r.rc, 0);
  Mmio want = {{0xC003FB, 3}, {0xC003FC, 0x81}, {0xC003FD, 0x05},
               {0xC003FE, 4}, {0xC003FF, 0x86}, {0xC00000, 0x05}, {0xC00001, 0x60}};
  EXPECT_EQ(r.mmio, want);
  EXPECT_EQ(c.d[1] & 0xFFFF, 2u) << "an index of 4";

  // Through the stop routine, which stores the index.
  b.poke8(CHANNEL_FLAGS + 5, 5);
  // The shared index is twice the byte offset, so 0x3FE is stored as 0x7FC.
  b.shared16(0xC00480, 2 * 0x3FE);
  r = request(Kr_0B57D2, 7);
  ASSERT_EQ(r.rc, 0);
  EXPECT_EQ(r.mmio, ring(0x3FE, {{4, 0x86, 5, 0}, {3, 0x82, 5}}));
}

// What is sent comes from the recorded state, not from the entry's channel byte: an entry of 0x85
// whose flag holds 0x05 releases channel 5. A voice packet takes bytes 0 and 2 of the entry and
// ends with the busy byte's value.
TEST_F(Sound, StopSendsWhatTheHandlerOfTheEntryReleases) {
  struct Case {
    const char *name;
    Kind kind;
    std::vector<uint8_t> bytes;
    uint32_t state;  // a channel flag or a busy byte, set to value before
    uint8_t value;
    std::vector<std::vector<uint8_t>> packets;
  } cases[] = {
      {"started channel", CHANNEL, {0x05, 0x60}, CHANNEL_FLAGS + 5, 0x05, {{4, 0x86, 5, 0}, {3, 0x82, 5}}},
      {"channel byte with bit 7", CHANNEL, {0x85, 0x60}, CHANNEL_FLAGS + 5, 0x05, {{4, 0x86, 5, 0}, {3, 0x82, 5}}},
      {"second-value start of 0x85", CHANNEL_SECOND, {0x85, 1, 2}, CHANNEL_FLAGS + 5, 0x85,
       {{4, 0x86, 0x85, 0}, {3, 0x82, 0x85}}},
      {"channel never started", CHANNEL, {0x05, 0x60}, CHANNEL_FLAGS + 5, 0, {}},
      {"busy voice", VOICE, {3, 0x11, 6, 0x33, 0x44, 0x55}, voice_busy(3, 6), 7, {{5, 0x8F, 3, 6, 7}}},
      {"idle voice", VOICE, {3, 0x11, 6, 0x33, 0x44, 0x55}, voice_busy(3, 6), 0, {}},
      {"nothing to stop", RAW, {2, 0x81, 0x05}, CHANNEL_FLAGS + 5, 0x05, {}},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    b.poke8(k.state, k.value);
    entry(40, k.kind, k.bytes);
    b.shared16(0xC00480, 2 * 0x200);
    CallResult r = request(Kr_0B57D2, 40);
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(r.mmio, ring(0x200, k.packets));
    // Sending and clearing go together, so an entry that sends nothing must leave its state byte
    // as it was, as the raw entry does with channel 5's flag.
    bool released = !k.packets.empty();
    EXPECT_EQ(b.peek8(k.state), released ? 0 : k.value);
  }
}

TEST_F(Sound, StopIsSentWhileRestartingOrMuted) {
  b.poke8(0x4000A4, 0x80);
  b.poke8(0x40F0A0, 1);
  b.poke8(CHANNEL_FLAGS + 5, 5);
  entry(200, CHANNEL, {0x05, 0x60});  // above the highest code: no range test either
  CallResult r = request(Kr_0B57D2, 200);
  ASSERT_EQ(r.rc, 0);
  EXPECT_EQ(r.mmio, ring(0, {{4, 0x86, 5, 0}, {3, 0x82, 5}}));
}

TEST_F(Sound, StopOfAnUnknownHandlerGivesUpBeforeWriting) {
  b.poke8(CHANNEL_FLAGS + 5, 5);
  entry(40, ODD, {0x05, 0x60});
  CallResult r = request(Kr_0B57D2, 40);
  EXPECT_EQ(r.rc, -1);
  // A call that returns -1 is left for something else to carry out, so bytes already in the ring
  // could be sent twice.
  EXPECT_TRUE(r.mmio.empty());
}

TEST_F(Sound, StopHandlersLeaveTheOffsetInD1) {
  struct Case {
    tvn_native_fn fn;
    Kind kind;
    std::vector<uint8_t> bytes;
    uint32_t state;
    uint8_t value;
    uint16_t offset_after;
    uint32_t d2;
  } cases[] = {
      {Kr_0B5814, CHANNEL, {0x85}, CHANNEL_FLAGS + 5, 0x85, 0x3FF + 7 - 0x400, 0xD0D0D085},
      {Kr_0B5814, CHANNEL, {0x05}, CHANNEL_FLAGS + 5, 0, 0x3FF, 0xD0D0D000},
      {Kr_0B584C, VOICE, {4, 0, 8}, voice_busy(4, 8), 9, 0x3FF + 5 - 0x400, 0xD0D0D0D2},
      {Kr_0B584C, VOICE, {4, 0, 8}, voice_busy(4, 8), 0, 0x3FF, 0xD0D0D0D2},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(int(k.value));
    b.poke8(k.state, k.value);
    entry(9, k.kind, k.bytes);
    tvn_ctx_t c;
    CallResult r = handler(k.fn, 9, 0x3FF, &c);
    ASSERT_EQ(r.rc, 0);
    // A release is 4 + 3 bytes for a channel and 5 for a voice. No index write is counted, because
    // storing it is the calling routine's work.
    EXPECT_EQ(r.mmio.size(), k.value ? (k.kind == VOICE ? 5u : 7u) : 0u);
    EXPECT_EQ(c.d[1], 0x12340000u | k.offset_after);
    // The channel handler loads the flag into D2's low byte, even when it is 0; the voice handler
    // does not use D2.
    EXPECT_EQ(c.d[2], k.d2);
    EXPECT_EQ(b.peek8(k.state), 0);
  }
}

TEST_F(Sound, StopAllReleasesChannelsThenStopsBusyVoices) {
  b.poke8(CHANNEL_FLAGS + 0x7F, 0x85);
  b.poke8(CHANNEL_FLAGS + 3, 3);
  b.poke8(voice_busy(4, 8), 2);
  b.poke8(voice_busy(1, 1), 9);
  b.shared16(0xC00480, 2 * 0x3F0);
  tvn_ctx_t c = b.context(0x0B5890);
  const tvn_ctx_t in = c;
  CallResult r = b.call(Kr_0B5890, c);
  ASSERT_EQ(r.rc, 0);
  // Order follows the tables, not the order of the pokes: channel 3 before 0x7F, voice (1, 1)
  // before (4, 8). The 24 bytes from 0x3F0 also cross the ring's end and finish at offset 8.
  EXPECT_EQ(r.mmio, ring(0x3F0, {{4, 0x86, 3, 0}, {3, 0x82, 3}, {4, 0x86, 0x85, 0}, {3, 0x82, 0x85},
                                 {5, 0x8F, 1, 1, 9}, {5, 0x8F, 4, 8, 2}}));
  EXPECT_EQ(b.peek8(CHANNEL_FLAGS + 3), 0);
  EXPECT_EQ(b.peek8(CHANNEL_FLAGS + 0x7F), 0);
  EXPECT_EQ(b.peek8(voice_busy(1, 1)), 9) << "voices stay marked busy";
  EXPECT_EQ(b.peek8(voice_busy(4, 8)), 2);
  expect_registers_kept(in, c);

  // With nothing recorded, only the unchanged index is stored.
  b.fill(voice_busy(1, 1), 32, 0);
  b.shared16(0xC00480, 2 * 0x123);
  r = b.call(Kr_0B5890, c = b.context(0x0B5890));
  ASSERT_EQ(r.rc, 0);
  EXPECT_EQ(r.mmio, index_store(0x123));
}

TEST_F(Sound, SetUpClearsTheSharedRamAndUnmutes) {
  b.poke32(0x40F09C, 0x12345678);
  b.poke8(0x40F0A0, 0xFF);
  b.poke8(CHANNEL_FLAGS + 9, 9);
  b.poke8(voice_busy(2, 2), 4);
  tvn_ctx_t c = b.context(0x0B55C2);
  const tvn_ctx_t in = c;
  CallResult r = b.call(Kr_0B55C2, c);
  ASSERT_EQ(r.rc, 0);
  Mmio want;
  // The 0x800 bytes are written singly in rising order, and the range takes in the index at
  // 0xC00480, which therefore restarts at 0.
  for (uint32_t a = 0xC00000; a < 0xC00800; a++) want.push_back({a, 0});
  EXPECT_EQ(r.mmio, want);
  EXPECT_EQ(b.peek32(0x40F09C), SOUND_TABLE);
  EXPECT_EQ(b.peek8(0x40F0A0), 0);
  EXPECT_EQ(b.peek8(CHANNEL_FLAGS + 9), 9) << "recorded channels are kept";
  EXPECT_EQ(b.peek8(voice_busy(2, 2)), 4);
  expect_registers_kept(in, c);
}

}  // namespace
