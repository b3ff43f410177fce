// The stage layer programs: what each init sets up and where it goes on,
// the stage touches of the frame routines, the per-line tables, the riding
// layers and the give-ups.
#include <gtest/gtest.h>

#include <vector>

#include "native/kr_routines.h"
#include "tests/game/layer_board.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

using namespace layers;

// Calls native routines directly on a RoutineBoard, without the runner, and compares memory and
// registers with worked values. The fixture frees the task slots, points the palette queue and
// line tables at known RAM and puts records 0 to 3 at rest. Each test then pokes the few words it
// studies, usually passes a record in A4, and reads the result. A return of 0 means the routine
// did its work, -1 that it gave up. Cases in a loop share one board, so each must restore what the
// last one changed.
constexpr int D0 = 0, D7 = 7, A1 = 9, A6 = 14;
constexpr uint32_t SLOTS = 0x410000, TOP_SLOT = 0x410000 + 23 * 512;
constexpr uint32_t PALETTE_POINTER = 0x40225C, PALETTE_QUEUE = 0x40159C;
constexpr uint32_t LINES_A = 0x41D000, LINES_B = 0x41D400;

class Programs : public ::testing::Test {
 protected:
  void SetUp() override {
    // A zero first word marks a slot as free, so a routine that starts a task finds room.
    for (uint32_t slot = SLOTS; slot < SLOTS + 24 * 512; slot += 512) b.poke16(slot, 0);
    b.poke32(PALETTE_POINTER, PALETTE_QUEUE);
    // Two pointers lead to each buffer, so whichever of a pair a routine reads, its lines land
    // where the tests look.
    for (uint32_t at : {0x402358u, 0x40233Cu}) b.poke32(at, LINES_A);
    for (uint32_t at : {0x402348u, 0x40234Cu}) b.poke32(at, LINES_B);
    b.poke16(0x4000B4, 0);
    for (unsigned n = 0; n < 4; n++) quiet_layer(b, n, n);
    b.poke32(record(3) + LAYER_LAYOUT, 0x0A3000);  // not at the fade block
  }
  tvn_ctx_t on(unsigned n, uint32_t entry) {
    tvn_ctx_t c = b.context(entry);
    c.a[4] = record(n);
    return c;
  }
  RoutineBoard b;
};

