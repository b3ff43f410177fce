// The raster line tables: the ramp generator's band lists, the projectors'
// fills between band lines (inside and just outside the tables), the floor
// program's states, the sine wobble and the 224-word fill.
#include <gtest/gtest.h>

#include <vector>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

// The tests run one routine on a board and compare what it wrote. The ramp generator makes band
// lists, the projectors turn a list into words for screen lines, and the floor program does both,
// state by state, from its record. Address registers are numbered from 8, after the eight data
// registers.
constexpr int D0 = 0, D1 = 1, D2 = 2, D3 = 3, D4 = 4, D5 = 5, D6 = 6, D7 = 7, A0 = 8, A1 = 9, A4 = 12;
constexpr uint32_t ROWS = 0x402374, WOBBLE = 0x402538, VALUES = 0x4026FC;
constexpr uint32_t NEAR = 0x4028C0, FAR = 0x4030C0, CAMERA_PREV = 0x4056B8, FLIP = 0x4022AF;
constexpr uint32_t BAND_WOBBLE = 0x00FB6C;

// ---- The ramp generator ---------------------------------------------------------

struct Entry {
  uint32_t distance;
  // The divisor is the sampled height less 255, and the value is 256 less the divisor shifted
  // right by D6: height 512 with shift 3 gives 257 and 256 - 32 = 224.
  uint16_t divisor;
  int value;  // -1: not written (the entry that ended the list)
};

// D0 and D2 are the distances and D1 and D3 the heights at the two ends of the run, with the whole
// height in the high word. A step is the difference divided by the number of lines, so the end
// itself is not sampled: 0x1000 to 0x5000 in four lines gives 0x10, 0x20, 0x30 and 0x40 after the
// shift by 8.
struct RampCase {
  const char *name;
  uint32_t d0, d1, d2, d3;
  uint8_t falling;
  uint16_t counter;
  uint32_t d6;
  uint16_t lines_less_one;
  uint16_t direction, counter_after;
  int bands_less_one;  // -1: not written
  std::vector<Entry> entries;
};

// A line whose shifted divisor is 0 is skipped before the first band and ends the list after one.
// A skip raises the counter by 1, or lowers it when falling. Heights 255, 271 and 287 give
// divisors 0, 16 and 32, so the counter goes from 5 to 6 and two bands remain. When falling, the
// height stays at 255 and both lines are skipped, 5 to 3.
const RampCase RAMPS[] = {
    {"one line of height 1: its step is 0, so it is skipped", 0, 0x01000000, 0, 0x01000000, 0, 7, 3, 0, 0xFFFF, 8, -1, {}},
    {"a mode bit skips every line", 0, 0x05000000, 0, 0x05000000, 0, 10, 0x13, 3, 0xFFFF, 14, -1, {}},
    {"four lines, each a band", 0x1000, 0x02000000, 0x5000, 0x06000000, 0, 9, 3, 3, 0, 9, 3,
     {{0x10, 257, 224}, {0x20, 513, 192}, {0x30, 769, 160}, {0x40, 1025, 128}}},
    {"a skipped line moves the start and raises the counter", 0, 0x00FF0000, 0x300, 0x012F0000, 0, 5, 3, 2, 0, 6, 1,
     {{1, 16, 254}, {2, 32, 252}}},
    {"falling: a skipped line lowers the counter and nothing moves", 0, 0x00FF0000, 0x300, 0x012F0000, 1, 5, 3, 1, 0xFFFF,
     3, -1, {}},
    {"a height below 255 ends the bands unwritten", 0xFFFFFF00, 0x01400000, 0xFFFFFF00, 0x00500000, 0, 0, 3, 2, 0, 0, 0,
     {{0xFFFFFFFF, 65, 248}}},
    {"a step of 0 ends the bands with the distance and height written", 0x800, 0x01100000, 0x800, 0x00F80000, 0, 0, 3, 1,
     0, 0, 0, {{8, 17, 254}, {8, 5, -1}}},
};

