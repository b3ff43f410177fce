// The enemy bullets' group routine, run by the list walker, and the point
// test against the players that it makes for every live bullet.
#include <gtest/gtest.h>

#include <vector>

#include "native/kr_routines.h"
#include "tests/game/group_walk.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

// RAM is set through the poke calls and ROM tables through the rom calls, so each test builds the
// memory its routine reads. POOL holds 48 entries of 36 bytes.
constexpr uint32_t POOL = 0x40E220, CANCEL = 0x40231C, CAMERA_X = 0x405698, TARGETABLE = 0x404B12;
constexpr uint32_t PLAYER[2] = {0x404B14, 0x404C14};
constexpr uint32_t GROUP = 0x03C9C8, FLASH_TABLE = 0x3CB00;
// Sprite records are written downward from OUT, 16 bytes each, towards LIMIT_AT; the 0x400 bytes
// between them span 64 records.
constexpr uint32_t OUT = 0x608400, LIMIT_AT = 0x608000, CAMERA = 0x40000;
constexpr uint32_t STRING = 0x0A0000, KINDS = 0x0A0100, SHOOTER = 0x404000;
constexpr uint16_t BASE_TILE = 0x0300;

uint32_t bullet(unsigned k) { return POOL + 36 * k; }

// ---- The point test ---------------------------------------------------------------

// Both players' point boxes: x 0x1000..0x2000, y 0x3000..0x4000.
void place_boxes(RoutineBoard &b, uint8_t targetable) {
  // Bit 0 of the mask makes player 1 targetable and bit 1 player 2, so 3 means both.
  b.poke8(TARGETABLE, targetable);
  for (uint32_t p : PLAYER) {
    b.poke32(p + 80, 0x1000);
    b.poke32(p + 84, 0x2000);
    b.poke32(p + 88, 0x3000);
    b.poke32(p + 92, 0x4000);
    // The flag byte starts at 1 so that a hit, which sets bit 7, must give 0x81; a routine that
    // overwrote the byte would lose the low bit and be noticed.
    b.poke8(p + 40, 0x01);
  }
}

