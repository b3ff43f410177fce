// The flat-list emitters of the player plane: every member appends its
// request to its own list with its own zoom word and draw routine, refuses
// on the pointer alone, and leaves A1 its own way when refused; and the
// group entry of the enemy-bullet list.
#include <gtest/gtest.h>

#include <string>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"
#include "tests/game/sprite_requests.h"

namespace {

// The emitters subtract this 32-bit word from D0 to get the screen x; D1 is already relative to
// the screen and is only shifted.
constexpr uint32_t CAMERA_X = 0x405698;
// Bytes in one list entry. Each append moves the write pointer on by this much, and the slot
// addresses in the tests are multiples of it.
constexpr uint32_t REQUEST = 20;

struct Member {
  const char *name;
  tvn_native_fn fn;
  uint32_t list, end;  // the list's write pointer, and the next list's start
  bool zoomed;         // the request takes D4's low word as its zoom word
  uint32_t draw;
  bool refusal_leaves_pointer;  // A1 after a refusal: the write pointer, else kept
};

// Each list is a 32-bit write pointer, a count word at +4 and entries from +6. The gaps between
// addresses give the capacities: D - C is 0x506, which is 6 + 64 * 20, while G - F is 0xA06, which
// is 6 + 128 * 20. So F and G hold 128 entries and the others 64.
constexpr uint32_t C = 0x406664, D = 0x406B6A, E = 0x407070, F = 0x407576, G = 0x407F7C, H = 0x408982;
// A list ends where the next one starts, so a write pointer equal to this address means full. H
// has no successor among these constants, so its end is given as a number.
constexpr uint32_t END_C = D, END_D = E, END_E = F, END_F = G, END_G = H, END_H = 0x408E88;

// Members sharing a draw routine can still differ in list and in what a refusal leaves in A1, as
// 02CDC4 and 02D0C4 do with 0x323F6, so each row has to be checked against its own routine.
const Member MEMBERS[] = {
    {"02CDC4", Kr_02CDC4, C, END_C, false, 0x323F6, true},
    {"02CF44", Kr_02CF44, C, END_C, false, 0x32542, true},
    {"02D004", Kr_02D004, D, END_D, false, 0x32652, false},
    {"02D044", Kr_02D044, D, END_D, true, 0x32686, false},
    {"02D084", Kr_02D084, D, END_D, true, 0x326E4, false},
    {"02D0C4", Kr_02D0C4, D, END_D, false, 0x323F6, false},
    {"02D184", Kr_02D184, D, END_D, false, 0x32446, true},
    {"02D1C4", Kr_02D1C4, D, END_D, true, 0x3247C, false},
    {"02D244", Kr_02D244, D, END_D, false, 0x32542, false},
    {"02D284", Kr_02D284, D, END_D, true, 0x3257E, false},
    {"02D544", Kr_02D544, E, END_E, false, 0x32542, true},
    {"02D644", Kr_02D644, F, END_F, true, 0x32686, true},
    {"02D684", Kr_02D684, F, END_F, true, 0x326E4, false},
    {"02D784", Kr_02D784, F, END_F, false, 0x32446, true},
    {"02D7C4", Kr_02D7C4, F, END_F, true, 0x3247C, false},
    {"02D804", Kr_02D804, F, END_F, true, 0x324DC, true},
    {"02D844", Kr_02D844, F, END_F, false, 0x32542, true},
    {"02D904", Kr_02D904, G, END_G, false, 0x32652, true},
    {"02D984", Kr_02D984, G, END_G, true, 0x326E4, false},
    {"02D9C4", Kr_02D9C4, G, END_G, false, 0x323F6, true},
    {"02DA44", Kr_02DA44, G, END_G, true, 0x32422, false},
    {"02DA84", Kr_02DA84, G, END_G, false, 0x32446, true},
    {"02DB04", Kr_02DB04, G, END_G, true, 0x324DC, false},
    {"02DB44", Kr_02DB44, G, END_G, false, 0x32542, true},
    {"02DBC4", Kr_02DBC4, G, END_G, true, 0x325E4, false},
    {"02DC04", Kr_02DC04, H, END_H, false, 0x32652, false},
    {"02DC84", Kr_02DC84, H, END_H, true, 0x326E4, true},
    {"02DD84", Kr_02DD84, H, END_H, false, 0x32446, true},
    {"02DE44", Kr_02DE44, H, END_H, false, 0x32542, false},
    {"02DE84", Kr_02DE84, H, END_H, true, 0x3257E, false},
    {"02DEC4", Kr_02DEC4, H, END_H, true, 0x325E4, true},
};

// A member called on its list with write pointer p and count word n, at
// x = camera_x + 0x1234 and y = 0x5680 (screen 0x12, 0x56).
class Emitter {
 public:
  // The pointer and count are stored as given, even when they disagree or lie outside the list, so
  // that the refusal tests can set them apart.
  Emitter(const Member &k, uint32_t p, uint16_t n) : k_(k), p_(p), n_(n) {
    b_.poke32(CAMERA_X, 0x00350000);
    b_.poke32(k.list, p);
    b_.poke16(k.list + 4, n);
    c_ = b_.context(0x02DB44);
    // With the camera at 0x00350000 the difference is 0x1234, or 0x12 whole pixels. The upper half
    // of D4 is filled so that a routine taking more than its low word would show up.
    c_.d[0] = 0x00351234;
    c_.d[1] = 0x00005680;
    c_.d[4] = 0xD4D41234;
  }

