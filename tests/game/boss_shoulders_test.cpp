// The boss's shoulders: set-up and hand-over, the body's place, hit boxes,
// wreck award and flash, its sprites and lock-on, the four attacks, the
// left shoulder's end and fall, the right shoulder's destruction and its
// release in the second phase, and the paths each copy gives up on.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "game/boss_core/kr_boss_shoulders.h"
#include "native/kr_routines.h"
#include "tests/game/gun_flyer_fixture.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

// The offsets on the next two lines count from this record. Those from STATUS to COUNT count from
// the start of one part's slot inside it, so a slot field's address is BOSS + slot + field, as
// Boss::at() forms it.
constexpr uint32_t BOSS = 0x413008;
constexpr uint32_t POS_X = 8, POS_Y = 12, POS_Z = 16, VEL_X = 24, VEL_Y = 28, VEL_Z = 32, ATTR = 70;
constexpr uint32_t ATTACK_REQUESTS = 108, LASERS_HARMLESS = 111;
constexpr uint32_t STATUS = 0, HP = 2, ROUTINE = 4, FLASH = 8, WRECKED = 10, ZOOM = 11, SCREEN_X = 12,
                   SCREEN_Y = 14, SPOT = 16, SPEED = 28, LOCKS = 40, TIMER = 44, COUNT = 46;
// These two slots have HP and ROUTINE at the same places as a shoulder slot, which is why the
// destruction test can reuse those offsets for them.
constexpr uint32_t RIGHT_GUN = 312, RIGHT_ARM = 528;

constexpr uint32_t CAMERA = gun_flyer::CAMERA;
// With the body exactly at the camera's x, a shoulder's screen x is its own dx in whole pixels:
// 0x4400 >> 8 = 68 for the right one and -68 for the left.
constexpr uint32_t BODY_X = CAMERA, BODY_Y = 0x20000;
// FLAT holds the address just past the last request and the requests start at FLAT_FIRST, 20 bytes
// each. An empty list therefore has FLAT pointing at FLAT_FIRST.
constexpr uint32_t FLAT = 0x407F7C, FLAT_FIRST = 0x407F84;
constexpr uint32_t KILL_TALLY = 0x4038CE, RNG = 0x4000F6, DIFFICULTY = 0x402310, PLAYERS_IN_PLAY = 0x404B11;
constexpr uint32_t GAME_FLAGS = 0x4022E4, IN_GAME_1 = 0x4022E6, SCORE_1 = 0x4022EA;
constexpr uint32_t SHOT_CANCEL = 0x40231C, BULLETS = 0x40E220, BULLET_SIZE = 36, BULLET_TOGGLE = 0x40E21C;
constexpr uint32_t BULLET_ROWS = 0x3CB80, BULLET_SPEEDS = 0x3C59C, COSINE = 0x9F76;
constexpr uint32_t LAST_ENEMIES = 0x414208, ENEMY_SIZE = 384, ENEMY_TOGGLE = 0x40E209, ENEMY_HANDLERS = 0x3904C;
constexpr uint32_t LASER_1 = 0x40C600, LASER_SIZE = 448, STRIKE = 72;

// Everything that differs between the two shoulders, so that one test body can run for both. The
// offset and released fields count from BOSS, not from the slot. ATTACK_REQUESTS holds four pairs,
// left bit first: 0x01 << bit for the burst, 0x04 << bit for fan A, 0x10 << bit for fan B and 0x40
// << bit for the heavy shot.
struct Side {
  const char *name;
  uint32_t slot;
  int32_t dx;
  uint32_t offset, released, body, first, second;
  unsigned bit;  // its bit of each attack_requests pair
};
const Side LEFT{"left", 384, -0x4400, 720, 527, 0x046B56, 0xC1432, 0xC141A, 0};
const Side RIGHT{"right", 432, 0x4400, 724, 575, 0x047140, 0xC1438, 0xC1426, 1};

// A routine of each side.
struct Routine {
  const Side *s;
  tvn_native_fn fn;
};

// The routine each 68k address names, for frame-by-frame runs.
const std::map<uint32_t, tvn_native_fn> ROUTINES = {
    {0x046B56, kr::shoulders::sKr_046B56}, {0x047140, kr::shoulders::sKr_047140},
    {0x046920, Kr_046920}, {0x046944, Kr_046944}, {0x0469CA, Kr_0469CA}, {0x0469F2, Kr_0469F2},
    {0x046A5A, Kr_046A5A}, {0x046A82, Kr_046A82}, {0x046AE4, Kr_046AE4}, {0x046B26, Kr_046B26},
    {0x046DBC, Kr_046DBC}, {0x046DD2, Kr_046DD2}, {0x046F06, Kr_046F06}, {0x046F2A, Kr_046F2A},
    {0x046FB0, Kr_046FB0}, {0x046FD8, Kr_046FD8}, {0x047042, Kr_047042}, {0x04706A, Kr_04706A},
    {0x0470CE, Kr_0470CE}, {0x047110, Kr_047110}, {0x047422, Kr_047422}, {0x047446, Kr_047446},
    {0x04745C, Kr_04745C},
};

// A flat sprite request as the list holds it.
struct Sprite {
  uint16_t colour, x, y, frame;
  uint32_t definition;
};

// The boss on a quiet board: nobody targetable or in the game, no shots,
// empty lists, free bullet and explosion records; both shoulders as set
// up. body_z 8192 puts the shoulders on the players' plane.
class Boss {
 public:
  explicit Boss(int32_t body_z = 8192) {
    gun_flyer::quiet_world(b);
    b.fill(BOSS, 768, 0);
    b.poke32(BOSS + POS_X, BODY_X);
    b.poke32(BOSS + POS_Y, BODY_Y);
    // A shoulder's z is the body's less 8192. The default gives 0, on the plane; 16384 gives 8192,
    // which is below it, where only lasers hit and the sprites go to the depth list.
    b.poke32(BOSS + POS_Z, uint32_t(body_z));
    // An arbitrary colour that the tests can recognise: it comes back as the sprites' plain colour
    // and as the high word of the explosion's long at +64.
    b.poke16(BOSS + ATTR, 42);
    for (const Side *s : {&LEFT, &RIGHT}) {
      // A non-zero status marks a shoulder that is still there; the tests of the fall and the
      // fly-off look for 0 once it is gone.
      poke16(*s, STATUS, 0xFFFF);
      poke16(*s, HP, 569);
      poke32(*s, ROUTINE, s->body);
      poke16(*s, FLASH, 0xFFFF);
      b.poke32(BOSS + s->offset, 4096);
      // Where the last frame put it.
      poke32(*s, SPOT, x(*s));
      poke32(*s, SPOT + 4, BODY_Y + 4096);
      poke32(*s, SPOT + 8, uint32_t(body_z - 8192));
    }
    // Hit points of 0 or more mean the part is present. The destruction test overwrites both
    // values to cover parts that are already lost.
    b.poke16(RIGHT_GUN + BOSS + HP, 629);
    b.poke16(RIGHT_ARM + BOSS + HP, 1567);
    b.poke16(KILL_TALLY, 0);
    b.poke8(GAME_FLAGS, 0);
    b.poke16(SHOT_CANCEL, 0);
    // A bullet record is free while the top bit of its first long is set, so filling with 0xFF
    // frees all 48. bullets() relies on the same bit.
    b.fill(BULLETS, 48 * BULLET_SIZE, 0xFF);
    b.poke8(BULLET_TOGGLE, 0xFF);  // the first search runs upward
    for (uint32_t type : {0u, 7u}) {
      b.rom32(BULLET_ROWS + 12 * type, 0);
      b.rom32(BULLET_ROWS + 12 * type + 4, 0x03D000);
      b.rom32(BULLET_ROWS + 12 * type + 8, 0x03D100);
    }
    // Speed 1024 for every row, and cosine words that name their heading,
    // so that a bullet's x velocity is its heading.
    for (uint32_t i = 0; i < 128; i++) b.rom16(BULLET_SPEEDS + 2 * i, 1024);
    // A speed of 1024 leaves the cosine word unchanged in the velocity, so heading 228 reads back
    // as x velocity 228. At speed 2048 the same heading reads 456, which the fan test uses to tell
    // bullet classes apart.
    for (uint32_t h = 0; h < 256; h++) b.rom16(COSINE + 2 * h, uint16_t(h));
    b.fill(LAST_ENEMIES, 48 * ENEMY_SIZE, 0);
    b.poke8(ENEMY_TOGGLE, 0x80);
    b.rom32(ENEMY_HANDLERS + 44, 0x04C000);
    b.poke32(RNG, 0);
  }

