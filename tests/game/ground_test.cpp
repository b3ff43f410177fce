// The ground-object emitters: sprites of objects standing on a background
// layer, queued in the layer's projected list where its tiles cover them.
#include <gtest/gtest.h>

#include <vector>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

// The zoom table is a byte table indexed by the layer scale itself, so scale 0x200 reads the byte
// at 0x2EE74 + 0x200 and scale 0 reads the first byte.
constexpr uint32_t FRAME_PARITY = 0x40009E, CAMERA_X = 0x405698, ZOOM_TABLE = 0x2EE74;
constexpr uint32_t RECORD = 0x404000, DEFINITION = 0x0A1230;
constexpr uint32_t ORIGIN_Z = 0x100000, CAMERA = 0x2000;
constexpr uint16_t SCALE = 0x200;
// The two bytes differ so that a request shows which table entry was read, the one for SCALE or
// the one at the table's start.
constexpr uint8_t SCALE_ZOOM = 0x5A, ZERO_ZOOM = 0x3C;
constexpr uint32_t ZOOMED_GROUP = 0x32404, ZOOMED_FRAME = 0x3247C, TABLE_FRAME = 0x3257E, DEFINITION_DRAW = 0x32686;
// The projected point 24, 8 lies on the cells 0x828, 0x82C, 0x92C, 0x928.
constexpr int16_t PX = 24, PY = 8;
// Byte offsets into a playfield of four-byte cells: neighbours across are 4 apart and rows are
// 0x100 apart. The tile word is the second word of a cell, at offset + 2.
constexpr uint16_t CELLS[4] = {0x828, 0x82C, 0x92C, 0x928};

// Where one layer keeps its state. The long at list points to the next free request, count is the
// word after it, and the requests start at list + 6. The end address is list + 0x506, which is 6 +
// 64 * 20, so a list takes 64 requests of 20 bytes and is full once its pointer equals end.
struct Layer {
  uint32_t block, list, count, end, playfield, zoom, scroll;
};
const Layer LAYERS[4] = {
    {0x4038DC, 0x40938E, 0x409392, 0x409894, 0x610000, 0x4000CC, 0x40390E},
    {0x403ADC, 0x409D9A, 0x409D9E, 0x40A2A0, 0x612000, 0x4000CE, 0x403B0E},
    {0x403CDC, 0x40A7A6, 0x40A7AA, 0x40ACAC, 0x614000, 0x4000D0, 0x403D0E},
    {0x403EDC, 0x40B1B2, 0x40B1B6, 0x40B6B8, 0x616000, 0x4000D2, 0x403F0E},
};

// Layer n with its depth origin, scale, an empty projected list and every
// tile of its playfield drawn.
uint32_t place_layer(RoutineBoard &b, unsigned n, uint16_t scale = SCALE, uint8_t active = 1) {
  const Layer &l = LAYERS[n];
  b.poke32(l.block + 16, ORIGIN_Z);
  b.poke16(l.block + 40, scale);
  b.poke8(l.block + 48, active);
  const uint32_t at = l.list + 6 + 20 * 3;  // three requests queued already
  b.poke32(l.list, at);
  // The count word holds the number of requests less one: 2 stands for the three already queued,
  // and a fourth makes it 3.
  b.poke16(l.count, 2);
  // Filling with 0x11 makes each tile word 0x1111. What matters is that it is not 0, since a zero
  // tile word counts as a hole.
  b.fill(l.playfield, 0x2000, 0x11);
  b.poke8(l.zoom, 0);
  b.poke32(l.scroll, 0);
  return at;
}

// Bit 0 of the word at RECORD + 2 is the object's parity, compared with the frame's. The higher
// bits have no effect, so 0x0003 is as odd as 0x0001.
void place_world(RoutineBoard &b, uint16_t parity, uint16_t record_word) {
  b.poke16(FRAME_PARITY, parity);
  b.poke32(CAMERA_X, CAMERA);
  b.poke16(RECORD + 2, record_word);
  b.rom8(ZOOM_TABLE + SCALE, SCALE_ZOOM);
  b.rom8(ZOOM_TABLE, ZERO_ZOOM);
}

