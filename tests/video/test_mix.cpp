// Line mixing: clip spans, layer order, the mixing records and the output.
#include "tests/video/video_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Spans = std::vector<std::pair<int, int>>;

// The span count comes back separately from the fixed array, so only the first n entries are
// copied; the rest of sp is not initialised.
Spans spans_of(uint16_t ctrl, const q7v_clip_t (&clip)[4]) {
  q7v_span_t sp[Q7V_MAX_SPANS];
  const int n = q7v_clip_spans(ctrl, clip, sp);
  Spans got;
  for (int i = 0; i < n; ++i) got.emplace_back(sp[i].start, sp[i].end);
  return got;
}

// Spans are half-open and start from the visible positions 46 to 366. A window with edges a and b
// covers [a - 1, b - 2), so 101 and 202 cover [100, 200). Control bits 8 to 11 enable windows 0 to
// 3, bits 4 to 7 invert them one by one and bit 12 inverts them all, which is why bits 12 and 4
// together cancel. A plain window is cut out of the line; an inverted one keeps just its inside.
// Reversed edges make an empty window.
TEST(VideoMix, ClipSpans) {
  const struct {
    const char *name;
    uint16_t ctrl;
    q7v_clip_t clip[4];
    Spans want;
  } cases[] = {
      {"no window", 0x2000, {{101, 202}}, {{46, 366}}},
      {"window 0 cuts [100, 200)", 0x2100, {{101, 202}}, {{46, 100}, {200, 366}}},
      {"window 0 inverted", 0x2110, {{101, 202}}, {{100, 200}}},
      {"all inverted", 0x3100, {{101, 202}}, {{100, 200}}},
      {"both inversions cancel", 0x3110, {{101, 202}}, {{46, 100}, {200, 366}}},
      {"reversed edges change nothing", 0x2100, {{202, 101}}, {{46, 366}}},
      {"reversed edges inverted leave nothing", 0x2110, {{202, 101}}, {}},
      {"two windows", 0x2300, {{101, 152}, {201, 252}}, {{46, 100}, {150, 200}, {250, 366}}},
      {"two inverted windows intersect", 0x2330, {{101, 202}, {151, 302}}, {{150, 200}}},
      {"a window over the whole line", 0x2100, {{0, 511}}, {}},
      {"window 3 alone", 0x2800, {{101, 202}, {0, 511}, {0, 511}, {301, 402}}, {{46, 300}}},
      {"window 3 inverted", 0x2880, {{101, 202}, {0, 511}, {0, 511}, {301, 402}}, {{300, 366}}},
      {"bit-8 edges", 0x2400, {{}, {}, {0x101, 0x1FF}}, {{46, 256}}},
  };
  for (const auto &c : cases) EXPECT_EQ(spans_of(c.ctrl, c.clip), c.want) << c.name;
}

// Layers 0 to 3 are playfields, 4 to 7 sprite groups and 8 the text layer. Bit 13 enables a layer
// and the top two bits are its mode. Mode 3 switches a playfield or the text layer off, whereas a
// sprite group is off in mode 0. That is why the third case keeps layer 6 with 0xE005 but drops
// layers 0 and 8 with the same word.
TEST(VideoMix, LayerOrder) {
  const struct {
    const char *name;
    uint16_t ctrl[Q7V_LAYERS];
    std::vector<int> want;
  } cases[] = {
      {"equal priorities keep the tie order",
       {0x2005, 0x2005, 0x2005, 0x2005, 0xE005, 0xE005, 0xE005, 0xE005, 0x2005},
       {8, 4, 0, 7, 3, 6, 2, 5, 1}},
      {"highest priority first", {0x2003, 0x2009, 0, 0, 0x6009, 0, 0, 0, 0x2001}, {4, 1, 0, 8}},
      {"off modes and disabled layers are left out",
       {0xE005, 0x2005, 0x0005, 0x6005, 0x2005, 0xA005, 0xE005, 0x0005, 0xE005},
       {3, 6, 5, 1}},
      {"a layer clipped away stays in the list", {0x2100, 0, 0, 0, 0, 0, 0, 0, 0}, {0}},
  };
  for (const auto &c : cases) {
    q7v_line_state_t st{};
    for (int i = 0; i < Q7V_LAYERS; ++i) st.layer[i].ctrl = c.ctrl[i];
    // Window 0 hides the whole line, but it acts only in the last case, where bit 8 of the control
    // word enables it.
    st.clip[0] = {0, 511};
    q7v_layer_t layers[Q7V_LAYERS];
    const int n = q7v_layer_list(&st, layers);
    std::vector<int> got;
    for (int i = 0; i < n; ++i) got.push_back(layers[i].id);
    EXPECT_EQ(got, c.want) << c.name;
    // The clipped case is the one with a single layer: it is listed, yet has nothing to draw.
    if (n == 1) {
      EXPECT_EQ(layers[0].spans_n, 0) << c.name;
    }
  }
}

