// Effects that carry their own fragments: the burst's emission pacing,
// velocities and phases, the fountain's count, lives and mirrors, the
// spray's first frame; the child slots and the depth group entry.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "native/kr_routines.h"
#include "tests/game/depth_list_fixture.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

constexpr uint32_t OBJECT = 0x41C608, SINE = 0x9EF6;
// Random bits and scroll speeds are plain memory longs, so a test fixes them by poking before the
// call. Left unset, they would feed into the velocities and positions checked here.
constexpr uint32_t RNG = 0x4000F6, CAMERA_DY = 0x4056AC, CAMERA_DZ = 0x4056B0, GROUND_DY = 0x4056B4;
constexpr uint32_t SCRIPTS = 0x0A0000;

// Fragment records are 28 bytes: a first long that tells free from in use, then velocity and
// position for x at +4 and +8, y at +12 and +16, z at +20 and +24. The burst's eight start at 160,
// the fountain's and the spray's ten at 104; both tables end at 384.
uint32_t slot(uint32_t first, unsigned k) { return OBJECT + first + 28 * k; }

// A sine curve of amplitude 0x4000 and an empty depth list.
void place_common(RoutineBoard &b) {
  // One turn is 256 entries and a cosine is read 64 entries further on, so the table needs 256 +
  // 64 = 320.
  for (uint32_t a = 0; a < 320; a++)
    b.rom16(SINE + 2 * a, uint16_t(int16_t(std::lround(0x4000 * std::sin(a * M_PI / 128)))));
  depth_list::place(b, -1);
  b.poke32(depth_list::CAMERA_X, 0);
  b.poke32(CAMERA_DY, 0);
  b.poke32(CAMERA_DZ, 0);
  b.poke32(GROUND_DY, 0);
}

// Every simulated frame gets a new context with A4 on the object. Only board memory carries state
// from one frame to the next, so the tests must not rely on a register surviving a call.
tvn_ctx_t on_object(RoutineBoard &b, uint32_t entry) {
  tvn_ctx_t c = b.context(entry);
  c.a[4] = OBJECT;
  return c;
}

// The count word holds the index of the last request, with -1 for an empty list. The cast matters:
// 0xFFFF + 1 is 0x10000 as an int and becomes 0 only once it is cut to 16 bits.
int16_t drawn(RoutineBoard &b) { return int16_t(b.peek16(depth_list::COUNT) + 1); }

struct Request {
  uint16_t colour, frame;
  uint32_t definition, draw;
};
// Requests are 20 bytes apart in the order they were drawn, so n = 0 is the oldest. There is no
// check against the count; compare with drawn() first.
Request request(RoutineBoard &b, int16_t n) {
  const uint32_t r = depth_list::REQUESTS + 20 * uint32_t(n);
  return {b.peek16(r + 4), b.peek16(r + 10), b.peek32(r + 12), b.peek32(r + 16)};
}

// ---- The burst ---------------------------------------------------------------------

constexpr uint32_t BURST_SPRITES = 0xC55F0, BURST_SCRIPTS = 0x3BE46;
constexpr uint32_t TABLE_ZOOMED_FRAME = 0x3257E;

// A burst at (0x10000, 0x20000, 0x1000) moving 0x100 along x, heading and
// elevation 0; fragment n's script: `frames` frame bytes 3, then the end.
void place_burst(RoutineBoard &b, unsigned frames) {
  place_common(b);
  // Script n lies 0x40 bytes after script n - 1, which makes a script pointer tell which fragment
  // it belongs to. `frames` may be 63 at most, or the next script would overwrite the end byte.
  for (uint32_t n = 0; n < 8; n++) {
    const uint32_t s = SCRIPTS + 0x40 * n;
    b.rom32(BURST_SCRIPTS + 4 * n, s);
    for (uint32_t f = 0; f < frames; f++) b.rom8(s + f, 3);
    b.rom8(s + frames, 0x80);
  }
  b.poke32(OBJECT + 8, 0x10000);
  b.poke32(OBJECT + 12, 0x20000);
  b.poke32(OBJECT + 16, 0x1000);
  b.poke32(OBJECT + 24, 0x100);
  b.poke32(OBJECT + 28, 0);
  b.poke32(OBJECT + 32, 0);
  // The long is stored high byte first, so 0xC5 lands in the byte at +65 and the bytes at +64, +66
  // and +67 are 0.
  b.poke32(OBJECT + 64, 0x00C50000);
  b.poke16(OBJECT, 0x0021);
}