// Parallax and zoom both follow from the depth z. The parallax bytes form the fraction 0x10000 /
// (z + 0x10000), and zoom is what is left of 1, in 65536ths rounded up. For z = 0x8000 that is
// 2/3, stored as 0x0203, and 65536 / 3 = 21845.3, stored as 0x5556.
TEST_F(Programs, InitsSetUpTheirRecordAndRunTheirFirstFrame) {
  const struct {
    const char *name;
    tvn_native_fn fn;
    unsigned n;
    uint16_t parallax;
    uint32_t z;
    uint16_t zoom;
    uint32_t layout;  // 0: no band layout
    bool active;
    uint32_t routine;
  } cases[] = {
      {"far layer", Kr_013E24, 3, 0x0203, 0x8000, 0x5556, 0x013E5C, true, 0x013E46},
      {"to the stage end", Kr_014038, 2, 0x0103, 0x20000, 0xAAAB, 0x014070, false, 0x014056},
      {"a tenth", Kr_014600, 0, 0x010A, 0x90000, 0xE667, 0, false, 0x014630},
      {"line tables", Kr_01484A, 1, 0x0101, 0, 0, 0, false, 0x014868},
      {"drifting", Kr_014A04, 1, 0x0108, 0x70000, 0xE000, 0x014A50, false, 0x014A2A},
      {"eased", Kr_018DB0, 1, 0x0106, 0x50000, 0xD556, 0x018E2A, false, 0x018DF4},
      {"waves", Kr_018ECE, 2, 0x0102, 0x10000, 0x8000, 0x019094, true, 0x018F1C},
      {"near", Kr_019106, 3, 0x0102, 0x10000, 0x8000, 0x019148, true, 0x01912E},
      {"cleared cells", Kr_0191F0, 0, 0x0101, 0, 0, 0x019224, false, 0x019210},
      {"along, playfield 3", Kr_0198AA, 3, 0x0203, 0x8000, 0x5556, 0x0198E8, true, 0x0196AC},
      {"along, playfield 0", Kr_019BA6, 0, 0x0205, 0x18000, 0x999A, 0x019BD2, true, 0x01995C},
      {"along, playfield 2", Kr_019C74, 2, 0x0104, 0x30000, 0xC000, 0x019CA0, true, 0x019A9E},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.name);
    // Two empty bands of 6 bytes each: the first frame takes one, and the pointer then rests on
    // the other at layout + 6.
    if (k.layout) RomWriter(b, k.layout).clear(true, 0, 0, 0, 0).clear(true, 0, 0, 0, 0);
    const uint32_t r = record(k.n);
    // Neither 0 nor 255, so an init that leaves the byte alone can be told from one that writes
    // it.
    b.poke8(r + ACTIVE, 0x5A);
    tvn_ctx_t c = on(k.n, 0);
    ASSERT_EQ(b.call(k.fn, c).rc, 0);
    EXPECT_EQ(c.a[7], TEST_STACK);
    EXPECT_EQ(b.peek16(r + PARALLAX), k.parallax);
    EXPECT_EQ(b.peek32(r + DEPTH), k.z);
    EXPECT_EQ(b.peek16(r + ZOOM), k.zoom);
    EXPECT_EQ(b.peek32(r + ORIGIN_X), k.fn == Kr_014A04 ? 0x4000u - 104 : 0u);
    EXPECT_EQ(b.peek32(r + ROUTINE), k.routine);
    if (k.layout) {
      EXPECT_EQ(b.peek32(r + LAYER_LAYOUT), k.layout + 6) << "the first band drawn";
      EXPECT_EQ(b.peek8(r + ACTIVE), k.active ? 255 : 0);
    } else {
      EXPECT_EQ(b.peek8(r + ACTIVE), 0x5A);
    }
  }
}

TEST_F(Programs, InitsThatStartATaskGiveUpWithNoFreeSlot) {
  for (uint32_t slot = SLOTS; slot < SLOTS + 24 * 512; slot += 512) b.poke16(slot, 0xFFFF);
  for (tvn_native_fn fn : {Kr_018DB0, Kr_018ECE, Kr_0198AA}) {
    tvn_ctx_t c = on(1, 0);
    EXPECT_EQ(b.call(fn, c).rc, -1);
  }
}

TEST_F(Programs, TheDriftEndsAtPlayfieldOnesScroll768) {
  b.poke16(0x4000B4, 768);
  tvn_ctx_t c = on(1, 0x014A2A);
  Want w;
  put32(w.writes, record(1) + ROUTINE, 0);
  b.poke32(record(1) + ROUTINE, 0x014A2A);
  expect_call(b, Kr_014A2A, c, w);
}

// Above 192 only an eighth of the excess counts: 400 gives 192 + 208 / 8 = 218, and 193 gives 192
// because the fraction is dropped. The step of -400 passes unchanged.
TEST_F(Programs, TheEasedLayerSlowsAFastCameraForItsUpdateOnly) {
  const struct {
    int32_t dy, used;
  } cases[] = {{400, 218}, {192, 192}, {193, 192}, {-400, -400}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.dy);
    quiet_layer(b, 1, 1, 0x0A3000);
    b.poke16(record(1) + STREAMED, 0x1000);  // no band due
    b.poke32(CAMERA_DY, uint32_t(k.dy));
    tvn_ctx_t c = on(1, 0x018DF4);
    ASSERT_EQ(b.call(Kr_018DF4, c).rc, 0);
    // TRAVEL adds up the steps the update saw, so it shows the eased one, while CAMERA_DY must
    // come back whole for whatever runs next.
    EXPECT_EQ(int32_t(b.peek32(record(1) + TRAVEL)), k.used);
    EXPECT_EQ(int32_t(b.peek32(CAMERA_DY)), k.dy);
  }
}

