// The palette queue and its producers, the colour converters, the colour
// cycling and the screen flash: palette RAM, the queue and the registers as
// each call leaves them, on colour tables whose three components differ.
#include <gtest/gtest.h>

#include <vector>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

// Producers convert ROM colour words to longs and append entries at QUEUE_PTR, and the apply
// routine walks them from QUEUE into palette RAM and then sets the pointer back. BUSY holds the
// apply routine off while an entry is being written, and producers leave it at 0. The tests build
// expected entries with entry_of() from generated colour words, so a wrong table, address or
// component shows as a wrong value. Colour cycling writes to palette RAM directly, while the flash
// goes through the queue.
constexpr uint32_t PALETTE = 0x440000;
constexpr uint32_t BUSY = 0x401598, QUEUE = 0x40159C, QUEUE_PTR = 0x40225C;

// The ROM's component tables: value k of each component is 8k in its own
// byte, so a term read from the wrong table shows.
constexpr uint32_t red_term(unsigned k) { return (8u * k) << 16; }
constexpr uint32_t green_term(unsigned k) { return (8u * k) << 8; }
constexpr uint32_t blue_term(unsigned k) { return 8u * k; }

constexpr uint16_t rgb15(unsigned r, unsigned g, unsigned b) { return uint16_t(r << 10 | g << 5 | b); }
// The masks drop bit 15. The three terms lie in separate bytes, so the sum cannot carry between
// them: 0x7FFF gives 0x00F8F8F8.
uint32_t entry_of(uint16_t w) { return red_term(w >> 10 & 31) + green_term(w >> 5 & 31) + blue_term(w & 31); }

void place_tables(RoutineBoard &b) {
  for (unsigned k = 0; k < 32; k++) {
    b.rom32(0x0029A8 + 4 * k, red_term(k));
    b.rom32(0x002A28 + 4 * k, green_term(k));
    b.rom32(0x002AA8 + 4 * k, blue_term(k));
  }
}

// A colour word of its own for every ROM address, bit 15 set on some to show
// that the masks take it off.
uint16_t word_at(uint32_t a) { return uint16_t((a * 0x9E37u >> 3 & 0x7FFF) | (a & 4 ? 0x8000 : 0)); }
void place_words(RoutineBoard &b, uint32_t from, uint32_t to) {
  for (uint32_t a = from; a < to; a += 2) b.rom16(a, word_at(a));
}

constexpr int D0 = 0, D1 = 1, D2 = 2, D3 = 3, D4 = 4, D5 = 5, D7 = 7, A0 = 8, A1 = 9;

// ---- Converters -------------------------------------------------------------------

// n words from `from` converted to `to`: the entries written, and the
// registers the last one leaves.
void converted(Want &w, const tvn_ctx_t &in, uint32_t from, uint32_t to, unsigned n) {
  // Adds to the writes but replaces the registers, so when a routine converts several blocks the
  // last call here decides them. Calls must therefore follow the routine's own order. n has to be
  // at least 1, or D0 would be built from the placeholder 0.
  uint16_t last = 0;
  for (unsigned i = 0; i < n; i++) put32(w.writes, to + 4 * i, entry_of(last = word_at(from + 2 * i)));
  w.regs[D0] = entry_of(last);
  w.regs[D1] = low_word(in.d[1], last >> 5 & 31);
  w.regs[D2] = low_word(in.d[2], last & 31);
  w.regs[A0] = from + 2 * n;
  w.regs[A1] = to + 4 * n;
}

TEST(Palette, ConvertersTurnColourWordsIntoEntries) {
  struct Case {
    tvn_native_fn fn;
    unsigned colours;
  } cases[] = {{Kr_002F68, 14}, {Kr_003088, 6}, {Kr_0030D0, 4}, {Kr_003118, 2}, {Kr_00313C, 1}};
  RoutineBoard b;
  place_tables(b);
  place_words(b, 0x012000, 0x012040);
  for (const Case &k : cases) {
    SCOPED_TRACE(testing::Message() << k.colours << " colours");
    tvn_ctx_t c = b.context(0);
    // The converters expect the three component masks in D3 to D5 from their caller and leave them
    // there. The filled upper halves of D3 and D4 must not reach the result.
    c.d[3] = 0x11117C00;
    c.d[4] = 0x222203E0;
    c.d[5] = 0x0000001F;
    c.a[0] = 0x012002;
    c.a[1] = PALETTE + 0x1234 * 4;
    Want w;
    converted(w, c, c.a[0], c.a[1], k.colours);
    w.cc_mask = 0xF;  // the last entry stored: N and Z from it
    // Reading starts at 0x012002, so the last of n words lies at 0x012000 + 2 * n. An entry is at
    // most 0x00F8F8F8, so N stays clear and only Z, value 4, depends on the colour.
    w.cc = entry_of(word_at(0x012000 + 2 * k.colours)) ? 0 : 4;
    expect_call(b, k.fn, c, w);
  }
}