  uint32_t at(const Side &s, uint32_t field) const { return BOSS + s.slot + field; }
  void poke16(const Side &s, uint32_t field, uint16_t v) { b.poke16(at(s, field), v); }
  void poke32(const Side &s, uint32_t field, uint32_t v) { b.poke32(at(s, field), v); }
  uint16_t peek16(const Side &s, uint32_t field) { return b.peek16(at(s, field)); }
  uint32_t peek32(const Side &s, uint32_t field) { return b.peek32(at(s, field)); }
  int16_t hp(const Side &s) { return int16_t(peek16(s, HP)); }

  // The shoulder's place on the body; the body's own z.
  uint32_t x(const Side &s) const { return BODY_X + uint32_t(s.dx); }
  // This takes the left offset for either side. It holds for the right shoulder as long as the two
  // offsets are equal, as set-up leaves them at 4096; tests that move the right offset check the
  // spot directly instead.
  uint32_t y() { return BODY_Y + b.peek32(BOSS + LEFT.offset); }

  tvn_ctx_t context() {
    tvn_ctx_t c = b.context(0x046B56);
    c.a[4] = BOSS;
    return c;
  }
  // Calls one routine with A4 on the boss record. A result of 0 means the native copy finished the
  // frame, and -1 means it gave up and left the frame to the interpreter. Callers check the result
  // themselves, since giving up is the expected outcome in several tests.
  int run(tvn_native_fn fn, tvn_ctx_t *out = nullptr) {
    tvn_ctx_t c = context();
    const uint32_t sp = c.a[7];
    const int rc = b.call(fn, c).rc;
    // Only a finished call has to have popped its return address, so the stack is not compared
    // after a copy gives up.
    if (rc == 0) {
      EXPECT_EQ(c.a[7], sp + 4) << "the return address popped";
    }
    if (out) *out = c;
    return rc;
  }
  // One frame of the shoulder: the routine its slot names.
  int frame(const Side &s) {
    // The slot is read afresh on each call, so a hand-over made in one frame decides which routine
    // runs in the next. An address missing from ROUTINES fails the test and returns -1 rather than
    // calling through a bad entry.
    const auto fn = ROUTINES.find(peek32(s, ROUTINE));
    EXPECT_NE(fn, ROUTINES.end()) << std::hex << peek32(s, ROUTINE);
    if (fn == ROUTINES.end()) return -1;
    return run(fn->second);
  }

  // Shot n of the table over x0..x1 by y0..y1 (24.8), with a damage word.
  void shot(unsigned n, int32_t x0, int32_t x1, int32_t y0, int32_t y1, uint16_t damage) {
    // Table entries are 32 bytes, with the y range before the x range, although the parameters
    // take x first.
    const uint32_t e = gun_flyer::SHOT_TABLE + 32 * n;
    b.poke32(e + 0, uint32_t(y0));
    b.poke32(e + 4, uint32_t(y1));
    b.poke32(e + 8, uint32_t(x0));
    b.poke32(e + 12, uint32_t(x1));
    b.poke16(e + 16, 0);
    b.poke16(e + 18, damage);
    b.poke32(e + 28, 0x40F800 + n);
    b.poke8(0x40F800 + n, 3);
    // The count word holds the index of the last shot, so one shot stores 0 and two store 1. Shots
    // must therefore be added in rising order from 0; adding shot 0 after shot 1 would hide shot
    // 1.
    b.poke16(gun_flyer::SHOT_COUNT, uint16_t(n));
    targetable();
  }
  // A shot in only the upper box of s, or only the lower one.
  void upper_shot(const Side &s, unsigned n, uint16_t damage) {
    // Spans 0x3000 to 0x4000 above the shoulder, 48 to 64 pixels, and so stays clear of the lower
    // box, which the tests reach at y() itself.
    shot(n, int32_t(x(s)) - 100, int32_t(x(s)) + 100, int32_t(y()) - 0x4000, int32_t(y()) - 0x3000, damage);
  }
  void lower_shot(const Side &s, unsigned n, uint16_t damage) {
    // Starts 3000 to the side of the shoulder's centre and at its own height, out of reach of the
    // upper box. Keeping the two shots apart lets a test say which box took the damage.
    shot(n, int32_t(x(s)) + 3000, int32_t(x(s)) + 3100, int32_t(y()), int32_t(y()) + 0x100, damage);
  }
  // Lasers 0..n-1 of player 1 locked on s and striking.
  void lasers(const Side &s, unsigned n) {
    // One lock bit per laser from bit 0 up: n = 2 gives 0x03. Each laser that is locked and
    // striking takes 16 hit points, so two of them bring 100 down to 68.
    b.poke8(at(s, LOCKS), uint8_t((1u << n) - 1));
    // The lasers past n have their strike word cleared, so one call leaves exactly the lasers
    // asked for.
    for (unsigned k = 0; k < 8; k++) b.poke16(LASER_1 + LASER_SIZE * k + STRIKE, k < n ? 0x4000 : 0);
    targetable();
  }
  void targetable() {
    b.poke8(gun_flyer::TARGETABLE, 1);
    b.poke32(gun_flyer::PLAYER_1 + 64, 0x70000000);  // player 1's body far away
    b.poke32(gun_flyer::PLAYER_1 + 68, 0x70000001);
  }

  std::vector<Sprite> flat_sprites() {
    std::vector<Sprite> out;
    for (uint32_t r = FLAT_FIRST; r < b.peek32(FLAT); r += 20)
      out.push_back({b.peek16(r + 4), b.peek16(r + 6), b.peek16(r + 8), b.peek16(r + 10), b.peek32(r + 12)});
    return out;
  }
  // The bullets taken, in pool order: x velocity (the heading), position.
  struct Bullet {
    // The heading field is really the x velocity, equal to the heading only because of the tables
    // the constructor writes. Only shoulder routines are run here, so x and y stay where the
    // bullet left the muzzle.
    uint32_t entry, heading, x, y;
  };
  std::vector<Bullet> bullets() {
    std::vector<Bullet> out;
    for (uint32_t e = BULLETS; e < BULLETS + 48 * BULLET_SIZE; e += BULLET_SIZE)
      if (!(b.peek32(e) & 0x80000000)) out.push_back({e, b.peek32(e + 20), b.peek32(e + 12), b.peek32(e + 16)});
    return out;
  }
  unsigned explosions() {
    unsigned n = 0;
    // An explosion is recognised by type word 11 at the start of its record; the constructor
    // zeroes all 48 records, so whatever is counted was spawned by the test.
    for (uint32_t r = LAST_ENEMIES; r < LAST_ENEMIES + 48 * ENEMY_SIZE; r += ENEMY_SIZE) n += b.peek16(r) == 11;
    return n;
  }

  RoutineBoard b;
};

// ---- Set-up and hand-over ------------------------------------------------------------------