// Steps are in 65536ths of a pixel and truncate toward zero. A tenth of 0x0100 is 256 x 256 / 10 =
// 6553.6, so 6553; 0xFF00 is the signed -256 and gives -6553, where rounding down would give
// -6554.
TEST_F(Programs, AlongScrollSpeeds) {
  const struct {
    const char *name;
    tvn_native_fn fn;
    unsigned n;
    uint16_t dy;
    int32_t step;
  } cases[] = {
      {"a tenth, 0x0100", Kr_014630, 0, 0x0100, 6553},
      {"a tenth, 0xFF00", Kr_014630, 0, 0xFF00, -6553},
      {"512/3 of 3", Kr_0196AC, 3, 3, 512},
      {"512/3 of -3", Kr_0196AC, 3, 0xFFFD, -512},
      {"512/3 of 1", Kr_0196AC, 3, 1, 170},
      {"1024/10 of -1", Kr_01995C, 0, 0xFFFF, -102},
      {"64 of 5", Kr_019A9E, 2, 5, 320},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.name);
    quiet_layer(b, k.n, k.n, 0x0A3000);
    RomWriter(b, 0x0A3000).clear(true, 0, 0, 0, 0).clear(true, 0, 0, 0, 0);
    b.poke16(record(k.n) + STREAMED, 0x1000);
    b.poke32(record(k.n) + SCROLL_Y, 0x00030000);
    b.poke32(CAMERA_DY, 0xABCD0000 | k.dy);  // only the low word counts
    tvn_ctx_t c = on(k.n, 0);
    ASSERT_EQ(b.call(k.fn, c).rc, 0);
    EXPECT_EQ(b.peek32(record(k.n) + SCROLL_Y), uint32_t(0x00030000 + k.step));
  }
}

// Each routine starts one 6-byte band short of its layout's end. Drawing that band brings the
// pointer to the end, where the routine starts a task and puts its parked routine in the record.
TEST_F(Programs, AlongFamilyMovesItsShadowsAndParksAtTheEnd) {
  const struct {
    tvn_native_fn fn;
    unsigned n;
    uint32_t end, task, next;
  } cases[] = {
      {Kr_0196AC, 3, 0x0198A8, 0x019730, 0x01972E},
      {Kr_01995C, 0, 0x019A74, 0x0199BA, 0x0199B8},
      {Kr_019A9E, 2, 0x019BA4, 0x019AFC, 0x019AFA},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.n);
    const uint32_t r = record(k.n);
    quiet_layer(b, k.n, k.n, k.end - 6);
    RomWriter(b, k.end - 6).clear(true, 0, 0, 0, 0).clear(true, 0, 0, 0, 0);
    b.poke32(r + SCROLL_Y, 0x00270000);
    b.poke32(r + ROUTINE, 0x123456);
    b.poke32(r + SCROLL_X, 0x00280000);  // last frame's, sent to the Y shadow first
    // The previous case's task took the top slot; freeing it keeps this case's task at the address
    // checked below.
    b.poke16(TOP_SLOT, 0);
    tvn_ctx_t c = on(k.n, 0);
    ASSERT_EQ(b.call(k.fn, c).rc, 0);
    EXPECT_EQ(b.peek32(x_shadow(k.n)), 0x00270000u);
    EXPECT_EQ(b.peek16(y_shadow(k.n)), 48);
    EXPECT_EQ(b.peek16(r + SCROLL_POS), 0x27);
    EXPECT_EQ(b.peek16(r + TILE_Y), 0x27);
    EXPECT_EQ(b.peek32(r + LAYER_LAYOUT), k.end);
    EXPECT_EQ(b.peek32(r + ROUTINE), k.next);
    EXPECT_EQ(b.peek16(TOP_SLOT), 0xFF01);
    EXPECT_EQ(b.peek16(TOP_SLOT + 6), 1);
    EXPECT_EQ(b.peek32(TOP_SLOT + 508), k.task);
  }
}

