// The serial output link: frames clocked out on the port, the ring of queued
// bytes and its full and wrap rules, the messages with their packed decimal
// numbers (overflowing numbers included), the reset and the per-frame send.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"

namespace {

using Mmio = std::vector<std::pair<uint32_t, uint8_t>>;

constexpr uint32_t QUEUE = 0x4000FE, SHADOW = 0x40017E, WRITE_INDEX = 0x400180, READ_INDEX = 0x400182;
constexpr uint32_t TEXT_BUFFER = 0x400184, PORT = 0x4A0013;

// The port bytes of one frame sent with both lines idle before it: per bit
// the data line, then a low and a high clock.
Mmio wire(const std::vector<int> &data_bits) {
  Mmio out;
  for (int d : data_bits)
    for (uint8_t v : {uint8_t(d | 2), uint8_t(d), uint8_t(d | 2)}) out.push_back({PORT, v});
  return out;
}
std::vector<int> bits_of(uint16_t frame) {
  std::vector<int> out;
  for (int k = 0; k < 10; k++) out.push_back(frame >> k & 1);
  return out;
}
Mmio operator+(Mmio a, const Mmio &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class Serial : public ::testing::Test {
 protected:
  void SetUp() override {
    b.poke8(SHADOW, 0x03);
    ring(0, 0);
  }
  void ring(uint16_t write, uint16_t read) {
    b.poke16(WRITE_INDEX, write);
    b.poke16(READ_INDEX, read);
  }
  // The bytes from the write index on, as the queue holds them now.
  std::vector<uint8_t> queued(uint16_t from, size_t n) {
    std::vector<uint8_t> out;
    for (size_t k = 0; k < n; k++) out.push_back(b.peek8(QUEUE + (from + k) % 128));
    return out;
  }
  RoutineBoard b;
};

TEST_F(Serial, FrameClocksTenBitsOutLowestFirst) {
  struct Case {
    uint16_t frame;
    std::vector<int> data;
    uint32_t d0;
  } cases[] = {
      {0x282, {0, 1, 0, 0, 0, 0, 0, 1, 0, 1}, 0},  // the byte 0x41
      {0xFC00, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0x3F},
      {0x03FF, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.frame);
    b.poke8(SHADOW, 0x03);
    tvn_ctx_t c = b.context(0x0B5160, TEST_STACK - 2);
    b.poke16(c.a[7] + 4, k.frame);
    const tvn_ctx_t in = c;
    CallResult r = b.call(Kr_0B5160, c);
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(r.mmio, wire(k.data));
    EXPECT_EQ(c.d[0], k.d0);
    EXPECT_EQ(c.d[1], 0x0000FFFFu);
    EXPECT_EQ(c.a[0], SHADOW);
    EXPECT_EQ(c.a[1], PORT);
    EXPECT_EQ(c.a[7], in.a[7] + 4);
    EXPECT_EQ(b.peek8(SHADOW), 0x02 | (k.data.back()));
  }
}

// A message routine called with its arguments pushed: the byte t, then the
// given words above it.
struct MessageCase {
  const char *name;
  tvn_native_fn fn;
  uint8_t t;
  std::vector<uint16_t> words;  // stack words after t's slot
  std::vector<uint8_t> bytes;   // queued
  std::string text;             // the formatter's output, "" when none
};

const MessageCase MESSAGES[] = {
    {"A0 one digit", Kr_0B5194, 0x01, {5}, {0xA1, 0x00, 0x05, 0xFF}, "0005"},
    {"A0 four digits", Kr_0B5194, 0x01, {1234}, {0xA1, 0x12, 0x34, 0xFF}, "1234"},
    {"A0 zero", Kr_0B5194, 0x00, {0}, {0xA0, 0x00, 0x00, 0xFF}, "0000"},
    // More digits than pairs: only the first four characters are sent.
    {"A8 five digits", Kr_0B51C8, 0x0F, {12345}, {0xAF, 0x12, 0x34, 0xFF}, "12345"},
    // Negative words pass the division's limit: the low word 65535 is the
    // upper group, the high word 65535 the lower, and a digit of 65 is
    // the character 0x71.
    {"A8 minus one", Kr_0B51C8, 0x02, {0xFFFF}, {0xAA, 0x15, 0x35, 0xFF}, "q535q535"},
    // Upper group 32768: its first digit 32 shows as '0'.
    {"A0 most negative", Kr_0B5194, 0x40, {0x8000}, {0xE0, 0x07, 0x68, 0xFF}, "0768q535"},
    {"B8", Kr_0B5230, 0x03, {0x1234, 0x56FE, 42}, {0xBB, 0x00, 0x12, 0x34, 0x56, 0xFE, 0x00, 0x42, 0xFF}, "0042"},
    {"C0", Kr_0B5296, 0x21, {}, {0xE1, 0xFF}, ""},
};

TEST_F(Serial, MessagesQueueTheirBytes) {
  for (const MessageCase &k : MESSAGES) {
    SCOPED_TRACE(k.name);
    ring(120, 3);  // the message runs past the ring's end
    b.poke32(TEXT_BUFFER, 0x11111111);
    tvn_ctx_t c = b.context(0, TEST_STACK - 2 - 2 * uint32_t(k.words.size()));
    b.poke8(c.a[7] + 4, k.t);
    for (size_t n = 0; n < k.words.size(); n++) b.poke16(c.a[7] + 6 + 2 * uint32_t(n), k.words[n]);
    const tvn_ctx_t in = c;
    CallResult r = b.call(k.fn, c);
    ASSERT_EQ(r.rc, 0);
    EXPECT_TRUE(r.mmio.empty());
    EXPECT_EQ(queued(120, k.bytes.size()), k.bytes);
    EXPECT_EQ(b.peek16(WRITE_INDEX), (120 + k.bytes.size()) % 128);
    EXPECT_EQ(b.peek16(READ_INDEX), 3);
    for (size_t n = 0; n < k.text.size(); n++) EXPECT_EQ(b.peek8(TEXT_BUFFER + uint32_t(n)), uint8_t(k.text[n])) << n;
    if (!k.text.empty()) {
      EXPECT_EQ(b.peek8(TEXT_BUFFER + uint32_t(k.text.size())), 0);
    }
    EXPECT_EQ(c.d[0], 1u);
    EXPECT_EQ(c.a[0], QUEUE);
    uint32_t d1 = k.text.empty() ? in.d[1] : (in.d[1] & ~0xFFu) | uint8_t(k.text[3] - '0');
    EXPECT_EQ(c.d[1], d1);
    EXPECT_EQ(c.d[2], in.d[2]);
    EXPECT_EQ(c.a[6], in.a[6]);
    EXPECT_EQ(c.a[7], in.a[7] + 4);
  }
}

// The C0 message pushes two bytes; each is stored at the write index even
// when the ring has no room for it.
TEST_F(Serial, FullRingKeepsItsIndexAndDropsTheByte) {
  struct Case {
    uint16_t write, read, write_after;
    std::vector<uint8_t> stored;  // from the write index on
    uint32_t d0;                  // of the last push
  } cases[] = {
      {5, 6, 5, {0xFF}, 0},            // 127 bytes waiting
      {127, 0, 127, {0xFF}, 0},        // full across the wrap
      {127, 3, 1, {0xC0, 0xFF}, 1},    // the write index wraps
      {126, 0, 127, {0xC0, 0xFF}, 0},  // one free place: the end byte is lost
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.write);
    ring(k.write, k.read);
    tvn_ctx_t c = b.context(0x0B5296, TEST_STACK - 2);
    b.poke8(c.a[7] + 4, 0x00);
    ASSERT_EQ(b.call(Kr_0B5296, c).rc, 0);
    EXPECT_EQ(b.peek16(WRITE_INDEX), k.write_after);
    EXPECT_EQ(b.peek16(READ_INDEX), k.read);
    EXPECT_EQ(queued(k.write, k.stored.size()), k.stored);
    EXPECT_EQ(c.d[0], k.d0);
  }
}

TEST_F(Serial, ResetSendsIdleAndQueuesTheRomNumber) {
  b.rom16(0x0FFFFE, 3);
  b.poke8(SHADOW, 0x00);
  ring(40, 17);
  tvn_ctx_t c = b.context(0x0B540A);
  CallResult r = b.call(Kr_0B540A, c);
  ASSERT_EQ(r.rc, 0);
  EXPECT_EQ(r.mmio, wire(bits_of(0x3FF)) + wire(bits_of(0x3FE)));
  EXPECT_EQ(queued(0, 3), (std::vector<uint8_t>{0xE0, 0x03, 0xFF}));
  EXPECT_EQ(b.peek16(WRITE_INDEX), 3);
  EXPECT_EQ(b.peek16(READ_INDEX), 0);
  EXPECT_EQ(c.d[0], 1u);
  EXPECT_EQ(c.d[1], 0x0000FF03u);
  EXPECT_EQ(c.a[0], QUEUE);
  EXPECT_EQ(c.a[1], PORT);
}

TEST_F(Serial, PerFrameSendTakesOneByteOrNothing) {
  struct Case {
    uint16_t write, read;
    uint8_t byte;
    uint16_t read_after;
    uint32_t d0;
  } cases[] = {
      {9, 9, 0x41, 9, 0},      // empty: nothing on the wire
      {10, 9, 0x41, 10, 1},
      {2, 127, 0xA5, 0, 1},    // the read index wraps
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.read);
    ring(k.write, k.read);
    b.poke8(QUEUE + k.read, k.byte);
    b.poke8(SHADOW, 0x03);
    tvn_ctx_t c = b.context(0x0B545E);
    CallResult r = b.call(Kr_0B545E, c);
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(r.mmio, k.d0 ? wire(bits_of(uint16_t(0x200 | k.byte << 1))) : Mmio{});
    EXPECT_EQ(b.peek16(READ_INDEX), k.read_after);
    EXPECT_EQ(b.peek16(WRITE_INDEX), k.write);
    EXPECT_EQ(c.d[0], k.d0);
  }
}

}  // namespace
