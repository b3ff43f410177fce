// Screen task sprites: the pair a task draws and the blinking button prompt,
// appended to the depth list (full list included), and the prompt's countdown
// and its two blinking palette entries.
#include <gtest/gtest.h>

#include <vector>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

// The fixture builds a board holding one task's draw data, small colour tables and the two lists
// that the drawing routines append to. A test sets the frame parity, the list's count and its
// write pointers, then describes the expected result in a Want with appended() and queued(), and
// hands both to expect_call. The count and the two pointers must agree before a call: count n
// means that the next entry is n + 1, with its key at KEYS + 4(n + 1) and its request at REQUESTS
// + 20(n + 1).
constexpr uint32_t COUNT = 0x4056E6, KEY_PTR = 0x4056E8, REQUEST_PTR = 0x4056EC;
constexpr uint32_t KEYS = 0x404000, REQUESTS = 0x404800;
constexpr uint32_t FRAME_PARITY = 0x40009E, NEW_PRESSES_1 = 0x40009C;
constexpr uint32_t BUSY = 0x401598, QUEUE_PTR = 0x40225C, QUEUE_AT = 0x401700;
constexpr uint32_t TASK = 0x410300;  // A6 of the task

constexpr int D0 = 0, D1 = 1, D2 = 2, D3 = 3, D4 = 4, D6 = 6, A0 = 8, A1 = 9;

// Register expectations go through this because a word-sized result replaces the low half of a
// data register and leaves the upper half as the caller had it.
uint32_t low_word(uint32_t r, uint16_t v) { return (r & ~0xFFFFu) | v; }

struct Sprite {
  uint16_t depth, colour;
  uint32_t definition;
};

class TaskSprites : public ::testing::Test {
 protected:
  void SetUp() override {
    b.poke32(TASK - 64, 0x0C1000);
    b.poke32(TASK - 60, 0x0C2000);
    b.poke16(TASK - 56, 0x0180);  // zoom
    b.poke16(TASK - 54, 0x0123);  // x
    b.poke16(TASK - 52, 0x0045);  // y
    b.poke32(KEY_PTR, KEYS + 8);
    b.poke32(REQUEST_PTR, REQUESTS + 40);
    // Component tables that keep each component in its own byte, and colour
    // words that differ in all three.
    for (unsigned k = 0; k < 32; k++) {
      b.rom32(0x0029A8 + 4 * k, k << 16);
      b.rom32(0x002A28 + 4 * k, k << 8);
      b.rom32(0x002AA8 + 4 * k, k);
    }
    // Six words cover every colour the prompt can read: one word chosen by parity at 0x95D2 or
    // 0x95D4, then a pair at 0x95D6 and another at 0x95DA.
    for (uint32_t a = 0x0095D2; a < 0x0095DE; a += 2) b.rom16(a, colour_word(a));
  }
  // The word depends on its own address, so reading a neighbouring colour shows. For 0x95D6 the
  // fields are 22, 11 and 21, giving 0x5975, which entry_of() spreads to 0x160B15.
  static uint16_t colour_word(uint32_t a) { return uint16_t((a & 0x1F) << 10 | (a >> 1 & 0x1F) << 5 | (a >> 2 & 0x1F)); }
  static uint32_t entry_of(uint16_t w) { return uint32_t(w >> 10 & 31) << 16 | (w >> 5 & 31) << 8 | (w & 31); }

  tvn_ctx_t context() {
    tvn_ctx_t c = b.context(0);
    c.a[6] = TASK;
    // The low word 7 must reappear as the sixth word of each request; the 0xD5D5 above it must not
    // leak into the list.
    c.d[5] = 0xD5D50007;  // frame, taken as it is
    return c;
  }
  // The key and request that sprite s appends as entry n, the list's n-th.
  void appended(Want &w, unsigned n, const Sprite &s) {
    // Entry 5, for example, has its key at KEYS + 20 and its request at REQUESTS + 100. A second
    // call for the next entry overwrites the count, pointers and A1 expected by the first, so the
    // last sprite's values stand.
    const uint32_t key = KEYS + 4 * n;
    uint32_t request = REQUESTS + 20 * n;
    put16(w.writes, COUNT, uint16_t(n));
    put16(w.writes, key, uint16_t(n));
    put16(w.writes, key + 2, s.depth);
    // Six words take 12 bytes and the two longs after them 8, which makes the 20-byte stride; the
    // loop leaves `request` at the first long.
    for (uint16_t v : {uint16_t(0), uint16_t(0x0180), s.colour, uint16_t(0x0123), uint16_t(0x0045), uint16_t(7)})
      put16(w.writes, request, v), request += 2;
    put32(w.writes, request, s.definition);
    put32(w.writes, request + 4, 0x0326E4);
    put32(w.writes, KEY_PTR, key + 4);
    put32(w.writes, REQUEST_PTR, request + 8);
    w.regs[A1] = request + 8;
  }
  // A copy entry of the colour words at `words` for palette offset `offset`.
  uint32_t queued(Want &w, uint32_t at, uint16_t offset, uint32_t words, unsigned colours) {
    // The header holds the colour count less one, and the word at +6 gets no expected write. One
    // colour takes 12 bytes and two take 16; the returned end is where the next copy entry starts.
    put16(w.writes, at, 0);
    put16(w.writes, at + 2, uint16_t(colours - 1));
    put16(w.writes, at + 4, offset);
    for (unsigned i = 0; i < colours; i++) put32(w.writes, at + 8 + 4 * i, entry_of(colour_word(words + 2 * i)));
    return at + 8 + 4 * colours;
  }
  RoutineBoard b;
};