TEST(Burst, StartSetsTheEmissionAndRunsTheFirstFrame) {
  RoutineBoard b;
  place_burst(b, 30);
  // This entry sets the object up and falls into its first frame, so one call already emits, moves
  // and draws. Afterwards the long at +4 holds the entry for the later frames.
  tvn_ctx_t c = on_object(b, 0x03BBE2);
  ASSERT_EQ(b.call(Kr_03BBE2, c).rc, 0);
  EXPECT_EQ(b.peek32(OBJECT + 4), 0x3BCA2u);
  EXPECT_EQ(b.peek16(OBJECT + 36), 0xCA);  // spawn byte 0xC5: its top bits, then 0x0A
  // Emission 3/16 of the unit vector: cosine 0x4000 gives 0xC00 x (0x4000 >> 6) >> 8;
  // already shrunk once by its 1/16, which grew by 1/16.
  EXPECT_EQ(b.peek32(OBJECT + 52), 0xC00u - 0xC0);
  EXPECT_EQ(b.peek32(OBJECT + 56), 0u);
  EXPECT_EQ(b.peek32(OBJECT + 60), 0u);
  // The shrink step starts as 1/16 of 0xC00, which is 0xC0. After being subtracted once it grows
  // by its own 1/16, 0xC, so the emission speed drops faster with each step.
  EXPECT_EQ(b.peek32(OBJECT + 112), 0xC0u + 0xC);
  EXPECT_EQ(b.peek16(OBJECT + 38), 1);
  EXPECT_EQ(b.peek16(OBJECT + 96), 1);
  // The head moved by its velocity.
  EXPECT_EQ(b.peek32(OBJECT + 72), 0x10100u);
  // Fragment 0 left the head at 0xC00 + 0x100, slowed by 1/32, moved, then fell.
  const uint32_t s = slot(160, 0);
  // The pointer has gone one byte on because drawing used up the first frame byte of the script.
  EXPECT_EQ(b.peek32(s), SCRIPTS + 1);
  EXPECT_EQ(b.peek32(s + 4), 0xD00u - 0x68);
  // The base is 0x10000, not 0x10100: the fragment took the head's position before the head made
  // its own move.
  EXPECT_EQ(b.peek32(s + 8), 0x10000u + 0xD00 - 0x68);
  EXPECT_EQ(b.peek32(s + 12), uint32_t(-64));
  // The velocity is already -64 but y has not changed, as the fall is applied after the move and
  // shows in the position one frame later.
  EXPECT_EQ(b.peek32(s + 16), 0x20000u);
  EXPECT_EQ(b.peek32(s + 24), 0x1000u);
  // Starting marks the whole table free, otherwise old memory could pass for live fragments.
  for (unsigned k = 1; k < 8; k++) EXPECT_EQ(b.peek32(slot(160, k)), 0xFFFFFFFF) << k;
  ASSERT_EQ(drawn(b), 1);
  const Request r = request(b, 0);
  EXPECT_EQ(r.colour, 0xCA);
  EXPECT_EQ(r.frame, 3);
  EXPECT_EQ(r.definition, BURST_SPRITES);
  EXPECT_EQ(r.draw, TABLE_ZOOMED_FRAME);
}

