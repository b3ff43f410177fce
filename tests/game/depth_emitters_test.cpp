// The depth-projected sprite emitters: the depth rule, the projection, the
// zoom each member takes, refusals, and the block chains that try a refused
// request again.
#include <gtest/gtest.h>

#include <string>

#include "native/kr_routines.h"
#include "tests/game/depth_list_fixture.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

using namespace depth_list;

// The cases run sprite emitters that turn a position and depth in D0 to D2 into a draw request on
// the depth list. sprite_at prepares the board and the incoming registers, a routine runs, and
// expect_call compares the outcome with a Want holding the registers and writes expected. The
// divisor d is z shifted right by 8 plus 256; a request is taken when d is positive as a signed
// word and the list has room. The chains reuse the registers a refusal leaves behind, which is why
// those are checked as closely as a success.
constexpr uint32_t CAMERA = 0x00120000;
constexpr uint32_t ZOOM = 0x1234ABCD;  // the caller's D4
constexpr uint8_t NEAR_BYTE = 0x5A, SECOND_BYTE = 0xA5;
constexpr uint16_t COLOUR = 0x00C5, FRAME = 7;
constexpr uint32_t DEFINITION = 0x0C6472;

// Where D4 comes from: left as the caller set it, its low byte replaced from one of two tables
// indexed by the divisor, or cleared to 0.
enum class Zoom { caller, table, table_2, none };

// With projects false, D0 and D1 go into the request as they came, without subtracting the camera
// or dividing. draw is the routine address stored in the request.
struct Member {
  const char *name;
  tvn_native_fn fn;
  uint32_t entry;
  bool projects;
  Zoom zoom;
  uint32_t draw;
};

// Rows differ in projection, zoom source and draw routine, and the shared cases derive every
// expectation from them, so a wrong row fails as a wrong routine would.
const Member MEMBERS[] = {
    {"029A0E", Kr_029A0E, 0x029A0E, false, Zoom::caller, 0x3247C},
    {"029A60", Kr_029A60, 0x029A60, false, Zoom::caller, 0x3257E},
    {"029AB2", Kr_029AB2, 0x029AB2, true, Zoom::table, 0x32686},
    {"029B14", Kr_029B14, 0x029B14, true, Zoom::table, 0x32404},
    {"029B76", Kr_029B76, 0x029B76, true, Zoom::table, 0x3247C},
    {"029BD8", Kr_029BD8, 0x029BD8, true, Zoom::table, 0x3257E},
    {"029CFE", Kr_029CFE, 0x029CFE, true, Zoom::table_2, 0x3247C},
    {"029D60", Kr_029D60, 0x029D60, true, Zoom::table_2, 0x3257E},
    {"029DC2", Kr_029DC2, 0x029DC2, true, Zoom::none, 0x32686},
    {"029E20", Kr_029E20, 0x029E20, true, Zoom::none, 0x32404},
    {"029EDC", Kr_029EDC, 0x029EDC, true, Zoom::none, 0x3257E},
    {"029F3A", Kr_029F3A, 0x029F3A, true, Zoom::caller, 0x32686},
    {"029F96", Kr_029F96, 0x029F96, true, Zoom::caller, 0x32404},
    {"029FF2", Kr_029FF2, 0x029FF2, true, Zoom::caller, 0x3247C},
    {"02A04E", Kr_02A04E, 0x02A04E, true, Zoom::caller, 0x3257E},
};

// D4 after an appended request: its low word is the zoom word stored.
uint32_t zoom_after(Zoom z) {
  // A table replaces just the low byte, so 0x1234ABCD becomes 0x1234AB5A and the stored zoom word
  // 0xAB5A still carries the caller's 0xAB.
  switch (z) {
    case Zoom::caller: return ZOOM;
    case Zoom::table: return low_byte(ZOOM, NEAR_BYTE);
    case Zoom::table_2: return low_byte(ZOOM, SECOND_BYTE);
    case Zoom::none: return 0;
  }
  return 0;
}

// A board with the camera, the zoom bytes at divisor d of both tables, and
// the list holding `count`; the context of a sprite at (x, y, z).
tvn_ctx_t sprite_at(RoutineBoard &b, uint32_t entry, int16_t count, uint32_t x, uint32_t y, uint32_t z,
                    uint16_t d) {
  b.poke32(CAMERA_X, CAMERA);
  // The two tables get different bytes, so reading the wrong one shows. Just the entry at d is
  // set, so d must be the divisor the routine ends up with; the chain cases therefore pass the
  // final key.
  b.rom8(ZOOM_TABLE + d, NEAR_BYTE);
  b.rom8(ZOOM_TABLE_2 + d, SECOND_BYTE);
  place(b, count);
  tvn_ctx_t c = b.context(entry);
  c.d[0] = x, c.d[1] = y, c.d[2] = z;
  // Colour and frame go into the low words alone; the upper halves keep the board's values.
  c.d[3] = low_word(c.d[3], COLOUR);
  c.d[4] = ZOOM;
  c.d[5] = low_word(c.d[5], FRAME);
  c.a[0] = DEFINITION;
  return c;
}