TEST_F(TaskSprites, PairDrawsTheSecondSpriteOnOddFramesAndStopsWhenTheListIsFull) {
  constexpr Sprite FRONT = {0x40, 34, 0x0C1000}, BEHIND = {0x3F, 34, 0x0C2000};
  struct Case {
    const char *what;
    uint16_t parity;
    int16_t count;                 // the list's count word before
    std::vector<Sprite> sprites;  // appended from entry count + 1 on
  } cases[] = {
      {"even frame: the front sprite only", 0, 1, {FRONT}},
      {"odd frame: the front sprite and the one behind", 1, 1, {FRONT, BEHIND}},
      {"empty list", 1, -1, {FRONT, BEHIND}},
      {"room for one: the front sprite takes the last entry", 1, 126, {FRONT}},
      {"full list", 1, 127, {}},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    b.poke16(FRAME_PARITY, k.parity);
    b.poke16(COUNT, uint16_t(k.count));
    // The cases share one board, so each sets the pointers again. Count -1 gives entry 0, at the
    // very start of both lists.
    b.poke32(KEY_PTR, KEYS + 4 * uint32_t(k.count + 1));
    b.poke32(REQUEST_PTR, REQUESTS + 20 * uint32_t(k.count + 1));
    tvn_ctx_t c = context();
    Want w;
    for (size_t i = 0; i < k.sprites.size(); i++) appended(w, unsigned(k.count + 1 + int(i)), k.sprites[i]);
    // One sprite is tried on an even frame and two on an odd one; fewer appended than tried means
    // the list filled up. With count 126 on an odd frame, entry 127 is written and the second
    // sprite is refused.
    const bool refused = k.sprites.size() < size_t(1 + k.parity);
    // A refusal still leaves the rear sprite's definition in A0, even in the full-list case where
    // neither sprite was appended.
    const Sprite &last = k.sprites.size() == 2 || refused ? BEHIND : FRONT;
    w.regs[D0] = low_word(c.d[0], refused ? 0x07FF : 0x0123);
    w.regs[D1] = low_word(c.d[1], refused ? 0x07FF : 0x0045);
    w.regs[D2] = low_word(c.d[2], refused ? 0xFFFF : last.depth);
    w.regs[D3] = low_word(c.d[3], 34);
    w.regs[D4] = low_word(c.d[4], 0x0180);
    w.regs[A0] = last.definition;
    w.scratch_stack = 256;
    expect_call(b, Kr_0092CE, c, w);
  }
}

TEST_F(TaskSprites, PromptCountsDownRestartsOnAPressAndBlinksItsPalette) {
  struct Case {
    const char *what;
    uint16_t countdown;
    bool pressed;
    uint16_t parity;
    int stored;  // the countdown written back, -1 for none
    uint32_t definition, phase_colours;
  } cases[] = {
      {"counting down", 5, false, 0, 4, 0x0C055A, 0x0095D6},
      {"bit 1 of the countdown blinks the pair", 3, false, 1, 2, 0x0C055A, 0x0095DA},
      {"last frame of the countdown", 1, false, 0, 0, 0x0C0554, 0x0095D6},
      {"idle", 0, false, 1, -1, 0x0C0554, 0x0095D6},
      {"a press restarts the countdown at 59", 0, true, 0, 59, 0x0C055A, 0x0095DA},
      {"a press while counting", 10, true, 1, 59, 0x0C055A, 0x0095DA},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    b.poke16(TASK - 50, k.countdown);
    // The press is active low on bit 5: 0xDF clears that bit alone and 0x20 sets it alone, so
    // testing another bit gives the opposite answer.
    b.poke8(NEW_PRESSES_1, k.pressed ? 0xDF : 0x20);
    b.poke16(FRAME_PARITY, k.parity);
    b.poke16(COUNT, 4);
    b.poke32(KEY_PTR, KEYS + 20);
    b.poke32(REQUEST_PTR, REQUESTS + 100);
    b.poke32(QUEUE_PTR, QUEUE_AT);
    tvn_ctx_t c = context();
    Want w;
    if (k.stored >= 0) put16(w.writes, TASK - 50, uint16_t(k.stored));
    appended(w, 5, {80, 162, k.definition});
    // The single colour follows the frame parity, while the pair queued after it follows the
    // countdown. Together they move the queue pointer by 12 + 16 = 28 bytes.
    const uint32_t next = queued(w, QUEUE_AT, 0x68B4, 0x0095D2 + 2u * k.parity, 1);
    put32(w.writes, QUEUE_PTR, queued(w, next, 0x68B8, k.phase_colours, 2));
    w.writes[BUSY] = 0;
    w.regs[D0] = low_word(c.d[0], 0x68B8);
    w.regs[D1] = 1;
    // This is bit 1 of the countdown after its update: 3 becomes 2 and selects 0x95DA, 5 becomes 4
    // and selects 0x95D6, and a restart at 59 has the bit set.
    w.regs[D2] = low_word(c.d[2], k.phase_colours == 0x0095DA ? 2 : 0);
    w.regs[D3] = low_word(c.d[3], 162);
    w.regs[D4] = low_word(c.d[4], 0x0180);
    w.regs[A0] = k.phase_colours;
    w.regs[D6] = c.d[6];
    w.scratch_stack = 256;
    expect_call(b, Kr_009560, c, w);
  }
}

}  // namespace