// The object at the projected point 24, 8 of scale s, d in front of the layer.
tvn_ctx_t object(RoutineBoard &b, uint32_t entry, int32_t d, uint16_t s = SCALE) {
  // The position is built backwards from the wanted point: x is 0x2000 + 24 * 0x200 = 0x5000,
  // which gives 24 again once the camera is taken off and the rest divided by the scale. A scale
  // of 0 means no division, so the factor becomes 1. The patterns in D3, D4 and D5 reveal which
  // half or byte of a register a routine changes and which it keeps.
  tvn_ctx_t c = b.context(entry);
  c.a[4] = RECORD;
  c.a[0] = DEFINITION;
  c.d[0] = CAMERA + uint32_t(PX * (s ? s : 1));
  c.d[1] = uint32_t(PY * (s ? s : 1));
  c.d[2] = ORIGIN_Z + uint32_t(d);
  c.d[3] = 0xABCD12F7;
  c.d[4] = 0xD4D4D4D4;
  c.d[5] = 0x0000D5D5;
  return c;
}

// The effects of one queued sprite: a 20-byte request at the old list pointer, the count raised
// from 2 to 3, and the pointer moved on by 20, with the new pointer also left in A1. The word at
// +10 is the caller's low word of D5. Call it after expect_probed, which sets A1 to the address
// before the request.
void expect_request(Want &w, const Layer &l, uint32_t at, uint16_t zoom, uint32_t draw, int16_t x = PX, int16_t y = PY) {
  put16(w.writes, l.count, 3);
  put16(w.writes, at, 0);
  put16(w.writes, at + 2, zoom);
  put16(w.writes, at + 4, 0x00C0);
  put16(w.writes, at + 6, uint16_t(x));
  put16(w.writes, at + 8, uint16_t(y));
  put16(w.writes, at + 10, 0xD5D5);
  put32(w.writes, at + 12, DEFINITION);
  put32(w.writes, at + 16, draw);
  put32(w.writes, l.list, at + 20);
  w.regs[9] = at + 20;
}

// ---- The members with the tile test ----------------------------------------

struct Member {
  // When table_zoom is false the routine does not look up a zoom, and the request carries the
  // caller's low word of D4 as it came.
  tvn_native_fn fn;
  uint32_t entry;
  unsigned layer;
  bool table_zoom;
  uint32_t draw;
};

// Tests below pick members by index, so the order matters. Entries 1, 4 and 6 must stay on layers
// 0, 2 and 3 with table_zoom true, because the stop test expects a table zoom in D4; entries 5 and
// 6 must stay the two that accept a zero scale.
const Member MEMBERS[] = {
    {Kr_02AC5C, 0x02AC5C, 0, true, ZOOMED_FRAME},        {Kr_02ACE0, 0x02ACE0, 0, true, TABLE_FRAME},
    {Kr_02AD64, 0x02AD64, 1, true, DEFINITION_DRAW},     {Kr_02AEF0, 0x02AEF0, 1, true, TABLE_FRAME},
    {Kr_02B07C, 0x02B07C, 2, true, ZOOMED_FRAME},        {Kr_02B28C, 0x02B28C, 3, true, ZOOMED_FRAME},
    {Kr_02B310, 0x02B310, 3, true, TABLE_FRAME},         {Kr_02B394, 0x02B394, 0, false, DEFINITION_DRAW},
    {Kr_02B58C, 0x02B58C, 1, false, DEFINITION_DRAW},    {Kr_02B97C, 0x02B97C, 3, false, DEFINITION_DRAW},
};

// What every member leaves once its tiles were probed: the popped words
// sign-extended and the scale in D2; the sprite definition stays in A0 and
// A2 is not touched.
void expect_probed(Want &w, uint32_t at, uint16_t s = SCALE, int16_t x = PX, int16_t y = PY) {
  w.regs[0] = uint32_t(int32_t(x));
  w.regs[1] = uint32_t(int32_t(y));
  w.regs[2] = s;
  w.regs[3] = 0x000112F7;  // parity 1 above the caller's colour word
  w.regs[9] = at;
  // The parity is fixed at 1 here, so a case that ends after the probe needs an odd record word or
  // must set D3 again afterwards.
  w.scratch_stack = 16;  // the pushed words and the probe's return address
}