TEST(BossShoulderSetUp, WritesTheStartingSlotAndOffset) {
  // Both sides must make the same writes, apart from their addresses and the body routine they
  // name. A bare board is used instead of Boss, because Boss already fills in most of these values
  // and would hide a missing write.
  for (auto [s, fn] : {Routine{&LEFT, Kr_0468D6}, Routine{&RIGHT, Kr_046EBC}}) {
    SCOPED_TRACE(s->name);
    RoutineBoard b;
    const uint32_t slot = BOSS + s->slot;
    Want w;
    put16(w.writes, slot + STATUS, 0xFFFF);
    put16(w.writes, slot + HP, 569);
    put32(w.writes, slot + ROUTINE, s->body);
    put16(w.writes, slot + FLASH, 0xFFFF);
    // WRECKED and the released flag are single bytes, so they go straight into the byte map;
    // putting a word there would also demand a write to the neighbouring byte.
    w.writes[slot + WRECKED] = 0;
    w.writes[BOSS + s->released] = 0;
    for (uint32_t f : {SPEED, SPEED + 4, SPEED + 8, LOCKS}) put32(w.writes, slot + f, 0);
    put32(w.writes, BOSS + s->offset, 4096);
    w.regs[0] = 0;
    tvn_ctx_t c = b.context(0x0468D6);
    c.a[4] = BOSS;
    expect_call(b, fn, c, w);
  }
}

TEST(BossShoulderHandOver, OnlyAShoulderWithHitPointsTakesTheRoutine) {
  for (auto [s, fn] : {Routine{&LEFT, Kr_046914}, Routine{&RIGHT, Kr_046EFA}}) {
    // Zero is the case to watch: a shoulder with exactly 0 hit points still counts as alive and
    // takes the routine from A0. Only a negative value refuses it, and then nothing at all is
    // expected to be written.
    for (int16_t hp : {569, 0, -1}) {
      SCOPED_TRACE(testing::Message() << s->name << " hp " << hp);
      RoutineBoard b;
      b.poke16(BOSS + s->slot + HP, uint16_t(hp));
      b.poke32(BOSS + s->slot + ROUTINE, s->body);
      tvn_ctx_t c = b.context(0x046914);
      c.a[4] = BOSS;
      c.a[0] = 0x0469CA;
      Want w;
      if (hp >= 0) put32(w.writes, BOSS + s->slot + ROUTINE, 0x0469CA);
      expect_call(b, fn, c, w);
    }
  }
}

// ---- The body: place, hits, wreck award ----------------------------------------------------

TEST(BossShoulderBody, FollowsTheBodyOrItsOwnVelocityOnceReleased) {
  for (const Side *s : {&LEFT, &RIGHT}) {
    SCOPED_TRACE(s->name);
    // The body's z of 0x3000 less 8192 gives the 0x1000 expected below. The offset of 4864 differs
    // from the resting 4096, so the test shows that the y offset is read from the record and not
    // built in.
    Boss t(0x3000);
    t.b.poke32(BOSS + s->offset, 4864);
    ASSERT_EQ(t.run(s->bit ? kr::shoulders::sKr_047140 : kr::shoulders::sKr_046B56), 0);
    EXPECT_EQ(t.peek32(*s, SPOT), BODY_X + uint32_t(s->dx));
    EXPECT_EQ(t.peek32(*s, SPOT + 4), BODY_Y + 4864);
    EXPECT_EQ(t.peek32(*s, SPOT + 8), 0x1000u);

    Boss u(0x3000);
    // Once released, the shoulder adds its velocity to its last spot and ignores the body. The
    // spots chosen are far from the body's place, so a shoulder that still followed would miss
    // them clearly.
    u.b.poke8(BOSS + s->released, 255);
    for (uint32_t a = 0; a < 3; a++) u.poke32(*s, SPOT + 4 * a, 0x100000 * (a + 1));
    for (uint32_t a = 0; a < 3; a++) u.poke32(*s, SPEED + 4 * a, uint32_t(-5 - int(a)));
    ASSERT_EQ(u.run(s->bit ? kr::shoulders::sKr_047140 : kr::shoulders::sKr_046B56), 0);
    for (uint32_t a = 0; a < 3; a++) EXPECT_EQ(u.peek32(*s, SPOT + 4 * a), 0x100000 * (a + 1) - 5 - a);
    EXPECT_EQ(u.peek32(*s, SPEED), uint32_t(-5)) << "the velocity itself is kept";
  }
}

// A frame of the left shoulder's plain body (the burst's waiting routine
// with no request) on the players' plane.
TEST(BossShoulderHits, ShotsTakeHitPointsAndBelow36WreckTheShoulderOnce) {
  // The wreck needs a shot and a total below 36. From 100, a shot of 64 leaves 36 and nothing
  // happens, while 65 leaves 35 and wrecks. A laser taking 40 to 24 does not wreck, yet a later
  // shot of 1 does. The harmless flag spares the shoulder from shots as well as lasers, but the
  // hit still flashes.
  const struct {
    const char *what;
    int16_t hp;
    uint16_t upper, lower;  // damage words of a shot in each box (0: none)
    unsigned lasers;
    bool wrecked_before, harmless;
    int16_t hp_after;
    bool wrecked, flash;
  } cases[] = {
      {"upper box leaves 36", 100, 0x4000 | 64, 0, 0, false, false, 36, false, true},
      {"upper box leaves 35", 100, 0x4000 | 65, 0, 0, false, false, 35, true, true},
      {"lower box leaves 35", 100, 0, 0x4000 | 65, 0, false, false, 35, true, true},
      {"one shot in each box, one award", 100, 0x4000 | 70, 0x4000 | 10, 0, false, false, 20, true, true},
      {"lasers alone never wreck", 40, 0, 0, 1, false, false, 24, false, true},
      {"a shot of 1 wrecks once lasers took it below 36", 30, 0, 0x4000 | 1, 0, false, false, 29, true, true},
      {"lasers harmless: only the flash", 100, 0x4000 | 80, 0x4000 | 80, 2, false, true, 100, false, true},
      {"wrecked: no upper box", 100, 0x4000 | 80, 0, 0, true, false, 100, true, false},
      {"wrecked: the lower box still hurts", 100, 0, 0x4000 | 80, 0, true, false, 20, true, true},
      {"exactly 0 lives on", 16, 0, 0x4000 | 16, 0, false, false, 0, true, true},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Boss t;
    t.poke16(LEFT, HP, uint16_t(k.hp));
    t.b.poke8(t.at(LEFT, WRECKED), k.wrecked_before ? 255 : 0);
    t.b.poke8(BOSS + LASERS_HARMLESS, k.harmless ? 255 : 0);
    // Counts the shots placed so far, so that a case with only a lower shot still uses entry 0.
    unsigned n = 0;
    if (k.upper) t.upper_shot(LEFT, n++, k.upper);
    if (k.lower) t.lower_shot(LEFT, n++, k.lower);
    if (k.lasers) t.lasers(LEFT, k.lasers);
    ASSERT_EQ(t.run(Kr_046920), 0);
    EXPECT_EQ(t.hp(LEFT), k.hp_after);
    EXPECT_EQ(t.b.peek8(t.at(LEFT, WRECKED)), k.wrecked ? 255 : 0);
    // The award belongs to the one frame in which the flag goes from 0 to 255. A shoulder wrecked
    // beforehand must add nothing to the tally and spawn no explosion, even when it loses more hit
    // points.
    const bool paid = k.wrecked && !k.wrecked_before;
    EXPECT_EQ(t.b.peek16(KILL_TALLY), paid ? 2 : 0);
    EXPECT_EQ(t.explosions(), paid ? 1u : 0u);
    // The flash set by the hit is counted down by the same frame's draw.
    EXPECT_EQ(t.peek16(LEFT, FLASH), k.flash ? 0 : 0xFFFF);
    // Colour 2 shows although FLASH already reads 0 afterwards: the hit's count of 1 is drawn as a
    // flash and then lowered. The next frame would find 0, draw plainly and go to -1.
    EXPECT_EQ(t.flat_sprites().at(0).colour, k.flash ? 2 : 42);
  }
}