TEST(Burst, EmitsEverySecondFrameThenPlaysPhaseTwo) {
  // Short scripts: each fragment shows one frame and is freed in the next.
  RoutineBoard b;
  place_burst(b, 1);
  tvn_ctx_t c = on_object(b, 0x03BBE2);
  ASSERT_EQ(b.call(Kr_03BBE2, c).rc, 0);
  std::vector<uint16_t> counts = {b.peek16(OBJECT + 38)};
  // Emissions fall in the odd frames: 1, 3, 5 and so on to 13 make seven, and the eighth in frame
  // 15 sets the count back to 0 and changes the state.
  for (int frame = 2; frame <= 15; frame++) {
    const uint32_t head_x = b.peek32(OBJECT + 72);
    c = on_object(b, 0x03BCA2);
    ASSERT_EQ(b.call(Kr_03BCA2, c).rc, 0);
    counts.push_back(b.peek16(OBJECT + 38));
    // The head stands still in the frame of the last emission.
    EXPECT_EQ(b.peek32(OBJECT + 72), frame == 15 ? head_x : head_x + 0x100) << frame;
  }
  const std::vector<uint16_t> want = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 0};
  EXPECT_EQ(counts, want);
  EXPECT_EQ(b.peek32(OBJECT + 4), 0x3BDE0u);
  // Phase two uses the same word at +38 as a frame counter. That is why it had to be 0 on entry;
  // the object's first word is cleared when it reaches 11.
  for (uint16_t n = 1; n <= 11; n++) {
    SCOPED_TRACE(n);
    c = on_object(b, 0x03BDE0);
    ASSERT_EQ(b.call(Kr_03BDE0, c).rc, 0);
    EXPECT_EQ(b.peek16(OBJECT + 38), n);
    EXPECT_EQ(b.peek16(OBJECT), n <= 10 ? 0x0021 : 0);
  }
}

TEST(Burst, HeadOnTheScrollSettles) {
  RoutineBoard b;
  place_burst(b, 30);
  tvn_ctx_t c = on_object(b, 0x03BBE2);
  ASSERT_EQ(b.call(Kr_03BBE2, c).rc, 0);
  // Bit 7 here selects the settling head. The two tests above do not set it, and there the head
  // keeps its 0x100 per frame. It is poked after the start call, so only the second frame sees it.
  b.poke8(OBJECT + 98, 0x80);
  b.poke32(OBJECT + 40, uint32_t(-31));
  b.poke32(OBJECT + 44, 0);
  b.poke32(OBJECT + 48, 0);
  b.poke32(GROUND_DY, 0x200);
  b.poke32(CAMERA_DZ, 0x100);
  c = on_object(b, 0x03BCA2);
  b.poke16(OBJECT + 96, 1);  // no emission this frame
  // Positions are read just before the call, so the checks below see one frame's move. They use
  // the new velocity: x changes by -30, not by the -31 it had on entry.
  const uint32_t x = b.peek32(OBJECT + 72), y = b.peek32(OBJECT + 76), z = b.peek32(OBJECT + 80);
  ASSERT_EQ(b.call(Kr_03BCA2, c).rc, 0);
  EXPECT_EQ(b.peek32(OBJECT + 40), uint32_t(-30));  // -31 >> 5 = -1
  EXPECT_EQ(b.peek32(OBJECT + 44), 0x20u);           // 1/16 of the way to 0x200
  EXPECT_EQ(b.peek32(OBJECT + 48), uint32_t(-0x10));  // 1/16 of the way to -0x100
  EXPECT_EQ(b.peek32(OBJECT + 72), x - 30);
  EXPECT_EQ(b.peek32(OBJECT + 76), y + 0x20);
  EXPECT_EQ(b.peek32(OBJECT + 80), z - 0x10);
}