TEST(RampGenerator, SamplesTheRunIntoBands) {
  for (const RampCase &k : RAMPS) {
    SCOPED_TRACE(k.name);
    RoutineBoard b;
    tvn_ctx_t c = b.context(0x00DCC6);
    c.a[1] = NEAR;
    c.d[0] = k.d0;
    c.d[1] = k.d1;
    c.d[2] = k.d2;
    c.d[3] = k.d3;
    // The marks in the high halves of D4, D5 and D7 expose a routine that works on the long where
    // it should use the low word; D4 and D5 must also keep theirs on return.
    c.d[4] = 0xAB000000 | k.falling;
    c.d[5] = 0xCD000000 | k.counter;
    c.d[6] = k.d6;
    c.d[7] = 0xEF000000 | k.lines_less_one;
    Want w;
    put16(w.writes, NEAR, k.direction);
    put16(w.writes, NEAR + 2, k.counter_after);
    if (k.bands_less_one >= 0) put16(w.writes, NEAR + 4, uint16_t(k.bands_less_one));
    for (size_t n = 0; n < k.entries.size(); n++) {
      const uint32_t at = NEAR + 8 + 8 * uint32_t(n);
      put32(w.writes, at, k.entries[n].distance);
      put16(w.writes, at + 4, k.entries[n].divisor);
      if (k.entries[n].value >= 0) put16(w.writes, at + 6, uint16_t(k.entries[n].value));
    }
    w.regs[D4] = low_word(c.d[4], 256);
    w.regs[D5] = low_word(c.d[5], 255);
    w.scratch_regs = {D0, D1, D2, D3, D6, D7, A1};
    expect_call(b, Kr_00DCC6, c, w);
  }
}

TEST(RampGenerator, NoLinesIsTheInterpretersCase) {
  RoutineBoard b;
  tvn_ctx_t c = b.context(0x00DCC6);
  c.a[1] = NEAR;
  // The low word of D7 is the line count less one, so 0xFFFF stands for no lines, and the native
  // routine returns -1 instead of running.
  c.d[7] = 0x0000FFFF;
  EXPECT_EQ(b.call(Kr_00DCC6, c).rc, -1);
}

// ---- The projectors -------------------------------------------------------------

struct Band {
  int32_t distance;
  int16_t divisor;
  uint16_t value;
};

// Lines first..last (either order, both included) filled from band j.
struct Fill {
  int first, last;
  // A fill takes its value from the band it runs toward, not the one it starts on. Band 0 gives
  // just a first line, and the earliest fill can use band 1.
  unsigned band;
};

struct ProjectorCase {
  const char *name;
  tvn_native_fn fn;
  uint16_t direction;
  bool flipped;
  std::vector<Band> bands;
  std::vector<Fill> fills;
};

constexpr int32_t REF = 0x1000;  // camera_prev
constexpr uint16_t COUNTER = 0x0150;

// Band lines are (distance - REF) / divisor + 112.
constexpr int32_t at_line(int line, int16_t divisor = 2) { return REF + (line - 112) * divisor; }