  // The count word holds the number of entries less one, so n + 1 is right even from 0xFFFF
  // (empty), which wraps to 0. A1 must end on the slot after the new one.
  void expect_append() {
    Want w;
    put_appended(w.writes, k_.list, uint16_t(n_ + 1), p_, c_, k_.zoomed ? 0x1234 : 0, 0x0012, 0x0056, k_.draw);
    w.regs[0] = 0x12;
    w.regs[1] = 0x56;
    w.regs[9] = p_ + REQUEST;
    expect_call(b_, k_.fn, c_, w);
  }

  // No memory writes are listed, so the pointer and count should stay as they were. The wanted D0
  // and D1 are built from their incoming values with 0x7FF, and D2 with 0xFFFF.
  void expect_refusal() {
    Want w;
    w.regs[0] = low_word(c_.d[0], 0x7FF);
    w.regs[1] = low_word(c_.d[1], 0x7FF);
    w.regs[2] = low_word(c_.d[2], 0xFFFF);
    if (k_.refusal_leaves_pointer) w.regs[9] = p_;
    expect_call(b_, k_.fn, c_, w);
  }

 private:
  const Member &k_;
  uint32_t p_;
  uint16_t n_;
  RoutineBoard b_;
  tvn_ctx_t c_;
};

TEST(FlatListEmitter, AppendsItsRequestToItsList) {
  for (const Member &k : MEMBERS) {
    SCOPED_TRACE(k.name);
    // Five entries are already in, so the pointer is at the sixth slot and the count word is 4.
    Emitter(k, k.list + 6 + 5 * REQUEST, 4).expect_append();
  }
}

TEST(FlatListEmitter, RefusesOnceThePointerReachesTheNextList) {
  const struct {
    const char *what;
    int32_t from_end;  // the write pointer less the list's end
    // Only the pointer decides. In the 128-entry lists a count of 62 does not match a pointer at
    // the last slot, yet the append must still go through.
    uint16_t count;
    bool appends;
  } cases[] = {
      {"the last slot takes one more (63 entries of a 64-entry list)", -20, 62, true},
      {"at the end", 0, 63, false},
      {"beyond the end", 20, 64, false},
      {"a count word out of step does not refuse", -20, 0x7FFF, true},
      {"nor does one that says empty accept", 0, 0xFFFF, false},
  };
  for (const Member &k : MEMBERS)
    for (const auto &s : cases) {
      SCOPED_TRACE(std::string(k.name) + ": " + s.what);
      // A negative offset wraps in unsigned arithmetic to the address below the end: -20 gives the
      // start of the last slot.
      Emitter e(k, k.end + uint32_t(s.from_end), s.count);
      s.appends ? e.expect_append() : e.expect_refusal();
    }
}

TEST(FlatListEmitter, ComparesThePointerUnsigned) {
  for (const Member &k : MEMBERS) {
    SCOPED_TRACE(k.name);
    // As a signed number 0x80000000 is below every list end and would be accepted; unsigned it is
    // far beyond them and must be refused.
    Emitter(k, 0x80000000, 0).expect_refusal();
  }
}

// The shift is arithmetic by 8 bits on all 32 bits: 0x0034FF00 less 0x00350000 is 0xFFFFFF00,
// which becomes -1 and not 0x00FFFFFF. The registers keep the full result, while the request takes
// only its low word.
TEST(FlatListEmitter, ShiftsTheCameraRelativePositionToWholePixels) {
  const struct {
    const char *what;
    uint32_t camera_x, x, y;
    uint32_t screen_x, screen_y;
  } cases[] = {
      {"fractions are dropped", 0x00350000, 0x00351234, 0x00005680, 0x12, 0x56},
      {"a negative difference keeps its sign", 0x00350000, 0x0034FF00, 0xFFFFFF00, 0xFFFFFFFF, 0xFFFFFFFF},
      {"the whole registers shift", 0x00000000, 0x12345678, 0x87654321, 0x00123456, 0xFF876543},
      {"the difference wraps in 32 bits", 0x7FFFFF00, 0x80000000, 0x00000000, 0x00000001, 0},
  };
  for (const Member &k : MEMBERS) {
    for (const auto &s : cases) {
      SCOPED_TRACE(std::string(k.name) + ": " + s.what);
      RoutineBoard b;
      b.poke32(CAMERA_X, s.camera_x);
      const uint32_t p = k.list + 6;
      b.poke32(k.list, p);
      // An empty list: the append wraps the count from 0xFFFF to 0, the value expected below.
      b.poke16(k.list + 4, 0xFFFF);
      tvn_ctx_t c = b.context(0x02DB44);
      c.d[0] = s.x;
      c.d[1] = s.y;
      Want w;
      put_appended(w.writes, k.list, 0, p, c, k.zoomed ? uint16_t(c.d[4]) : 0, uint16_t(s.screen_x),
                   uint16_t(s.screen_y), k.draw);
      w.regs[0] = s.screen_x;
      w.regs[1] = s.screen_y;
      w.regs[9] = p + REQUEST;
      expect_call(b, k.fn, c, w);
    }
  }
}

// ---- Group entry -------------------------------------------------------------

TEST(FlatListGroupEntry, AppendsTheRecordAndItsRoutineOnlyWhileThereIsRoom) {
  const struct {
    const char *what;
    // The group entry works on list F, whose last slot starts at END_F - 20. With 127 entries in,
    // the count word there is 126 and becomes 127.
    uint32_t p;
    uint16_t count;
    bool appends;
  } cases[] = {
      {"the first entry", F + 6, 0xFFFF, true},
      {"the last slot of 128", END_F - 20, 126, true},
      {"at the end", END_F, 127, false},
      {"beyond, unsigned", 0x80000000, 3, false},
  };
  for (const auto &s : cases) {
    SCOPED_TRACE(s.what);
    RoutineBoard b;
    b.poke32(F, s.p);
    b.poke16(F + 4, s.count);
    tvn_ctx_t c = b.context(0x02947A);
    c.a[0] = 0x00061234;  // the group routine
    c.a[4] = 0x0040E220;  // its record
    Want w;
    // A refused call must still leave the write pointer in A1; an accepted one replaces this below
    // with the advanced pointer.
    w.regs[9] = s.p;
    if (s.appends) {
      // Only the kind, the record and the routine: the other fields keep
      // what the slot held.
      put16(w.writes, F + 4, uint16_t(s.count + 1));
      put16(w.writes, s.p, 0xFFFF);
      put32(w.writes, s.p + 6, 0x0040E220);
      put32(w.writes, s.p + 12, 0x00061234);
      put32(w.writes, F, s.p + REQUEST);
      w.regs[9] = s.p + REQUEST;
    }
    expect_call(b, Kr_02947A, c, w);
  }
}

}  // namespace