// The arguments of one q7v_mix call after the record, in call order.
struct Write {
  uint32_t c, pr, md, bs;
};

// The writes go to a single record in list order, so a later one meets the slots and priorities
// the earlier ones left.
struct MixCase {
  std::string name;
  int32_t lv[4];
  std::vector<Write> writes;
  q7v_pixel_t want;
};

constexpr uint32_t BG = 0x777;

// Modes 0 and 3 are opaque and fill both slots, with weights lv[bs + 2] and lv[bs]. Modes 1 and 2
// fill just the first slot, mode 1 at lv[bs + 2] and mode 2 at lv[bs]; a layer below then takes
// the second slot at the other weight. For the mode-2 top with levels 5, 6, 7, 8 and blend select
// 1, the weights are lv[1] = 6 and lv[3] = 8.
TEST(VideoMix, Records) {
  const MixCase cases[] = {
      {"opaque top takes both slots", {8, 8, 0, 0}, {{5, 4, 0, 0}}, {5, 5, 0, 8, 4, 4, 0}},
      {"opaque with blend select 1", {1, 2, 3, 4}, {{5, 4, 3, 1}}, {5, 5, 4, 2, 4, 4, 3}},
      {"blend top keeps the second colour", {8, 8, 4, 0}, {{7, 9, 1, 0}}, {7, BG, 4, 8, 9, 0, 1}},
      {"a layer under a mode-1 top weighs lv[bs]",
       {8, 8, 4, 0},
       {{7, 9, 1, 0}, {3, 3, 0, 0}},
       {7, 3, 4, 8, 9, 3, 1}},
      {"a layer under a mode-2 top weighs lv[bs + 2]",
       {5, 6, 7, 8},
       {{2, 9, 2, 1}, {3, 3, 0, 1}},
       {2, 3, 6, 8, 9, 3, 2}},
      {"zero weights draw nothing",
       {0, 0, 0, 0},
       {{5, 4, 0, 0}, {6, 5, 1, 0}, {6, 5, 2, 1}},
       {0, BG, 0, 8, 0, 0, Q7V_NO_MODE}},
      // The board keeps the slot but drops the colour when the second layer
      // ties the second slot's priority.
      {"a tie with the second slot leaves colour 0",
       {1, 2, 3, 4},
       {{0x1234, 5, 3, 0}, {9, 5, 0, 1}},
       {0x1234, 0, 3, 4, 5, 5, 3}},
      {"priority 0 over an untouched record gives colour 0",
       {1, 2, 3, 4},
       {{9, 0, 0, 0}},
       {0, 0, 0, 3, 0, 0, Q7V_NO_MODE}},
      {"below the second slot nothing changes",
       {8, 0, 8, 0},
       {{5, 7, 0, 0}, {6, 3, 1, 0}},
       {5, 5, 8, 8, 7, 7, 0}},
  };
  for (const MixCase &c : cases) {
    q7v_pixel_t r;
    // A fresh record has the background in its second slot at weight 8, both priorities 0 and no
    // mode, as the zero-weight case shows by leaving it untouched.
    q7v_pixels_reset(&r, 1, BG);
    for (const Write &w : c.writes) q7v_mix(r, w.c, w.pr, w.md, w.bs, c.lv);
    EXPECT_EQ(r.c0, c.want.c0) << c.name;
    EXPECT_EQ(r.c1, c.want.c1) << c.name;
    EXPECT_EQ(r.w0, c.want.w0) << c.name;
    EXPECT_EQ(r.w1, c.want.w1) << c.name;
    EXPECT_EQ(r.p0, c.want.p0) << c.name;
    EXPECT_EQ(r.p1, c.want.p1) << c.name;
    EXPECT_EQ(r.mode, c.want.mode) << c.name;
  }
}