TEST(GroundObjects, EachMemberQueuesOnItsLayerWithItsZoomAndDrawRoutine) {
  for (const Member &k : MEMBERS) {
    SCOPED_TRACE(k.entry);
    RoutineBoard b;
    place_world(b, 1, 0x0003);
    const uint32_t at = place_layer(b, k.layer);
    tvn_ctx_t c = object(b, k.entry, -0x100);
    const Layer &l = LAYERS[k.layer];
    Want w;
    expect_probed(w, at);
    w.regs[3] = 0x000100C0;  // colour 0x12F7 becomes 0x00C0
    uint16_t zoom = 0xD4D4;
    if (k.table_zoom) {
      // The table byte replaces the low byte of D4 and nothing else: 0xD4D4D4D4 becomes
      // 0xD4D4D45A, and the request gets its low word, 0xD45A.
      zoom = 0xD400 | SCALE_ZOOM;
      w.regs[4] = 0xD4D4D400 | SCALE_ZOOM;
    }
    expect_request(w, l, at, zoom, k.draw);
    expect_call(b, k.fn, c, w);
  }
}

// The exits in the order the routine reaches them. Each leaves more registers changed than the one
// before, which is how the test can tell where a routine stopped.
enum class Stop { parity, window, inactive, full, uncovered, queued };

struct StopCase {
  const char *what;
  uint16_t frame_parity, record_word;
  int32_t d;
  uint8_t active;
  bool full;
  int hole;  // the cell of CELLS holding tile 0, -1 for none
  Stop stop;
};

const StopCase STOPS[] = {
    {"an even object on an odd frame", 1, 0x0002, -0x100, 1, false, -1, Stop::parity},
    {"an odd object on an even frame", 0, 0xFFFF, -0x100, 1, false, -1, Stop::parity},
    {"an odd object on an odd frame", 1, 0x0001, -0x100, 1, false, -1, Stop::queued},
    {"at the layer's depth (d = 0) it is outside", 1, 1, 0, 1, false, -1, Stop::window},
    {"behind the layer", 1, 1, 0x100, 1, false, -1, Stop::window},
    {"d = -0xC000 is inside", 1, 1, -0xC000, 1, false, -1, Stop::queued},
    {"d = -0xC001 is outside", 1, 1, -0xC001, 1, false, -1, Stop::window},
    {"an inactive layer", 1, 1, -0x100, 0, false, -1, Stop::inactive},
    {"a full list", 1, 1, -0x100, 1, true, -1, Stop::full},
    {"a hole under the first cell", 1, 1, -0x100, 1, false, 0, Stop::uncovered},
    {"a hole under the second cell", 1, 1, -0x100, 1, false, 1, Stop::uncovered},
    {"a hole under the third cell", 1, 1, -0x100, 1, false, 2, Stop::uncovered},
    {"a hole under the fourth cell", 1, 1, -0x100, 1, false, 3, Stop::uncovered},
};