const ProjectorCase PROJECTORS[] = {
    {"an empty list", Kr_00E2A8, 0xFFFF, false, {{at_line(50), 2, 1}, {at_line(60), 2, 2}}, {}},
    {"every band above the screen", Kr_00E2A8, 0, false, {{at_line(-5), 2, 1}, {at_line(-50), 2, 2}}, {}},
    {"every band above the screen, upward projector", Kr_00DE2E, 0, false, {{at_line(-5), 2, 1}, {at_line(-9), 2, 2}},
     {}},
    {"bands on the screen fill the lines up to the next", Kr_00E2A8, 0, false,
     {{at_line(92), 2, 1}, {at_line(112), 2, 2}, {at_line(120), 2, 3}}, {{92, 111, 1}, {112, 119, 2}}},
    {"a falling counter, downward fills", Kr_00DE2E, 1, false,
     {{at_line(120), 2, 1}, {at_line(100), 2, 2}, {at_line(96), 2, 3}}, {{120, 101, 1}, {100, 97, 2}}},
    {"flipped rows count the other way", Kr_00E2A8, 0, true, {{at_line(30), 2, 4}, {at_line(34), 2, 5}}, {{30, 33, 1}}},
    {"a band below the screen first fills from line 223", Kr_00E2A8, 0, false,
     {{at_line(300), 2, 1}, {at_line(200), 2, 2}}, {{223, 201, 1}}},
    {"a band above the screen first fills from line 0", Kr_00DE2E, 0, false, {{at_line(-40), 2, 1}, {at_line(3), 2, 2}},
     {{0, 2, 1}}},
    {"an out-of-range band first leaves nothing to fill from", Kr_00E2A8, 0, false,
     {{at_line(300), 2, 1}, {at_line(10), 0, 2}, {at_line(20), 2, 3}, {at_line(24), 2, 4}}, {{20, 23, 3}}},
    {"the bottom is filled once, then the list ends", Kr_00E2A8, 0, false,
     {{at_line(210), 2, 1}, {at_line(400), 2, 2}, {at_line(500), 2, 3}, {at_line(100), 2, 4}}, {{210, 223, 1}}},
    {"an out-of-range band after the first ends the list", Kr_00E2A8, 0, false,
     {{at_line(50), 2, 1}, {at_line(54), 2, 2}, {0x7FFFFFFF, 1, 3}, {at_line(60), 2, 4}}, {{50, 53, 1}}},
    {"a zero divisor is out of range", Kr_00DE2E, 0, false,
     {{at_line(50), 2, 1}, {at_line(54), 2, 2}, {at_line(58), 0, 3}, {at_line(60), 2, 4}}, {{50, 53, 1}}},
    {"downward projector: above the screen fills down to line 0, then from line -1", Kr_00E2A8, 0, false,
     {{at_line(4), 2, 1}, {at_line(-30), 2, 2}, {at_line(2), 2, 3}}, {{4, 0, 1}, {-1, 1, 2}}},
    {"downward projector: a second band above the screen ends the list", Kr_00E2A8, 0, false,
     {{at_line(4), 2, 1}, {at_line(-30), 2, 2}, {at_line(-60), 2, 3}, {at_line(2), 2, 4}}, {{4, 0, 1}}},
};

void place_bands(RoutineBoard &b, uint32_t list, uint16_t direction, const std::vector<Band> &bands) {
  b.poke16(list, direction);
  b.poke16(list + 2, COUNTER);
  // The count is stored less one, so the vector must hold at least one band. An empty list is
  // marked by direction 0xFFFF, and its bands must then leave no trace.
  b.poke16(list + 4, uint16_t(bands.size() - 1));
  for (size_t j = 0; j < bands.size(); j++) {
    const uint32_t at = list + 8 + 8 * uint32_t(j);
    b.poke32(at, uint32_t(bands[j].distance));
    b.poke16(at + 4, uint16_t(bands[j].divisor));
    b.poke16(at + 6, bands[j].value);
  }
}

void place_wobble_words(RoutineBoard &b) {
  // The projectors look up the wobble word in ROM by the band's value. Only values 0 to 7 are
  // filled in, so test bands must stay within them; value 2 gives 0x0A02.
  for (uint16_t v = 0; v < 8; v++) b.rom16(BAND_WOBBLE + 2 * v, uint16_t(0x0A00 | v));
}

// The words a fill of line i from band j leaves in the three tables.
void expect_line(Want &w, RoutineBoard &b, int i, uint16_t counter, uint16_t value, bool flipped) {
  // A negative line wraps and still lands just before the table: line -1 gives 0xFFFFFFFE, so ROWS
  // + word is ROWS - 2.
  const uint32_t word = 2 * uint32_t(i);
  put16(w.writes, ROWS + word, uint16_t(flipped ? i - counter : counter - i) & 0x1FF);
  w.writes[VALUES + word] = uint8_t(value);
  w.writes[VALUES + word + 1] = b.peek8(VALUES + word + 1);
  put16(w.writes, WOBBLE + word, uint16_t(0x0A00 | value));
}

