// Per-line layer state: starting values and the line RAM loads.
#include "tests/video/video_fixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using Get = int32_t (*)(const q7v_line_state_t &);

// One expected field of the line state. Fields of other types are cast to int32_t in the getter,
// so a single table can hold them all; the getters capture nothing and so convert to plain
// function pointers.
struct Probe {
  const char *what;
  Get get;
  int32_t want;
};

// Only the control registers take part here; no line RAM has been read yet.
q7v_line_state_t initial(const VideoFixture &f) {
  q7v_line_state_t st;
  q7v_line_state_init(&st, f.ctrl);
  return st;
}

// The state as line L sees it: lines 0 to L loaded, lines 0 to L - 1 advanced.
q7v_line_state_t state_at(const VideoFixture &f, int L, bool flip = false) {
  q7v_line_state_t st = initial(f);
  for (int i = 0; i <= L; ++i) {
    q7v_line_update(&st, f.line.data(), i, flip);
    // Line L itself is not advanced, so the accumulators hold the values L is drawn with.
    // Advancing it too would show line L + 1's position.
    if (i < L) q7v_line_advance(&st);
  }
  return st;
}

// Offsets 0x00 to 0x06 set the x of playfields 0 to 3, and 0x08 to 0x0E their y. With a zero
// register, x drops by 1024 from one playfield to the next. The y value is 256 plus twice the
// signed word: 0x0010 gives 288, and 0xFF80, which is -128, gives 0. 0x7F80 would reach 65536 and
// comes out as -65536. The rows with 0x1234 check fields that start at fixed values whatever that
// register holds.
TEST(VideoLines, StartingValues) {
  const struct {
    uint32_t off, word;
    Probe probe;
  } cases[] = {
      {0x00, 0x0000, {"pf0 x", [](const q7v_line_state_t &s) { return s.pf[0].x; }, -1284}},
      {0x02, 0x0000, {"pf1 x", [](const q7v_line_state_t &s) { return s.pf[1].x; }, -2308}},
      {0x04, 0x0000, {"pf2 x", [](const q7v_line_state_t &s) { return s.pf[2].x; }, -3332}},
      {0x06, 0x0000, {"pf3 x", [](const q7v_line_state_t &s) { return s.pf[3].x; }, -4356}},
      {0x00,
       0x7700,
       {"pf0 x, negative v", [](const q7v_line_state_t &s) { return s.pf[0].x; }, -141572}},
      {0x08, 0x0000, {"pf0 y", [](const q7v_line_state_t &s) { return s.pf[0].y; }, 256}},
      {0x0E, 0x0010, {"pf3 y", [](const q7v_line_state_t &s) { return s.pf[3].y; }, 288}},
      {0x0A, 0xFF80, {"pf1 y wraps to 0", [](const q7v_line_state_t &s) { return s.pf[1].y; }, 0}},
      {0x0C,
       0x7F80,
       {"pf2 y negative", [](const q7v_line_state_t &s) { return s.pf[2].y; }, -65536}},
      {0x00, 0x1234, {"x_zoom", [](const q7v_line_state_t &s) { return s.pf[2].x_zoom; }, 128}},
      {0x00, 0x1234, {"mosaic size", [](const q7v_line_state_t &s) { return s.mosaic_size; }, 16}},
      {0x00,
       0x1234,
       {"layers off", [](const q7v_line_state_t &s) { return int32_t(s.layer[8].ctrl); }, 0}},
      {0x00, 0x1234, {"levels 0", [](const q7v_line_state_t &s) { return s.level[3]; }, 0}},
  };
  for (const auto &c : cases) {
    VideoFixture f;
    f.ctrl_word(c.off, c.word);
    EXPECT_EQ(c.probe.get(initial(f)), c.probe.want) << c.probe.what;
  }
}

// One word stored at a line RAM address, with the fields it must set. A word may feed several
// layers, and a probe can also check that a neighbouring field stayed as it was.
struct LoadCase {
  uint32_t addr, d;
  std::vector<Probe> probes;
};