TEST(BossShoulderHits, AShotOverBothBoxesCountsInTheUpperOneOnly) {
  Boss t;
  t.poke16(LEFT, HP, 100);
  // The shot reaches from the upper box down into the lower one. Counted in both it would leave
  // 40; counted once it leaves 70.
  t.shot(0, int32_t(t.x(LEFT)) - 100, int32_t(t.x(LEFT)) + 100, int32_t(t.y()) - 0x4000, int32_t(t.y()) + 0x100,
         0x4000 | 30);
  ASSERT_EQ(t.run(Kr_046920), 0);
  EXPECT_EQ(t.hp(LEFT), 70);
}

TEST(BossShoulderHits, BelowThePlaneOnlyLasersHit) {
  Boss t(16384);
  t.poke16(LEFT, HP, 100);
  // Covers the whole signed range on both axes, so it would touch any box that was tested. The
  // result of 68 is 100 less two lasers at 16, with nothing taken for the shot.
  t.shot(0, int32_t(0x80000000), 0x7FFFFFFF, int32_t(0x80000000), 0x7FFFFFFF, 0x4000 | 50);
  t.lasers(LEFT, 2);
  ASSERT_EQ(t.run(Kr_046920), 0);
  EXPECT_EQ(t.hp(LEFT), 68);
  EXPECT_EQ(t.b.peek8(t.at(LEFT, WRECKED)), 0) << "lasers never pay the award";
}

TEST(BossShoulderHits, TheWreckAwardPaysItsPlayerAndSpawnsAFollowingExplosion) {
  // The award is called directly, with the damage word in D1, because the shot's word decides who
  // is paid. This is why the test builds its own context and repeats the stack check that run()
  // would make.
  for (auto [s, fn] : {Routine{&LEFT, Kr_046D44}, Routine{&RIGHT, Kr_04732E}}) {
    SCOPED_TRACE(s->name);
    Boss t;
    // Both this flag and the player's in-game byte are set here, unlike in the hit tests, so that
    // the award reaches the score: 0x1500 grows by 0x2000 to 0x3500, next to 2 on the tally.
    t.b.poke8(GAME_FLAGS, 0x80);
    t.b.poke8(IN_GAME_1, 1);
    t.b.poke32(SCORE_1, 0x00001500);
    t.b.poke16(KILL_TALLY, 7);
    t.b.poke16(RNG, 0x0301);  // bit 0 of the word: the variant
    tvn_ctx_t c = t.context();
    c.d[1] = 0x4000 | 40;
    const uint32_t sp = c.a[7];
    ASSERT_EQ(t.b.call(fn, c).rc, 0);
    EXPECT_EQ(c.a[7], sp + 4);
    EXPECT_EQ(t.b.peek32(SCORE_1), 0x00003500u);
    EXPECT_EQ(t.b.peek16(KILL_TALLY), 9);
    EXPECT_EQ(t.b.peek8(t.at(*s, WRECKED)), 255);
    const uint32_t e = LAST_ENEMIES;  // the search runs upward
    EXPECT_EQ(t.b.peek16(e), 11);
    EXPECT_EQ(t.b.peek32(e + 64), 42u << 16 | 1);
    // The record is given the address of the shoulder's spot, not a copy of its position, so the
    // explosion can follow a shoulder that keeps moving.
    EXPECT_EQ(t.b.peek32(e + 96), t.at(*s, SPOT));
    EXPECT_EQ(t.b.peek32(e + 100), 0x044C0Au);
    // The routine leaves the new record in A1 and its type in D3; both are part of what the native
    // copy has to reproduce.
    EXPECT_EQ(c.a[1], e);
    EXPECT_EQ(c.d[3], 11u);
  }
}

// ---- The body: colour, sprites, lock-on ----------------------------------------------------

TEST(BossShoulderDraw, TwoSpritesInTheColourOfTheDepthOrTheFlash) {
  // FLASH rests at -1. Above 0 it shows colour 2 and counts down; at 0 it draws in the plain
  // colour and returns to -1. So 3 means three coloured frames and then one plain frame before it
  // rests.
  const struct {
    const char *what;
    int16_t flash;
    bool wrecked;
    uint16_t colour, frame;
    int16_t flash_after;
  } cases[] = {
      {"idle", -1, false, 42, 0, -1},
      {"flashing", 3, false, 2, 0, 2},
      {"last flash frame: plain colour", 0, false, 42, 0, -1},
      {"wrecked: frame 1", -1, true, 42, 1, -1},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Boss t;
    t.poke16(RIGHT, FLASH, uint16_t(k.flash));
    t.b.poke8(t.at(RIGHT, WRECKED), k.wrecked ? 255 : 0);
    ASSERT_EQ(t.run(kr::shoulders::sKr_047140), 0);
    const std::vector<Sprite> s = t.flat_sprites();
    ASSERT_EQ(s.size(), 2u);
    // The subtraction is turned signed before the shift so that a spot left of the camera would
    // give a negative pixel. Here the values are 68 and 0x21000 >> 8 = 528.
    const uint16_t sx = uint16_t(int32_t(t.x(RIGHT) - CAMERA) >> 8), sy = uint16_t(t.y() >> 8);
    EXPECT_EQ(s[0].definition, RIGHT.first);
    // Only the second sprite carries a chosen frame, 0 or 1 for wrecked. The first gets the low
    // word of 0x21000 + 0x3800, that is 0x4800, and the copy must match that leftover value too.
    EXPECT_EQ(s[0].frame, uint16_t(t.y() + 0x3800)) << "the first sprite takes D5 as the lower box left it";
    EXPECT_EQ(s[1].definition, RIGHT.second);
    EXPECT_EQ(s[1].frame, k.frame);
    for (const Sprite &r : s) {
      EXPECT_EQ(r.colour, k.colour);
      EXPECT_EQ(r.x, sx);
      EXPECT_EQ(r.y, sy);
    }
    EXPECT_EQ(int16_t(t.peek16(RIGHT, FLASH)), k.flash_after);
    EXPECT_EQ(t.peek16(RIGHT, SCREEN_X), sx);
    EXPECT_EQ(t.peek16(RIGHT, SCREEN_Y), sy);
  }
}

TEST(BossShoulderDraw, BelowThePlaneBothSpritesGoToTheDepthList) {
  Boss t(16384);
  ASSERT_EQ(t.run(kr::shoulders::sKr_046B56), 0);
  EXPECT_TRUE(t.flat_sprites().empty());
  // Like the shot count, this word is one less than the number of entries, hence 1 for two. The
  // helper numbers the first request -1 and the second 0.
  EXPECT_EQ(t.b.peek16(depth_list::COUNT), 1) << "two entries";
  const uint32_t first = depth_list::request_at(-1), second = depth_list::request_at(0);
  // The colour is 48 below the plane, where the body's own 42 would be used on it.
  EXPECT_EQ(t.b.peek16(first + 4), 48);
  EXPECT_EQ(t.b.peek32(first + 12), LEFT.first);
  EXPECT_EQ(t.b.peek32(second + 12), LEFT.second);
  // The shoulder lies at z 8192, which is step 32. The second sprite adds 256 to the depth and
  // lands on 33, giving a key of 289 with the base of 256.
  EXPECT_EQ(t.b.peek16(depth_list::key_at(0) + 2), (8192 + 256) / 256 + 256) << "the second a step deeper";
}

// Locked lasers follow the shoulder; a lost one leaves them where they were.
TEST(BossShoulderDraw, LockedLasersFollowWhileTheShoulderHasHitPoints) {
  for (int16_t hp : {100, -1}) {
    SCOPED_TRACE(hp);
    Boss t;
    t.poke16(LEFT, HP, uint16_t(hp));
    t.b.poke8(t.at(LEFT, LOCKS), 1);
    // A marker that no computed position equals, so the lost shoulder's case proves the laser's
    // place was left alone and not merely rewritten.
    t.b.poke32(LASER_1 + 60, 0x12345678);
    t.b.poke8(gun_flyer::TARGETABLE, 0);
    ASSERT_EQ(t.run(Kr_046920), 0);
    EXPECT_EQ(t.b.peek32(LASER_1 + 60), hp >= 0 ? t.x(LEFT) : 0x12345678u);
  }
}