TEST(GroundObjects, StopsWithTheRegistersOfTheStepReached) {
  // One member of each probe form: in place on layers 0 and 2, the probe
  // routine on layer 3.
  for (const Member *k : {&MEMBERS[1], &MEMBERS[4], &MEMBERS[6]}) {
    for (const StopCase &s : STOPS) {
      SCOPED_TRACE(s.what);
      SCOPED_TRACE(k->entry);
      RoutineBoard b;
      place_world(b, s.frame_parity, s.record_word);
      const Layer &l = LAYERS[k->layer];
      uint32_t at = place_layer(b, k->layer, SCALE, s.active);
      // A full list is one whose pointer has reached the end address; the count word stays at 2
      // and is not what decides.
      if (s.full) b.poke32(l.list, at = l.end);
      // Clearing one tile word is enough: all four cells must hold a tile for the sprite to be
      // queued.
      if (s.hole >= 0) b.poke16(l.playfield + CELLS[s.hole] + 2, 0);
      tvn_ctx_t c = object(b, k->entry, s.d);
      const uint32_t parity = s.record_word & 1;
      Want w;
      switch (s.stop) {
        case Stop::parity:
          // D3 is still swapped here, with the colour word above and the parity below. D2 keeps
          // the caller's depth, as the depth test has not begun.
          w.regs[3] = 0x12F70000 | parity;
          break;
        case Stop::window:
          w.regs[3] = 0x12F70000 | parity;
          // The depth test is one unsigned comparison of d + 0xC000 with 0xC000. For d = -0xC000
          // the sum is 0 and inside; for -0xC001 it wraps to 0xFFFFFFFF and for 0 it is 0xC000,
          // both outside.
          w.regs[2] = uint32_t(s.d + 0xC000);
          break;
        case Stop::inactive:
          // Past the depth test D3 is swapped back, so the colour word is below and the parity
          // above. A1 is unchanged because the list pointer has not been loaded yet.
          w.regs[3] = parity << 16 | 0x12F7;
          w.regs[2] = uint32_t(s.d + 0xC000);
          break;
        case Stop::full:
          w.regs[3] = parity << 16 | 0x12F7;
          w.regs[2] = uint32_t(s.d + 0xC000);
          // The list pointer was loaded into A1 and found equal to the end. D0 and D1 are still
          // the caller's, so this check comes before the projection.
          w.regs[9] = l.end;
          break;
        case Stop::uncovered:
          expect_probed(w, at);
          break;
        case Stop::queued:
          expect_probed(w, at);
          // These lines overwrite what expect_probed set, so they must follow it.
          w.regs[3] = parity << 16 | 0xC0;
          w.regs[4] = 0xD4D4D400 | SCALE_ZOOM;
          expect_request(w, l, at, 0xD400 | SCALE_ZOOM, k->draw);
          break;
      }
      expect_call(b, k->fn, c, w);
    }
  }
}

TEST(GroundObjects, TheLayerThreeProbeCallersLeaveAZeroScaleUndivided) {
  for (const Member *k : {&MEMBERS[5], &MEMBERS[6]}) {
    SCOPED_TRACE(k->entry);
    RoutineBoard b;
    place_world(b, 1, 1);
    const uint32_t at = place_layer(b, 3, 0);
    // With scale 0 the object stands at x = 0x2000 + 24 and y = 8, and taking off the camera alone
    // gives the point 24, 8.
    tvn_ctx_t c = object(b, k->entry, -0x100, 0);
    Want w;
    expect_probed(w, at, 0);
    w.regs[3] = 0x000100C0;
    w.regs[4] = 0xD4D4D400 | ZERO_ZOOM;  // the zoom byte at the table's start
    expect_request(w, LAYERS[3], at, 0xD400 | ZERO_ZOOM, k->draw);
    expect_call(b, k->fn, c, w);
  }
}

TEST(GroundObjects, TheOtherMembersLeaveAZeroScaleToTheInterpreter) {
  for (const Member &k : MEMBERS) {
    // These two are covered by the test above. Entry 0x02B97C is also on layer 3 but declines a
    // zero scale like the rest, so the layer alone does not decide it.
    if (k.entry == 0x02B28C || k.entry == 0x02B310) continue;
    SCOPED_TRACE(k.entry);
    RoutineBoard b;
    place_world(b, 1, 1);
    place_layer(b, k.layer, 0);
    tvn_ctx_t c = object(b, k.entry, -0x100, 0);
    // A result of -1 means the native routine declined the call.
    EXPECT_EQ(b.call(k.fn, c).rc, -1);
  }
}

// ---- The members anchored to layer 2 -----------------------------------------

struct Anchored {
  tvn_native_fn fn;
  uint32_t entry, draw;
};
const Anchored ANCHORED[] = {
    {Kr_02BB74, 0x02BB74, DEFINITION_DRAW},
    {Kr_02BBD0, 0x02BBD0, ZOOMED_GROUP},
    {Kr_02BC2C, 0x02BC2C, ZOOMED_FRAME},
    {Kr_02BC88, 0x02BC88, TABLE_FRAME},
};