// In a zoom word, x_zoom is 256 minus the high byte and y_step is twice the low byte: 0x4040 gives
// 192 and 128. A level is 15 minus its nibble, capped at 8, with level 0 in the lowest nibble:
// 0x9ABC gives 3, 4, 5, 6. Row scroll takes the upper ten bits times 4 and subtracts the low six
// times 4, so 0x0041 gives 256 - 4 = 252.
TEST(VideoLines, LoadedWords) {
  using S = const q7v_line_state_t &;
  // Clip edges have nine bits from two places: the low bytes come from the 0x5000 words, left edge
  // in the low byte, and bit 8 comes from the top nibble of the line offset words. 0xA1FF at
  // 0x4400 has bits 13 and 15 set, which raise the right edges of windows 0 and 1 by 0x100. In the
  // 0x6400 word the second nibble gives a mosaic size of 16 minus its value, so 0xA gives 6.
  const LoadCase cases[] = {
      {0x8000,
       0x0080,
       {{"pf0 x_zoom", [](S s) { return s.pf[0].x_zoom; }, 256},
        {"pf0 y_step", [](S s) { return s.pf[0].y_step; }, 256}}},
      {0x8000,
       0x4040,
       {{"pf0 x_zoom", [](S s) { return s.pf[0].x_zoom; }, 192},
        {"pf0 y_step", [](S s) { return s.pf[0].y_step; }, 128}}},
      // The zoom words of playfields 1 and 3 carry each other's step.
      {0x8200,
       0x1020,
       {{"pf1 x_zoom", [](S s) { return s.pf[1].x_zoom; }, 240},
        {"pf3 y_step", [](S s) { return s.pf[3].y_step; }, 64},
        {"pf1 y_step", [](S s) { return s.pf[1].y_step; }, 0}}},
      {0x8400,
       0x0203,
       {{"pf2 x_zoom", [](S s) { return s.pf[2].x_zoom; }, 254},
        {"pf2 y_step", [](S s) { return s.pf[2].y_step; }, 6}}},
      {0x8600,
       0xFF01,
       {{"pf3 x_zoom", [](S s) { return s.pf[3].x_zoom; }, 1},
        {"pf1 y_step", [](S s) { return s.pf[1].y_step; }, 2},
        {"pf3 y_step", [](S s) { return s.pf[3].y_step; }, 0}}},
      {0x6200,
       0x0000,
       {{"level 0", [](S s) { return s.level[0]; }, 8},
        {"level 3", [](S s) { return s.level[3]; }, 8}}},
      {0x6200,
       0xF7F0,
       {{"level 0", [](S s) { return s.level[0]; }, 8},
        {"level 1", [](S s) { return s.level[1]; }, 0},
        {"level 2", [](S s) { return s.level[2]; }, 8},
        {"level 3", [](S s) { return s.level[3]; }, 0}}},
      {0x6200,
       0x9ABC,
       {{"level 0", [](S s) { return s.level[0]; }, 3},
        {"level 1", [](S s) { return s.level[1]; }, 4},
        {"level 2", [](S s) { return s.level[2]; }, 5},
        {"level 3", [](S s) { return s.level[3]; }, 6}}},
      {0xA000, 0x0041, {{"pf0 row_scroll", [](S s) { return s.pf[0].row_scroll; }, 252}}},
      {0xA600,
       0xFFFF,
       {{"pf3 row_scroll", [](S s) { return s.pf[3].row_scroll; }, 0x3FF00 - 0xFC}}},
      {0x9200, 0x0123, {{"pf1 pal_add", [](S s) { return s.pf[1].pal_add; }, 0x1230}}},
      {0x4400,
       0xA1FF,
       {{"pf2 line_offset", [](S s) { return s.pf[2].line_offset; }, 0x1FF},
        {"clip 0 a", [](S s) { return s.clip[0].a; }, 0},
        {"clip 0 b", [](S s) { return s.clip[0].b; }, 0x100},
        {"clip 1 a", [](S s) { return s.clip[1].a; }, 0},
        {"clip 1 b", [](S s) { return s.clip[1].b; }, 0x100}}},
      {0x4600,
       0x5002,
       {{"pf3 line_offset", [](S s) { return s.pf[3].line_offset; }, 2},
        {"clip 2 a", [](S s) { return s.clip[2].a; }, 0x100},
        {"clip 2 b", [](S s) { return s.clip[2].b; }, 0},
        {"clip 3 a", [](S s) { return s.clip[3].a; }, 0x100},
        {"clip 0 b", [](S s) { return s.clip[0].b; }, 0}}},
      {0x5200,
       0x3412,
       {{"clip 1 a", [](S s) { return s.clip[1].a; }, 0x12},
        {"clip 1 b", [](S s) { return s.clip[1].b; }, 0x34}}},
      {0x6000, 0x2000, {{"pivot on", [](S s) { return int32_t(s.pivot_on); }, 1}}},
      {0x6000, 0x8000, {{"pivot on", [](S s) { return int32_t(s.pivot_on); }, 1}}},
      {0x6000, 0x4000, {{"pivot on", [](S s) { return int32_t(s.pivot_on); }, 0}}},
      {0x6000,
       0x02E4,
       {{"text blend select", [](S s) { return int32_t(s.layer[8].blend_select); }, 1},
        {"group 0 ctrl", [](S s) { return int32_t(s.layer[4].ctrl); }, 0x0000},
        {"group 1 ctrl", [](S s) { return int32_t(s.layer[5].ctrl); }, 0x4000},
        {"group 2 ctrl", [](S s) { return int32_t(s.layer[6].ctrl); }, 0x8000},
        {"group 3 ctrl", [](S s) { return int32_t(s.layer[7].ctrl); }, 0xC000}}},
      {0x6400,
       0x03A5,
       {{"pf0 mosaic", [](S s) { return int32_t(s.layer[0].mosaic_on); }, 1},
        {"pf1 mosaic", [](S s) { return int32_t(s.layer[1].mosaic_on); }, 0},
        {"pf2 mosaic", [](S s) { return int32_t(s.layer[2].mosaic_on); }, 1},
        {"pf3 mosaic", [](S s) { return int32_t(s.layer[3].mosaic_on); }, 0},
        {"mosaic size", [](S s) { return s.mosaic_size; }, 6},
        {"group 3 mosaic", [](S s) { return int32_t(s.layer[7].mosaic_on); }, 1},
        {"text mosaic", [](S s) { return int32_t(s.layer[8].mosaic_on); }, 1}}},
      {0x6600, 0x1234, {{"bg colour", [](S s) { return s.bg_colour; }, 0x1234}}},
      {0x7200, 0xE00C, {{"text ctrl", [](S s) { return int32_t(s.layer[8].ctrl); }, 0xE00C}}},
      {0x7400,
       0x93FF,
       {{"group 0 ctrl", [](S s) { return int32_t(s.layer[4].ctrl); }, 0x3FF0},
        {"group 2 ctrl", [](S s) { return int32_t(s.layer[6].ctrl); }, 0x3FF0},
        {"group 0 blend", [](S s) { return int32_t(s.layer[4].blend_select); }, 1},
        {"group 1 blend", [](S s) { return int32_t(s.layer[5].blend_select); }, 0},
        {"group 3 blend", [](S s) { return int32_t(s.layer[7].blend_select); }, 1}}},
      {0x7600,
       0x4321,
       {{"group 0 priority", [](S s) { return int32_t(s.layer[4].ctrl); }, 1},
        {"group 3 priority", [](S s) { return int32_t(s.layer[7].ctrl); }, 4}}},
      {0xB400, 0x2345, {{"pf2 ctrl", [](S s) { return int32_t(s.layer[2].ctrl); }, 0x2345}}},
  };
  for (const LoadCase &c : cases) {
    VideoFixture f;
    f.line_word(c.addr, c.d, 40, 41);
    const q7v_line_state_t st = state_at(f, 40);
    for (const Probe &p : c.probes)
      EXPECT_EQ(p.get(st), p.want) << std::hex << c.addr << " = " << c.d << ": " << p.what;
  }
}