// Each channel is (first colour x w0 + second colour x w1) >> 3, clamped to 255. In the mode 1
// case red is (200 x 4 + 16 x 8) >> 3 = 116. Palette entries take four bytes, of which the first
// must not reach the output; 0xAB in entry 1 would show if it did.
TEST(VideoMix, OutputArithmetic) {
  std::vector<uint8_t> pal(Q7V_PAL_SIZE);
  auto entry = [&pal](uint32_t i, uint8_t ignored, uint8_t r, uint8_t g, uint8_t b) {
    pal[i * 4] = ignored;
    pal[i * 4 + 1] = r;
    pal[i * 4 + 2] = g;
    pal[i * 4 + 3] = b;
  };
  entry(1, 0xAB, 200, 100, 10);
  entry(2, 0, 16, 80, 240);
  entry(0x1FFF, 0, 1, 2, 3);
  const struct {
    const char *name;
    q7v_pixel_t rec;
    uint32_t want;
  } cases[] = {
      {"exact colour", {1, 1, 8, 0, 1, 1, 0}, 0xC8640AFF},
      {"opaque with levels 8 and 8 doubles and clamps", {1, 1, 8, 8, 1, 1, 0}, 0xFFC814FF},
      {"mode 1 over opaque",
       {1, 2, 4, 8, 9, 3, 1},
       uint32_t((100 + 16) << 24 | (50 + 80) << 16 | (5 + 240) << 8 | 0xFF)},
      {"background only", {0, 2, 0, 8, 0, 0, Q7V_NO_MODE}, 0x1050F0FF},
      {"colours wrap at 0x2000", {0x3FFF, 0x2001, 8, 0, 1, 1, 0}, 0x010203FF},
      {"odd weights round down",
       {1, 2, 3, 1, 1, 1, 0},
       uint32_t((600 + 16) / 8 << 24 | (300 + 80) / 8 << 16 | (30 + 240) / 8 << 8 | 0xFF)},
  };
  for (const auto &c : cases) {
    uint32_t out = 0;
    q7v_output_row(&c.rec, 1, pal.data(), &out);
    EXPECT_EQ(out, c.want) << c.name;
  }
}

// Frames through every stage.

uint32_t pixel(const std::vector<uint32_t> &out, int x, int y) {
  // Valid for scale 1 frames only, as the row stride is Q7V_W.
  return out[size_t(y) * Q7V_W + size_t(x)];
}

TEST(VideoMix, BackgroundOnly) {
  VideoFixture f;
  f.exact_scene();
  f.line_word(0x6600, 0xE123);  // the palette index wraps at 0x2000
  const std::vector<uint32_t> out = f.render();
  // The index palette shows the index itself: 0xE123 wraps to 0x0123, whose low byte appears in
  // red and high byte in green.
  EXPECT_EQ(std::count(out.begin(), out.end(), 0x230111FF), ptrdiff_t(out.size()));
}

// Two playfields at 1:1: playfield 0 marked at output (10, 0) and (11, 0),
// playfield 1 at (11, 0) and (12, 0).
void two_playfields(VideoFixture &f, uint32_t ctrl0, uint32_t ctrl1) {
  f.exact_scene();
  f.playfield_ruler(0);
  f.playfield_ruler(1);
  f.line_word(0xB000, ctrl0);
  f.line_word(0xB200, ctrl1);
  // Position 46 is output column 0, so 56 lands on column 10. The attribute's colour bank counts
  // in sixteens, which makes pixel 1 with 0x0010 palette index 0x101 and pixel 2 with 0x0020 index
  // 0x202.
  f.pf_pixel(0, 56, 31, 1, 0x0010);
  f.pf_pixel(0, 57, 31, 1, 0x0010);
  f.pf_pixel(1, 57, 31, 2, 0x0020);
  f.pf_pixel(1, 58, 31, 2, 0x0020);
}

TEST(VideoMix, LowerLayersOfTheTopModeAreSkipped) {
  const struct {
    const char *name;
    uint32_t ctrl0, ctrl1;
  } cases[] = {
      {"lower priority", 0x2007, 0x2003},
      // Without the mode rule the tie would drop the second colour.
      {"equal priority", 0x2007, 0x2007},
  };
  for (const auto &c : cases) {
    VideoFixture f;
    two_playfields(f, c.ctrl0, c.ctrl1);
    const std::vector<uint32_t> out = f.render();
    EXPECT_EQ(video_index_of(pixel(out, 10, 0)), 0x101u) << c.name;
    EXPECT_EQ(video_index_of(pixel(out, 11, 0)), 0x101u) << c.name;
    // Column 12 has playfield 1 alone, which proves that the skipping is decided per pixel and not
    // for the whole line.
    EXPECT_EQ(video_index_of(pixel(out, 12, 0)), 0x202u) << c.name;
  }
}