// ---- Copies that give up -------------------------------------------------------------------

TEST(BossShoulderCopies, EachCopyGivesUpWhereItsBodyLacksThePath) {
  // What happens to the shoulder during the frame. Each native copy carries only some of the
  // body's paths; on reaching one it lacks it must return -1, not carry on with a wrong result.
  enum Event { AWARD, DESTROY, LASER, LOST, FLASHING };
  const struct {
    const char *what;
    tvn_native_fn fn;
    const Side *s;
    Event event;
    int rc;
  } cases[] = {
      {"full body pays the award", Kr_046920, &LEFT, AWARD, 0},
      {"fan B's wait lacks the award", Kr_046A5A, &LEFT, AWARD, -1},
      {"fan B's step lacks the award", Kr_046A82, &LEFT, AWARD, -1},
      {"the recoil lacks the award", Kr_046B26, &LEFT, AWARD, -1},
      {"the heavy shot stops before the explosion", Kr_046AE4, &LEFT, AWARD, -1},
      {"the right burst stops before the explosion", Kr_046F06, &RIGHT, AWARD, -1},
      {"the right heavy shot stops before the explosion", Kr_0470CE, &RIGHT, AWARD, -1},
      {"the right fans pay it", Kr_047042, &RIGHT, AWARD, 0},
      {"the left destruction is the interpreter's", Kr_046920, &LEFT, DESTROY, -1},
      {"the right one outside the recoil too", Kr_046FB0, &RIGHT, DESTROY, -1},
      {"the left burst step: a laser hit", Kr_046944, &LEFT, LASER, -1},
      {"the left burst step: a lost shoulder", Kr_046944, &LEFT, LOST, -1},
      {"the left burst step: a running flash", Kr_046944, &LEFT, FLASHING, -1},
      {"the left burst step: a shot", Kr_046944, &LEFT, AWARD, -1},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Boss t;
    t.poke16(*k.s, TIMER, 5);  // no bullet due in the attack steps
    // Forty serves two events: a shot of 10 leaves 30, below 36, and calls for the award, while 41
    // leaves -1 and calls for the destruction.
    t.poke16(*k.s, HP, 40);
    switch (k.event) {
      case AWARD: t.lower_shot(*k.s, 0, 0x4000 | 10); break;
      case DESTROY: t.lower_shot(*k.s, 0, 0x4000 | 41); break;
      case LASER: t.lasers(*k.s, 1); break;
      case LOST: t.poke16(*k.s, HP, 0xFFFF); break;
      // Zero is the last step of a flash, not its resting value of -1, so it still counts as
      // running.
      case FLASHING: t.poke16(*k.s, FLASH, 0); break;
    }
    EXPECT_EQ(t.run(k.fn), k.rc);
  }
  // The control case: with no event at all the same burst step finishes, so the failures listed
  // for it above come from the events and not from the set-up.
  Boss t;
  t.poke16(LEFT, TIMER, 5);
  EXPECT_EQ(t.run(Kr_046944), 0) << "an untouched shoulder's burst step completes";
}

TEST(BossShoulderCopies, TheDispatchCopyTakesOnlyAnAttachedShoulderBelowThePlane) {
  // This copy accepts a narrower case than the full body does: it needs the shoulder both attached
  // and below the plane, and the next blocks break one condition at a time.
  const tvn_native_fn tick = kr::shoulders::sKr_shoulder_tick<kr::shoulders::LEFT>;
  {
    Boss t(16384);
    t.lasers(LEFT, 1);
    EXPECT_EQ(t.run(tick), 0);
    EXPECT_EQ(t.hp(LEFT), 569 - 16);
  }
  {
    Boss t(8192);
    EXPECT_EQ(t.run(tick), -1) << "on the plane";
  }
  {
    Boss t(16384);
    t.b.poke8(BOSS + LEFT.released, 255);
    // A released shoulder is placed from its own spot, so z is set below the plane by hand. That
    // leaves the released flag as the only reason to give up.
    t.poke32(LEFT, SPOT + 8, 0x4000);
    EXPECT_EQ(t.run(tick), -1) << "released";
  }
}

// ---- The right shoulder's destruction ------------------------------------------------------

TEST(BossShoulderDestruction, TakesTheRightGunAndArmAndRunsTheEndAtOnce) {
  const struct {
    const char *what;
    int16_t gun_hp, arm_hp;
    bool by_laser;
  } cases[] = {
      {"a shot, gun and arm present", 629, 1567, false},
      {"a laser, gun and arm already lost", -5, -1, true},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Boss t;
    // The destruction is tested from the right recoil routine, since the other right-hand copy
    // tried, the fan's wait, gives up on it.
    t.poke32(RIGHT, ROUTINE, 0x047110);
    t.poke16(RIGHT, TIMER, 5);
    t.poke16(RIGHT, HP, 10);
    t.b.poke16(BOSS + RIGHT_GUN + HP, uint16_t(k.gun_hp));
    t.b.poke32(BOSS + RIGHT_GUN + ROUTINE, 0x0464F4);
    t.b.poke16(BOSS + RIGHT_ARM + HP, uint16_t(k.arm_hp));
    t.b.poke32(BOSS + RIGHT_ARM + ROUTINE, 0x047764);
    t.b.poke8(RNG, 0x01);  // bit 0 of the byte: the variant
    if (k.by_laser)
      t.lasers(RIGHT, 1);
    else
      t.lower_shot(RIGHT, 0, 0x4000 | 11);
    ASSERT_EQ(t.run(Kr_047110), 0);
    EXPECT_EQ(t.hp(RIGHT), k.by_laser ? 10 - 16 : -1);
    // Five in all, whether a shot or a laser did it. Although 10 hit points were already below 36,
    // the wreck award's 2 is not added on top.
    EXPECT_EQ(t.b.peek16(KILL_TALLY), 5);
    // Only a part that still had hit points is sent to its own end routine. One already lost keeps
    // the routine it had, though its hit points are set to -1 either way, so -5 becomes -1.
    EXPECT_EQ(t.b.peek32(BOSS + RIGHT_GUN + ROUTINE), k.gun_hp >= 0 ? 0x046758u : 0x0464F4u);
    EXPECT_EQ(t.b.peek16(BOSS + RIGHT_GUN + HP), 0xFFFF);
    EXPECT_EQ(t.b.peek32(BOSS + RIGHT_ARM + ROUTINE), k.arm_hp >= 0 ? 0x0478E6u : 0x047764u);
    EXPECT_EQ(t.b.peek16(BOSS + RIGHT_ARM + HP), 0xFFFF);
    EXPECT_EQ(t.b.peek32(LAST_ENEMIES + 100), 0x044DA0u);
    EXPECT_EQ(t.b.peek32(LAST_ENEMIES + 64), 42u << 16 | 1);
    EXPECT_EQ(t.peek32(RIGHT, ROUTINE), 0x0473A6u);
    EXPECT_EQ(t.peek16(RIGHT, TIMER), 15) << "the end routine's first step";
    // The body is run a second time by the end routine within this same call. Two sprites, not
    // four, show that the first run stopped before drawing.
    EXPECT_EQ(t.flat_sprites().size(), 2u) << "drawn only by the second run of the body";
    EXPECT_EQ(t.peek16(RIGHT, FLASH), 0xFFFF) << "no flash on the frame of destruction";
  }
}

// ---- Burst ----------------------------------------------------------------------------------