// Comparing the whole state also covers the vertical accumulators: the steps start at 0, so a
// hundred advances must leave them where they began.
TEST(VideoLines, SubBlocksWithoutEffect) {
  VideoFixture f;
  for (const uint32_t addr : {0x4000u, 0x4200u, 0x7000u}) f.line_word(addr, 0xFFFF);
  const q7v_line_state_t st = state_at(f, 100), start = initial(f);
  EXPECT_EQ(memcmp(&st, &start, sizeof st), 0);
}

TEST(VideoLines, LoadedValuesLatchUntilLoadedAgain) {
  VideoFixture f;
  f.line_word(0xB000, 0x2005, 40, 41);
  f.line_word(0xB000, 0x2007, 100, 101);
  EXPECT_EQ(state_at(f, 39).layer[0].ctrl, 0);
  EXPECT_EQ(state_at(f, 40).layer[0].ctrl, 0x2005);
  EXPECT_EQ(state_at(f, 99).layer[0].ctrl, 0x2005);
  EXPECT_EQ(state_at(f, 255).layer[0].ctrl, 0x2007);
}

TEST(VideoLines, SpriteGroupControlFromThreeWords) {
  VideoFixture f;
  f.line_word(0x6000, 0x00FF, 10, 11);
  f.line_word(0x7400, 0x0201, 10, 11);
  f.line_word(0x7600, 0x9999, 10, 11);
  f.line_word(0x7600, 0x0005, 20, 21);
  EXPECT_EQ(state_at(f, 10).layer[4].ctrl, 0xE019);
  EXPECT_EQ(state_at(f, 20).layer[4].ctrl, 0xE015);
  EXPECT_EQ(state_at(f, 20).layer[5].ctrl, 0xE010);
}