// When the due band is done, the block address in the next one makes the routine choose between
// two layouts. The word at 0x40231E decides, and the two values stand on either side of its sign
// change.
TEST_F(Programs, PlayfieldThreesLayoutForksBySpawnHold) {
  const struct {
    uint16_t hold;
    uint32_t next;
  } cases[] = {{0x8000, 0x0197E2}, {0x7FFF, 0x0197B2}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.hold);
    quiet_layer(b, 3, 3, 0x0A3000);
    // The next band starts with the block at 0xD49A8.
    RomWriter(b, 0x0A3000).clear(true, 0, 0, 0, 0).block(true, 0x0123, 0, 0, 0, 0x0D49A8);
    b.poke16(0x40231E, k.hold);
    tvn_ctx_t c = on(3, 0x0196AC);
    ASSERT_EQ(b.call(Kr_0196AC, c).rc, 0);
    EXPECT_EQ(b.peek32(record(3) + LAYER_LAYOUT), k.next);
  }
}

TEST_F(Programs, LineTablesFollowTheWaveFromPlayfieldOnesPhase) {
  for (unsigned i = 0; i < 64; i++) b.rom8(0x014916 + i, uint8_t(i * 3));
  for (unsigned e = 0; e < 256; e++) b.rom16(0x01016C + 2 * e, uint16_t(0x1000 + e));
  // Only the low six bits are the phase; with the 0xFF above them left in, the index would run out
  // of the 64-byte wave.
  b.poke16(0x4000B0, 0xFF00 | 63);
  b.poke8(0x4000CF, 0x42);
  tvn_ctx_t c = b.context(0x0148D0);
  Want w;
  for (unsigned i = 0; i < 224; i++) {
    const uint8_t e = uint8_t(((63 + i) & 63) * 3);  // line 0 the last byte, line 1 the first
    put16(w.writes, LINES_A + 2 * i, uint16_t(e << 8 | 0x42));
    put16(w.writes, LINES_B + 2 * i, uint16_t(0x1000 + e));
  }
  w.regs[A6] = 0x01016C;
  w.regs[A1] = 0x014956;
  w.regs[D7] = (c.d[7] & 0xFFFF0000) | 0xFFFF;
  expect_call(b, Kr_0148D0, c, w);
}