// ---- Applying the queue ----------------------------------------------------------

struct QueueEntry {
  // For copy and toward entries, colours must hold count + 1 values, since write_queue() moves the
  // end pointer by the vector's length and not by count.
  uint16_t type, count, offset, step;
  std::vector<uint32_t> colours;
};

uint32_t write_queue(RoutineBoard &b, const std::vector<QueueEntry> &q) {
  uint32_t p = QUEUE;
  for (const QueueEntry &e : q) {
    b.poke16(p, e.type);
    b.poke16(p + 2, e.count);
    b.poke16(p + 4, e.offset);
    b.poke16(p + 6, e.step);
    p += 8;
    for (uint32_t v : e.colours) b.poke32(p, v), p += 4;
  }
  b.poke32(QUEUE_PTR, p);
  return p;
}

struct ApplyCase {
  const char *what;
  uint8_t busy;
  std::vector<QueueEntry> queue;
  std::vector<std::pair<uint32_t, uint32_t>> before, after;  // palette byte offset, long
  bool emptied;
};

// In the first case blue 0x10 rises by 4 to 0x14, 0x1E stops at its goal 0x20 instead of passing
// it, and 0x30 falls to 0x2C. Entries run in order: where two touch 0x10, darkening by 1 turns
// 0x00010203 into 0x00000102, and the step of 0x10 toward white then gives 0x00101112.
const ApplyCase APPLY[] = {
    {"toward, step 4: blue 0x10 and 0x1E toward 0x20, 0x30 toward 0x20",
     0,
     {{1, 2, 0x0100, 4, {0x00000020, 0x00000020, 0x00000020}}},
     {{0x100, 0x00000010}, {0x104, 0x0000001E}, {0x108, 0x00000030}},
     {{0x100, 0x00000014}, {0x104, 0x00000020}, {0x108, 0x0000002C}},
     true},
    {"toward, step 4 in red and green, the top byte dropped",
     0,
     {{1, 1, 0x0200, 4, {0x00200010, 0x00302000}}},
     {{0x200, 0xAB100020}, {0x204, 0x00381E00}},
     {{0x200, 0x0014001C}, {0x204, 0x00342000}},
     true},
    {"toward with a step past the sign: red wraps and only 24 bits are kept",
     0,
     {{1, 0, 0x0400, 0x8000, {0x00200000}}},
     {{0x400, 0x00100000}},
     {{0x400, 0x00100000}},
     true},
    {"darken by 0x20", 0, {{2, 0, 0x0300, 0x20, {}}}, {{0x300, 0x00102030}}, {{0x300, 0x00000010}}, true},
    {"copy of one colour", 0, {{0, 0, 0x7FFC, 0, {0x00ABCDEF}}}, {{0x7FFC, 0}}, {{0x7FFC, 0x00ABCDEF}}, true},
    {"entries one after another",
     0,
     {{2, 1, 0x0010, 0x01, {}}, {0, 1, 0x0020, 0, {0x00112233, 0x00445566}}, {1, 0, 0x0010, 0x10, {0x00FFFFFF}}},
     {{0x10, 0x00010203}, {0x14, 0x00000000}},
     {{0x10, 0x00101112}, {0x14, 0x00000000}, {0x20, 0x00112233}, {0x24, 0x00445566}},
     true},
    {"a producer still writing: nothing this frame",
     0xFF,
     {{0, 0, 0x0040, 0, {0x00123456}}},
     {{0x40, 0x00000000}},
     {{0x40, 0x00000000}},
     false},
    {"another type stops the queue where it stands",
     0,
     {{0, 0, 0x0040, 0, {0x00123456}}, {3, 0, 0x0044, 0, {0x00654321}}},
     {{0x40, 0}, {0x44, 0}},
     {{0x40, 0x00123456}, {0x44, 0}},
     false},
};