TEST(AnchoredObjects, QueueOnLayerTwoWithoutTheTileAndActiveTests) {
  for (const Anchored &k : ANCHORED) {
    SCOPED_TRACE(k.entry);
    RoutineBoard b;
    place_world(b, 0, 1);  // the record's own parity is not read
    const uint32_t at = place_layer(b, 2, SCALE, 0);
    b.fill(LAYERS[2].playfield, 0x2000, 0);
    tvn_ctx_t c = object(b, k.entry, -0x100);
    // After the camera is taken off, 0x3005 divided by 0x200 gives 24 with remainder 5, so D0 ends
    // as 0x00050018. The members with the tile test sign-extend the quotient instead and lose the
    // remainder.
    c.d[0] += 5;  // a remainder, which stays in D0's upper word
    Want w;
    w.regs[0] = 5u << 16 | uint16_t(PX);
    w.regs[1] = uint32_t(PY);
    w.regs[2] = SCALE;
    // The upper half of D3 survives, since these routines do not keep a parity there.
    w.regs[3] = 0xABCD00C0;
    w.regs[4] = 0xD4D4D400 | SCALE_ZOOM;
    expect_request(w, LAYERS[2], at, 0xD400 | SCALE_ZOOM, k.draw);
    expect_call(b, k.fn, c, w);
  }
}

struct AnchoredStop {
  const char *what;
  uint16_t frame_parity;
  int32_t d;
  bool full;
  uint32_t d2;
};

// A depth of 0 or more is rejected before 0xC000 is added, so D2 is d itself; a negative one is
// rejected or accepted with the sum in D2. The odd frame still shows 0xBF00, which is -0x100 +
// 0xC000, so the depth is tested before the frame parity.
const AnchoredStop ANCHORED_STOPS[] = {
    {"at the layer's depth: D2 = d", 0, 0, false, 0},
    {"behind the layer: D2 = d", 0, 0x1234, false, 0x1234},
    {"d = -0xC001 is outside", 0, -0xC001, false, 0xFFFFFFFF},
    {"nothing at all on an odd frame", 1, -0x100, false, 0xBF00},
    {"a full list", 0, -0x100, true, 0xBF00},
};

TEST(AnchoredObjects, StopsWithTheDepthLeftInD2) {
  for (const Anchored &k : ANCHORED) {
    for (const AnchoredStop &s : ANCHORED_STOPS) {
      SCOPED_TRACE(s.what);
      SCOPED_TRACE(k.entry);
      RoutineBoard b;
      place_world(b, s.frame_parity, 0);
      const Layer &l = LAYERS[2];
      place_layer(b, 2);
      if (s.full) b.poke32(l.list, l.end);
      tvn_ctx_t c = object(b, k.entry, s.d);
      Want w;
      w.regs[2] = s.d2;
      if (s.full) w.regs[9] = l.end;
      expect_call(b, k.fn, c, w);
    }
  }
}

TEST(AnchoredObjects, AZeroScaleIsLeftToTheInterpreter) {
  for (const Anchored &k : ANCHORED) {
    SCOPED_TRACE(k.entry);
    RoutineBoard b;
    place_world(b, 0, 0);
    place_layer(b, 2, 0);
    tvn_ctx_t c = object(b, k.entry, -0x100, 0);
    EXPECT_EQ(b.call(k.fn, c).rc, -1);
  }
}

// ---- The plane-table members -------------------------------------------------

constexpr uint32_t BANDS = 0x40C5CA;
// Kept different from ORIGIN_Z so that a routine using the layer's own depth instead of the
// plane's would fail.
constexpr uint32_t OBJECT_Z = 0x80000;

// A plane matches when ahead is from 1 to 0xC000. The divisor comes from the plane, not from the
// layer's block, whose scale stays at SCALE even where the divisor is 0.
struct Plane {
  int32_t ahead;  // the plane's depth less the object's
  uint16_t layer, divisor;
};

// The colour word grows by 64 for each plane passed over, whether it failed on depth or on tiles.
// The d6 value is the loop counter left in D6: the planes still to come after the one taken, or
// 0xFFFF when the table ran out.
struct PlaneCase {
  const char *what;
  std::vector<Plane> planes;
  std::vector<unsigned> bare;  // layers whose playfield has no tile at all
  uint16_t k;                  // the divisor the input is made for
  int queued;                  // the layer that takes the sprite, -1 none
  uint16_t colour, d6;
  bool full = false;
};

