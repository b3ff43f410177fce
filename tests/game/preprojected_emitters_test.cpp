// The emitters that append a sprite the caller has placed on screen, the
// group entry, and the 3-D sprite request that places its point through the
// camera's transform first.
#include <gtest/gtest.h>

#include <string>

#include "game/backgrounds/kr_depth_list.h"
#include "native/kr_routines.h"
#include "tests/game/depth_list_fixture.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

using namespace depth_list;

constexpr uint32_t ZOOM = 0x1234ABCD;  // the caller's D4
// Y is negative as a word, -128, so a sprite above the origin is covered as well.
constexpr uint16_t X = 0x0123, Y = 0xFF80, KEY = 0x0120, COLOUR = 0x00C5, FRAME = 7;
constexpr uint32_t DEFINITION = 0x0C6472;

tvn_ctx_t sprite_at(RoutineBoard &b, uint32_t entry, int16_t count, uint16_t key) {
  place(b, count);
  tvn_ctx_t c = b.context(entry);
  // Just the low words are replaced. The upper halves keep what the context put there, so a
  // routine that takes a whole register for a word fails.
  c.d[0] = low_word(c.d[0], X), c.d[1] = low_word(c.d[1], Y), c.d[2] = low_word(c.d[2], key);
  c.d[3] = low_word(c.d[3], COLOUR);
  c.d[4] = ZOOM;
  c.d[5] = low_word(c.d[5], FRAME);
  c.a[0] = DEFINITION;
  return c;
}

// ---- Sprites -------------------------------------------------------------------

struct Member {
  // The emitters take the same registers and differ in two things: whether the zoom is cleared and
  // which draw routine goes into the request.
  const char *name;
  tvn_native_fn fn;
  uint32_t entry;
  bool unzoomed;  // zoom word 0, D4 cleared
  uint32_t draw;
};

const Member MEMBERS[] = {
    {"02EA7C", Kr_02EA7C, 0x02EA7C, true, 0x32652},  {"02EAD2", Kr_02EAD2, 0x02EAD2, false, 0x32686},
    {"02EB7A", Kr_02EB7A, 0x02EB7A, true, 0x323F6},  {"02EBD0", Kr_02EBD0, 0x02EBD0, false, 0x32404},
    {"02EC24", Kr_02EC24, 0x02EC24, false, 0x32422}, {"02EC78", Kr_02EC78, 0x02EC78, true, 0x32446},
    {"02ECCE", Kr_02ECCE, 0x02ECCE, false, 0x3247C}, {"02ED76", Kr_02ED76, 0x02ED76, true, 0x32542},
    {"02EDCC", Kr_02EDCC, 0x02EDCC, false, 0x3257E}, {"02EE20", Kr_02EE20, 0x02EE20, false, 0x325E4},
};

// D6 goes on the stack below the return address and comes back from there.
Want d6_kept(const tvn_ctx_t &c) {
  Want w;
  put32(w.writes, c.a[7] - 4, c.d[6]);
  return w;
}

TEST(PreprojectedEmitters, EachMemberAppendsTheSpriteWithItsZoomAndDrawRoutine) {
  const struct {
    const char *what;
    // The count word is the index of the last entry: -1 is an empty list, 5 puts the new sprite at
    // index 6, and 127 is a full list of 128.
    int16_t count;
    uint16_t key;
  } cases[] = {{"a key in a list with room", 5, KEY}, {"count word 126: entry 127", 126, KEY},
               {"an empty list: entry 0", -1, 1}, {"the largest key", 5, 0x7FFF}};
  for (const Member &m : MEMBERS)
    for (const auto &k : cases) {
      SCOPED_TRACE(std::string(m.name) + ": " + k.what);
      RoutineBoard b;
      tvn_ctx_t c = sprite_at(b, m.entry, k.count, k.key);
      Want w = d6_kept(c);
      // A zoomed member leaves D4 as it was and stores its low word, 0xABCD; an unzoomed one
      // clears all of D4 and stores 0.
      w.regs[4] = m.unzoomed ? 0 : ZOOM;
      // A1 ends just past the new request, which is 20 bytes long.
      w.regs[9] = request_at(k.count) + 20;
      sprite_writes(w.writes, k.count, k.key, {uint16_t(w.regs[4]), COLOUR, X, Y, FRAME, DEFINITION, m.draw});
      expect_call(b, m.fn, c, w);
    }
}