// The registers and writes of a request appended as entry count + 1.
Want appended(const tvn_ctx_t &c, int16_t count, uint16_t d, uint32_t d0, uint32_t d1, uint32_t d2, uint32_t d4,
              uint32_t draw) {
  // D0 and D1 are expected in full, remainder included, while the request stores their low words.
  // A1 ends 20 bytes on, past the new request, and the low word of D6 holds the new count.
  Want w;
  w.regs[0] = d0, w.regs[1] = d1, w.regs[2] = d2, w.regs[4] = d4;
  w.regs[6] = low_word(c.d[6], uint16_t(count + 1));
  w.regs[9] = request_at(count) + 20;
  sprite_writes(w.writes, count, d, {uint16_t(d4), COLOUR, uint16_t(d0), uint16_t(d1), FRAME, DEFINITION, draw});
  return w;
}

// ---- The fifteen members -------------------------------------------------------

// z = 0x10000: d = 512. Camera-relative x 0x3001 and y -0x1001 divide to 24
// remainder 1 and -8 remainder -1.
TEST(DepthEmitters, EachMemberProjectsZoomsAndAppendsAsItsRowSays) {
  for (const Member &k : MEMBERS) {
    SCOPED_TRACE(k.name);
    RoutineBoard b;
    tvn_ctx_t c = sprite_at(b, k.entry, 5, CAMERA + 0x3001, 0xFFFFEFFF, 0x10000, 512);
    // A signed division leaves the quotient in the low word and the remainder in the high word,
    // with the sign of the dividend: 24 remainder 1 is 0x00010018, and -8 remainder -1 is
    // 0xFFFFFFF8.
    uint32_t d0 = k.projects ? 0x00010018 : c.d[0], d1 = k.projects ? 0xFFFFFFF8 : c.d[1];
    expect_call(b, k.fn, c, appended(c, 5, 512, d0, d1, 0x00000200, zoom_after(k.zoom), k.draw));
  }
}

// A refusal puts 0xFFFF in the low word of D2, so its high word tells how far the routine got. For
// the full list it is still the 1 of z = 0x10000. For z = -0x10000 the shift gives 0xFFFFFF00, and
// adding 256 to the low word alone makes d = 0 under a high word of 0xFFFF. For z = 0x7F0000, d =
// 0x8000 is negative as a word.
TEST(DepthEmitters, EachMemberRefusesAFullListAndADivisorThatIsNotPositive) {
  const struct {
    const char *what;
    int16_t count;
    uint32_t z, d2;
  } cases[] = {
      {"count word 127", 127, 0x10000, 0x0001FFFF},  // refused before the depth step
      {"z = -0x10000 gives d = 0", 5, 0xFFFF0000, 0xFFFFFFFF},
      {"z = 0x7F0000 gives d = 0x8000", 5, 0x007F0000, 0x0000FFFF},
  };
  for (const Member &m : MEMBERS)
    for (const auto &k : cases) {
      SCOPED_TRACE(std::string(m.name) + ": " + k.what);
      RoutineBoard b;
      tvn_ctx_t c = sprite_at(b, m.entry, k.count, CAMERA + 0x3001, 0xFFFFEFFF, k.z, 512);
      Want w;
      // The low words of x and y become 0x7FF and the high words stay, so a following block finds
      // a changed but usable position.
      w.regs[0] = low_word(c.d[0], 0x7FF), w.regs[1] = low_word(c.d[1], 0x7FF), w.regs[2] = k.d2;
      w.regs[6] = low_word(c.d[6], uint16_t(k.count));
      expect_call(b, m.fn, c, w);  // D4 and A1 unchanged, nothing written
    }
}

TEST(DepthEmitters, TheDepthRuleAtItsLimitsAndTheListAtItsEnds) {
  // A divisor of 1 leaves the difference whole with remainder 0; 32767 exceeds it, so the quotient
  // is 0 and the difference moves to the high word, 0x3001 giving 0x30010000. Count word 126 is
  // the highest that still takes a request.
  const struct {
    const char *what;
    int16_t count;
    uint32_t z;
    uint16_t d;
    uint32_t d2, x, y;
  } cases[] = {
      {"z = 0: d = 256, x in pixels from the camera", 5, 0, 256, 0x00000100, 0x00010030, 0xFFFFFFF0},
      {"z = -0xFF00: d = 1", 5, 0xFFFF0100, 1, 0xFFFF0001, 0x00003001, 0x0000EFFF},
      {"z = 0x7EFF00: d = 32767", 5, 0x007EFF00, 32767, 0x00007FFF, 0x30010000, 0xEFFF0000},
      {"count word 126: entry 127, the last", 126, 0x10000, 512, 0x00000200, 0x00010018, 0xFFFFFFF8},
      {"an empty list: entry 0", -1, 0x10000, 512, 0x00000200, 0x00010018, 0xFFFFFFF8},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    tvn_ctx_t c = sprite_at(b, 0x029BD8, k.count, CAMERA + 0x3001, 0xFFFFEFFF, k.z, k.d);
    expect_call(b, Kr_029BD8, c, appended(c, k.count, k.d, k.x, k.y, k.d2, low_byte(ZOOM, NEAR_BYTE), 0x3257E));
  }
}