const PlaneCase PLANE_CASES[] = {
    {"one plane covering", {{0x100, 0, SCALE}}, {}, SCALE, 0, 0, 0},
    {"two planes: the first in table order wins", {{0x100, 2, SCALE}, {0x200, 3, SCALE}}, {}, SCALE, 2, 0, 1},
    {"two planes: the first uncovered, the second one group higher",
     {{0x100, 2, SCALE}, {0x200, 3, SCALE}}, {2}, SCALE, 3, 64, 0},
    {"a plane at the object's depth is passed, one 0xC000 behind matches",
     {{0, 1, SCALE}, {0xC000, 1, SCALE}}, {}, SCALE, 1, 64, 0},
    {"a plane 0xC001 behind is passed", {{0xC001, 0, SCALE}, {0x10, 3, SCALE}}, {}, SCALE, 3, 64, 0},
    {"divisor 0: undivided, the zoom byte at the table's start", {{0x100, 3, 0}}, {}, 0, 3, 0, 0},
    {"after four passed planes the colour word is 256",
     {{-0x100, 0, SCALE}, {-0x200, 0, SCALE}, {0x100, 0, SCALE}, {0, 0, SCALE}, {0x300, 1, SCALE}}, {0}, SCALE, 1,
     256, 0},
    {"no plane covers", {{0x100, 2, SCALE}, {0x300, 0, SCALE}}, {0, 2}, SCALE, -1, 128, 0xFFFF},
    {"no plane matches", {{-0x100, 0, SCALE}}, {}, SCALE, -1, 64, 0xFFFF},
    {"an empty table", {}, {}, SCALE, -1, 0, 0xFFFF},
    {"a full list", {{0x100, 3, SCALE}}, {}, SCALE, -1, 0, 0, true},
};

struct PlaneMember {
  tvn_native_fn fn;
  uint32_t entry, draw;
};
const PlaneMember PLANE_MEMBERS[] = {{Kr_02BE42, 0x02BE42, ZOOMED_GROUP}, {Kr_02C0DE, 0x02C0DE, TABLE_FRAME}};

void place_planes(RoutineBoard &b, const std::vector<Plane> &planes) {
  // The table opens with the number of planes less one. For an empty table this wraps to 0xFFFF,
  // which is the value the counter also ends on, and no plane is looked at.
  b.poke16(BANDS, uint16_t(planes.size() - 1));
  for (size_t i = 0; i < planes.size(); i++) {
    const uint32_t at = BANDS + 2 + 8 * uint32_t(i);
    b.poke32(at, OBJECT_Z + uint32_t(planes[i].ahead));
    b.poke16(at + 4, planes[i].layer);
    b.poke16(at + 6, planes[i].divisor);
  }
}

TEST(PlaneObjects, TheFirstCoveringPlaneInFrontTakesTheSprite) {
  for (const PlaneMember &m : PLANE_MEMBERS) {
    for (const PlaneCase &k : PLANE_CASES) {
      SCOPED_TRACE(k.what);
      SCOPED_TRACE(m.entry);
      RoutineBoard b;
      place_world(b, 1, 0x0001);
      uint32_t at[4];
      for (unsigned n = 0; n < 4; n++) at[n] = place_layer(b, n);
      for (unsigned n : k.bare) b.fill(LAYERS[n].playfield, 0x2000, 0);
      // The full case works on layer 3 alone, so its plane must name layer 3.
      if (k.full) b.poke32(LAYERS[3].list, at[3] = LAYERS[3].end);
      place_planes(b, k.planes);
      tvn_ctx_t c = object(b, m.entry, 0, k.k);
      // The depth that object() derived from ORIGIN_Z is replaced, because the planes are placed
      // around OBJECT_Z.
      c.d[2] = OBJECT_Z;
      Want w;
      w.scratch_stack = 32;  // the saved registers, the words and the probe's return
      w.regs[3] = k.colour;
      w.regs[6] = low_word(c.d[6], k.d6);
      // A full list shares these registers with a queued sprite: here the list is checked after
      // the projection, so D0 and D1 already hold the point.
      if (k.queued >= 0 || k.full) {
        // The counter runs down while the table is read upwards, so the index is size - 1 - d6: of
        // two planes, d6 = 1 is the first and d6 = 0 the second.
        const Plane &p = k.planes[k.planes.size() - 1 - k.d6];
        const Layer &l = LAYERS[p.layer];
        w.regs[0] = uint32_t(int32_t(PX));
        w.regs[1] = uint32_t(int32_t(PY));
        w.regs[2] = p.layer;
        w.regs[7] = p.divisor;  // the window's upper word is 0
        w.regs[9] = at[p.layer];
        w.regs[10] = BANDS + 2 + 8 * uint32_t(k.planes.size() - 1 - k.d6);  // the plane taken
        if (!k.full) {
          const uint8_t zoom = p.divisor ? SCALE_ZOOM : ZERO_ZOOM;
          w.regs[4] = 0xD4D4D400 | zoom;
          expect_request(w, l, at[p.layer], uint16_t(0xD400 | zoom), m.draw);
          // Replaces the 0x00C0 that expect_request put there, so it has to come after that call.
          put16(w.writes, at[p.layer] + 4, k.colour);
        }
      } else {
        // Nothing taken: D0 camera-relative, D1 and D2 as they came.
        w.regs[0] = c.d[0] - CAMERA;
        if (!k.planes.empty()) {
          const Plane &last = k.planes.back();
          const int32_t d = -last.ahead;
          // D7 shows how far the last plane got. One within the depth range has had its divisor
          // loaded, such as 0x200; one outside leaves the sum, so ahead = -0x100 gives 0x100 +
          // 0xC000 = 0xC100.
          w.regs[7] = d >= -0xC000 && d < 0 ? last.divisor : uint32_t(d + 0xC000);
          // A2 has stepped past the last plane. With an empty table neither D7 nor A2 is touched.
          w.regs[10] = BANDS + 2 + 8 * uint32_t(k.planes.size());
        }
      }
      expect_call(b, m.fn, c, w);
    }
  }
}