TEST(VideoMix, BlendOverOpaque) {
  VideoFixture f;
  two_playfields(f, 0x6009, 0x2003);
  f.line_word(0x6200, 0xFB00);  // levels 8, 8, 4, 0
  // The index palette would give red values of 1 and 2 here, too small to survive the shift by
  // three distinctly. With 40 and 20 the three pixels come out as 40, 20 and 30.
  f.pal[0x101 * 4 + 1] = 40;
  f.pal[0x202 * 4 + 1] = 20;
  const std::vector<uint32_t> out = f.render();
  // The mode-1 top weighs lv[2], the opaque layer under it lv[0].
  EXPECT_EQ(pixel(out, 11, 0) >> 24, (40u * 4 + 20 * 8) >> 3);
  // Over the background the second slot keeps the background at weight 8.
  EXPECT_EQ(pixel(out, 10, 0) >> 24, (40u * 4 + (VIDEO_BG & 0xFF) * 8) >> 3);
  // Alone, the opaque layer weighs lv[2] + lv[0].
  EXPECT_EQ(pixel(out, 12, 0) >> 24, (20u * 4 + 20 * 8) >> 3);
}

TEST(VideoMix, OpaqueWithLevelsEightAndEightIsDoubled) {
  VideoFixture f;
  f.exact_scene();
  f.playfield_ruler(0);
  f.line_word(0xB000, 0x2001);
  // Zero nibbles mean level 8 throughout, so an opaque pixel weighs 8 + 8 and doubles: 100 and 60
  // become 200 and 120, while 200 clamps at 255.
  f.line_word(0x6200, 0x0000);
  f.pf_pixel(0, 46, 31, 1, 0x0010);
  f.pal[0x101 * 4 + 1] = 100;
  f.pal[0x101 * 4 + 2] = 60;
  f.pal[0x101 * 4 + 3] = 200;
  EXPECT_EQ(pixel(f.render(), 0, 0), 0xC878FFFFu);
}

TEST(VideoMix, SpriteGroupTiesPlayfield) {
  VideoFixture f;
  f.exact_scene();
  // Sprite group 0 precedes playfield 0 in the tie order, so at equal priority the group is mixed
  // first and the playfield meets its second slot.
  f.line_word(0x6200, 0x090D);  // levels 2, 8, 6, 8
  f.playfield_ruler(0);
  f.line_word(0xB000, 0x2005);
  f.pf_pixel(0, 100, 100, 1, 0x0010);
  // Sprite group 0 opaque at priority 5 over the same spot.
  f.line_word(0x6000, 0x0003);
  f.line_word(0x7400, 0x0200);
  f.line_word(0x7600, 0x0005);
  f.sprite_pixel(1, 0, 0, 2);
  const uint16_t w[8] = {1, 0, 100, 100, 0, 0, 0, 0};
  f.sprite_entry(0, 0, w);
  f.pal[0x1002 * 4 + 1] = 100;
  // The group takes both slots; the playfield ties the second slot, which
  // becomes colour 0 at weight lv[2]: (S x 6 + P(0) x 6) >> 3.
  const uint32_t want = (100 * 6 / 8) << 24 | (0x10 * 6 / 8) << 16 | (0x11 * 12 / 8) << 8 | 0xFF;
  // The sprite at (100, 100) appears at (100 - 46, 100 - 31). Red is 100 x 6 / 8 = 75; blue is
  // 0x11 in both colours and so gets 12 eighths, giving 25.
  EXPECT_EQ(pixel(f.render(), 54, 69), want);
}

TEST(VideoMix, ClipWindowOnTheScreen) {
  for (const int s : {1, 2}) {
    VideoFixture f;
    f.exact_scene();
    f.playfield_ruler(0);
    for (int row = 0; row < 32; ++row)
      for (int col = 0; col < 64; ++col) f.pf_entry(0, col, row, 0, 1);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) f.tile_pixel(1, x, y, 3);
    f.line_word(0xB000, 0x2101);
    f.line_word(0x5000, 202 << 8 | 101);
    const std::vector<uint32_t> out = f.render(s);
    for (int x = 0; x < Q7V_W * s; ++x) {
      // Edges 101 and 202 hide positions 100 to 199, which are output columns 54 to 153 at scale 1
      // and 108 to 307 at scale 2. The window is set in unscaled positions, so both ends must
      // scale.
      const bool inside = x >= (100 - 46) * s && x < (200 - 46) * s;
      ASSERT_EQ(video_index_of(out[size_t(5 * s) * Q7V_W * s + size_t(x)]), inside ? VIDEO_BG : 3u)
          << x << " at scale " << s;
    }
  }
}

}  // namespace