TEST(Burst, EmitTakesTheFirstFreeSlotOnly) {
  RoutineBoard b;
  place_burst(b, 30);
  // The count doubles as the index of the next script: with 2 here the new fragment gets the
  // script at SCRIPTS + 0x80.
  b.poke16(OBJECT + 38, 2);
  for (unsigned k = 0; k < 8; k++) b.poke32(slot(160, k), SCRIPTS);
  // A free slot is told by the sign of its first long, not by the exact value 0xFFFFFFFF, so this
  // negative value has to count as free too.
  b.poke32(slot(160, 5), 0x80001234);
  // Each field holds its own offset, so a sum shows where it came from: 52 + 40 = 92 can only be
  // the x emission plus the head's x velocity.
  for (uint32_t f : {40u, 44u, 48u, 52u, 56u, 60u}) b.poke32(OBJECT + f, f);
  for (uint32_t f : {72u, 76u, 80u}) b.poke32(OBJECT + f, 0x1000 * f);
  tvn_ctx_t c = on_object(b, 0x03BDF8);
  Want w;
  const uint32_t s = slot(160, 5);
  put32(w.writes, s, SCRIPTS + 0x80);  // the script of fragment 2
  put16(w.writes, OBJECT + 38, 3);
  put32(w.writes, s + 4, 52 + 40);
  put32(w.writes, s + 8, 0x1000 * 72);
  put32(w.writes, s + 12, 56 + 44);
  put32(w.writes, s + 16, 0x1000 * 76);
  put32(w.writes, s + 20, 60 + 48);
  put32(w.writes, s + 24, 0x1000 * 80);
  expect_call(b, Kr_03BDF8, c, w);

  // With slot 5 taken as well, the count at +38 must stay as it is, since advancing it would skip
  // a script.
  b.poke32(s, SCRIPTS);
  c = on_object(b, 0x03BDF8);
  expect_call(b, Kr_03BDF8, c, Want{});  // all in use: nothing
}

// ---- The fountain ------------------------------------------------------------------

constexpr uint32_t PATHS = 0x3BF1A, PATHS_2 = 0x3BF9A, FOUNTAIN_FRAMES = 0x3BEDA;
constexpr uint32_t EMIT_SCRIPT = 0x0A1000;

// A fountain at rest at (0x8000, 0x9000, 0x400): emit script {count, then
// az 32, el 64 for each fragment}; random bits 0.
void place_fountain(RoutineBoard &b, uint8_t count, uint8_t mode) {
  place_common(b);
  // This must follow place_common, which fills the same entries. The true curve has 16379 at
  // cosine 1, and 16379 >> 6 is 255; the flat top keeps the factor at 256 for small elevation
  // offsets.
  for (uint32_t a : {64u, 65u, 66u, 67u}) b.rom16(SINE + 2 * a, 0x4000);  // cosine 0..3
  b.rom8(EMIT_SCRIPT, count);
  for (uint32_t i = 0; i < 12; i++) {
    b.rom8(EMIT_SCRIPT + 1 + 2 * i, 32);
    b.rom8(EMIT_SCRIPT + 2 + 2 * i, 64);
  }
  // Each table entry has a value of its own, so a definition or frame number in a request tells
  // which entry was read.
  for (uint32_t i = 0; i < 32; i++) {
    b.rom32(PATHS + 4 * i, 0x0C0000 + 0x100 * i);
    b.rom32(PATHS_2 + 4 * i, 0x0D0000 + 0x100 * i);
    b.rom16(FOUNTAIN_FRAMES + 2 * i, uint16_t(0x40 + i));
  }
  b.poke32(RNG, 0);
  b.poke32(OBJECT + 40, EMIT_SCRIPT);
  b.poke32(OBJECT + 8, 0x8000);
  b.poke32(OBJECT + 12, 0x9000);
  b.poke32(OBJECT + 16, 0x400);
  for (uint32_t f : {24u, 28u, 32u}) b.poke32(OBJECT + f, 0);
  // The byte at +65, 0x31, comes out as the sprites' colour, and the low byte at +67 is the mirror
  // mode.
  b.poke32(OBJECT + 64, 0x00310000 | mode);
  b.poke16(OBJECT, 0x0022);
}