TEST(PlaneObjects, AnObjectOfTheOtherParityIsLeftOut) {
  for (const PlaneMember &m : PLANE_MEMBERS) {
    SCOPED_TRACE(m.entry);
    RoutineBoard b;
    place_world(b, 0, 0x0001);
    place_planes(b, {{0x100, 3, SCALE}});
    tvn_ctx_t c = object(b, m.entry, 0);
    Want w;
    // The parity replaces the low word of D3 and the upper half stays. The other registers and
    // memory are expected unchanged, so the table is not walked.
    w.regs[3] = 0xABCD0001;
    expect_call(b, m.fn, c, w);
  }
}

TEST(PlaneObjects, APlaneOfLayerFourIsLeftToTheInterpreterWhateverTheTiles) {
  for (const PlaneMember &m : PLANE_MEMBERS) {
    SCOPED_TRACE(m.entry);
    RoutineBoard b;
    place_world(b, 1, 0x0001);
    // The last plane is on layer 3 and fully covered, yet the call is declined as a whole rather
    // than passing on to it.
    place_planes(b, {{-0x100, 4, SCALE}, {0x100, 4, SCALE}, {0x200, 3, SCALE}});
    for (unsigned n = 0; n < 4; n++) place_layer(b, n);
    tvn_ctx_t c = object(b, m.entry, 0);
    c.d[2] = OBJECT_Z;
    EXPECT_EQ(b.call(m.fn, c).rc, -1);
  }
}

TEST(PlaneObjects, TheListIsReachedFromA5) {
  constexpr uint32_t SHIFT = 0x10;
  RoutineBoard b;
  place_world(b, 1, 0x0001);
  const uint32_t at = place_layer(b, 3);
  place_planes(b, {{0x100, 3, SCALE}});
  const Layer &l = LAYERS[3];
  // Just the list pointer and count are placed again at the shifted addresses; the layer block,
  // playfield and plane table stay put, so they must be reached without A5. The request is still
  // written at the same address, because the pointer's value is unchanged.
  b.poke32(l.list + SHIFT, at);
  b.poke16(l.count + SHIFT, 2);
  tvn_ctx_t c = object(b, 0x02C0DE, 0);
  c.d[2] = OBJECT_Z;
  c.a[5] += SHIFT;
  ASSERT_EQ(b.call(Kr_02C0DE, c).rc, 0);
  EXPECT_EQ(b.peek32(l.list + SHIFT), at + 20);
  EXPECT_EQ(b.peek16(l.count + SHIFT), 3);
  EXPECT_EQ(b.peek32(at + 16), TABLE_FRAME);
}

}  // namespace