// Runs frames of s from its current routine; per frame, the bullets taken
// and whether its request bit (in `bit`) is still set.
struct Frame {
  std::vector<Boss::Bullet> fired;
  bool requested;
};
// Runs n frames and records what each one fired. The bit argument is a mask within
// ATTACK_REQUESTS, not a bit number, and the request is read after the frame, so the frame that
// clears it already shows false.
std::vector<Frame> frames(Boss &t, const Side &s, unsigned n, uint8_t bit) {
  std::vector<Frame> out;
  for (unsigned f = 0; f < n; f++) {
    // A bullet counts as new if its record was not in use before the frame. This works because
    // bullets are not run here, so no record is freed and taken again in between.
    const std::vector<Boss::Bullet> before = t.bullets();
    EXPECT_EQ(t.frame(s), 0) << "frame " << f;
    std::vector<Boss::Bullet> fired;
    for (const auto &e : t.bullets()) {
      bool old = false;
      for (const auto &o : before) old |= o.entry == e.entry;
      if (!old) fired.push_back(e);
    }
    out.push_back({fired, (t.b.peek8(BOSS + ATTACK_REQUESTS) & bit) != 0});
    // Empties the sprite list after each frame so that long runs do not overflow it. A caller
    // therefore finds no sprites left to inspect afterwards.
    t.b.fill(FLAT, 4, 0), t.b.poke32(FLAT, FLAT_FIRST);
  }
  return out;
}

TEST(BossShoulderBurst, FiresItsCountFromAlternatingMuzzlesAtTheReload) {
  const struct {
    uint16_t difficulty;
    unsigned shots, gap;
  } cases[] = {{0, 3, 9}, {6, 4, 7}};
  for (const Side *s : {&LEFT, &RIGHT}) {
    for (const auto &k : cases) {
      SCOPED_TRACE(testing::Message() << s->name << " difficulty " << k.difficulty);
      Boss t;
      t.b.poke8(PLAYERS_IN_PLAY, 1);
      t.b.poke16(DIFFICULTY, k.difficulty);
      t.b.poke8(RNG, 0x7F);  // spread +12
      t.poke32(*s, ROUTINE, s->bit ? 0x046F06 : 0x046920);
      t.b.poke8(BOSS + ATTACK_REQUESTS, 0x03);
      // Enough frames for the first shot, the gaps, the wait after the last shot and one frame of
      // the plain body. For 3 shots at a gap of 9 this is 29 frames: shots fall in frames 0, 9 and
      // 18, and the request clears in frame 27.
      const unsigned n = 1 + (k.shots - 1) * k.gap + k.gap + 1;
      const std::vector<Frame> fs = frames(t, *s, n, uint8_t(1u << s->bit));
      std::vector<unsigned> at;
      for (unsigned f = 0; f < n; f++)
        for (const auto &bullet : fs[f].fired) {
          at.push_back(f);
          // With 3 shots the count after each is 2, 1, 0, so the muzzles go even, odd, even. With
          // 4 shots the burst starts on the odd one.
          const bool odd = (k.shots - at.size()) & 1;  // the count after its decrement
          const int32_t dx = odd ? 3072 : 3840;
          EXPECT_EQ(bullet.x, t.x(*s) + uint32_t(s->bit ? -dx : dx));
          EXPECT_EQ(bullet.y, t.y() + uint32_t(odd ? -14848 : -12544));
          // The right side's headings mirror the left's about 192: 384 - 228 = 156 and 384 - 220 =
          // 164. The spread is not mirrored; +12 is added on both sides.
          const uint8_t base = s->bit ? (odd ? 164 : 156) : (odd ? 220 : 228);
          EXPECT_EQ(bullet.heading, uint8_t(base + 12u));
        }
      ASSERT_EQ(at.size(), k.shots);
      for (unsigned i = 0; i < k.shots; i++) EXPECT_EQ(at[i], i * k.gap) << "bullet " << i;
      const unsigned cleared = at.back() + k.gap;
      EXPECT_TRUE(fs[cleared - 1].requested);
      EXPECT_FALSE(fs[cleared].requested) << "the bit clears reload + 1 frames after the last bullet";
      EXPECT_EQ(t.peek32(*s, ROUTINE), s->body);
      EXPECT_EQ(t.b.peek8(BOSS + ATTACK_REQUESTS), 0x03 & ~(1u << s->bit)) << "the other side's bit stays";
    }
  }
}

TEST(BossShoulderBurst, TheSpreadIsFourTimesTheRandomTopBitsSigned) {
  // The top three bits of the random byte are read as a signed number from -4 to 3. So 0x80 is -4
  // and turns 228 into 212, 0xE0 is -1 and gives 224, and 0x3F is 1 and gives 232.
  for (auto [rng, heading] : {std::pair{0x00, 228}, std::pair{0x80, 212}, std::pair{0xE0, 224}, std::pair{0x3F, 232}}) {
    SCOPED_TRACE(rng);
    Boss t;
    t.b.poke8(PLAYERS_IN_PLAY, 1);
    t.b.poke8(RNG, uint8_t(rng));
    t.b.poke8(BOSS + ATTACK_REQUESTS, 0x01);
    ASSERT_EQ(t.run(Kr_046920), 0);
    ASSERT_EQ(t.bullets().size(), 1u);
    EXPECT_EQ(t.bullets()[0].heading, uint32_t(heading)) << "count 2: the even muzzle, 228";
  }
}

TEST(BossShoulderBurst, AWreckedShoulderEndsItsBurstAtTheNextDueShot) {
  Boss t;
  t.b.poke8(PLAYERS_IN_PLAY, 1);
  t.poke32(RIGHT, ROUTINE, 0x046F2A);
  // Puts a shot due in this very frame. The shoulder then drops the rest of its burst and clears
  // the request at once, without the usual wait, though the count has already been lowered and the
  // timer reloaded.
  t.poke16(RIGHT, TIMER, 0);
  t.poke16(RIGHT, COUNT, 2);
  t.b.poke8(t.at(RIGHT, WRECKED), 255);
  t.b.poke8(BOSS + ATTACK_REQUESTS, 0x02);
  ASSERT_EQ(t.run(Kr_046F2A), 0);
  EXPECT_TRUE(t.bullets().empty());
  EXPECT_EQ(t.b.peek8(BOSS + ATTACK_REQUESTS), 0);
  EXPECT_EQ(t.peek32(RIGHT, ROUTINE), RIGHT.body);
  EXPECT_EQ(t.peek16(RIGHT, COUNT), 1);
  EXPECT_EQ(t.peek16(RIGHT, TIMER), 8) << "reloaded all the same";
}

// ---- Fans -----------------------------------------------------------------------------------

TEST(BossShoulderFans, FiveHeadingsSymmetricAbout192) {
  const struct {
    const char *what;
    const Side *s;
    tvn_native_fn wait;
    uint8_t bit;
    uint32_t type_word;
    std::vector<uint32_t> headings;
    unsigned reload;
  } cases[] = {
      {"left A", &LEFT, Kr_0469CA, 0x04, 0, {232, 212, 192, 172, 152}, 12},
      {"right A", &RIGHT, Kr_046FB0, 0x08, 0, {152, 172, 192, 212, 232}, 12},
      {"left B", &LEFT, Kr_046A5A, 0x10, 1, {224, 208, 192, 176, 160}, 8},
      {"right B", &RIGHT, Kr_047042, 0x20, 1, {160, 176, 192, 208, 224}, 8},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Boss t;
    t.b.poke8(PLAYERS_IN_PLAY, 1);
    t.b.poke16(DIFFICULTY, 4);  // reload 11 (A) or 7 (B)
    // The higher rows get double speed so that fan B's bullets, which read from them, carry twice
    // their heading. Halving the velocity gives the right list only if the bullet class was right
    // as well.
    for (uint32_t i = 0; i < 128; i++) t.b.rom16(BULLET_SPEEDS + 2 * i, i >= 16 ? 2048 : 1024);
    t.poke32(*k.s, ROUTINE, k.bit == 0x04 ? 0x0469CA : k.bit == 0x08 ? 0x046FB0 : k.bit == 0x10 ? 0x046A5A : 0x047042);
    t.b.poke8(BOSS + ATTACK_REQUESTS, k.bit);
    const unsigned reload = k.reload - 1;
    // For fan A this is 1 + 11 + 48 + 11 + 2 = 73 frames. Bullets leave in frames 11, 23, 35, 47
    // and 59, the request is still set in frame 70, and the last frame finds it cleared.
    const std::vector<Frame> fs = frames(t, *k.s, 1 + reload + 4 * (reload + 1) + reload + 2, k.bit);
    std::vector<uint32_t> headings;
    std::vector<unsigned> at;
    for (unsigned f = 0; f < fs.size(); f++)
      for (const auto &bullet : fs[f].fired) {
        at.push_back(f);
        headings.push_back(k.type_word ? bullet.heading / 2 : bullet.heading);  // class 1: speed 2048
        const int32_t dx = k.s->bit ? -512 : 512;
        EXPECT_EQ(bullet.x, t.x(*k.s) + uint32_t(dx));
        EXPECT_EQ(bullet.y, t.y() - 4608);
      }
    // The order matters as well as the values: the left fan sweeps down through 192 and the right
    // one up.
    EXPECT_EQ(headings, k.headings);
    ASSERT_EQ(at.size(), 5u);
    EXPECT_EQ(at[0], reload) << "reload frames after the start frame";
    for (unsigned i = 1; i < 5; i++) EXPECT_EQ(at[i] - at[i - 1], reload + 1);
    EXPECT_FALSE(fs.back().requested);
    EXPECT_TRUE(fs[at[4] + reload].requested);
    EXPECT_EQ(t.peek32(*k.s, ROUTINE), k.s->body);
  }
}