TEST(Fountain, SetUpCapsTheCountAtTenFragments) {
  // The script's count byte is the top index, not the number of fragments: 4 gives indices 4 to 0,
  // so five fragments. 12 is cut to 9, which fills all ten slots, and 9 passes unchanged.
  const struct {
    uint8_t count, spawn64;
    uint16_t next;
    uint32_t paths;
  } cases[] = {{12, 0, 9, PATHS}, {4, 1, 4, PATHS_2}, {9, 0, 9, PATHS}};
  for (const auto &k : cases) {
    SCOPED_TRACE(int(k.count));
    RoutineBoard b;
    place_fountain(b, k.count, 0);
    // Only the high byte of the long placed above is replaced. Being nonzero, it selects the
    // second path table.
    b.poke8(OBJECT + 64, k.spawn64);
    tvn_ctx_t c = on_object(b, 0x03C02A);
    Want w;
    put16(w.writes, OBJECT + 102, 0);
    put16(w.writes, OBJECT + 70, 0x31);
    put32(w.writes, OBJECT + 96, k.paths);
    for (unsigned s = 0; s < 10; s++) put32(w.writes, slot(104, s), 0xFFFFFFFF);
    put16(w.writes, OBJECT + 100, k.next);
    put32(w.writes, OBJECT + 40, EMIT_SCRIPT + 1);
    expect_call(b, Kr_03C02A, c, w);
  }
}

TEST(Fountain, EmitsOnePerFrameFromTheTopIndexDown) {
  RoutineBoard b;
  place_fountain(b, 12, 0);
  tvn_ctx_t c = on_object(b, 0x03C01A);
  ASSERT_EQ(b.call(Kr_03C01A, c).rc, 0);
  EXPECT_EQ(b.peek32(OBJECT + 4), 0x3C082u);
  // The start call filled slot 9 and frames 2 to 10 fill slots 8 to 0. Frame 11 finds the index
  // below 0 and emits nothing.
  for (int frame = 2; frame <= 11; frame++) {
    c = on_object(b, 0x03C082);
    ASSERT_EQ(b.call(Kr_03C082, c).rc, 0);
  }
  for (unsigned s = 0; s < 10; s++) EXPECT_EQ(b.peek8(slot(104, s)), 0x18 - 2 - s) << s;  // lives: s + 2 frames old
  EXPECT_EQ(b.peek16(OBJECT + 100), 0xFFFF);
  // One count byte and ten pairs of two bytes are used up: 1 + 20 = 21.
  EXPECT_EQ(b.peek32(OBJECT + 40), EMIT_SCRIPT + 21);
  EXPECT_EQ(b.peek16(OBJECT + 102), 11);
}

TEST(Fountain, AFragmentOfLife24IsDrawn25Times) {
  RoutineBoard b;
  place_fountain(b, 0, 0);
  tvn_ctx_t c = on_object(b, 0x03C01A);
  ASSERT_EQ(b.call(Kr_03C01A, c).rc, 0);
  int frames = 1;
  // The limit of 40 ends the loop if the object is never freed, and the frame count below then
  // fails.
  while (b.peek16(OBJECT) != 0 && frames < 40) {
    c = on_object(b, 0x03C082);
    ASSERT_EQ(b.call(Kr_03C082, c).rc, 0);
    frames++;
  }
  // The list is never emptied between the calls, so this counts the requests of all frames
  // together. Lives 24 down to 0 make 25.
  EXPECT_EQ(drawn(b), 25);
  EXPECT_EQ(frames, 26);  // freed in the first frame with nothing live
  // The remaining life is the index into the frame table, so the frames are shown from the high
  // end to the low.
  EXPECT_EQ(request(b, 0).frame, 0x40 + 24);
  EXPECT_EQ(request(b, 24).frame, 0x40 + 0);
  EXPECT_EQ(request(b, 0).definition, 0x0C0000u);
  EXPECT_EQ(request(b, 0).colour, 0x31);
}