// Bit 0 of the enable word selects the copy at 0x8000 and bit 4 the one 0x800 higher; with both
// set the higher one wins, giving 192. Bit 1 belongs to another sub-block, so x_zoom keeps its
// starting 128.
TEST(VideoLines, AlternativeCopy) {
  const struct {
    uint32_t enable;
    int32_t x_zoom;
  } cases[] = {{0x0001, 256}, {0x0010, 192}, {0x0011, 192}, {0x0002, 128}};
  for (const auto &c : cases) {
    VideoFixture f;
    video_w16(f.line, (8 - 4) * 0x200 + 2 * 60, c.enable);
    video_w16(f.line, 0x8000 + 2 * 60, 0x0080);
    video_w16(f.line, 0x8800 + 2 * 60, 0x4040);
    EXPECT_EQ(state_at(f, 60).pf[0].x_zoom, c.x_zoom) << std::hex << c.enable;
  }
}

TEST(VideoLines, FlippedScreenReadsLinesBackwards) {
  VideoFixture f;
  f.line_word(0x6600, 0x0ABC, 224, 225);
  q7v_line_state_t st = initial(f);
  q7v_line_update(&st, f.line.data(), 31, true);
  EXPECT_EQ(st.bg_colour, 0x0ABC);
  st = initial(f);
  q7v_line_update(&st, f.line.data(), 224, true);
  EXPECT_EQ(st.bg_colour, 0);
}

TEST(VideoLines, VerticalAccumulators) {
  VideoFixture f;
  f.line_word(0x8000, 0x0040);          // pf0 steps 128 a line
  f.line_word(0x8200, 0x0010, 50, 51);  // pf3 steps 32 a line from line 50
  for (const int L : {0, 1, 50, 51, 200}) {
    const q7v_line_state_t st = state_at(f, L);
    EXPECT_EQ(st.pf[0].y, 256 + 128 * L) << L;
    EXPECT_EQ(st.pf[3].y, 256 + (L > 50 ? 32 * (L - 50) : 0)) << L;
    EXPECT_EQ(st.pf[1].y, 256) << L;
  }
}

}  // namespace