TEST(BandProjectors, FillTheLinesBetweenBandLines) {
  for (const ProjectorCase &k : PROJECTORS) {
    SCOPED_TRACE(k.name);
    RoutineBoard b;
    place_wobble_words(b);
    place_bands(b, NEAR, k.direction, k.bands);
    b.poke32(CAMERA_PREV, uint32_t(REF));
    b.poke8(FLIP, k.flipped ? 0x01 : 0);
    tvn_ctx_t c = b.context(0x00E2A8);
    c.a[4] = NEAR;
    Want w;
    // The counter moves by one per band, up for direction 0 and down for 1, and has its stored
    // value at band 1. Band 2 of the falling list therefore uses 0x14F.
    const int t = k.direction == 0 ? 1 : -1;
    for (const Fill &f : k.fills) {
      const uint16_t counter = uint16_t(COUNTER + t * (int(f.band) - 1));
      const int dir = f.first <= f.last ? 1 : -1;
      for (int i = f.first; i != f.last + dir; i += dir) expect_line(w, b, i, counter, k.bands[f.band].value, k.flipped);
    }
    expect_call(b, k.fn, c, w);
  }
}

TEST(BandProjectors, UpwardFillFromTheBottomRunsPastTheTables) {
  // The last line reached is 220; a band above the screen sends the
  // upward projector's fill on through line 254, over the words after each
  // table: line 224 of the row table is the gap before the wobble table,
  // line 230 its word 4, and line 240 of the value table lies past the
  // tables. Line 255 is not written.
  RoutineBoard b;
  place_wobble_words(b);
  place_bands(b, FAR, 0, {{at_line(220), 2, 1}, {at_line(-10), 2, 2}, {at_line(-20), 2, 3}});
  b.poke32(CAMERA_PREV, uint32_t(REF));
  b.poke8(FLIP, 0);
  const uint16_t after_254 = b.peek16(ROWS + 2 * 255);
  tvn_ctx_t c = b.context(0x00DE2E);
  c.a[4] = FAR;
  ASSERT_EQ(b.call(Kr_00DE2E, c).rc, 0);
  const uint16_t counter = COUNTER;  // band 1's
  for (int i : {220, 223, 224, 230, 254}) EXPECT_EQ(b.peek16(ROWS + 2 * uint32_t(i)), (counter - i) & 0x1FF) << i;
  EXPECT_EQ(b.peek8(VALUES + 2 * 240), 2);
  EXPECT_EQ(b.peek16(WOBBLE + 2 * 250), 0x0A02);
  EXPECT_EQ(b.peek16(ROWS + 2 * 255), after_254);
}

// ---- The floor program ----------------------------------------------------------

constexpr uint32_t RECORD = 0x403CDC, ROUTINE = RECORD, COUNTDOWN = RECORD + 64;
constexpr uint32_t SCROLL_X = 0x4000BC, SCROLL_Y = 0x4000B8, ENDING = 0x40231C;

void expect_tables_reset(Want &w) {
  for (uint32_t n = 0; n < 112; n++) {
    put32(w.writes, ROWS + 4 * n, 0);
    put32(w.writes, WOBBLE + 4 * n, 0x003F003F);
    put32(w.writes, VALUES + 4 * n, 0x00800080);
  }
}

tvn_ctx_t floor_state(RoutineBoard &b, uint32_t entry, uint16_t countdown) {
  b.poke32(ROUTINE, entry);
  b.poke16(COUNTDOWN, countdown);
  tvn_ctx_t c = b.context(entry);
  c.a[4] = RECORD;
  return c;
}