TEST(DepthEmitters, AnXBeyondTheDivisionKeepsTheDifferenceAndStoresItsLowWord) {
  RoutineBoard b;
  // 0x800000 / 256 is 32768, one more than a signed word holds, so the division leaves D0 as it
  // was. The request is still appended, and y is divided as usual to 16.
  tvn_ctx_t c = sprite_at(b, 0x029BD8, 5, CAMERA + 0x800000, 0x1000, 0, 256);
  // The stored x is the low word of 0x800000: 0.
  expect_call(b, Kr_029BD8, c,
              appended(c, 5, 256, 0x00800000, 0x00000010, 0x00000100, low_byte(ZOOM, NEAR_BYTE), 0x3257E));
}

// ---- Block chains --------------------------------------------------------------

// x 0x50 and y 0x30 pixels from the camera; after a refusal the chain works
// on the 0x7FF low words, 7 pixels each.
TEST(DepthChains, ARefusedRequestGoesInThroughTheFirstBlockThatTakesIt) {
  // The chains shift x and y right by 8 instead of dividing by the key, so 0x5000 gives 0x50 even
  // at key 512. A retry recomputes the key from the D2 of the refusal: 0x0000FFFF gives 0xFF +
  // 0x100 = 511. For z = 0x80FF0000 the first block gets 0 and leaves 0xFF80FFFF, row 0 gets
  // 0x81FF, negative, and leaves 0xFFFFFFFF, and row 1 arrives at 255.
  const struct {
    const char *what;
    tvn_native_fn fn;
    uint32_t entry;
    uint32_t z;
    uint16_t key;
    uint32_t d2, x, y, d4, draw;
  } cases[] = {
      {"0295A8 takes it in its own block", Kr_0295A8, 0x0295A8, 0x10000, 512, 0x00000200, 0x50, 0x30,
       low_byte(ZOOM, NEAR_BYTE), 0x3247C},
      {"029606 takes it in row 0", Kr_029606, 0x029606, 0x10000, 512, 0x00000200, 0x50, 0x30,
       low_byte(ZOOM, NEAR_BYTE), 0x3257E},
      {"0295A8, z = -0x10000: row 0 with key 255", Kr_0295A8, 0x0295A8, 0xFFFF0000, 255, 0xFFFF00FF, 7, 7,
       low_byte(ZOOM, NEAR_BYTE), 0x3257E},
      {"0295A8, z top byte 0: row 0 with key 511", Kr_0295A8, 0x0295A8, 0x007F0000, 511, 0x000001FF, 7, 7,
       low_byte(ZOOM, NEAR_BYTE), 0x3257E},
      {"0295A8, z = 0x80FF0000: row 0 refuses too, row 1 with key 255", Kr_0295A8, 0x0295A8, 0x80FF0000, 255,
       0xFFFF00FF, 7, 7, ZOOM, 0x32686},
      {"029606, z = -0x10000: row 1 with key 255", Kr_029606, 0x029606, 0xFFFF0000, 255, 0xFFFF00FF, 7, 7, ZOOM,
       0x32686},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    tvn_ctx_t c = sprite_at(b, k.entry, 5, CAMERA + 0x5000, 0x3000, k.z, k.key);
    expect_call(b, k.fn, c, appended(c, 5, k.key, k.x, k.y, k.d2, k.d4, k.draw));
  }
}

TEST(DepthChains, AFullListRefusesEveryBlockAndStoresNothing) {
  const struct {
    tvn_native_fn fn;
    uint32_t entry;
  } chains[] = {{Kr_0295A8, 0x0295A8}, {Kr_029606, 0x029606}};
  for (const auto &k : chains) {
    SCOPED_TRACE(k.entry);
    RoutineBoard b;
    tvn_ctx_t c = sprite_at(b, k.entry, 127, CAMERA + 0x5000, 0x3000, 0x10000, 512);
    Want w;
    // Since a full list is refused before the depth step, D2 keeps its high word 1 through every
    // block, and the end state matches that of a single refusal.
    w.regs[0] = low_word(c.d[0], 0x7FF), w.regs[1] = low_word(c.d[1], 0x7FF), w.regs[2] = 0x0001FFFF;
    w.regs[6] = low_word(c.d[6], 127);
    expect_call(b, k.fn, c, w);
  }
}

}  // namespace
