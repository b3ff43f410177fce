// The falling projectile: its start (removed at once outside the band round
// the camera), the flight frame that zooms, moves, tests and draws it, and
// the seven-frame launch flash at a fixed point or following its parent.
#include <gtest/gtest.h>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"

namespace {

constexpr uint32_t SHOT = 0x414208, PARENT = 0x413C08;
constexpr uint32_t CAMERA_X = 0x405698, PLAYERS_IN_PLAY = 0x404B11, TARGETABLE = 0x404B12;
constexpr uint32_t SHOT_CANCEL = 0x40231C, LAUNCH_FLAG = 0x40E214;
constexpr uint32_t LIST_D = 0x406B6A, LIST_F = 0x407576;  // flash, body
constexpr uint32_t ZOOMS = 0x42400, SPRITES = 0x42424, FLASH_SETS = 0x42490, FLASH_FRAMES = 0x424A0;
constexpr uint32_t CAMERA = 0x00300000;
constexpr uint32_t START = 0x0422AE, FLIGHT = 0x042362;

// A projectile of sprite variant 1 and the given speed byte at the screen
// position (sx, sy), on a board with nobody targetable and empty lists.
struct Projectile {
  explicit Projectile(uint8_t speed = 2, int32_t sx = 0, int32_t sy = 0) {
    b.poke8(PLAYERS_IN_PLAY, 1);
    b.poke8(TARGETABLE, 0);
    b.poke16(SHOT_CANCEL, 0);
    b.poke32(CAMERA_X, CAMERA);
    for (uint32_t list : {LIST_D, LIST_F}) {
      b.poke32(list, list + 6);
      b.poke16(list + 4, 0xFFFF);
    }
    for (uint16_t k = 0; k < 8; k++) {
      b.rom16(ZOOMS + 2 * k, uint16_t(k < 3 ? 200 - 10 * k : 0x8000));
      b.rom16(FLASH_FRAMES + 2 * k, uint16_t(0x40 + k));
    }
    b.rom32(SPRITES + 4, 0xC01000);
    b.rom32(FLASH_SETS + 4, 0xC02000);
    b.poke16(SHOT, 44);
    b.poke32(SHOT + 4, START);
    b.poke32(SHOT + 8, CAMERA + uint32_t(sx * 256));
    b.poke32(SHOT + 12, uint32_t(sy * 256));
    b.poke32(SHOT + 64, uint32_t(0x00010000 | speed << 8));
  }
  int run(tvn_native_fn fn, uint32_t entry) {
    tvn_ctx_t c = b.context(entry);
    c.a[4] = SHOT;
    return b.call(fn, c).rc;
  }
  int16_t screen_x() { return int16_t(b.peek16(SHOT + 36)); }
  int16_t screen_y() { return int16_t(b.peek16(SHOT + 38)); }
  RoutineBoard b;
};

TEST(FallingProjectileStart, RemovedOutsideTheBandAroundTheCamera) {
  const struct {
    const char *what;
    uint8_t players;
    int32_t dx, y;  // 24.8, x from the camera
    bool kept;
    bool on_screen;  // after the first flight frame: 120 pixels either side at most
  } cases[] = {
      {"centred", 1, 0, 0, true, true},
      {"nobody in play", 0, 0, 0, false, false},
      {"player 2 alone", 2, 0, 0, true, true},
      {"128 pixels right", 1, 0x8000, 0, true, false},
      {"just beyond 128 right", 1, 0x8001, 0, false, false},
      {"128 pixels left", 1, -0x8000, 0, true, false},
      {"just beyond 128 left", 1, -0x8001, 0, false, false},
      {"y at +0xA000", 1, 0, 0xA000, true, true},
      {"y beyond +0xA000", 1, 0, 0xA001, false, false},
      {"y at -0xA000", 1, 0, -0xA000, true, true},
      {"y beyond -0xA000", 1, 0, -0xA001, false, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Projectile t(0);
    t.b.poke8(PLAYERS_IN_PLAY, k.players);
    t.b.poke32(SHOT + 8, CAMERA + uint32_t(k.dx));
    t.b.poke32(SHOT + 12, uint32_t(k.y));
    t.b.poke8(LAUNCH_FLAG, 0);
    ASSERT_EQ(t.run(Kr_0422AE, START), 0);
    EXPECT_EQ(t.b.peek16(SHOT) != 0, k.on_screen);
    EXPECT_EQ(t.b.peek32(SHOT + 4), k.kept ? FLIGHT : START);
    EXPECT_EQ(t.b.peek8(LAUNCH_FLAG), k.kept ? 0xFF : 0);
  }
}

TEST(FallingProjectileStart, SetsUpAndFliesTheFirstFrame) {
  const struct {
    const char *what;
    uint8_t speed;
    uint32_t vel_y;
  } cases[] = {
      {"speed 0 stays put", 0, 0},
      {"speed 2", 2, uint32_t(-32)},
      {"speed 255", 255, uint32_t(-4080)},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Projectile t(k.speed, 10, 20);
    ASSERT_EQ(t.run(Kr_0422AE, START), 0);
    EXPECT_EQ(t.b.peek16(SHOT + 70), 12);
    EXPECT_EQ(t.b.peek32(SHOT + 40), 2048u);
    EXPECT_EQ(t.b.peek32(SHOT + 44), 2048u);
    EXPECT_EQ(t.b.peek16(SHOT + 54), 0xFFFF);
    EXPECT_EQ(t.b.peek32(SHOT + 16), 0u);
    EXPECT_EQ(t.b.peek32(SHOT + 24), 0u);
    EXPECT_EQ(t.b.peek32(SHOT + 28), k.vel_y);
    EXPECT_EQ(t.b.peek32(SHOT + 32), 0u);
    EXPECT_EQ(t.b.peek32(SHOT + 108), 0xC01000u);
    // The flash point is where it started; the first frame has moved it.
    EXPECT_EQ(t.b.peek32(SHOT + 96), 0u);
    EXPECT_EQ(t.b.peek32(SHOT + 100), CAMERA + 10 * 256);
    EXPECT_EQ(t.b.peek32(SHOT + 104), 20u * 256);
    EXPECT_EQ(t.b.peek32(SHOT + 12), 20 * 256 + k.vel_y);
    EXPECT_EQ(t.b.peek16(SHOT + 68), 200) << "the zoom table's first word";
    EXPECT_EQ(t.b.peek16(SHOT + 112), 1);
    EXPECT_EQ(t.b.peek16(SHOT + 114), 1);
    EXPECT_EQ(t.screen_x(), 10);
    EXPECT_EQ(t.screen_y(), int16_t((20 * 256 + int32_t(k.vel_y)) >> 8));
  }
}

TEST(FallingProjectileFlight, RemovedOffScreenOrWhenShotsAreCancelled) {
  const struct {
    const char *what;
    int32_t sx, sy;
    uint16_t cancel;
    bool kept;
  } cases[] = {
      {"centre", 0, 0, 0, true},
      {"x 120", 120, 0, 0, true},
      {"x 121", 121, 0, 0, false},
      {"x -120", -120, 0, 0, true},
      {"x -121", -121, 0, 0, false},
      {"y 176", 0, 176, 0, true},
      {"y 177", 0, 177, 0, false},
      {"y -176", 0, -176, 0, true},
      {"y -177", 0, -177, 0, false},
      {"shots cancelled", 0, 0, 1, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Projectile t(0, k.sx, k.sy);
    t.b.poke32(SHOT + 4, FLIGHT);
    t.b.poke32(SHOT + 28, 0);
    t.b.poke16(SHOT + 68, 224);
    t.b.poke32(SHOT + 96, 0xFFFFFFFF);
    t.b.poke32(SHOT + 108, 0xC01000);
    t.b.poke16(SHOT + 112, 5);
    t.b.poke16(SHOT + 70, 12);
    t.b.poke16(SHOT_CANCEL, k.cancel);
    ASSERT_EQ(t.run(Kr_042362, FLIGHT), 0);
    EXPECT_EQ(t.b.peek16(SHOT) != 0, k.kept);
    if (k.cancel) {
      EXPECT_EQ(t.b.peek16(LIST_F + 4), 0xFFFF) << "not drawn";
      continue;
    }
    EXPECT_EQ(t.b.peek16(SHOT + 112), k.kept ? 6 : 5);
    EXPECT_EQ(t.screen_x(), k.sx);
    EXPECT_EQ(t.screen_y(), k.sy);
    // Drawn zoomed with frame 5 & 1, the flash over.
    EXPECT_EQ(t.b.peek16(LIST_F + 4), 0);
    EXPECT_EQ(t.b.peek16(LIST_F + 6 + 2), 0x8000);
    EXPECT_EQ(t.b.peek16(LIST_F + 6 + 10), 1);
    EXPECT_EQ(t.b.peek16(LIST_D + 4), 0xFFFF);
  }
}

TEST(FallingProjectileFlight, ZoomFollowsTheTableUntilItsEndMark) {
  Projectile t(1);
  ASSERT_EQ(t.run(Kr_0422AE, START), 0);
  const uint16_t want[] = {200, 190, 180, 0x8000, 0x8000};
  for (unsigned f = 1; f < 5; f++) {
    // A table word after the end mark is never read.
    t.b.rom16(ZOOMS + 2 * 4, 77);
    ASSERT_EQ(t.run(Kr_042362, FLIGHT), 0);
    EXPECT_EQ(t.b.peek16(SHOT + 68), want[f]) << "frame " << f;
  }
}

TEST(FallingProjectileFlight, TouchesThePlayersWithItsContactBox) {
  const struct {
    const char *what;
    int32_t box_x_max, box_y_min;  // player 1's body box edges, 24.8
    bool hit;
  } cases[] = {
      // The contact box: x -1792..1792 round the projectile, y -7680..-256.
      {"touching", -1792, -257, true},
      {"left of the box", -1793, -257, false},
      {"below the box's top", -1792, -256, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Projectile t(0);
    t.b.poke8(TARGETABLE, 1);
    const uint32_t body = 0x404B14 + 64;
    t.b.poke32(body, uint32_t(CAMERA - 0x10000));
    t.b.poke32(body + 4, CAMERA + uint32_t(k.box_x_max));
    t.b.poke32(body + 8, uint32_t(k.box_y_min));
    t.b.poke32(body + 12, 0x10000);
    t.b.poke8(0x404B14 + 40, 0);
    ASSERT_EQ(t.run(Kr_0422AE, START), 0);
    EXPECT_EQ(t.b.peek8(0x404B14 + 40), k.hit ? 0x80 : 0);
  }
}

TEST(LaunchFlash, SevenFramesAtItsPointOrFollowingTheParent) {
  const struct {
    const char *what;
    bool linked;  // the spawner's long form: the flash point relative to a parent
  } cases[] = {{"fixed point", false}, {"following the parent", true}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Projectile t(0);
    t.b.poke8(SHOT + 67, k.linked);
    t.b.poke32(SHOT + 96, PARENT);
    t.b.poke32(SHOT + 100, 0x0300);
    t.b.poke32(SHOT + 104, 0x0500);
    t.b.poke32(PARENT + 8, CAMERA);
    t.b.poke32(PARENT + 12, 0);
    ASSERT_EQ(t.run(Kr_0422AE, START), 0);
    for (unsigned f = 1; f < 9; f++) {
      t.b.poke32(PARENT + 8, CAMERA + 256 * f);
      t.b.poke32(PARENT + 12, 512 * f);
      t.b.poke32(LIST_D, LIST_D + 6);
      ASSERT_EQ(t.run(Kr_042362, FLIGHT), 0);
    }
    // Frames 0 to 6 drawn, then the anchor is -1 and nothing more.
    EXPECT_EQ(t.b.peek16(SHOT + 114), 7);
    EXPECT_EQ(t.b.peek32(SHOT + 96), 0xFFFFFFFFu);
    EXPECT_EQ(t.b.peek16(LIST_D + 4), 6);
    // The last one drawn, on the 6th flight frame after the start's.
    const uint32_t r = LIST_D + 6;
    // The start keeps the fixed point where the projectile was (0, 0).
    const int16_t x = k.linked ? 3 + 6 : 0, y = k.linked ? 5 + 12 : 0;
    EXPECT_EQ(int16_t(t.b.peek16(r + 6)), x);
    EXPECT_EQ(int16_t(t.b.peek16(r + 8)), y);
    EXPECT_EQ(t.b.peek16(r + 4), 12);
    EXPECT_EQ(t.b.peek16(r + 10), 0x46);
    EXPECT_EQ(t.b.peek32(r + 12), 0xC02000u);
  }
}

}  // namespace