TEST(BossShoulderFans, AReloadOfZeroOrLessGivesUpExceptTheLeftFanB) {
  // The reload is 12 for fan A or 8 for fan B, less a quarter of the difficulty rounded down.
  // Difficulty 47 still gives fan A 12 - 11 = 1, while 48 gives 0; for fan B the same step lies
  // between 31 and 32.
  const struct {
    const char *what;
    tvn_native_fn wait;
    uint8_t bit;
    uint16_t difficulty;
    int rc;
  } cases[] = {
      {"left A, reload 1", Kr_0469CA, 0x04, 47, 0},
      {"left A, reload 0", Kr_0469CA, 0x04, 48, -1},
      {"right A, reload 0", Kr_046FB0, 0x08, 48, -1},
      {"right B, reload 1", Kr_047042, 0x20, 31, 0},
      {"right B, reload 0", Kr_047042, 0x20, 32, -1},
      {"left B, reload 0: its first bullet at once", Kr_046A5A, 0x10, 32, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Boss t;
    t.b.poke8(PLAYERS_IN_PLAY, 1);
    t.b.poke16(DIFFICULTY, k.difficulty);
    t.b.poke8(BOSS + ATTACK_REQUESTS, k.bit);
    EXPECT_EQ(t.run(k.wait), k.rc);
  }
  Boss t;
  t.b.poke8(PLAYERS_IN_PLAY, 1);
  t.b.poke16(DIFFICULTY, 32);
  t.b.poke8(BOSS + ATTACK_REQUESTS, 0x10);
  ASSERT_EQ(t.run(Kr_046A5A), 0);
  EXPECT_EQ(t.bullets().size(), 1u);
  // Four of the five bullets remain: the first left in the frame that took the request, with no
  // waiting frame before it.
  EXPECT_EQ(t.peek16(LEFT, COUNT), 4);
  EXPECT_EQ(t.peek16(LEFT, TIMER), 0);
}

// ---- Heavy shot and recoil ------------------------------------------------------------------

TEST(BossShoulderHeavyShot, WithNobodyInPlayTheRequestEndsAtOnce) {
  for (auto [s, fn] : {Routine{&LEFT, Kr_046AE4}, Routine{&RIGHT, Kr_0470CE}}) {
    SCOPED_TRACE(s->name);
    Boss t;
    t.b.poke8(BOSS + ATTACK_REQUESTS, 0xC0);
    // Moved off its resting value so that the 4096 expected below has to come from the routine's
    // own reset.
    t.b.poke32(BOSS + s->offset, 4200);
    ASSERT_EQ(t.run(fn), 0);
    EXPECT_EQ(t.b.peek8(BOSS + ATTACK_REQUESTS), 0xC0 & ~(0x40u << s->bit));
    EXPECT_EQ(t.peek32(*s, ROUTINE), s->body);
    EXPECT_EQ(t.b.peek32(BOSS + s->offset), 4096u);
    EXPECT_EQ(t.peek16(*s, TIMER), 15);

    Boss u;
    u.b.poke8(BOSS + ATTACK_REQUESTS, 0xC0);
    // With anyone in play the heavy shot would really be fired, and the native copy hands that
    // case back.
    u.b.poke8(PLAYERS_IN_PLAY, 2);
    EXPECT_EQ(u.run(fn), -1) << "the shot itself is the interpreter's";
  }
}

TEST(BossShoulderHeavyShot, AWreckedShoulderHoldsTheRecoilFor15FramesWithoutAShot) {
  Boss t;
  t.b.poke8(PLAYERS_IN_PLAY, 1);
  t.b.poke8(t.at(LEFT, WRECKED), 255);
  t.poke32(LEFT, ROUTINE, 0x046AE4);
  t.b.poke8(BOSS + ATTACK_REQUESTS, 0x40);
  // frames() expects each frame to finish, and a copy that came to fire the heavy shot would give
  // up instead. Completing all 16 frames is thus the proof that no shot was made.
  const std::vector<Frame> fs = frames(t, LEFT, 16, 0x40);
  for (unsigned f = 0; f < 15; f++) EXPECT_TRUE(fs[f].requested) << f;
  EXPECT_FALSE(fs[15].requested) << "cleared 15 frames after the request frame";
  EXPECT_EQ(t.b.peek32(BOSS + LEFT.offset), 4096u);
  EXPECT_EQ(t.peek32(LEFT, ROUTINE), LEFT.body);
}

TEST(BossShoulderHeavyShot, TheRecoilEasesBackByAnEighthAndIsSetBackAtTheEnd) {
  for (auto [s, fn] : {Routine{&LEFT, Kr_046B26}, Routine{&RIGHT, Kr_047110}}) {
    SCOPED_TRACE(s->name);
    Boss t;
    t.poke32(*s, ROUTINE, s->bit ? 0x047110 : 0x046B26);
    t.poke16(*s, TIMER, 14);
    t.b.poke32(BOSS + s->offset, 4864);
    t.b.poke8(BOSS + ATTACK_REQUESTS, 0xC0);
    std::vector<uint32_t> offsets;
    for (int f = 0; f < 3; f++) {
      ASSERT_EQ(t.run(fn), 0);
      offsets.push_back(t.b.peek32(BOSS + s->offset));
    }
    // Each frame takes off an eighth of what is left above 4096, rounded down: 768 gives 96, 672
    // gives 84 and 588 gives 73.
    EXPECT_EQ(offsets, (std::vector<uint32_t>{4768, 4684, 4611}));
    // The offset is eased before the body places the shoulder, so the spot already shows this
    // frame's value.
    EXPECT_EQ(t.peek32(*s, SPOT + 4), BODY_Y + 4611) << "the shoulder rides on the offset";
    // Easing by eighths would not reach 4096 within the recoil's time, so the last frame writes it
    // outright; otherwise a small error would stay in the shoulder's place.
    t.poke16(*s, TIMER, 0);
    ASSERT_EQ(t.run(fn), 0);
    EXPECT_EQ(t.b.peek32(BOSS + s->offset), 4096u);
    EXPECT_EQ(t.peek32(*s, ROUTINE), s->body);
    EXPECT_EQ(t.b.peek8(BOSS + ATTACK_REQUESTS), 0xC0 & ~(0x40u << s->bit));
  }
}

// ---- The left shoulder's end and fall -------------------------------------------------------

TEST(BossShoulderEnd, TheEndHandsOverToTheFallWhichDecaysUntilTheShoulderIsGone) {
  Boss t;
  t.poke16(LEFT, HP, 0xFFFF);
  t.poke32(LEFT, ROUTINE, 0x046DBC);
  t.poke16(LEFT, TIMER, 0);
  for (uint32_t a = 0; a < 3; a++) t.poke32(LEFT, SPEED + 4 * a, uint32_t(a == 1 ? -0x100 : 0x100));
  for (uint32_t a = 0; a < 3; a++) t.poke32(LEFT, SPOT + 4 * a, 0x30000);
  // The end routine's last frame also runs the fall's first step. Each velocity loses a sixteenth,
  // 0x100 becoming 0xF0, and the reduced velocity is then added to the spot.
  ASSERT_EQ(t.frame(LEFT), 0);
  EXPECT_EQ(t.peek32(LEFT, ROUTINE), 0x046DD2u);
  EXPECT_EQ(t.peek16(LEFT, TIMER), 11);
  EXPECT_EQ(t.peek32(LEFT, SPEED), 0xF0u);
  EXPECT_EQ(t.peek32(LEFT, SPEED + 4), uint32_t(-0xF0));
  EXPECT_EQ(t.peek32(LEFT, SPOT + 4), 0x30000u - 0xF0) << "from where it was, not from the body";
  // Eleven more frames bring the timer from 11 to 0 with the shoulder still present; it is the
  // frame after that which frees the slot.
  for (int f = 0; f < 11; f++) ASSERT_EQ(t.frame(LEFT), 0);
  EXPECT_EQ(t.peek16(LEFT, STATUS), 0xFFFF);
  const uint32_t sprites = t.b.peek32(FLAT);
  ASSERT_EQ(t.frame(LEFT), 0);
  EXPECT_EQ(t.peek16(LEFT, STATUS), 0) << "gone, not drawn";
  EXPECT_EQ(t.b.peek32(FLAT), sprites);
}

TEST(BossShoulderEnd, AFallWithZeroVelocityKeepsThePlace) {
  Boss t;
  t.poke16(LEFT, HP, 0xFFFF);
  t.poke16(LEFT, TIMER, 3);
  // Zero must stay zero under the decay, and the spots differ from the body's place, so the test
  // would notice a fall that snapped back to the body.
  for (uint32_t a = 0; a < 3; a++) t.poke32(LEFT, SPEED + 4 * a, 0), t.poke32(LEFT, SPOT + 4 * a, 0x1000 * a);
  ASSERT_EQ(t.run(Kr_046DD2), 0);
  for (uint32_t a = 0; a < 3; a++) EXPECT_EQ(t.peek32(LEFT, SPOT + 4 * a), 0x1000 * a);
  EXPECT_EQ(t.peek16(LEFT, TIMER), 2);
}

// ---- The right shoulder's release -----------------------------------------------------------

TEST(BossShoulderRelease, LetGoWithTheBodysVelocityAndAPushThenGlides) {
  Boss t;
  t.b.poke32(BOSS + VEL_X, 0x200), t.b.poke32(BOSS + VEL_Y, uint32_t(-0x40)), t.b.poke32(BOSS + VEL_Z, 0x30);
  for (uint32_t a = 0; a < 3; a++) t.poke32(RIGHT, SPOT + 4 * a, 0x10000);
  ASSERT_EQ(t.run(Kr_047422), 0);
  EXPECT_EQ(t.b.peek8(BOSS + RIGHT.released), 255);
  // The release runs the glide's first step in the same call, so the spot has already moved and
  // the velocity has already decayed once: 0x380 becomes 0x348, -0x40 becomes -0x3C and 0x30
  // becomes 0x2D.
  EXPECT_EQ(t.peek32(RIGHT, ROUTINE), 0x047446u);
  EXPECT_EQ(t.peek16(RIGHT, TIMER), 51);
  // (0x200 + 384, -0x40, 0x30) less a sixteenth each.
  const int32_t v[3] = {0x380 - (0x380 >> 4), -0x40 - (-0x40 >> 4), 0x30 - (0x30 >> 4)};
  for (uint32_t a = 0; a < 3; a++) {
    EXPECT_EQ(int32_t(t.peek32(RIGHT, SPEED + 4 * a)), v[a]);
    EXPECT_EQ(t.peek32(RIGHT, SPOT + 4 * a), 0x10000 + uint32_t(v[a]));
  }
}

TEST(BossShoulderRelease, TheGlideEndsInTheFlyOffWhichLeavesAboveTheScreen) {
  Boss t;
  t.b.poke8(BOSS + RIGHT.released, 255);
  t.poke32(RIGHT, ROUTINE, 0x047446);
  t.poke16(RIGHT, TIMER, 0);
  t.poke16(RIGHT, SCREEN_Y, 0);
  for (uint32_t a = 0; a < 3; a++) t.poke32(RIGHT, SPEED + 4 * a, 0), t.poke32(RIGHT, SPOT + 4 * a, 0x2000);
  ASSERT_EQ(t.frame(RIGHT), 0);
  EXPECT_EQ(t.peek32(RIGHT, ROUTINE), 0x04745Cu);
  // 0xF000 turns toward 0xC080 by at most 1024: half the gap, -0x1780, is more.
  EXPECT_EQ(t.peek16(RIGHT, TIMER), 0xEC00);
  for (const auto &[screen_y, gone] : {std::pair{-223, false}, std::pair{-224, true}}) {
    SCOPED_TRACE(screen_y);
    Boss u;
    u.poke32(RIGHT, ROUTINE, 0x04745C);
    // The fly-off judges by the screen position stored by the last draw. At -224 the slot is freed
    // before anything is drawn, while at -223 the shoulder still gets its two sprites.
    u.poke16(RIGHT, SCREEN_Y, uint16_t(screen_y));
    u.poke16(RIGHT, TIMER, 0xC080);
    for (uint32_t a = 0; a < 3; a++) u.poke32(RIGHT, SPEED + 4 * a, 0), u.poke32(RIGHT, SPOT + 4 * a, 0);
    ASSERT_EQ(u.frame(RIGHT), 0);
    EXPECT_EQ(u.peek16(RIGHT, STATUS), gone ? 0 : 0xFFFF);
    EXPECT_EQ(u.flat_sprites().size(), gone ? 0u : 2u);
  }
}

TEST(BossShoulderRelease, TheFlyOffEasesTheVelocityTowardTheHeadingAtSpeed384) {
  Boss t(16384);
  t.b.poke8(BOSS + RIGHT.released, 255);
  t.poke16(RIGHT, TIMER, 0xC080);  // already on 192: no turn
  for (uint32_t a = 0; a < 3; a++) t.poke32(RIGHT, SPEED + 4 * a, 0x100), t.poke32(RIGHT, SPOT + 4 * a, 0x40000);
  // Heading 192 along -y: cosine 0 and sine -0x4000 (the tables at 0x9EF6/0x9F76).
  t.b.rom16(COSINE + 2 * 192, 0);
  // The sine table starts 64 words before the cosine table, so this entry is also the cosine word
  // for heading 128. The constructor filled it with 128, and it has to be replaced for the y
  // velocity to come out right.
  t.b.rom16(0x9EF6 + 2 * 192, 0xC000);
  ASSERT_EQ(t.run(Kr_04745C), 0);
  // Each axis closes a sixteenth of its gap to the target (0, -384): x goes from 256 to 240 and y
  // from 256 to 216. The shift rounds a negative gap downward, and the new velocity moves the spot
  // in the same frame.
  const int32_t vx = 0x100 + ((0 - 0x100) >> 4), vy = 0x100 + ((-384 - 0x100) >> 4);
  EXPECT_EQ(int32_t(t.peek32(RIGHT, SPEED)), vx);
  EXPECT_EQ(int32_t(t.peek32(RIGHT, SPEED + 4)), vy);
  EXPECT_EQ(t.peek32(RIGHT, SPEED + 8), 0x100u) << "z keeps its velocity";
  EXPECT_EQ(t.peek32(RIGHT, SPOT + 4), 0x40000u + uint32_t(vy));
}

}  // namespace