// The boxes are half open: a point on a minimum is inside and a point on a maximum is outside.
// Player 1 is tried first, and a hit on it ends the search, so overlapping boxes mark one player.
TEST(BulletPointTest, MarksTheFirstTargetablePlayerHoldingThePoint) {
  const struct {
    const char *what;
    uint8_t targetable;
    uint32_t x, y;
    bool p1, p2;
  } cases[] = {
      {"both players hold it: only player 1 is marked", 3, 0x1800, 0x3800, true, false},
      {"player 1 not targetable: player 2", 2, 0x1800, 0x3800, false, true},
      {"nobody targetable", 0, 0x1800, 0x3800, false, false},
      {"x min and y min are inside", 1, 0x1000, 0x3000, true, false},
      {"x max is outside", 3, 0x2000, 0x3800, false, false},
      {"y max is outside", 3, 0x1800, 0x4000, false, false},
      {"below x min", 3, 0xFFF, 0x3800, false, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    place_boxes(b, k.targetable);
    tvn_ctx_t c = b.context(0x0258D8);
    c.d[0] = k.x;
    c.d[1] = k.y;
    Want w;
    if (k.p1) w.writes[PLAYER[0] + 40] = 0x81;
    if (k.p2) w.writes[PLAYER[1] + 40] = 0x81;
    expect_call(b, Kr_0258D8, c, w);
  }
}

// ---- The group routine -------------------------------------------------------------

struct Bullet {
  int32_t sx, sy;  // screen position after this frame's move
  // A negative countdown draws no flash. Zero still draws one frame and then becomes -1, so a
  // start value of 6 gives seven flash frames.
  int16_t flash;   // flash countdown
  // The step indexes the string byte drawn this frame; it is advanced after drawing.
  uint16_t step;   // animation step
};

// Speeds have 8 fraction bits: 1.5 pixels right and 2.5 pixels up per frame.
constexpr int32_t VX = 0x180, VY = -0x280;

// The pool with every entry free but those given, from entry 0. A bullet's
// string is 0x21, 0x42, 0x80; its shooter stands at screen (10, -20).
void place_pool(RoutineBoard &b, const std::vector<Bullet> &bullets) {
  b.poke16(CANCEL, 0);
  b.poke32(CAMERA_X, CAMERA);
  b.poke32(SPRITE_LIMIT, LIMIT_AT);
  place_boxes(b, 0);
  b.rom8(STRING, 0x21);
  b.rom8(STRING + 1, 0x42);
  b.rom8(STRING + 2, 0x80);
  // The flash tile is found in three hops: the kind word at +8 (3 here) picks a pointer list, the
  // countdown picks an entry in it, and that entry points to the tile word.
  b.rom32(FLASH_TABLE + 4 * 3, KINDS);
  for (uint32_t g = 0; g < 7; g++) {
    b.rom32(KINDS + 4 * g, KINDS + 0x40 + 4 * g);
    b.rom16(KINDS + 0x40 + 4 * g, uint16_t(0x0500 + g));
  }
  b.poke32(SHOOTER, CAMERA + (10 << 8));
  b.poke32(SHOOTER + 4, uint32_t(-20 * 256));
  // The top bit of an entry's first long marks it free. The index in the low bits keeps these
  // values different from the 0xFFFFFFFF the routine stores when it frees an entry.
  for (unsigned k = 0; k < 48; k++) b.poke32(bullet(k), 0x80000000 | k);
  for (size_t i = 0; i < bullets.size(); i++) {
    const Bullet &q = bullets[i];
    const uint32_t e = bullet(unsigned(i));
    b.poke32(e, STRING);
    b.poke16(e + 4, BASE_TILE);
    b.poke16(e + 6, uint16_t(q.flash));
    b.poke16(e + 8, 3);
    b.poke16(e + 10, q.step);
    // The velocity is subtracted beforehand because the routine moves a bullet before it tests or
    // draws it. For sx = 5 the stored x is 0x40000 + 0x500 - 0x180 = 0x40380.
    b.poke32(e + 12, uint32_t(int32_t(CAMERA) + q.sx * 256 - VX));
    b.poke32(e + 16, uint32_t(q.sy * 256 - VY));
    b.poke32(e + 20, uint32_t(VX));
    b.poke32(e + 24, uint32_t(VY));
    b.poke16(e + 28, 7);
    b.poke16(e + 30, uint16_t(-9));
    b.poke32(e + 32, SHOOTER);
  }
}

struct Sprite {
  uint16_t tile, zoom, y, x, control;
};

void expect_sprites(RoutineBoard &b, uint32_t a0, const std::vector<Sprite> &want) {
  // A failed ASSERT leaves only this helper, so the calling test continues with its own checks.
  // Record i lies at OUT - 16 * (i + 1), the first one written being the highest.
  ASSERT_EQ(a0, OUT - 16 * uint32_t(want.size()));
  for (size_t i = 0; i < want.size(); i++) {
    SCOPED_TRACE(i);
    const uint32_t a = OUT - 16 * uint32_t(i + 1);
    EXPECT_EQ(b.peek16(a), want[i].tile);
    EXPECT_EQ(b.peek16(a + 2), want[i].zoom);
    EXPECT_EQ(b.peek16(a + 4), want[i].y);
    EXPECT_EQ(b.peek16(a + 6), want[i].x);
    EXPECT_EQ(b.peek16(a + 8), want[i].control);
  }
}

TEST(EnemyBullets, TheCancelWordFreesEveryEntryAndDrawsNothing) {
  // One bit in each byte shows that the whole word is tested, unlike the shot spawners, which look
  // at the high byte alone.
  for (uint16_t cancel : {0x0001, 0x0100}) {
    SCOPED_TRACE(cancel);
    RoutineBoard b;
    place_pool(b, {{0, 0, -1, 0}, {5, 5, 3, 1}});
    b.poke16(CANCEL, cancel);
    tvn_ctx_t c = group_walk(b, POOL, GROUP, OUT);
    ASSERT_EQ(walk(b, c), 0);
    for (unsigned k = 0; k < 48; k++) EXPECT_EQ(b.peek32(bullet(k)), 0xFFFFFFFF) << k;
    EXPECT_EQ(c.a[0], OUT);
    EXPECT_EQ(b.peek32(bullet(1) + 12), CAMERA + 5 * 256 - VX);  // not moved
  }
}

TEST(EnemyBullets, LeavingTheWindowFreesTheBullet) {
  // The limits are inclusive: 120 pixels across and 168 down from the centre. A bullet that leaves
  // is still moved, so its new position is checked in both outcomes, but it adds no sprite.
  const struct {
    int32_t sx, sy;
    bool kept;
  } cases[] = {
      {120, 0, true}, {121, 0, false}, {-120, 0, true}, {-121, 0, false},
      {0, -168, true}, {0, 168, true}, {0, 169, false}, {0, -169, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.sx);
    SCOPED_TRACE(k.sy);
    RoutineBoard b;
    place_pool(b, {{k.sx, k.sy, -1, 0}});
    tvn_ctx_t c = group_walk(b, POOL, GROUP, OUT);
    ASSERT_EQ(walk(b, c), 0);
    EXPECT_EQ(b.peek32(bullet(0)), k.kept ? STRING : 0xFFFFFFFF);
    EXPECT_EQ(b.peek32(bullet(0) + 12), uint32_t(int32_t(CAMERA) + k.sx * 256));
    EXPECT_EQ(b.peek32(bullet(0) + 16), uint32_t(k.sy * 256));
    EXPECT_EQ(c.a[0], k.kept ? OUT - 16 : OUT);
  }
}

TEST(EnemyBullets, TheFlashIsDrawnInFrontOfItsBullet) {
  RoutineBoard b;
  // Countdowns 0, -1 and 6 give five records: a flash and a bullet, a bullet alone, then a flash
  // and a bullet. Coordinates wrap to 12 bits, so y -48 is stored as 0xFD0.
  place_pool(b, {{30, -40, 0, 0}, {-2, 3, -1, 1}, {50, 60, 6, 0}});
  tvn_ctx_t c = group_walk(b, POOL, GROUP, OUT);
  ASSERT_EQ(walk(b, c), 0);
  // The flash at the shooter (10, -20) plus the offsets (7, -9); the bullet
  // at its position less 8.
  const Sprite flash0 = {0x0500, 0, uint16_t(-29) & 0xFFF, 17, 12};
  const Sprite flash6 = {0x0506, 0, uint16_t(-29) & 0xFFF, 17, 12};
  expect_sprites(b, c.a[0],
                 {flash0, {BASE_TILE + 1, 0, uint16_t(-48) & 0xFFF, 22, 12 | 0x100},
                  {BASE_TILE + 2, 0, uint16_t(-5) & 0xFFF, uint16_t(-10) & 0xFFF, 12 | 0x200}, flash6,
                  {BASE_TILE + 1, 0, 52, 42, 12 | 0x100}});
  EXPECT_EQ(b.peek16(bullet(0) + 6), 0xFFFF);  // the last flash frame drawn
  EXPECT_EQ(b.peek16(bullet(1) + 6), 0xFFFF);
  EXPECT_EQ(b.peek16(bullet(2) + 6), 5);
  // A1 ends 48 bytes above the limit, a margin of three records; the last test starts its output
  // exactly there to have too little room.
  EXPECT_EQ(c.a[1], LIMIT_AT + 48);
  EXPECT_EQ(c.a[4], POOL);
}

TEST(EnemyBullets, TheAnimationLoopsAtTheByteBeforeBitSeven) {
  RoutineBoard b;
  place_pool(b, {{0, 0, -1, 0}});
  const uint16_t tiles[] = {BASE_TILE + 1, BASE_TILE + 2, BASE_TILE + 1, BASE_TILE + 2};
  const uint16_t mirrors[] = {0x100, 0x200, 0x100, 0x200};
  for (int frame = 0; frame < 4; frame++) {
    SCOPED_TRACE(frame);
    // The bullet is put back each frame because the walk moves it; its step is left alone, since
    // the loop from 1 back to 0 is what is tested.
    b.poke32(bullet(0) + 12, CAMERA - VX);  // back where it was
    b.poke32(bullet(0) + 16, uint32_t(-VY));
    tvn_ctx_t c = group_walk(b, POOL, GROUP, OUT);
    ASSERT_EQ(walk(b, c), 0);
    expect_sprites(b, c.a[0], {{tiles[frame], 0, 0xFF8, 0xFF8, uint16_t(12 | mirrors[frame])}});
    EXPECT_EQ(b.peek16(bullet(0) + 10), frame % 2 ? 0 : 1);
  }
}

TEST(EnemyBullets, WithTooLittleRoomTheBulletsStillMoveAndHit) {
  RoutineBoard b;
  place_pool(b, {{0, 0, 3, 0}, {200, 0, -1, 0}});
  place_boxes(b, 1);
  // Player 1's point box around the first bullet's new position.
  b.poke32(PLAYER[0] + 80, CAMERA - 0x100);
  // The box uses world x, one pixel either side of CAMERA, where the first bullet arrives. The
  // second bullet, at x 200, is outside the window and must be freed even though nothing can be
  // drawn.
  b.poke32(PLAYER[0] + 84, CAMERA + 0x100);
  b.poke32(PLAYER[0] + 88, uint32_t(-0x100));
  b.poke32(PLAYER[0] + 92, 0x100);
  tvn_ctx_t c = group_walk(b, POOL, GROUP, LIMIT_AT + 48);
  ASSERT_EQ(walk(b, c), 0);
  EXPECT_EQ(c.a[0], LIMIT_AT + 48);
  EXPECT_EQ(b.peek8(PLAYER[0] + 40), 0x81);
  EXPECT_EQ(b.peek32(bullet(0) + 12), CAMERA);
  EXPECT_EQ(b.peek16(bullet(0) + 6), 3);  // no flash drawn, none counted
  EXPECT_EQ(b.peek16(bullet(0) + 10), 0);
  EXPECT_EQ(b.peek32(bullet(1)), 0xFFFFFFFF);
}

}  // namespace