TEST_F(Programs, WaveLinesBelowACalmBand) {
  // sine[k] = k << 8: w >> 13 is k >> 5 with the sign of the word.
  for (unsigned k = 0; k < 256; k++) b.rom16(0x009EF6 + 2 * k, uint16_t(k << 8));
  const auto sine = [](uint8_t k) { return int16_t(uint16_t(k << 8)); };
  const struct {
    uint16_t q;  // playfield 2's Y shadow before the frame's += 8
    int u;       // the first wave line
  } cases[] = {{300 - 8, -92}, {100 - 8, 108}, {-8 & 0xFFFF, 208}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.u);
    quiet_layer(b, 2, 2, 0x0A3000);
    RomWriter(b, 0x0A3000).clear(true, 0, 0, 0, 0).clear(true, 0, 0, 0, 0);
    b.poke16(record(2) + STREAMED, 0x1000);
    b.poke32(record(2) + SCROLL_X, uint32_t(k.q) << 16);  // sent to the Y shadow first
    b.poke8(record(2) + WORK, 10);
    b.poke8(record(2) + WORK + 1, 20);
    b.fill(LINES_A, 448, 0x77);
    b.fill(LINES_B, 448, 0x77);
    tvn_ctx_t c = on(2, 0x018F1C);
    ASSERT_EQ(b.call(Kr_018F1C, c).rc, 0);
    const int first = k.u < 0 ? 0 : k.u;
    // A wave that starts above the screen has already advanced by its hidden lines. For u = -92
    // the phases are 10 + 16 x 92 = 1482, wrapped to 202, and 20 + 6 x 92 = 572, wrapped to 60.
    uint8_t a = uint8_t(10 + 16 * (first - k.u)), bb = uint8_t(20 + 6 * (first - k.u));
    for (int i = 0; i < 224; i++) {
      SCOPED_TRACE(i);
      if (i >= first) {
        // The top three bits of the sine word as a signed number, -4 to 3; in nine bits -4 is
        // stored as 0x1FC.
        const int16_t swell = int16_t(sine(bb) >> 13);
        EXPECT_EQ(b.peek16(LINES_A + 2 * i), uint16_t(swell & 0x1FF));
        EXPECT_EQ(b.peek16(LINES_B + 2 * i), uint16_t((sine(uint8_t(a + 16 * swell)) >> 8) | 0x3F));
        a = uint8_t(a + 16);
        bb = uint8_t(bb + 6);
      } else if (i >= k.u - 16) {
        EXPECT_EQ(b.peek16(LINES_A + 2 * i), 0);
        EXPECT_EQ(b.peek16(LINES_B + 2 * i), 63);
      } else {
        EXPECT_EQ(b.peek16(LINES_A + 2 * i), 0x7777);
      }
    }
    // The saved phases move on by a fixed 3 and 1 per frame, not by the lines the loop stepped
    // through.
    EXPECT_EQ(b.peek8(record(2) + WORK), 13);
    EXPECT_EQ(b.peek8(record(2) + WORK + 1), 21);
    EXPECT_EQ(b.peek16(y_shadow(2) + 2), 0);
  }
}

// The count before the frame decides: 511 and 1 queue a palette entry, 2 only counts down, and at
// 0 the routine gives up.
TEST_F(Programs, TheFadeDarkensEveryOtherFrameUntilItsCountRunsOut) {
  const struct {
    uint16_t count;
    int rc;
    bool darkened;
  } cases[] = {{511, 0, true}, {2, 0, false}, {1, 0, true}, {0, -1, false}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.count);
    b.poke32(PALETTE_POINTER, PALETTE_QUEUE);
    b.poke16(PALETTE_QUEUE, 0x7777);
    b.poke16(record(1) + WORK + 4, k.count);
    tvn_ctx_t c = on(1, 0x014890);
    ASSERT_EQ(b.call(Kr_014890, c).rc, k.rc);
    if (k.rc) continue;
    EXPECT_EQ(b.peek16(record(1) + WORK + 4), k.count - 1);
    EXPECT_EQ(b.peek32(PALETTE_POINTER), k.darkened ? PALETTE_QUEUE + 8 : PALETTE_QUEUE);
    if (k.darkened) {
      EXPECT_EQ(b.peek16(PALETTE_QUEUE), 2);
      EXPECT_EQ(b.peek16(PALETTE_QUEUE + 2), 30);
      EXPECT_EQ(b.peek16(PALETTE_QUEUE + 4), 0x2004);
      EXPECT_EQ(b.peek16(PALETTE_QUEUE + 6), 1);
    }
  }
}

TEST_F(Programs, TheLineTableLayerStartsFadingWhenRecordThreeIsAtTheBlock) {
  b.rom32(0x0A3000 + 4, 0x0D2B86);
  tvn_ctx_t c = on(1, 0x01484A);
  ASSERT_EQ(b.call(Kr_01484A, c).rc, 0);
  EXPECT_EQ(b.peek32(record(1) + ROUTINE), 0x014890u);
  // The fade's first frame runs within the init, so a count of 511 has already dropped by one.
  EXPECT_EQ(b.peek16(record(1) + WORK + 4), 510);
  // The state before the fade gives up there.
  c = on(1, 0x014868);
  EXPECT_EQ(b.call(Kr_014868, c).rc, -1);
}