// The states follow one another through the next column, from 0x014228 to 0x01426A. The delay ends
// when the countdown drops below 0, so a count of 2 takes three calls: 1, 0, 0xFFFF.
TEST(FloorProgram, SetUpStates) {
  const struct {
    const char *name;
    tvn_native_fn fn;
    uint32_t entry;
    uint16_t countdown;
    int countdown_after;  // -1: not written
    bool selectors, tables_on, reset;
    uint32_t next;  // 0: stays
  } cases[] = {
      {"the delay runs", Kr_014228, 0x014228, 2, 1, false, false, false, 0},
      {"the delay runs out: the tables are reset", Kr_014228, 0x014228, 0, 0xFFFF, false, false, true, 0x01423E},
      {"the line effect selectors", Kr_01423E, 0x01423E, 0, -1, true, false, false, 0x014258},
      {"the raster tables on and reset", Kr_014258, 0x014258, 0, -1, false, true, true, 0x01426A},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.name);
    RoutineBoard b;
    tvn_ctx_t c = floor_state(b, k.entry, k.countdown);
    Want w;
    if (k.countdown_after >= 0) put16(w.writes, COUNTDOWN, uint16_t(k.countdown_after));
    if (k.selectors)
      for (uint32_t at : {0x402334u, 0x402336u, 0x402338u}) w.writes[at] = 11;
    if (k.tables_on) w.writes[0x402330] = 255;
    if (k.reset) {
      expect_tables_reset(w);
      w.scratch_regs = {D0, D1, D2, D3, A0, A1, 10};  // the reset's own
      w.scratch_stack = 4;
    }
    if (k.next) put32(w.writes, ROUTINE, k.next);
    expect_call(b, k.fn, c, w);
  }
}

TEST(FloorProgram, BuildsBothBandLists) {
  // 129 lines from height 0x700 down to 0 with shift 3: the bands end at
  // line 111, whose height is 250 - 255 < 0.
  RoutineBoard b;
  tvn_ctx_t c = floor_state(b, 0x01426A, 0);
  const tvn_ctx_t in = c;
  ASSERT_EQ(b.call(Kr_01426A, c).rc, 0);
  // The two lists sample the same heights at mirrored distances. The height drops by 1792 / 129,
  // about 13.9 a line, so the second divisor is 1778 - 255 = 1523 and its value 256 - 190 = 66.
  // Distances round down, not toward 0, hence -318 in the near list against 317 in the far one.
  const struct {
    uint32_t list, second, last;
  } lists[] = {{NEAR, 0xFFFFFEC2, 0xFFFF7791}, {FAR, 0x0000013D, 0x0000886E}};
  for (const auto &l : lists) {
    SCOPED_TRACE(l.list);
    EXPECT_EQ(b.peek16(l.list), 0);
    EXPECT_EQ(b.peek16(l.list + 2), 0);
    EXPECT_EQ(b.peek16(l.list + 4), 110);
    EXPECT_EQ(b.peek32(l.list + 8), 0u);
    EXPECT_EQ(b.peek16(l.list + 12), 1537);
    EXPECT_EQ(b.peek16(l.list + 14), 64);
    EXPECT_EQ(b.peek32(l.list + 16), l.second);
    EXPECT_EQ(b.peek16(l.list + 20), 1523);
    EXPECT_EQ(b.peek16(l.list + 22), 66);
    EXPECT_EQ(b.peek32(l.list + 8 + 8 * 110), l.last);
    EXPECT_EQ(b.peek16(l.list + 12 + 8 * 110), 8);
    EXPECT_EQ(b.peek16(l.list + 14 + 8 * 110), 255);
  }
  EXPECT_EQ(b.peek32(SCROLL_X), 0x4000u);
  EXPECT_EQ(b.peek32(SCROLL_Y), 0u);
  EXPECT_EQ(b.peek16(0x4000E6), 0xB005);
  EXPECT_EQ(b.peek32(ROUTINE), 0x0142DCu);
  EXPECT_EQ(c.a[4], RECORD);
  EXPECT_EQ(c.d[4] & 0xFFFF, 256u);
  EXPECT_EQ(c.d[5] & 0xFFFF, 255u);
  EXPECT_EQ(c.a[7], in.a[7] + 4);
}