TEST(Palette, ApplyQueue) {
  for (const ApplyCase &k : APPLY) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    b.poke8(BUSY, k.busy);
    write_queue(b, k.queue);
    for (auto [o, v] : k.before) b.poke32(PALETTE + o, v);
    tvn_ctx_t c = b.context(0x002B32);
    Want w;
    for (auto [o, v] : k.after) put32(w.writes, PALETTE + o, v);
    // The pointer is set back only after the whole queue was applied. A busy producer or an
    // unknown type leaves it, so no write to it is expected.
    if (k.emptied) put32(w.writes, QUEUE_PTR, QUEUE);
    w.scratch_regs = {D0, D1, A0, A1};
    w.scratch_stack = 16;
    expect_call(b, Kr_002B32, c, w);
  }
}

// ---- Colour cycling --------------------------------------------------------------

constexpr uint32_t STOP = 0x402260, FRAME = 0x402261, SUB = 0x402262, STEP = 0x402263;

struct CycleCase {
  const char *what;
  // Only bit 7 of stop counts, and it stops just the blinking. sub runs from 0 to 2; when the next
  // value is out of that range it becomes 0 and step goes down by one, with results outside 0 to 9
  // becoming 9.
  uint8_t stop, frame, sub, step;
  uint8_t sub_after, step_after;  // step_after: 0xFF when the window does not move
};

const CycleCase CYCLES[] = {
    {"second frame of three, odd frame, blinking", 0x7F, 0x10, 1, 5, 2, 0xFF},
    {"third frame: the window steps down", 0x00, 0x11, 2, 5, 0, 4},
    {"from step 0 back to 9", 0x00, 0xFF, 2, 0, 0, 9},
    {"from step 10 to 9", 0x00, 0x20, 2, 10, 0, 9},
    {"from step 0xFF to 9, blinking stopped", 0x80, 0x21, 2, 0xFF, 0, 9},
    {"sub-counter past its range wraps", 0x80, 0x3E, 0x7F, 3, 0, 2},
};

TEST(Palette, ColourCycling) {
  RoutineBoard b;
  place_tables(b);
  place_words(b, 0x003100, 0x003380);
  for (const CycleCase &k : CYCLES) {
    SCOPED_TRACE(k.what);
    b.poke8(STOP, k.stop);
    b.poke8(FRAME, k.frame);
    b.poke8(SUB, k.sub);
    b.poke8(STEP, k.step);
    tvn_ctx_t c = b.context(0x002E0A);
    const uint32_t s = c.a[7];
    const uint8_t f = uint8_t(k.frame + 1);
    Want w;
    w.writes[FRAME] = f;
    w.writes[SUB] = k.sub_after;
    if (k.step_after != 0xFF) {
      w.writes[STEP] = k.step_after;
      converted(w, c, 0x003362 + 2u * k.step_after, 0x440C4C, 6);
    }
    // The new frame value picks a pair from 32 and, at half the speed, one colour from 16. Frame
    // 0x10 becomes 0x11, which reads the pair at 0x0032F6 and the single colour at 0x003342.
    converted(w, c, 0x0032B2 + 4u * (f & 31), 0x4441F8, 2);
    converted(w, c, 0x003332 + 2u * ((f >> 1) & 15), 0x44423C, 1);
    uint32_t last_return = 0x002E80;
    if (!(k.stop & 0x80)) {
      bool odd = f & 1;
      // Odd and even frames use neighbouring sets: the groups of four are 8 bytes apart and the
      // groups of fourteen 28. A stride of 0x38 bytes skips both fourteens of one block to reach
      // the next.
      uint32_t four = odd ? 0x003352 : 0x00335A, fourteens = odd ? 0x003162 : 0x00317E;
      converted(w, c, four, 0x440C6C, 4);
      converted(w, c, four, 0x440CAC, 4);
      for (uint32_t j = 0; j < 6; j++) converted(w, c, fourteens + 0x38 * j, 0x440808 + 0x40 * j, 14);
      last_return = odd ? 0x002EB6 + 14 * 4 : 0x002F26 + 14 * 4;  // the sixth block is a tail call
    }
    // The last call's return address stays in memory below the stack pointer, so it counts as a
    // write and depends on the path taken.
    put32(w.writes, s - 4, last_return);
    w.regs[D3] = low_word(c.d[3], 0x7C00);
    w.regs[D4] = low_word(c.d[4], 0x03E0);
    w.regs[D5] = 0x1F;
    w.regs[D7] = low_byte(c.d[7], f);
    expect_call(b, Kr_002E0A, c, w);
  }
}