// The frame adds a share of the camera step to a running position at WORK. The division uses the
// object's own depth, (0x10000 >> 8) + 256 = 512, while the stored SCALE uses the depth less the
// camera's Z, (0xC000 >> 8) + 256 = 448.
TEST_F(Programs, RidingLayersFollowTheObjectsDepth) {
  const struct {
    const char *name;
    tvn_native_fn fn;
    uint32_t depth;
    uint32_t speed;  // +64 after the frame
    uint32_t scroll_y;
    // Taken before the zoom offset goes in: the second case ends with 0x1024000 in SCROLL_Y, high
    // word 0x102, yet expects 0x101.
    int16_t pos, sprite_y;
  } cases[] = {
      // divisor (0x10000 >> 8) + 256 = 512: 0x100 << 16 / 512 = 0x8000.
      {"divided by the depth", Kr_01D9F0, 0x10000, 0x18000, 0x18000, 1, -1},
      // divisor 0: the product undivided. The plane in front zooms (zoom
      // byte 0x40), so the update leaves playfield 2's offset 5 x 0x40 x 256.
      {"a zero divisor", Kr_01D9F0, 0xFFFF0000, 0x1010000, 0x1010000 + 0x14000, 0x101, -0x101},
      {"64 times, offset doubled", Kr_021A8C, 0x10000, 0x14000, 0x14000, 1, -2},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.name);
    const uint32_t r = record(2);
    quiet_layer(b, 2, 2);
    b.poke32(CAMERA_Z, 0x4000);
    b.poke32(CAMERA_DY, 0x100);
    b.poke32(r + WORK, 0x10000);
    b.poke32(r + WORK + 4, k.depth);
    tvn_ctx_t c = on(2, 0);
    ASSERT_EQ(b.call(k.fn, c).rc, 0);
    EXPECT_EQ(b.peek32(r + DEPTH), k.depth - 0x4000);
    EXPECT_EQ(b.peek16(r + SCALE), uint16_t((int32_t(k.depth - 0x4000) >> 8) + 256));
    EXPECT_EQ(b.peek32(r + WORK), k.speed);
    EXPECT_EQ(b.peek32(r + SCROLL_Y), k.scroll_y);
    EXPECT_EQ(int16_t(b.peek16(r + SCROLL_POS)), k.pos);
    EXPECT_EQ(int16_t(b.peek16(r + TILE_Y)), k.pos);
    EXPECT_EQ(int16_t(b.peek16(r + SPRITE_Y)), k.sprite_y);
    // The update must not see the camera step, or it would be added to TRAVEL; the routine still
    // has to leave it in place afterwards.
    EXPECT_EQ(b.peek32(CAMERA_DY), 0x100u);
    EXPECT_EQ(b.peek32(r + TRAVEL), 0u) << "the update saw no camera step";
  }
}

TEST_F(Programs, WaveHeightByPointAndRecordTwosScroll) {
  for (unsigned i = 0; i < 16; i++) b.rom16(0x01B3C4 + 2 * i, uint16_t(0x100 + i));
  const struct {
    uint32_t d0;
    uint16_t scroll;
    uint16_t height;
  } cases[] = {{0x20, 0x30, 0x102}, {0, 0, 0x10A}, {0xFFFF0007, 0x2F, 0x100}, {0x12340100, 0x7F8, 0x109}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.d0);
    b.poke16(record(2) + TILE_Y, k.scroll);
    tvn_ctx_t c = b.context(0x01B3AC);
    c.d[0] = k.d0;
    Want w;
    // Only the low word is replaced: 0xFFFF0007 comes back as 0xFFFF0100.
    w.regs[D0] = (k.d0 & 0xFFFF0000) | k.height;
    expect_call(b, Kr_01B3AC, c, w);
  }
}

TEST_F(Programs, ParkedRoutinesDoNothing) {
  // These are the routines the along layers leave in their records at the end of a layout; the
  // empty Want expects no writes and no register changes.
  for (tvn_native_fn fn : {Kr_01972E, Kr_0199B8, Kr_019AFA}) expect_call(b, fn, on(3, 0), Want{});
}

}  // namespace