TEST(PreprojectedEmitters, EachMemberRefusesAFullListAndAKeyThatIsNotPositive) {
  const struct {
    const char *what;
    int16_t count;
    // The key is tested as a signed word, so 0x8000 and 0xFFFF count as negative and 0x7FFF,
    // accepted above, is the highest key.
    uint16_t key;
  } cases[] = {{"count word 127", 127, KEY}, {"key 0", 5, 0}, {"key 0x8000", 5, 0x8000}, {"key 0xFFFF", 5, 0xFFFF}};
  for (const Member &m : MEMBERS)
    for (const auto &k : cases) {
      SCOPED_TRACE(std::string(m.name) + ": " + k.what);
      RoutineBoard b;
      tvn_ctx_t c = sprite_at(b, m.entry, k.count, k.key);
      Want w = d6_kept(c);  // D4 kept, A1 untouched
      // A refusal overwrites these three low words even when the list had room. D6 has been saved
      // on the stack by then, so that write is expected too.
      w.regs[0] = low_word(c.d[0], 0x7FF), w.regs[1] = low_word(c.d[1], 0x7FF), w.regs[2] = low_word(c.d[2], 0xFFFF);
      expect_call(b, m.fn, c, w);
    }
}

// ---- Group entries -------------------------------------------------------------

constexpr uint32_t RECORD = 0x40C600, DRAWER = 0x031234;

TEST(DepthGroupEntry, StoresAnyKeyTheRecordAndItsRoutineAndNothingElse) {
  const struct {
    const char *what;
    int16_t count;
    // A group entry has no test of its key, so 0 and the negative words refused for sprites are
    // stored here.
    uint16_t key;
  } cases[] = {{"a key in a list with room", 5, KEY}, {"key 0", 5, 0},          {"key 0x8000", 5, 0x8000},
               {"key 0xFFFF", 5, 0xFFFF},              {"an empty list", -1, KEY}, {"count word 126", 126, KEY}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    place(b, k.count);
    tvn_ctx_t c = b.context(0x02941E);
    c.d[0] = low_word(c.d[0], k.key), c.a[4] = RECORD, c.a[0] = DRAWER;
    Want w;
    // The new count is left in the low word of D1: a count of 5 gives 6, and an empty list's -1
    // gives 0.
    w.regs[1] = low_word(c.d[1], uint16_t(k.count + 1));
    w.regs[9] = request_at(k.count) + 20;
    key_writes(w.writes, k.count, k.key);
    put16(w.writes, request_at(k.count), 0xFFFF);  // +2, +4, +10 and +16 left as they were
    put32(w.writes, request_at(k.count) + 6, RECORD);
    put32(w.writes, request_at(k.count) + 12, DRAWER);
    expect_call(b, Kr_02941E, c, w);
  }
}

TEST(DepthGroupEntry, AFullListReturnsItsCountAndStoresNothing) {
  RoutineBoard b;
  place(b, 127);
  tvn_ctx_t c = b.context(0x02941E);
  c.a[4] = RECORD, c.a[0] = DRAWER;
  Want w;
  // A full list shows in D1 as the old count, 127, and A1 is not set to a request.
  w.regs[1] = low_word(c.d[1], 127);
  expect_call(b, Kr_02941E, c, w);
}

// ---- 3-D sprites ---------------------------------------------------------------

constexpr uint32_t TRANSFORM_RETURN = 0x02E69C;
constexpr uint32_t C1 = 0x4056E2, S1 = 0x4056E4, C2 = 0x4056DE, S2 = 0x4056E0;
constexpr uint16_t CAMERA_WORDS[] = {0x0012, 0x0034, 0x0056};  // x, y, z

// Gives the template the plain function signature, so that the case tables can hold one instance
// per draw routine. The rts stands for the return that the template leaves to its caller.
template <uint32_t Draw>
int request_3d(q7mem_t *m, tvn_ctx_t *c) {
  KR_TRY(kr::depth::sprite_request_3d<Draw>(m, c, TRANSFORM_RETURN));
  return kr::rts(c);
}

// A point at the camera's x and y and dz in front of it. With the first
// angle's terms {C1 0x7FFF, S1 0} and the second's {C2 0, S2 0x4000} the
// depth word is dz / 2 and the screen position 0.
tvn_ctx_t point_ahead(RoutineBoard &b, int16_t count, int16_t dz) {
  place(b, count);
  // The camera's position is held in longs with the whole part in the upper word, 4 bytes apart
  // for x, y and z.
  for (int k = 0; k < 3; k++) b.poke32(0x405698 + 4 * uint32_t(k), uint32_t(CAMERA_WORDS[k]) << 16);
  b.poke16(C1, 0x7FFF), b.poke16(S1, 0), b.poke16(C2, 0), b.poke16(S2, 0x4000);
  tvn_ctx_t c = b.context(0x02E69C);
  c.d[0] = low_word(c.d[0], CAMERA_WORDS[0]), c.d[1] = low_word(c.d[1], CAMERA_WORDS[1]);
  // x and y equal the camera's, so after the subtraction just dz is left to be turned.
  c.d[2] = low_word(c.d[2], uint16_t(CAMERA_WORDS[2] + dz));
  c.d[3] = low_word(c.d[3], COLOUR);
  c.d[4] = ZOOM;
  c.d[5] = low_word(c.d[5], FRAME);
  c.a[0] = DEFINITION;
  return c;
}