// ---- Producers -------------------------------------------------------------------

constexpr uint32_t WORDS = 0x012000;  // ROM colour words for the producers

struct ProduceCase {
  const char *what;
  tvn_native_fn fn;
  uint32_t ptr;
  uint16_t offset, count;
  uint32_t d2;
  std::vector<uint32_t> entry;  // the words and longs written from ptr on, empty: refused
};

uint32_t converted_at(unsigned i) { return entry_of(word_at(WORDS + 2 * i)); }

// The queue ends at 0x40225C, where its own pointer is stored. A copy of three colours from
// 0x402248 takes 12 + 4 * 2 = 20 bytes and ends exactly there; a fourth colour would overwrite the
// pointer, so the entry is dropped. A darken entry needs only 8 bytes, so it still fits at
// 0x402254 but not at 0x402256.
const ProduceCase PRODUCE[] = {
    {"copy of one colour", Kr_002C50, QUEUE, 0x0104, 0, 0x99, {0x0000, 0x0000, 0x0104}},
    {"copy ending on the queue's last byte", Kr_002C50, 0x402250 - 8, 0x7FF8, 2, 0, {0x0000, 0x0002, 0x7FF8}},
    {"copy one colour too long", Kr_002C50, 0x402250 - 8, 0x7FF8, 3, 0, {}},
    {"toward with its step", Kr_002CCA, 0x401700, 0x0040, 2, 0xABCD0009, {0x0001, 0x0002, 0x0040, 0x0009}},
    {"toward ending on the queue's last byte", Kr_002CCA, 0x402250, 0x0000, 0, 1, {0x0001, 0x0000, 0x0000, 0x0001}},
    {"toward that does not fit", Kr_002CCA, 0x402254, 0x0000, 0, 1, {}},
    {"darken", Kr_002D44, 0x401700, 0x0300, 7, 0x12340020, {0x0002, 0x0007, 0x0300, 0x0020}},
    {"darken in the last 8 bytes", Kr_002D44, 0x402254, 0x0300, 7, 0x0020, {0x0002, 0x0007, 0x0300, 0x0020}},
    {"darken that does not fit", Kr_002D44, 0x402256, 0x0300, 7, 0x0020, {}},
};

TEST(Palette, ProducersAppendOrDropAndKeepEveryRegister) {
  RoutineBoard b;
  place_tables(b);
  place_words(b, WORDS, WORDS + 0x40);
  for (const ProduceCase &k : PRODUCE) {
    SCOPED_TRACE(k.what);
    b.poke32(QUEUE_PTR, k.ptr);
    // A nonzero start value proves that the producer clears the byte, which it does even when it
    // drops the entry.
    b.poke8(BUSY, 0x5A);
    tvn_ctx_t c = b.context(0);
    c.d[0] = 0x77770000 | k.offset;
    c.d[1] = 0x66660000 | k.count;
    c.d[2] = k.d2;
    c.a[0] = WORDS;
    Want w;
    w.writes[BUSY] = 0;
    if (!k.entry.empty()) {
      for (size_t i = 0; i < k.entry.size(); i++) put16(w.writes, k.ptr + 2 * uint32_t(i), uint16_t(k.entry[i]));
      bool darken = k.entry[0] == 2;
      if (!darken)
        for (unsigned i = 0; i <= k.count; i++) put32(w.writes, k.ptr + 8 + 4 * i, converted_at(i));
      // A darken entry carries no colours whatever its count, so the pointer moves by 8. The
      // others move by 8 plus four bytes for count + 1 colours.
      put32(w.writes, QUEUE_PTR, darken ? k.ptr + 8 : k.ptr + 4u * k.count + 12);
    }
    w.scratch_stack = 64;
    expect_call(b, k.fn, c, w);
  }
}