TEST(Fountain, SpawnByteMirrorsTheAxes) {
  // az 32: cosine and sine 11585, >> 7 = 90; strength 5 (random bits 0);
  // A = 0x4000 >> 6: 90 x 5 = 450 each way; 640 up. Slowed by 1/32 in
  // the same frame: 450 - 14, -450 + 15, 640 - 20.
  const struct {
    // Bit 0 mirrors x and bit 1 mirrors y, before the slowing. The right shift rounds down, so 450
    // loses 14 but -450 gains 15, and a mirrored fragment ends at -435 rather than -436.
    uint8_t mode;
    int32_t vx, vy;
  } cases[] = {{0, 436, 436}, {1, -435, 436}, {2, 436, -435}, {3, -435, -435}};
  for (const auto &k : cases) {
    SCOPED_TRACE(int(k.mode));
    RoutineBoard b;
    place_fountain(b, 0, k.mode);
    tvn_ctx_t c = on_object(b, 0x03C01A);
    ASSERT_EQ(b.call(Kr_03C01A, c).rc, 0);
    const uint32_t s = slot(104, 0);
    EXPECT_EQ(b.peek32(s + 4), uint32_t(k.vx));
    EXPECT_EQ(b.peek32(s + 12), uint32_t(k.vy));
    EXPECT_EQ(b.peek32(s + 20), 620u);
    EXPECT_EQ(b.peek32(s + 8), uint32_t(0x8000 + k.vx));
    EXPECT_EQ(b.peek32(s + 24), 0x400u + 620);
  }
}

TEST(Fountain, InDepthTheObjectAndItsFragmentsSettle) {
  RoutineBoard b;
  place_fountain(b, 0, 0);
  b.poke32(OBJECT + 24, uint32_t(-64));
  b.poke32(GROUND_DY, 0x300);
  b.poke32(CAMERA_DZ, 0x80);
  tvn_ctx_t c = on_object(b, 0x03C022);
  ASSERT_EQ(b.call(Kr_03C022, c).rc, 0);
  EXPECT_EQ(b.peek32(OBJECT + 4), 0x3C200u);
  EXPECT_EQ(b.peek32(OBJECT + 24), uint32_t(-62));    // -64 less -64 >> 5
  EXPECT_EQ(b.peek32(OBJECT + 28), 0x30u);            // 1/16 of 0x300
  EXPECT_EQ(b.peek32(OBJECT + 32), uint32_t(-8));     // 1/16 of -0x80
  EXPECT_EQ(b.peek32(OBJECT + 8), uint32_t(0x8000 - 62));
  // The fragment left with 450 + the object's -64 along x; then slowed by
  // 1/32, y toward 0x300 by 1/16, z sunk by 16.
  const uint32_t s = slot(104, 0);
  // 386 is 450 - 64: the fragment inherits the object's velocity as it was before easing to -62.
  // Then 386 >> 5 = 12 leaves 374.
  EXPECT_EQ(b.peek32(s + 4), uint32_t(386 - (386 >> 5)));
  // 0x300 is 768, and (768 - 450) >> 4 = 19 gives 469.
  EXPECT_EQ(b.peek32(s + 12), uint32_t(450 + ((0x300 - 450) >> 4)));
  // At depth z is not slowed by 1/32 as in the other mode, which would give 620; it only gains 16.
  EXPECT_EQ(b.peek32(s + 20), 640u + 16);
  ASSERT_EQ(drawn(b), 1);
}

TEST(Fountain, FragmentsBehindThePlaneUseTheFarEmitter) {
  RoutineBoard b;
  place_fountain(b, 0, 0);
  b.poke32(OBJECT + 16, uint32_t(-0x4000));
  tvn_ctx_t c = on_object(b, 0x03C01A);
  ASSERT_EQ(b.call(Kr_03C01A, c).rc, 0);
  ASSERT_EQ(drawn(b), 1);
  // The table rises by one per entry, so reading it four entries on and adding 4 to the frame
  // number both give 0x5C. This check cannot tell the two apart.
  EXPECT_EQ(request(b, 0).frame, 0x40 + 24 + 4);
}

// ---- The spray ---------------------------------------------------------------------

constexpr uint32_t SPRAY_SCRIPT = 0x3C56C;