// Both lists with bands that run off the top of the screen: the near list
// goes through the downward projector (lines 3 down to 0 filled from band
// 1), the far list through the upward one (lines 221 up to 254 from band
// 1). The far fill's wobble words from line 226 on lie over the value
// table's first lines, so the near fill shows in the row table.
void place_frame_lists(RoutineBoard &b) {
  place_wobble_words(b);
  b.poke32(CAMERA_PREV, uint32_t(REF));
  b.poke8(FLIP, 0);
  place_bands(b, NEAR, 0, {{at_line(3), 2, 5}, {at_line(-10), 2, 6}});
  place_bands(b, FAR, 0, {{at_line(221), 2, 3}, {at_line(-10), 2, 4}});
  b.poke32(SCROLL_X, 0x00100000);
  b.poke32(SCROLL_Y, 0x00050000);
}

void expect_frame(RoutineBoard &b) {
  EXPECT_EQ(b.peek32(SCROLL_X), 0x00115000u);
  EXPECT_EQ(b.peek32(SCROLL_Y), 0x00040000u);
  EXPECT_EQ(b.peek16(ROWS), COUNTER);
  EXPECT_EQ(b.peek16(ROWS + 2 * 3), COUNTER - 3);
  // Finding the far fill's word on top shows that the near list is projected first. The order
  // matters: the far fill also runs over the start of NEAR and would damage the near list before
  // it was read.
  EXPECT_EQ(b.peek16(VALUES), 0x0A04) << "line 226's wobble word";
  EXPECT_EQ(b.peek16(ROWS + 2 * 224), (COUNTER - 224) & 0x1FF);
  EXPECT_EQ(b.peek8(VALUES + 2 * 224), 4);
}

// Bit 15 of the ending word makes a frame an ending one. The first-frame state loads 17 into the
// countdown, moves on to 0x0142E8 and does a whole frame in the same call. An ending frame with 1
// left goes to 0 and still runs; with 0 left the call returns -1.
TEST(FloorProgram, RunningStates) {
  const struct {
    const char *name;
    tvn_native_fn fn;
    uint32_t entry;
    uint16_t ending, countdown;
    int rc;
    uint16_t countdown_after;
  } cases[] = {
      {"first frame", Kr_0142DC, 0x0142DC, 0x7FFF, 3, 0, 17},
      {"first frame while ending: the interpreter's", Kr_0142DC, 0x0142DC, 0x8000, 3, -1, 0},
      {"a frame", Kr_0142E8, 0x0142E8, 0x7FFF, 5, 0, 5},
      {"an ending frame counts down", Kr_0142E8, 0x0142E8, 0x8000, 1, 0, 0},
      {"the last ending frame: the interpreter ends the floor", Kr_0142E8, 0x0142E8, 0x8000, 0, -1, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.name);
    RoutineBoard b;
    place_frame_lists(b);
    b.poke16(ENDING, k.ending);
    tvn_ctx_t c = floor_state(b, k.entry, k.countdown);
    const tvn_ctx_t in = c;
    CallResult r = b.call(k.fn, c);
    ASSERT_EQ(r.rc, k.rc);
    if (k.rc < 0) continue;
    expect_frame(b);
    EXPECT_EQ(b.peek16(COUNTDOWN), k.countdown_after);
    EXPECT_EQ(b.peek32(ROUTINE), 0x0142E8u);
    EXPECT_EQ(c.a[4], RECORD);
    EXPECT_EQ(c.a[7], in.a[7] + 4);
  }
}

// ---- The sine wobble ------------------------------------------------------------

constexpr uint32_t SINE = 0x009EF6, RNG = 0x4000F6, FRAME = 0x41E000;

// The amplitudes a1 and a2 scale the waves and a3 the ripple. 256 passes a sine entry unchanged
// into a wave, while the ripple is 64 times smaller: entry 5 is 320 and comes out as 5.
struct WobbleCase {
  const char *name;
  uint16_t a1, a2, a3;
  bool flipped;
  // Wobble words of lines 14, 15, 16 and ripple words of lines 0, 1, 126.
  uint16_t wobble[3], ripple[3];
};