TEST(Palette, DarkenedCopyFloorsEachComponentAtZero) {
  RoutineBoard b;
  place_tables(b);
  b.rom16(WORDS, rgb15(4, 31, 1));
  b.rom16(WORDS + 2, rgb15(31, 0, 31));
  b.poke32(QUEUE_PTR, QUEUE);
  tvn_ctx_t c = b.context(0);
  c.d[0] = 0x0200;
  c.d[1] = 1;
  c.d[2] = 0xFFFFFF30;  // the darkening is the low byte
  c.a[0] = WORDS;
  Want w;
  w.writes[BUSY] = 0;
  put16(w.writes, QUEUE, 0);
  put16(w.writes, QUEUE + 2, 1);
  put16(w.writes, QUEUE + 4, 0x0200);
  // The first word converts to 0x0020F808. Less 0x30 per component, red and blue stop at 0 and
  // green becomes 0xC8. In the second, 0xF8 becomes 0xC8 twice and green stays 0.
  put32(w.writes, QUEUE + 8, 0x0000C800);
  put32(w.writes, QUEUE + 12, 0x00C800C8);
  put32(w.writes, QUEUE_PTR, QUEUE + 16);
  w.scratch_stack = 64;
  expect_call(b, Kr_002D74, c, w);
}

TEST(Palette, ResetEmptiesTheQueue) {
  RoutineBoard b;
  b.poke32(QUEUE_PTR, 0x401700);
  tvn_ctx_t c = b.context(0x002B28);
  Want w;
  // Only the pointer changes; old entries stay in memory but are no longer reached.
  put32(w.writes, QUEUE_PTR, QUEUE);
  expect_call(b, Kr_002B28, c, w);
}

// ---- Screen flash ------------------------------------------------------------------

constexpr uint32_t DISPLAY_OFFSET = 0x4000C8, FLASH_COUNT = 0x40230E;

struct FlashCase {
  // Counts 1 to 3 go down by one and queue the colour at 0x005990 + 2 * (count - 1), so 3 takes
  // 0x005994. Counts with bit 15 set queue 0x005992 and end at 0. Zero and counts from 4 on queue
  // nothing and leave 0.
  uint16_t count, count_after;
  uint32_t colour;  // ROM address of the colour queued, 0: none
};

const FlashCase FLASHES[] = {
    {0x0000, 0x0000, 0},        {0x8000, 0x0000, 0x005992}, {0xFFFF, 0x0000, 0x005992}, {1, 0, 0x005990},
    {2, 1, 0x005992},           {3, 2, 0x005994},           {4, 0, 0},                  {5, 0, 0},
};

TEST(Palette, ScreenFlash) {
  RoutineBoard b;
  place_tables(b);
  // The address supplies red, giving 16, 18 and 20, so the queued colour tells which of the three
  // words was read.
  for (uint32_t a = 0x005990; a <= 0x005994; a += 2) b.rom16(a, rgb15(a & 31, 2, 3));
  for (const FlashCase &k : FLASHES) {
    SCOPED_TRACE(testing::Message() << "flash_count " << k.count);
    b.poke16(FLASH_COUNT, k.count);
    b.poke16(DISPLAY_OFFSET, 0x1234);
    b.poke32(QUEUE_PTR, QUEUE);
    tvn_ctx_t c = b.context(0x005950);
    Want w;
    put16(w.writes, FLASH_COUNT, k.count_after);
    put16(w.writes, DISPLAY_OFFSET, k.colour ? 0x0100 : 0);
    // D0 ends with the palette offset passed to the producer, or with the count as read when no
    // colour is queued.
    w.regs[D0] = low_word(c.d[0], k.colour ? 0x013C : k.count);
    if (k.colour) {
      w.writes[BUSY] = 0;
      put16(w.writes, QUEUE, 0);
      put16(w.writes, QUEUE + 2, 0);
      put16(w.writes, QUEUE + 4, 0x013C);
      put32(w.writes, QUEUE + 8, entry_of(rgb15(k.colour & 31, 2, 3)));
      put32(w.writes, QUEUE_PTR, QUEUE + 12);
      w.regs[D1] = 0;
      w.regs[A0] = k.colour;
      w.scratch_stack = 64;
    }
    expect_call(b, Kr_005950, c, w);
  }
}

}  // namespace