TEST(Spray, FirstFrame) {
  RoutineBoard b;
  place_common(b);
  b.rom8(EMIT_SCRIPT, 14);  // capped at 9
  // The pair is azimuth 22 and strength 4; the random offset of 10 turns the azimuth to 32, where
  // sine and cosine are equal.
  b.rom8(EMIT_SCRIPT + 1, 22);
  b.rom8(EMIT_SCRIPT + 2, 4);
  b.rom8(SPRAY_SCRIPT, 2);
  b.poke32(RNG, 0x2000000F);  // azimuth offset 0x18 | 1, less 15: 10; byte 0x4000F8 = 0
  b.poke32(OBJECT + 40, EMIT_SCRIPT);
  b.poke32(OBJECT + 8, 0x5000);
  b.poke32(OBJECT + 12, 0x6000);
  b.poke32(OBJECT + 16, 0);
  b.poke32(OBJECT + 64, 0);
  b.poke32(CAMERA_DY, 0x400);  // at most 768 taken
  b.poke16(OBJECT, 0x0023);
  tvn_ctx_t c = on_object(b, 0x03C3A8);
  ASSERT_EQ(b.call(Kr_03C3A8, c).rc, 0);
  EXPECT_EQ(b.peek8(OBJECT + 98), 10);
  EXPECT_EQ(b.peek16(OBJECT + 96), 8);
  EXPECT_EQ(b.peek32(OBJECT + 40), EMIT_SCRIPT + 3);
  EXPECT_EQ(b.peek32(OBJECT + 4), 0x3C3ECu);
  EXPECT_EQ(b.peek32(OBJECT + 100), 768u);
  // The object's y takes the limited 768, not the whole 0x400 = 1024, and the fragment's y below
  // carries the same shift.
  EXPECT_EQ(b.peek32(OBJECT + 12), 0x6000u - 768);
  // Azimuth 22 + 10 = 32: 90 x 4 = 360 each way; z from sine[193] >> 7 = -128,
  // x 4. Placed 8v - 8v / 4 out, then slowed by 1/16 and moved.
  const uint32_t s = slot(104, 9);
  EXPECT_EQ(b.peek32(s), SPRAY_SCRIPT + 1);
  // 360 - (360 >> 4) = 360 - 22 = 338. For z, -128 x 4 = -512, and taking off its 1/16, -32,
  // leaves -480.
  EXPECT_EQ(b.peek32(s + 4), 338u);
  EXPECT_EQ(b.peek32(s + 20), uint32_t(-480));
  // The start offset is 8 x 360 less a quarter, 2880 - 720 = 2160, and the slowed velocity is
  // added on top in the same frame.
  EXPECT_EQ(b.peek32(s + 8), 0x5000u + 2160 + 338);
  EXPECT_EQ(b.peek32(s + 16), 0x6000u + 2160 + 338 - 768);
  EXPECT_EQ(b.peek32(s + 24), uint32_t(-3072 - 480));
  for (unsigned k = 0; k < 9; k++) EXPECT_EQ(b.peek32(slot(104, k)), 0xFFFFFFFF) << k;
  ASSERT_EQ(drawn(b), 1);
  const Request r = request(b, 0);
  EXPECT_EQ(r.frame, 2 + 7);  // behind the plane
  EXPECT_EQ(r.colour, 10);
  EXPECT_EQ(r.definition, 0xC004Eu);
  EXPECT_EQ(b.peek16(OBJECT), 0x0023);
}

// ---- Child slots -------------------------------------------------------------------

constexpr uint32_t KINDS = 0x3CE30;