// sine[k] = 64 k. Phases: t = 5, v = 3, u = 8, G = 5.0 with step 2.0.
const WobbleCase WOBBLES[] = {
    {"no amplitude: 0 with its low six bits inverted", 0, 0, 0, false, {0x003F, 0x003F, 0x003F}, {0, 0, 0}},
    {"the first wave follows the line phase", 256, 0, 0, false, {0x04FF, 0x053F, 0x057F}, {0, 0, 0}},
    {"the second wave's phase runs on the third's", 0, 256, 0, false, {0x35FF, 0x3E7F, 0x06FF}, {0, 0, 0}},
    {"flipped, the waves are negated", 0, 256, 0, true, {0xCA7F, 0xC1FF, 0xF97F}, {0, 0, 0}},
    {"the ripple", 0, 0, 0x100, false, {0x003F, 0x003F, 0x003F}, {5, 7, 1}},
    {"the ripple flipped", 0, 0, 0x100, true, {0x003F, 0x003F, 0x003F}, {0x1FB, 0x1F9, 0x1FF}},
};

TEST(SineWobble, TwoWavesAndARipple) {
  for (const WobbleCase &k : WOBBLES) {
    SCOPED_TRACE(k.name);
    RoutineBoard b;
    for (uint32_t n = 0; n < 256; n++) b.rom16(SINE + 2 * n, uint16_t(64 * n));
    b.poke8(FLIP, k.flipped ? 0xFF : 0);
    b.poke32(RNG, 0x00030001);
    b.poke32(FRAME - 48, 0x1205ABCD);
    b.poke16(FRAME - 44, k.a1);
    b.poke16(FRAME - 40, 3);
    b.poke16(FRAME - 36, k.a2);
    b.poke32(FRAME - 32, 0x00081111);
    b.poke32(FRAME - 28, 0x00051234);
    b.poke32(FRAME - 24, 0x00020000);
    b.poke16(FRAME - 20, k.a3);
    tvn_ctx_t c = b.context(0x024D18);
    c.a[6] = FRAME;
    const tvn_ctx_t in = c;
    CallResult r = b.call(Kr_024D18, c);
    ASSERT_EQ(r.rc, 0);
    for (int i = 0; i < 3; i++) EXPECT_EQ(b.peek16(WOBBLE + 2 * uint32_t(14 + i)), k.wobble[i]) << 14 + i;
    if (k.a1 == 0 && k.a2 == 0) {
      for (uint32_t i = 14; i < 224; i++) ASSERT_EQ(b.peek16(WOBBLE + 2 * i), 0x003F) << i;
    }
    const uint32_t lines[3] = {0, 1, 126};
    for (int i = 0; i < 3; i++) EXPECT_EQ(b.peek16(0x402394 + 2 * lines[i]), k.ripple[i]) << lines[i];
    // The phases move on once per call for the next frame: the first long gains 0x11000, the word
    // at -40 gains 1, the long at -32 gains the long at RNG, and the one at -28 loses 0x10000.
    EXPECT_EQ(b.peek32(FRAME - 48), 0x1206BBCDu);
    EXPECT_EQ(b.peek16(FRAME - 40), 4);
    EXPECT_EQ(b.peek32(FRAME - 32), 0x000B1112u);
    EXPECT_EQ(b.peek32(FRAME - 28), 0x00041234u);
    EXPECT_EQ(c.a[7], in.a[7] + 4);
  }
}

// ---- The 224-word fill ------------------------------------------------------------

TEST(LineTableFill, OneWordOnEveryLine) {
  RoutineBoard b;
  tvn_ctx_t c = b.context(0x0133FC);
  c.a[0] = WOBBLE;
  // The high half differs from the low one, so a fill that stored the whole long would leave
  // 0x5555 on alternate lines.
  c.d[0] = 0x5555ABCD;
  Want w;
  for (uint32_t n = 0; n < 224; n++) put16(w.writes, WOBBLE + 2 * n, 0xABCD);
  w.scratch_stack = 12;  // D0, D1 and A0 saved
  expect_call(b, Kr_0133FC, c, w);
}

}  // namespace