TEST(SpriteRequest3d, TheDepthDivisorIsTheKeyAndGivesTheZoom) {
  const struct {
    const char *what;
    tvn_native_fn fn;
    int16_t dz;
    // The divisor is 256 + dz / 2, so dz 3582 gives 1791 + 256 = 2047. From 2048 on the zoom is
    // 256 - 65536 / d and the remainder goes into D4's upper word: 65536 / 2256 is 29, remainder
    // 112, which gives 0x007000E3.
    uint16_t d;
    uint32_t d4, draw;
  } cases[] = {
      {"the point at the camera: d = 256", request_3d<0x3247C>, 0, 256, low_byte(ZOOM, 0x5A), 0x3247C},
      {"the zoomed-definition variant", request_3d<0x32686>, 0, 256, low_byte(ZOOM, 0x5A), 0x32686},
      {"d = 2047, the table's last", request_3d<0x3247C>, 3582, 2047, low_byte(ZOOM, 0x5A), 0x3247C},
      {"d = 2048: 256 - 32", request_3d<0x3247C>, 3584, 2048, 0x000000E0, 0x3247C},
      {"d = 2256: 256 - 29, remainder 112", request_3d<0x3247C>, 4000, 2256, 0x007000E3, 0x3247C},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    // Just the byte for this d is placed, so a lookup at a neighbouring index would not give 0x5A.
    b.rom8(ZOOM_TABLE + k.d, 0x5A);
    tvn_ctx_t c = point_ahead(b, 5, k.dz);
    Want w;
    // The transform is called as a subroutine, so its return address stays behind below the stack
    // pointer.
    put32(w.writes, c.a[7] - 4, TRANSFORM_RETURN);
    w.regs[0] = 0, w.regs[1] = low_word(c.d[1], 0), w.regs[2] = 0, w.regs[3] = k.d;  // u's low word is 0
    // Up to d = 2047 the table byte replaces the low byte of D4 alone, giving 0x1234AB5A, and the
    // request stores the word 0xAB5A. D6 ends as the new count, 5 + 1.
    w.regs[4] = k.d4, w.regs[6] = 6, w.regs[7] = 0;
    w.regs[9] = request_at(5) + 20;
    sprite_writes(w.writes, 5, k.d, {uint16_t(k.d4), COLOUR, 0, 0, FRAME, DEFINITION, k.draw});
    expect_call(b, k.fn, c, w);
  }
}

TEST(SpriteRequest3d, APointOutOfViewOrAFullListIsRefused) {
  {
    SCOPED_TRACE("behind the camera");
    RoutineBoard b;
    // dz -2 gives a depth word of -1, the first value behind the camera; dz 0 was still accepted
    // above.
    tvn_ctx_t c = point_ahead(b, 5, -2);
    Want w;
    put32(w.writes, c.a[7] - 4, TRANSFORM_RETURN);
    // A refused 3-D request marks D0, D2 and D3, where the plain emitters mark D0, D1 and D2.
    w.regs[0] = low_word(c.d[0], 0x7FF), w.regs[2] = low_word(c.d[2], 0x7FF), w.regs[3] = 0xFFFFFFFF;
    w.regs[1] = low_word(c.d[1], 0), w.regs[6] = 0, w.regs[7] = 0;  // as the transform leaves them
    expect_call(b, request_3d<0x3247C>, c, w);
  }
  {
    SCOPED_TRACE("count word 127: the point is not transformed");
    RoutineBoard b;
    tvn_ctx_t c = point_ahead(b, 127, 0);
    Want w;
    // The list is tested before the transform is called, so no return address is written and D1,
    // D6 and D7 are not expected to change.
    w.regs[0] = low_word(c.d[0], 0x7FF), w.regs[2] = low_word(c.d[2], 0x7FF), w.regs[3] = 0xFFFFFFFF;
    expect_call(b, request_3d<0x3247C>, c, w);
  }
}

}  // namespace