TEST(ChildSlots, AnyInUse) {
  // D0 becomes all ones if a slot is in use. A0 then points at that slot; with none in use it ends
  // just past the eighth, at 384.
  const struct {
    int used;
    uint32_t d0, a0;
  } cases[] = {{-1, 0, OBJECT + 384}, {0, 0xFFFFFFFF, OBJECT + 128}, {7, 0xFFFFFFFF, OBJECT + 352}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.used);
    RoutineBoard b;
    for (uint32_t i = 0; i < 8; i++) b.poke32(OBJECT + 128 + 32 * i, 0);
    if (k.used >= 0) b.poke32(OBJECT + 128 + 32 * uint32_t(k.used), 0x00000100);
    tvn_ctx_t c = on_object(b, 0x03CDE2);
    Want w;
    w.regs = {{0, k.d0}, {8, k.a0}};
    expect_call(b, Kr_03CDE2, c, w);
  }
}

TEST(ChildSlots, TakeFillsTheFirstFreeSlot) {
  const struct {
    const char *what;
    int busy;  // slots 0 .. busy - 1 in use
    bool filled;
  } cases[] = {{"first free is slot 2", 2, true}, {"all in use", 8, false}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    // Rows are two longs, so kind 3 is at 0x3CE30 + 8 x 3 = 0x3CE48. The first long points to a
    // word that is copied to the slot, the second is itself stored as the slot's first long.
    b.rom32(KINDS + 24, 0x0A2000);  // kind 3: the row at 0x3CE48
    b.rom32(KINDS + 28, 0x0A3000);
    b.rom16(0x0A2000, 0x0456);
    for (uint32_t i = 0; i < 8; i++) b.poke32(OBJECT + 128 + 32 * i, int(i) < k.busy ? 0x0A3000 : 0);
    tvn_ctx_t c = on_object(b, 0x03CDFC);
    // The kind is taken from D6's low word. It is doubled in place to 6 and the high word 0x1234
    // survives.
    c.d[6] = 0x12340003;
    Want w;
    const uint32_t s = OBJECT + 128 + 32 * uint32_t(k.busy);
    if (k.filled) {
      put32(w.writes, s, 0x0A3000);
      put16(w.writes, s + 4, 0x0456);
      // The six longs from +8 on come from these data registers in this order, not in register
      // order; callers have to load them to match.
      const int order[] = {5, 2, 3, 0, 4, 1};
      for (uint32_t i = 0; i < 6; i++) put32(w.writes, s + 8 + 4 * i, c.d[order[i]]);
    }
    // D6 and A1 are changed even if no slot is free, so only A0 and the slot's contents differ
    // between the cases.
    w.regs = {{6, 0x12340006}, {8, k.filled ? s + 32 : OBJECT + 384}, {9, 0x3CE48}};
    expect_call(b, Kr_03CDFC, c, w);
  }
}

// ---- The depth group entry ----------------------------------------------------------

TEST(DepthGroupEntry, KeyFromTheDepthRoutineFromD1) {
  const struct {
    uint32_t d0, d1, key_d0;
    unsigned choice;
  } cases[] = {
      {0x00012345, 0x000000C0, 0x00000223, 3},
      {0xFF800000, 0x12345640, 0xFFFF8100, 1},
      {0x00000000, 0x0000003F, 0x00000100, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.d0);
    RoutineBoard b;
    for (uint32_t i = 0; i < 4; i++) b.rom32(0x3D05C + 4 * i, 0x3E000 + 0x10 * i);
    depth_list::place(b, 5);
    tvn_ctx_t c = on_object(b, 0x03D044);
    c.d[0] = k.d0;
    c.d[1] = k.d1;
    Want w;
    // The list takes only the key's low word, so 0xFFFF8100 is stored as 0x8100 while D0 keeps all
    // 32 bits.
    depth_list::key_writes(w.writes, 5, uint16_t(k.key_d0));
    const uint32_t r = depth_list::request_at(5);
    put16(w.writes, r, 0xFFFF);
    put32(w.writes, r + 6, OBJECT);
    put32(w.writes, r + 12, 0x3E000 + 0x10 * k.choice);
    w.regs = {{0, k.key_d0}, {1, low_word(k.d1, 6)}, {8, 0x3E000 + 0x10 * k.choice}};
    w.scratch_regs = {9};
    expect_call(b, Kr_03D044, c, w);
  }
}

}  // namespace
