// The boss's guns: start-up, the body's hits, drawing and lock-on, the
// bursts, the wreck award, the flights out and back, the left gun's
// knock-off and the right gun's fly-off.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "native/kr_routines.h"
#include "tests/game/depth_list_fixture.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"
#include "tests/game/sound_board.h"

namespace {

constexpr uint32_t BOSS = 0x413008;
constexpr uint32_t BOSS_X = 0x10000, BOSS_Y = 0x20000;
// A gun's z offset is -8192, so a boss at 8192 puts the gun at z 0, on the plane. A boss at 0x8000
// leaves it at 24576, under the plane.
constexpr int32_t DEEP = 0x8000, ON_PLANE = 8192;  // boss z: its guns below the plane, or on it
constexpr uint32_t ATTACK_REQUESTS = BOSS + 108, LASERS_HARMLESS = BOSS + 111;
constexpr uint32_t LEFT_SHOULDER_X = BOSS + 400, LEFT_SHOULDER_Y = BOSS + 404;

// Gun slot fields, from the slot.
enum : uint32_t {
  // POS, VEL and OFF are three 32-bit values each, for x, y and z. OFF is the place relative to
  // the boss, from which an attached gun's POS is worked out again in its frame. TIMER also serves
  // the right gun's fly-off as its heading.
  STATUS = 0, HP = 2, ROUTINE = 4, FLASH = 8, WRECKED = 10, ZOOM = 11, SCREEN_X = 12, SCREEN_Y = 14,
  POS = 16, VEL = 28, OFF = 40, LOCKS = 52, TIMER = 56, COUNT = 58, RELEASED = 60,
  TURN_TARGET = 61, HEADING = 62, TURN_STEP = 64, SPEED = 66, SCRIPT = 68,
};

constexpr int32_t OFFSET_Y = -20480, OFFSET_Z = -8192;

struct Gun {
  const char *name;
  uint32_t slot;
  int32_t offset_x;
  // The gun's own bit in ATTACK_REQUESTS. It asks for a burst, and the end of the burst clears it.
  uint8_t bit;
  // These are addresses as found in the slot's ROUTINE and SCRIPT fields. The native functions the
  // tests call are in the next member, so a test runs one function and then compares the slot with
  // an address from here.
  uint32_t body, burst, launch_step, launch_script, return_step, return_script;
  tvn_native_fn start_up, armed, burst_step, launch, start_return, return_fn, wreck;
  // Muzzle offset from the gun for an odd and an even number of bullets left to fire; the angles
  // below go with them.
  int32_t odd_x, odd_y, even_x, even_y;
  uint8_t odd_angle, even_angle;
};

// The two guns mirror each other in x. An angle is mirrored as 128 minus itself modulo 256: 230
// becomes 154 and 218 becomes 166.
const Gun LEFT{"left", BOSS + 240, -0x4C00, 1, 0x045CF8, 0x045968, 0x045A16, 0x045AD8, 0x045B80, 0x045C90,
               Kr_0458EA, Kr_045944, Kr_045968, Kr_0459EE, Kr_045B60, Kr_045B80, Kr_045EC2,
               6144, -4352, 5376, -6400, 230, 218};
const Gun RIGHT{"right", BOSS + 312, 0x4C00, 2, 0x0464F4, 0x046158, 0x046206, 0x0462CE, 0x046376, 0x04648C,
                Kr_0460DA, Kr_046134, Kr_046158, Kr_0461DE, Kr_046356, Kr_046376, Kr_0466BE,
                -6144, -4352, -5376, -6400, 154, 166};

constexpr uint32_t SHOT_COUNT = 0x404308, SHOT_TABLE = 0x404310, SHOT_FLAGS = 0x40F800;
constexpr uint32_t TARGETABLE = 0x404B12, PLAYERS_IN_PLAY = 0x404B11, PLAYER_1 = 0x404B14;
constexpr uint32_t GAME_FLAGS = 0x4022E4, IN_GAME_1 = 0x4022E6, IN_GAME_2 = 0x4022E8, SCORE_1 = 0x4022EA;
constexpr uint32_t KILL_TALLY = 0x4038CE, RNG = 0x4000F6, DIFFICULTY = 0x402310;
constexpr uint32_t LASER_1 = 0x40C600, LASER_SIZE = 448, LASER_TARGET_X = 60, LASER_STRIKE = 72,
                   LASER_RELEASE = 74;
// The word at FLAT_G + 4 is the count and the 32-bit value at FLAT_G the place of the next
// request, so drawn() can tell an empty list by the pointer still being at FLAT_G_FIRST.
constexpr uint32_t FLAT_G = 0x407F7C, FLAT_G_FIRST = 0x407F84;
// BULLET_ROUTINE is an address picked for these tests. arm_bullets() plants it in the bullet table
// and collect() knows a fired bullet by it.
constexpr uint32_t BULLETS = 0x40E220, BULLET_SIZE = 36, BULLET_ROUTINE = 0x03D000;
constexpr uint32_t ENEMIES = 0x414208, ENEMY_SIZE = 384, EFFECTS = 0x41C608, EFFECT_SIZE = 128;
constexpr uint32_t SINE = 0x9EF6;

// The boss with one gun as its start-up leaves it, placed on the body, on
// a board where nothing else happens: no shots, nobody to hit or to score
// for, no sound, empty sprite lists and pools.
class GunWorld : public SoundBoard {
 public:
  explicit GunWorld(const Gun &gun, int32_t boss_z = DEEP) : g(gun) {
    // -1 is the index of the last shot in an empty table.
    b.poke16(SHOT_COUNT, 0xFFFF);
    b.poke8(TARGETABLE, 0);
    b.poke8(PLAYERS_IN_PLAY, 0);
    b.poke8(GAME_FLAGS, 0);
    b.poke8(0x4022B0, 0);  // no attract sound either
    b.poke8(0x4000A4, 0);
    b.poke8(IN_GAME_1, 0);
    b.poke8(IN_GAME_2, 0);
    b.poke32(PLAYER_1 + 64, 0x70000000);  // player 1's body far away
    b.poke32(PLAYER_1 + 68, 0x70000001);
    b.poke16(KILL_TALLY, 0);
    b.poke32(RNG, 0);
    b.poke16(DIFFICULTY, 0);
    b.poke16(0x40231C, 0);  // enemy shots allowed
    b.poke16(0x40009E, 0);
    b.poke32(0x405698, 0);  // camera x
    depth_list::place(b, -1);
    b.poke32(FLAT_G, FLAT_G_FIRST);
    b.poke16(FLAT_G + 4, 0);
    for (uint32_t k = 0; k < 2 * 8 * LASER_SIZE; k += LASER_SIZE) b.poke16(LASER_1 + k + LASER_STRIKE, 0);
    // All ones marks a free bullet entry, so bullets can be fired by default. The two pools below
    // are the opposite: 1 marks a record in use, so explosions and puffs find no room until a test
    // clears a record.
    for (uint32_t e = 0; e < 48; e++) b.poke32(BULLETS + BULLET_SIZE * e, 0xFFFFFFFF);
    for (uint32_t e = 0; e < 48; e++) b.poke16(ENEMIES + ENEMY_SIZE * e, 1);
    for (uint32_t e = 0; e < 48; e++) b.poke16(EFFECTS + EFFECT_SIZE * e, 1);

    b.poke32(BOSS + 8, BOSS_X);
    b.poke32(BOSS + 12, BOSS_Y);
    b.poke32(BOSS + 16, uint32_t(boss_z));
    for (uint32_t k = 24; k < 36; k += 4) b.poke32(BOSS + k, 0);
    b.poke16(BOSS + 70, 42);
    b.poke8(ATTACK_REQUESTS, 0);
    b.poke8(LASERS_HARMLESS, 0);
    b.poke16(LEFT.slot + HP, 629);  // the right gun's return asks after the left one

    b.poke16(at(STATUS), 1);
    b.poke16(at(HP), 629);
    b.poke32(at(ROUTINE), g.body);
    b.poke16(at(FLASH), 0xFFFF);
    b.poke8(at(WRECKED), 0);
    b.poke8(at(RELEASED), 0);
    b.poke32(at(LOCKS), 0);
    for (uint32_t k = 0; k < 12; k += 4) b.poke32(at(VEL + k), 0);
    offsets(g.offset_x, OFFSET_Y, OFFSET_Z);
    // The position is set here as well as the offset, because the shot helpers read gun_y() and
    // tests read gun_x() before the first frame has placed the gun.
    b.poke32(at(POS), BOSS_X + uint32_t(g.offset_x));
    b.poke32(at(POS + 4), BOSS_Y + uint32_t(OFFSET_Y));
    b.poke32(at(POS + 8), uint32_t(boss_z + OFFSET_Z));
  }

  uint32_t at(uint32_t field) const { return g.slot + field; }
  int16_t hp() { return int16_t(b.peek16(at(HP))); }
  int32_t s32(uint32_t a) { return int32_t(b.peek32(a)); }
  int32_t gun_x() { return s32(at(POS)); }
  int32_t gun_y() { return s32(at(POS + 4)); }

  // Moves the gun relative to the boss without touching POS, which stays at its old value until a
  // frame places an attached gun again.
  void offsets(int32_t x, int32_t y, int32_t z) {
    b.poke32(at(OFF), uint32_t(x));
    b.poke32(at(OFF + 4), uint32_t(y));
    b.poke32(at(OFF + 8), uint32_t(z));
  }

  tvn_ctx_t context() {
    tvn_ctx_t c = b.context(g.body);
    c.a[4] = BOSS;
    return c;
  }
  CallResult call(tvn_native_fn fn) {
    tvn_ctx_t c = context();
    return b.call(fn, c);
  }
  int run(tvn_native_fn fn) { return call(fn).rc; }

  // A player shot of damage word `damage` over every x, from y_min to
  // y_max, as the shot table's entry n (the table holding entries 0..n).
  void shot(unsigned n, int32_t y_min, int32_t y_max, uint16_t damage) {
    // The count is set to n with each call, so several shots must be added in rising order, as
    // shots_in_both() does. Calling with 1 and then 0 would leave the second shot outside the
    // table.
    const uint32_t e = SHOT_TABLE + 32 * n;
    b.poke16(SHOT_COUNT, uint16_t(n));
    b.poke32(e + 0, uint32_t(y_min));
    b.poke32(e + 4, uint32_t(y_max));
    // The x range spans all signed 32-bit values, so the y range alone decides which box a shot
    // meets.
    b.poke32(e + 8, 0x80000000);
    b.poke32(e + 12, 0x7FFFFFFF);
    b.poke16(e + 16, 0);
    b.poke16(e + 18, damage);
    b.poke32(e + 28, SHOT_FLAGS + n);
    b.poke8(SHOT_FLAGS + n, 3);
    b.poke8(TARGETABLE, 1);
  }
  // Shots inside only box A (above the gun) and only box B (below it).
  void shot_in_box_a(uint16_t damage) { shot(0, gun_y() - 9000, gun_y() - 8000, damage); }
  // Box A's shot becomes entry 0 and box B's entry 1. A damage of 0 still leaves its entry in the
  // table but takes no hit points, which lets one call serve the rows that use a single box.
  void shots_in_both(uint16_t a, uint16_t b_damage) {
    shot(0, gun_y() - 9000, gun_y() - 8000, a);
    shot(1, gun_y() + 1000, gun_y() + 2000, b_damage);
  }
  void shot_in_box_b(uint16_t damage) { shot(0, gun_y() + 1000, gun_y() + 2000, damage); }

  // Player 1's lasers 0 .. n-1 locked on the gun and striking.
  void lasers(unsigned n) {
    // One bit for each laser: n = 2 gives 0x03. The lock byte has room for eight.
    b.poke8(at(LOCKS), uint8_t((1u << n) - 1));
    for (unsigned k = 0; k < n; k++) b.poke16(LASER_1 + LASER_SIZE * k + LASER_STRIKE, 0x4000);
    b.poke8(TARGETABLE, 1);
  }

  // The colour and frame words of the gun's sprite this frame, from
  // whichever list it went to; {0, 0} when nothing was drawn.
  struct Drawn {
    uint16_t colour, frame;
    bool operator==(const Drawn &o) const { return colour == o.colour && frame == o.frame; }
  };
  Drawn drawn() {
    // Reads the first request in the list, not the latest, so a test that runs several frames has
    // to call clear_lists() before each frame it wants to look at.
    if (b.peek32(FLAT_G) != FLAT_G_FIRST) return {b.peek16(FLAT_G_FIRST + 4), b.peek16(FLAT_G_FIRST + 10)};
    if (int16_t(b.peek16(depth_list::COUNT)) >= 0) {
      // The depth list's first request has index -1, to match its count, which is -1 when empty.
      const uint32_t r = depth_list::request_at(-1);
      return {b.peek16(r + 4), b.peek16(r + 10)};
    }
    return {0, 0};
  }
  void clear_lists() {
    depth_list::place(b, -1);
    b.poke32(FLAT_G, FLAT_G_FIRST);
    b.poke16(FLAT_G + 4, 0);
  }

  // The sine table read with each entry's value its own index.
  void indexed_sine() {
    // 320 entries are the 256 angles and a quarter turn more. With the index as the value, a
    // result computed from the table shows which angle was looked up.
    for (uint32_t i = 0; i < 320; i++) b.rom16(SINE + 2 * i, uint16_t(i));
  }
  // The sine table at 1.0 everywhere: a polar step gives (speed, speed).
  void flat_sine() {
    // With this table the direction has no effect on a velocity, so tests that use it check
    // directions through the HEADING or TIMER field instead.
    for (uint32_t i = 0; i < 320; i++) b.rom16(SINE + 2 * i, 0x4000);
  }

  // A reference, so the gun must outlive the board. LEFT and RIGHT do, being constants of the
  // file.
  const Gun &g;
};

// GoogleTest uses this to print the two words when a comparison fails, in place of raw bytes.
std::ostream &operator<<(std::ostream &o, const GunWorld::Drawn &d) {
  return o << "{colour " << d.colour << ", frame " << d.frame << "}";
}

// ---- Start-up ------------------------------------------------------------------------

TEST(BossGunStartUp, AttachesAWholeStillGunAtItsPlace) {
  for (const Gun *g : {&LEFT, &RIGHT}) {
    SCOPED_TRACE(g->name);
    RoutineBoard b;
    tvn_ctx_t c = b.context(0x0458EA);
    c.a[4] = BOSS;
    Want w;
    put16(w.writes, g->slot + STATUS, 1);
    put16(w.writes, g->slot + HP, 629);
    put32(w.writes, g->slot + ROUTINE, g->body);
    put16(w.writes, g->slot + FLASH, 0xFFFF);
    w.writes[g->slot + WRECKED] = 0;
    w.writes[g->slot + RELEASED] = 0;
    for (uint32_t k = 0; k < 12; k += 4) put32(w.writes, g->slot + VEL + k, 0);
    put32(w.writes, g->slot + LOCKS, 0);
    put32(w.writes, g->slot + OFF, uint32_t(g->offset_x));
    put32(w.writes, g->slot + OFF + 4, uint32_t(OFFSET_Y));
    put32(w.writes, g->slot + OFF + 8, uint32_t(OFFSET_Z));
    w.regs[0] = 0;
    w.scratch_regs = {};
    // A flag mask of 0 leaves the condition flags out of the comparison.
    w.cc_mask = 0;
    expect_call(b, g->start_up, c, w);
  }
}

// ---- The body's hits ----------------------------------------------------------------------

TEST(BossGunBody, HitsByBoxAndLaser) {
  // The top bits of a damage word do not count: 0x400A and 0x8014 take 10 and 20, so 629 becomes
  // 599. A shot wrecks an intact gun when fewer than 40 points are left. Lasers take 16 each at
  // either depth, unlike the body's quarter on the plane, and do not wreck: two of them leave 18
  // of 50 with the gun intact. Below zero the routine returns -1.
  struct Case {
    const char *what;
    const Gun *gun;
    int32_t boss_z;
    int16_t hp;
    bool wrecked, harmless;
    uint16_t box_a, box_b;
    unsigned lasers;
    int rc;
    int16_t hp_after;
    bool wrecked_after;
    uint16_t colour, frame;
  } cases[] = {
      {"on the plane both boxes count, each on its own", &RIGHT, ON_PLANE, 629, false, false, 0x400A, 0x8014, 0,
       0, 599, false, 2, 0},
      {"the left gun likewise", &LEFT, ON_PLANE, 629, false, false, 0x400A, 20, 0, 0, 599, false, 2, 0},
      {"harmless: hits only flash", &RIGHT, ON_PLANE, 629, false, true, 10, 20, 1, 0, 629, false, 2, 0},
      {"40 left does not wreck", &RIGHT, ON_PLANE, 50, false, false, 10, 0, 0, 0, 40, false, 2, 0},
      {"39 left wrecks", &RIGHT, ON_PLANE, 50, false, false, 11, 0, 0, 0, 39, true, 2, 1},
      {"box B wrecks an intact gun", &RIGHT, ON_PLANE, 50, false, false, 0, 11, 0, 0, 39, true, 2, 1},
      {"the left gun's wreck is the interpreter's", &LEFT, ON_PLANE, 50, false, false, 11, 0, 0, -1, 0, false, 0,
       0},
      {"a shot hit below zero gives up", &RIGHT, ON_PLANE, 5, false, false, 6, 0, 0, -1, 0, false, 0, 0},
      {"exactly zero is not lost", &RIGHT, ON_PLANE, 100, true, false, 0, 100, 0, 0, 0, true, 2, 1},
      {"a wrecked gun is not hit in box A", &RIGHT, ON_PLANE, 30, true, false, 10, 0, 0, 0, 30, true, 42, 1},
      {"a wrecked gun is hit in box B", &RIGHT, ON_PLANE, 30, true, false, 0, 5, 0, 0, 25, true, 2, 1},
      {"below the plane shots miss", &RIGHT, DEEP, 629, false, false, 10, 10, 0, 0, 629, false, 48, 0},
      {"lasers hit at any depth and never wreck", &RIGHT, DEEP, 50, false, false, 0, 0, 2, 0, 18, false, 2, 0},
      {"lasers on the plane", &LEFT, ON_PLANE, 50, false, false, 0, 0, 1, 0, 34, false, 2, 0},
      {"lasers below zero give up", &LEFT, DEEP, 20, false, false, 0, 0, 2, -1, 0, false, 0, 0},
      {"harmless lasers only flash", &LEFT, DEEP, 20, false, true, 0, 0, 2, 0, 20, false, 2, 0},
      {"a lost gun is drawn, never hit", &RIGHT, ON_PLANE, -1, false, false, 10, 10, 1, 0, -1, false, 42, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    GunWorld w(*k.gun, k.boss_z);
    w.b.poke16(w.at(HP), uint16_t(k.hp));
    w.b.poke8(w.at(WRECKED), k.wrecked ? 0xFF : 0);
    w.b.poke8(LASERS_HARMLESS, k.harmless ? 0xFF : 0);
    if (k.box_a || k.box_b) w.shots_in_both(k.box_a, k.box_b);
    if (k.lasers) w.lasers(k.lasers);
    // The right gun runs its body through its armed routine, with no burst asked for.
    ASSERT_EQ(w.run(k.gun == &LEFT ? Kr_045CF8 : Kr_046134), k.rc);
    // After -1 the test asks nothing more, so the remaining columns of such a row are fillers and
    // not expected values.
    if (k.rc < 0) continue;
    EXPECT_EQ(w.hp(), k.hp_after);
    EXPECT_EQ(w.b.peek8(w.at(WRECKED)), k.wrecked_after ? 0xFF : 0);
    // The tally rises by 2 in the frame that wrecks the gun. A gun that was wrecked beforehand
    // pays nothing again.
    EXPECT_EQ(w.b.peek16(KILL_TALLY), k.wrecked_after && !k.wrecked ? 2 : 0);
    // Colour 2 is the hit flash, 42 the plain colour on the plane and 48 the one below it. Frame 1
    // is the wrecked gun.
    EXPECT_EQ(w.drawn(), (GunWorld::Drawn{k.colour, k.frame}));
  }
}

TEST(BossGunBody, UnderAHitEveryFrameTheFlashShowsEveryOtherFrame) {
  GunWorld w(RIGHT, ON_PLANE);
  // Harmless hits keep the hit points at 629, so five hits in a row change the colour and nothing
  // else.
  w.b.poke8(LASERS_HARMLESS, 0xFF);
  std::vector<uint16_t> colours;
  for (int frame = 0; frame < 5; frame++) {
    // The shot is written anew for each frame, flag byte included, so a hit that used it up does
    // not spoil the next frame.
    w.shot_in_box_a(1);
    w.clear_lists();
    ASSERT_EQ(w.run(Kr_046134), 0);
    colours.push_back(w.drawn().colour);
  }
  EXPECT_EQ(colours, (std::vector<uint16_t>{2, 42, 2, 42, 2}));
}

TEST(BossGunBody, PlacedOnTheBodyUnlessReleased) {
  GunWorld w(LEFT);
  // The boss is moved after the gun was placed, so the expected x of 0x30000 - 0x100 can come from
  // this frame's placement alone.
  w.b.poke32(BOSS + 8, 0x30000);
  w.offsets(-0x100, -0x200, -0x300);
  ASSERT_EQ(w.run(Kr_045CF8), 0);
  EXPECT_EQ(w.gun_x(), 0x30000 - 0x100);
  EXPECT_EQ(w.gun_y(), int32_t(BOSS_Y) - 0x200);
  EXPECT_EQ(w.s32(w.at(POS + 8)), DEEP - 0x300);

  // Released, it drifts by its own velocity, which loses a sixteenth.
  w.b.poke8(w.at(RELEASED), 1);
  w.b.poke32(w.at(VEL), 0x100);
  // A sixteenth of -0x101 rounds down to -17, so -257 becomes -240. The drift is taken off before
  // the move, and the position below changes by the reduced velocity.
  w.b.poke32(w.at(VEL + 4), uint32_t(-0x101));
  w.b.poke32(w.at(VEL + 8), 0);
  const int32_t x = w.gun_x(), y = w.gun_y();
  ASSERT_EQ(w.run(Kr_045CF8), 0);
  EXPECT_EQ(w.s32(w.at(VEL)), 0xF0);
  EXPECT_EQ(w.s32(w.at(VEL + 4)), -0x101 + 17);
  EXPECT_EQ(w.gun_x(), x + 0xF0);
  EXPECT_EQ(w.gun_y(), y - 0x101 + 17);
}

TEST(BossGunBody, LockedLasersFollowAGunThatIsNotLost) {
  // All four pairs of depth and hit points are run: following does not depend on the plane, and a
  // gun with exactly 0 points still counts as present.
  for (int32_t boss_z : {ON_PLANE, DEEP}) {
    for (int16_t hp : {int16_t(0), int16_t(-1)}) {
      SCOPED_TRACE(testing::Message() << "boss z " << boss_z << ", hp " << hp);
      GunWorld w(RIGHT, boss_z);
      w.b.poke16(w.at(HP), uint16_t(hp));
      w.b.poke8(w.at(LOCKS), 1);  // player 1's laser 0, not striking
      // A marker value. If it survives the frame, the laser's target was not written.
      w.b.poke32(LASER_1 + LASER_TARGET_X, 0x12345678);
      ASSERT_EQ(w.run(Kr_046134), 0);
      EXPECT_EQ(w.b.peek32(LASER_1 + LASER_TARGET_X), hp < 0 ? 0x12345678u : uint32_t(w.gun_x()));
    }
  }
}

// ---- Bursts ----------------------------------------------------------------------------------

struct Bullet {
  int32_t dx, dy;  // from the gun
  uint8_t angle;
  int frame;
};

// A board that fires: a player in play, bullet row 0 and the speed by
// difficulty set so that a bullet's y velocity is its angle byte.
void arm_bullets(GunWorld &w) {
  // The board starts with no player in play, and the burst tests call this before they expect a
  // bullet.
  w.b.poke8(PLAYERS_IN_PLAY, 1);
  w.b.rom32(0x3CB80 + 4, BULLET_ROUTINE);
  w.b.rom32(0x3CB80 + 8, 0x03D100);
  // The speed is the same for all sixteen difficulties, so a burst test that changes the
  // difficulty sees a change in count and interval alone.
  for (uint32_t d = 0; d < 16; d++) w.b.rom16(0x3C59C + 2 * d, 0x400);
  w.indexed_sine();
}

// The bullets taken this frame, given back to the pool.
std::vector<Bullet> collect(GunWorld &w, int frame) {
  std::vector<Bullet> out;
  for (uint32_t e = BULLETS; e < BULLETS + 48 * BULLET_SIZE; e += BULLET_SIZE) {
    // Runs right after a frame, because the offsets are taken from where the gun stands now.
    // Bullets come out in pool order, not in the order of firing; the bursts tested here fire at
    // most one in a frame.
    if (w.b.peek32(e) != BULLET_ROUTINE) continue;
    out.push_back({w.s32(e + 12) - w.gun_x(), w.s32(e + 16) - w.gun_y(), uint8_t(w.b.peek32(e + 24)), frame});
    // Freeing the entry keeps the next frame's call from reporting the same bullet again.
    w.b.poke32(e, 0xFFFFFFFF);
  }
  return out;
}

TEST(BossGunBursts, TheDifficultySetsTheCountAndTheInterval) {
  // The rows with 5 and 6 lie on either side of a step: 5 still fires two bullets and 6 fires
  // three, and the interval drops from 15 to 14 between them.
  struct Case {
    uint16_t difficulty;
    int bullets, interval;
  } cases[] = {{0, 2, 16}, {14, 4, 12}, {5, 2, 15}, {6, 3, 14}};
  for (const Gun *g : {&LEFT, &RIGHT}) {
    for (const Case &k : cases) {
      SCOPED_TRACE(testing::Message() << g->name << " gun, difficulty " << k.difficulty);
      GunWorld w(*g);
      arm_bullets(w);
      w.b.poke16(DIFFICULTY, k.difficulty);
      // With all eight bits set, the check after the burst can show that the other seven survive:
      // 0xFE is left for the left gun and 0xFD for the right.
      w.b.poke8(ATTACK_REQUESTS, 0xFF);
      std::vector<Bullet> fired;
      // The armed routine fires the first bullet in the very frame that sees the request, so this
      // frame is number 0 and is collected before the loop.
      ASSERT_EQ(w.run(g->armed), 0);
      EXPECT_EQ(w.b.peek32(w.at(ROUTINE)), g->burst);
      int frame = 0;
      for (auto b : collect(w, frame)) fired.push_back(b);
      // The limit of 200 keeps a burst that does not finish from hanging the test. The longest one
      // here takes 4 * 12 = 48 frames.
      while (w.b.peek32(w.at(ROUTINE)) == g->burst && frame < 200) {
        ++frame;
        ASSERT_EQ(w.run(g->burst_step), 0);
        for (auto b : collect(w, frame)) fired.push_back(b);
      }
      ASSERT_EQ(int(fired.size()), k.bullets);
      for (int n = 0; n < k.bullets; n++) {
        SCOPED_TRACE(n);
        // With four bullets the counts left are 3, 2, 1, 0, so the odd muzzle fires first. With
        // three they are 2, 1, 0, so the even one does.
        const bool odd = (k.bullets - 1 - n) % 2 == 1;  // the muzzle by the count left
        EXPECT_EQ(fired[n].frame, n * k.interval);
        EXPECT_EQ(fired[n].dx, odd ? g->odd_x : g->even_x);
        EXPECT_EQ(fired[n].dy, odd ? g->odd_y : g->even_y);
        EXPECT_EQ(fired[n].angle, odd ? g->odd_angle : g->even_angle);
      }
      // The burst ends one interval after the last bullet, clearing only its own bit.
      EXPECT_EQ(frame, k.bullets * k.interval);
      EXPECT_EQ(w.b.peek32(w.at(ROUTINE)), g->body);
      EXPECT_EQ(w.b.peek8(ATTACK_REQUESTS), uint8_t(0xFF & ~g->bit));
    }
  }
}

TEST(BossGunBursts, TheOtherGunsBitArmsNothing) {
  for (const Gun *g : {&LEFT, &RIGHT}) {
    SCOPED_TRACE(g->name);
    GunWorld w(*g);
    arm_bullets(w);
    // All bits but the gun's own are set, which rules out a test for any request at all in place
    // of the one bit.
    w.b.poke8(ATTACK_REQUESTS, uint8_t(0xFF & ~g->bit));
    ASSERT_EQ(w.run(g->armed), 0);
    EXPECT_EQ(w.b.peek32(w.at(ROUTINE)), g->body);
    EXPECT_TRUE(collect(w, 0).empty());
    EXPECT_EQ(w.drawn().colour, 48) << "the body still ran";
  }
}

TEST(BossGunBursts, TheRandomByteSpreadsTheAngleInStepsOfFour) {
  // The rows are the two ends of each quarter of the byte's range. The top two bits, read as a
  // signed number from -2 to 1, are multiplied by 4: 0x40 gives 4, 0x80 gives -8 and 0xC0 gives
  // -4.
  const struct {
    uint8_t random;
    int spread;
  } cases[] = {{0x00, 0}, {0x3F, 0}, {0x40, 4}, {0x7F, 4}, {0x80, -8}, {0xBF, -8}, {0xC0, -4}, {0xFF, -4}};
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << "random byte " << int(k.random));
    GunWorld w(LEFT);
    arm_bullets(w);
    w.b.poke8(RNG, k.random);
    w.b.poke8(ATTACK_REQUESTS, 1);
    ASSERT_EQ(w.run(Kr_045944), 0);
    std::vector<Bullet> fired = collect(w, 0);
    ASSERT_EQ(fired.size(), 1u);
    // Difficulty 0 fires two bullets, so the first leaves with one to go and uses the odd angle:
    // 230 + 4 = 234 for a random byte of 0x40.
    EXPECT_EQ(fired[0].angle, uint8_t(LEFT.odd_angle + k.spread));
  }
}

// The fire does not test the entry it took: with none, the speed is still
// looked up into D4, whose bits 8-15 the gun's depth sprite takes as its zoom.
TEST(BossGunBursts, AFullBulletPoolStillLooksTheSpeedUp) {
  for (bool full : {false, true}) {
    SCOPED_TRACE(full ? "full pool" : "an entry free");
    GunWorld w(RIGHT);
    arm_bullets(w);
    for (uint32_t d = 0; d < 16; d++) w.b.rom16(0x3C59C + 2 * d, 0x1234);
    // A 0 in the first field is not the free mark, so all 48 entries count as taken.
    if (full)
      for (uint32_t e = 0; e < 48; e++) w.b.poke32(BULLETS + BULLET_SIZE * e, 0);
    w.b.poke8(ATTACK_REQUESTS, 2);
    tvn_ctx_t c = w.context();
    // D4 starts at 0, so the 0x12 in the sprite's zoom must come from the speed 0x1234 looked up
    // during this frame.
    c.d[4] = 0;
    ASSERT_EQ(w.b.call(Kr_046134, c).rc, 0);
    EXPECT_EQ(collect(w, 0).size(), full ? 0u : 1u);
    EXPECT_EQ(w.b.peek16(depth_list::request_at(-1) + 2) >> 8, 0x12);
  }
}

TEST(BossGunBursts, AGunWreckedWhileABulletIsDueEndsTheBurstWithoutIt) {
  GunWorld w(RIGHT);
  arm_bullets(w);
  // Sets up the middle of a burst by hand: a bullet due in this frame, two still to fire, and the
  // gun wrecked in the meantime.
  w.b.poke32(w.at(ROUTINE), RIGHT.burst);
  w.b.poke16(w.at(TIMER), 0);
  w.b.poke16(w.at(COUNT), 2);
  w.b.poke8(w.at(WRECKED), 0xFF);
  w.b.poke8(ATTACK_REQUESTS, 0x03);
  ASSERT_EQ(w.run(Kr_046158), 0);
  EXPECT_TRUE(collect(w, 0).empty());
  EXPECT_EQ(w.b.peek32(w.at(ROUTINE)), RIGHT.body);
  EXPECT_EQ(w.b.peek8(ATTACK_REQUESTS), 0x01);
  EXPECT_EQ(w.b.peek16(w.at(COUNT)), 1);
  // The step still counts one bullet off and reloads the timer, 16 - 1 for difficulty 0, before
  // the wreck ends the burst. The other gun's request bit stays.
  EXPECT_EQ(w.b.peek16(w.at(TIMER)), 15);
  EXPECT_EQ(w.drawn(), (GunWorld::Drawn{48, 1}));
}

// ---- Wreck award ----------------------------------------------------------------------------

TEST(BossGunWreck, PaysTheCreditedPlayerAndLeavesAnExplosionOnTheGun) {
  for (const Gun *g : {&LEFT, &RIGHT}) {
    // The low bits of the two words differ while both high bytes are 0x00, so the last bit of the
    // explosion's word must come from the low byte. The left gun's final explosion takes it from
    // the first byte instead.
    for (uint16_t random : {uint16_t(0x00FE), uint16_t(0x0001)}) {
      SCOPED_TRACE(testing::Message() << g->name << ", random word " << random);
      GunWorld w(*g);
      w.b.poke8(GAME_FLAGS, 0x80);
      w.b.poke8(IN_GAME_1, 1);
      w.b.poke32(SCORE_1, 0x00001000);
      w.b.poke16(KILL_TALLY, 5);
      w.b.poke16(RNG, random);
      const uint32_t rec = ENEMIES + 7 * ENEMY_SIZE;
      // Record 7 is the single free one, so the explosion has to land there whichever way the
      // search runs.
      w.b.poke16(rec, 0);
      w.b.rom32(0x3904C + 4 * 11, 0x04C000);
      tvn_ctx_t c = w.context();
      c.d[1] = 0x4000;
      c.d[2] = 0x1234;
      ASSERT_EQ(w.b.call(g->wreck, c).rc, 0);
      EXPECT_EQ(w.b.peek32(SCORE_1), 0x00003000u);
      EXPECT_EQ(w.b.peek16(KILL_TALLY), 7);
      EXPECT_EQ(w.b.peek8(w.at(WRECKED)), 0xFF);
      EXPECT_EQ(w.b.peek16(rec), 11);
      // The award leaves its 0x2000 points in D0 and the explosion takes D0 as its x. The record
      // also gets the address of the gun's position, from which it can follow the gun.
      EXPECT_EQ(w.b.peek32(rec + 8), 0x2000u) << "at D0 as the award leaves it";
      EXPECT_EQ(w.b.peek32(rec + 64), 42u << 16 | (random & 1));
      EXPECT_EQ(w.b.peek32(rec + 96), w.at(POS));
      EXPECT_EQ(w.b.peek32(rec + 100), 0x044BC4u);
      EXPECT_EQ(c.d[0], 0x2000u);
      EXPECT_EQ(c.d[1], 0x4000u);
      EXPECT_EQ(c.d[2], 0x1234u);
      EXPECT_EQ(c.a[1], rec);
      EXPECT_EQ(c.a[2], w.at(POS));
    }
  }
}

// ---- Flights --------------------------------------------------------------------------------

struct Entry {
  // Script entries are five words, 10 bytes in all. The command tests put 0x8000 or 0xFF80 where
  // this frame word would stand.
  int16_t frames;
  // The high byte of direction becomes the turn target and its bit 0 sets the heading outright;
  // step limits the turn for a frame.
  uint16_t step, direction, speed;
  int16_t vz;
};

void script(GunWorld &w, uint32_t at, std::vector<Entry> entries) {
  for (const Entry &e : entries) {
    w.b.rom16(at, uint16_t(e.frames));
    w.b.rom16(at + 2, e.step);
    w.b.rom16(at + 4, e.direction);
    w.b.rom16(at + 6, e.speed);
    w.b.rom16(at + 8, uint16_t(e.vz));
    at += 10;
  }
}

TEST(BossGunFlights, TheLaunchTakesTheFirstEntryAndMovesTheGunOnTheBody) {
  // The z offset starts at -8192 and gains vz: 300 gives -7892, while 5000 would give -3192 and is
  // held at -5120. The last two rows land one unit to either side of that limit. In the heading
  // column, 0xBF00 is one step of 0x100 below 0xC000.
  struct Case {
    const char *what;
    uint16_t direction;
    int16_t vz;
    uint16_t heading;
    int32_t z_offset;
  } cases[] = {
      {"bit 0 sets the heading, which then turns", 0x4001, 300, 0x4040, OFFSET_Z + 300},
      {"bit 0 clear: the heading only turns, by at most the step", 0x4000, 300, 0xBF00, OFFSET_Z + 300},
      {"the z offset stops at -5120", 0x4000, 5000, 0xBF00, -5120},
      {"-5119 becomes -5120", 0x4000, 8192 - 5119, 0xBF00, -5120},
      {"-5121 stays", 0x4000, 8192 - 5121, 0xBF00, -5121},
  };
  for (const Gun *g : {&LEFT, &RIGHT}) {
    for (const Case &k : cases) {
      SCOPED_TRACE(testing::Message() << g->name << ": " << k.what);
      GunWorld w(*g);
      w.flat_sine();
      script(w, g->launch_script, {{20, 0x100, k.direction, 256, k.vz}});
      ASSERT_EQ(w.run(g->launch), 0);
      // Status 1 is an attached gun, 2 one that is flying out and 4 one on its way back, as the
      // launch, return and dock tests check.
      EXPECT_EQ(w.b.peek16(w.at(STATUS)), 2);
      EXPECT_EQ(w.b.peek32(w.at(ROUTINE)), g->launch_step);
      EXPECT_EQ(w.b.peek32(w.at(SCRIPT)), g->launch_script + 10);
      EXPECT_EQ(w.b.peek16(w.at(TIMER)), 20);
      EXPECT_EQ(w.b.peek16(w.at(TURN_STEP)), 0x100);
      EXPECT_EQ(w.b.peek8(w.at(TURN_TARGET)), 0x40);
      EXPECT_EQ(w.b.peek16(w.at(SPEED)), 256);
      EXPECT_EQ(w.b.peek16(w.at(HEADING)), k.heading);
      // y takes the wanted velocity at once, x a sixteenth of the way.
      EXPECT_EQ(w.s32(w.at(VEL)), 16);
      EXPECT_EQ(w.s32(w.at(VEL + 4)), 256);
      EXPECT_EQ(w.s32(w.at(VEL + 8)), k.vz);
      // The flight moves the offset from the boss and not the position, so a gun in flight still
      // travels with the boss.
      EXPECT_EQ(w.s32(w.at(OFF)), g->offset_x + 16);
      EXPECT_EQ(w.s32(w.at(OFF + 4)), OFFSET_Y + 256);
      EXPECT_EQ(w.s32(w.at(OFF + 8)), k.z_offset);
      EXPECT_EQ(w.gun_x(), int32_t(BOSS_X) + g->offset_x + 16) << "the body placed it this frame";
    }
  }
}

TEST(BossGunFlights, LaterFramesRunTheEntryOutBeforeTheNext) {
  GunWorld w(LEFT);
  w.flat_sine();
  // The frame word counts frames after the one that loads the entry: with 1, the entry covers the
  // loading frame and one more, and the third frame takes the next entry. The short first entry
  // brings that change within three calls.
  script(w, LEFT.return_script, {{1, 0x100, 0x4000, 16, 0}, {3, 0x200, 0x8001, 32, -1}});
  ASSERT_EQ(w.run(Kr_045B60), 0);
  EXPECT_EQ(w.b.peek16(w.at(STATUS)), 4);
  EXPECT_EQ(w.b.peek32(w.at(ROUTINE)), LEFT.return_step);
  ASSERT_EQ(w.run(Kr_045B80), 0);  // timer 1 -> 0: the same entry
  EXPECT_EQ(w.b.peek16(w.at(TIMER)), 0);
  EXPECT_EQ(w.b.peek16(w.at(SPEED)), 16);
  ASSERT_EQ(w.run(Kr_045B80), 0);  // runs out: the second entry
  EXPECT_EQ(w.b.peek16(w.at(TIMER)), 3);
  EXPECT_EQ(w.b.peek16(w.at(SPEED)), 32);
  EXPECT_EQ(w.b.peek16(w.at(HEADING)), 0x8040);
  EXPECT_EQ(w.s32(w.at(VEL + 8)), -1);
  EXPECT_EQ(w.b.peek32(w.at(SCRIPT)), LEFT.return_script + 20);
}

TEST(BossGunFlights, TheReturnHoldsTheDockColumnAndRow) {
  // The dock position acts as a stop. In the first row x velocity 0x1000 closes a sixteenth of the
  // way to -256 and becomes 3824, enough to pass the column 256 away, so x is held there. Rising
  // by 256 from 100 above the row, y is held as well and z drawn to its place. Short of the column
  // x just moves by -16 and y runs free.
  struct Case {
    const char *what;
    const Gun *gun;
    int32_t x, y, z;  // offsets before
    int32_t vx;       // x velocity before
    int16_t speed;    // the wanted velocity on both axes
    int32_t x_after, y_after, z_after;
  } cases[] = {
      {"reaches the column, rising: held in the row", &LEFT, -0x4C00 - 0x100, OFFSET_Y - 100, OFFSET_Z - 50, 0x1000,
       -256, -0x4C00, OFFSET_Y, OFFSET_Z},
      {"short of the column", &LEFT, -0x4C00 - 0x1000, OFFSET_Y - 100, OFFSET_Z, 0, -256, -0x4C00 - 0x1000 - 16,
       OFFSET_Y - 356, OFFSET_Z},
      {"in the column, sinking: free in y", &LEFT, -0x4C00 - 0x100, OFFSET_Y - 1000, OFFSET_Z + 10, 0x1000, 256,
       -0x4C00, OFFSET_Y - 744, OFFSET_Z + 10},
      {"in the column above the row", &LEFT, -0x4C00 - 0x100, OFFSET_Y + 1000, OFFSET_Z, 0x1000, -256, -0x4C00,
       OFFSET_Y + 744, OFFSET_Z},
      {"the right gun from the other side", &RIGHT, 0x4C00 + 0x100, OFFSET_Y - 100, OFFSET_Z - 1, -0x1000, -256,
       0x4C00, OFFSET_Y, OFFSET_Z},
      {"the right gun short of its column", &RIGHT, 0x4C00 + 0x1000, OFFSET_Y - 100, OFFSET_Z, 0, -256,
       0x4C00 + 0x1000 - 16, OFFSET_Y - 356, OFFSET_Z},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    GunWorld w(*k.gun);
    w.flat_sine();
    w.offsets(k.x, k.y, k.z);
    // Just the x velocity matters beforehand, because y takes the wanted velocity at once in the
    // same frame.
    w.b.poke32(w.at(VEL), uint32_t(k.vx));
    script(w, k.gun->return_script, {{5, 0, 0xC000, uint16_t(k.speed), 0}});
    ASSERT_EQ(w.run(k.gun->start_return), 0);
    EXPECT_EQ(w.s32(w.at(OFF)), k.x_after);
    EXPECT_EQ(w.s32(w.at(OFF + 4)), k.y_after);
    EXPECT_EQ(w.s32(w.at(OFF + 8)), k.z_after);
  }
}

TEST(BossGunFlights, TheDockCommandAttachesTheGunAgain) {
  for (const Gun *g : {&LEFT, &RIGHT}) {
    SCOPED_TRACE(g->name);
    GunWorld w(*g);
    w.b.poke16(w.at(STATUS), 4);
    w.b.poke32(w.at(ROUTINE), g->return_step);
    // A timer at 0 runs out in this frame, so the routine goes on to read the script, where the
    // dock command waits.
    w.b.poke16(w.at(TIMER), 0);
    w.b.poke32(w.at(SCRIPT), g->return_script);
    w.b.rom16(g->return_script, 0xFF80);
    w.offsets(g->offset_x + 50, OFFSET_Y + 60, OFFSET_Z + 70);
    // Leftover speed and offsets a little off the dock show that docking writes the exact values
    // instead of keeping what the flight arrived with.
    for (uint32_t k = 0; k < 12; k += 4) w.b.poke32(w.at(VEL + k), 99);
    ASSERT_EQ(w.run(g->return_fn), 0);
    EXPECT_EQ(w.b.peek16(w.at(STATUS)), 1);
    EXPECT_EQ(w.b.peek32(w.at(ROUTINE)), g->body);
    for (uint32_t k = 0; k < 12; k += 4) EXPECT_EQ(w.b.peek32(w.at(VEL + k)), 0u);
    EXPECT_EQ(w.s32(w.at(OFF)), g->offset_x);
    EXPECT_EQ(w.s32(w.at(OFF + 4)), OFFSET_Y);
    EXPECT_EQ(w.s32(w.at(OFF + 8)), OFFSET_Z);
    EXPECT_EQ(w.gun_x(), int32_t(BOSS_X) + g->offset_x) << "the body ran in the same frame";
    EXPECT_EQ(w.drawn().colour, 48);
  }
}

TEST(BossGunFlights, ScriptCommandsTheStepsDoNotCarryGiveUp) {
  // A refused command returns -1. The right gun's return passes over 0x8000 as long as the left
  // gun is there, and 0 hit points count as there; -1 does not.
  struct Case {
    const char *what;
    const Gun *gun;
    bool launch;
    uint16_t command;
    int16_t left_hp;
    int rc;
  } cases[] = {
      {"a dock command in a launch", &LEFT, true, 0xFF80, 629, -1},
      {"any command in the right launch", &RIGHT, true, 0x8000, 629, -1},
      {"the left return's other commands", &LEFT, false, 0x8000, 629, -1},
      {"the right return skips them while the left gun is there", &RIGHT, false, 0x8000, 0, 0},
      {"and gives up once the left gun is lost", &RIGHT, false, 0x8000, -1, -1},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    GunWorld w(*k.gun);
    w.flat_sine();
    w.b.poke16(LEFT.slot + HP, uint16_t(k.left_hp));
    const uint32_t at = k.launch ? k.gun->launch_script : k.gun->return_script;
    w.b.rom16(at, k.command);
    script(w, at + 2, {{7, 0x100, 0x4000, 64, 0}});
    ASSERT_EQ(w.run(k.launch ? k.gun->launch : k.gun->start_return), k.rc);
    if (k.rc < 0) continue;
    EXPECT_EQ(w.b.peek16(w.at(TIMER)), 7) << "the entry after the command";
    // The command is one word and the entry after it five, so the pointer ends 2 + 10 bytes on.
    EXPECT_EQ(w.b.peek32(w.at(SCRIPT)), at + 12);
  }
}

TEST(BossGunFlights, TheRightLaunchsFirstFrameMeetsNoHitAndNoReleasedGun) {
  // For the right gun's first launch frame a shot hit, a laser hit or a released gun returns -1,
  // even where the hit would take no points. The left gun handles a hit in that frame normally,
  // which the block after the loop checks: 629 - 5 = 624.
  struct Case {
    const char *what;
    bool shot, laser, released;
    int rc;
  } cases[] = {
      {"nothing in the way", false, false, false, 0},
      {"a shot hit", true, false, false, -1},
      {"laser damage", false, true, false, -1},
      {"a released gun", false, false, true, -1},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    GunWorld w(RIGHT, ON_PLANE);
    w.flat_sine();
    w.b.poke8(LASERS_HARMLESS, 0xFF);  // even a hit that would only flash
    script(w, RIGHT.launch_script, {{20, 0x100, 0x4000, 0, 0}});
    if (k.shot) w.shot_in_box_b(1);
    if (k.laser) w.lasers(1);
    if (k.released) w.b.poke8(w.at(RELEASED), 1);
    ASSERT_EQ(w.run(Kr_0461DE), k.rc);
    if (k.rc == 0) {
      EXPECT_EQ(w.drawn().colour, 42) << "drawn on the plane";
    }
  }
  // The left launch's body takes the hit.
  GunWorld w(LEFT, ON_PLANE);
  w.flat_sine();
  script(w, LEFT.launch_script, {{20, 0x100, 0x4000, 0, 0}});
  w.shot_in_box_b(5);
  ASSERT_EQ(w.run(Kr_0459EE), 0);
  EXPECT_EQ(w.hp(), 624);
}

// ---- The left gun's end ---------------------------------------------------------------

// Runs the left gun's routines frame by frame from its end; the frames of
// the knock-off, the explosion and the slot's end.
TEST(BossGunEnds, TheLeftGunIsKnockedOffExplodesAndGoes) {
  GunWorld w(LEFT);
  w.flat_sine();
  w.b.poke16(w.at(HP), 0xFFFF);
  w.b.poke32(LEFT_SHOULDER_X, BOSS_X);
  w.b.poke32(LEFT_SHOULDER_Y, BOSS_Y);
  // Here all enemy and effect records are free, so the puff and the explosion find room.
  for (uint32_t e = 0; e < 48; e++) w.b.poke16(ENEMIES + ENEMY_SIZE * e, 0);
  for (uint32_t e = 0; e < 48; e++) w.b.poke16(EFFECTS + EFFECT_SIZE * e, 0);
  // Stands in for the boss's own dispatch: the address in the slot picks the function for the next
  // frame. An address outside this map fails the test.
  const std::map<uint32_t, tvn_native_fn> routines = {
      {0x045F74, Kr_045F74}, {0x04601E, Kr_04601E}, {0x046048, Kr_046048}};
  ASSERT_EQ(w.run(Kr_045F5C), 0);
  int knocked = -1, exploded = -1, gone = -1;
  for (int frame = 1; frame < 100 && gone < 0; frame++) {
    w.clear_lists();
    // The address before and after the call marks the frame in which one stage hands over to the
    // next.
    const uint32_t before = w.b.peek32(w.at(ROUTINE));
    ASSERT_EQ(routines.count(before), 1u) << std::hex << before;
    ASSERT_EQ(w.run(routines.at(before)), 0);
    const uint32_t after = w.b.peek32(w.at(ROUTINE));
    if (before == 0x045F74 && after == 0x04601E) knocked = frame;
    if (before == 0x04601E && after == 0x046048) exploded = frame;
    if (w.b.peek16(w.at(STATUS)) == 0) {
      gone = frame;
      EXPECT_EQ(w.drawn().colour, 0) << "nothing drawn in the last frame";
    } else {
      EXPECT_EQ(w.drawn(), (GunWorld::Drawn{48, 0}));
    }
  }
  // A timer of n lasts n + 1 frames, because it runs out on going below zero: 11, 31 and 14 give
  // 12, 32 and 15 frames, so the stages end at frames 12, 44 and 59.
  EXPECT_EQ(knocked, 12);
  EXPECT_EQ(exploded, knocked + 32);
  EXPECT_EQ(gone, exploded + 15);
}

TEST(BossGunEnds, TheEndLetsTheLasersGo) {
  GunWorld w(LEFT);
  // 0x05 locks lasers 0 and 2, and those two get the release mark. The byte after it is set too,
  // so the zero expected over all 32 bits covers more than the lock bits.
  w.b.poke8(w.at(LOCKS), 0x05);
  w.b.poke8(w.at(LOCKS + 1), 3);
  w.b.poke8(LASER_1 + LASER_RELEASE, 0);
  w.b.poke8(LASER_1 + 2 * LASER_SIZE + LASER_RELEASE, 0);
  ASSERT_EQ(w.run(Kr_045F5C), 0);
  EXPECT_EQ(w.b.peek32(w.at(LOCKS)), 0u);
  EXPECT_EQ(w.b.peek8(LASER_1 + LASER_RELEASE), 255);
  EXPECT_EQ(w.b.peek8(LASER_1 + 2 * LASER_SIZE + LASER_RELEASE), 255);
  EXPECT_EQ(w.b.peek32(w.at(ROUTINE)), 0x045F74u);
  EXPECT_EQ(w.b.peek16(w.at(TIMER)), 11);
  EXPECT_EQ(w.gun_x(), int32_t(BOSS_X) + LEFT.offset_x) << "still on the body";
}

// The knock-off frame on a gun 0x1000 right of the left shoulder: the
// direction and distance between them as the direction routine gives them.
struct KnockOff {
  uint8_t direction;
  // The whole low word of D0 is kept beside the direction byte, because the puff's sprite word
  // takes all 16 bits.
  uint16_t direction_word, distance;
};

KnockOff measure(GunWorld &w) {
  tvn_ctx_t c = w.context();
  // The first point is the shoulder and the second the gun, so the direction leads away from the
  // body. Using the real routine spares the test a second copy of its arithmetic. It must be
  // called before the knock-off frame, which moves the gun.
  c.d[0] = w.b.peek32(LEFT_SHOULDER_X), c.d[1] = w.b.peek32(LEFT_SHOULDER_Y);
  c.d[2] = uint32_t(w.gun_x()), c.d[3] = uint32_t(w.gun_y());
  EXPECT_EQ(w.b.call(Kr_00A6C2, c).rc, 0);
  return {uint8_t(c.d[0]), uint16_t(c.d[0]), uint16_t(c.d[1])};
}

void knock_off_board(GunWorld &w) {
  w.flat_sine();
  w.b.poke16(w.at(HP), 0xFFFF);
  w.b.poke32(w.at(ROUTINE), 0x045F74);
  w.b.poke16(w.at(TIMER), 0);
  // The shoulder is placed relative to the gun, so the direction and distance do not depend on
  // where the boss stands.
  w.b.poke32(LEFT_SHOULDER_X, uint32_t(w.gun_x() - 0x1000));
  w.b.poke32(LEFT_SHOULDER_Y, uint32_t(w.gun_y() - 0x300));
  w.b.poke16(EFFECTS + 5 * EFFECT_SIZE, 0);
  w.b.rom32(0x394B4 + 4 * 3, 0x04D000);
}

TEST(BossGunEnds, TheKnockOffPushesTheGunAndLeavesAPuffHalfWayBack) {
  GunWorld w(LEFT);
  knock_off_board(w);
  const KnockOff k = measure(w);
  const int32_t x = w.gun_x(), y = w.gun_y();
  tvn_ctx_t c = w.context();
  // The marker in the upper half of D4 has to reappear in the puff's last field, with the
  // direction word as the low half.
  c.d[4] = 0xABCD0000;
  ASSERT_EQ(w.b.call(Kr_045F74, c).rc, 0);
  // Pushed at 0x180 on each axis (the flat sine), then the drift's first sixteenth.
  EXPECT_EQ(w.s32(w.at(VEL)), 0x180 - 0x18);
  EXPECT_EQ(w.s32(w.at(VEL + 4)), 0x180 - 0x18);
  EXPECT_EQ(w.gun_x(), x + 0x168);
  EXPECT_EQ(w.b.peek32(w.at(ROUTINE)), 0x04601Eu);
  EXPECT_EQ(w.b.peek16(w.at(TIMER)), 31);

  const uint32_t puff = EFFECTS + 5 * EFFECT_SIZE;
  // The product is cut to 16 bits and read as signed, so it can turn negative: a distance of 0x20
  // gives 0x1000, but 0x100 gives -0x8000. With the flat sine the same amount is added on both
  // axes.
  const int32_t back = int16_t(uint16_t(k.distance << 7));
  EXPECT_EQ(w.b.peek16(puff), 3);
  EXPECT_EQ(w.b.peek32(puff + 4), 0x04D000u);
  EXPECT_EQ(w.s32(puff + 8), x + back);
  EXPECT_EQ(w.s32(puff + 12), y + back);
  EXPECT_EQ(w.b.peek32(puff + 16), uint32_t(uint8_t(k.direction - 128))) << "its depth: the angle byte";
  EXPECT_EQ(w.b.peek32(puff + 64), 0xABCD0000u | k.direction_word);
}

TEST(BossGunEnds, TheKnockOffSoundsAreSentWhenTheirHandlersAreCarried) {
  // The first byte of a packet is its length. A channel sends two packets and its second value
  // adds a third. In the row with raw bytes second nothing goes out for the first sound either, so
  // both entries are judged before anything is sent.
  struct Case {
    const char *what;
    Kind first, second;
    int rc;
    std::vector<std::vector<uint8_t>> first_packets, second_packets;
  } cases[] = {
      {"a channel with a second value and a voice", CHANNEL_SECOND, VOICE, 0,
       {{3, 0x81, 0x05}, {4, 0x86, 0x05, 0x60}, {4, 0x88, 0x05, 0x70}},
       {{6, 0x8D, 3, 6, 0x33, 0x44}, {6, 0x8E, 3, 6, 0x55, 0x11}}},
      {"a plain channel", CHANNEL, CHANNEL, 0, {{3, 0x81, 0x05}, {4, 0x86, 0x05, 0x60}},
       {{3, 0x81, 0x05}, {4, 0x86, 0x05, 0x60}}},
      {"raw bytes second: nothing is sent", CHANNEL, RAW, -1, {}, {}},
      {"raw bytes first", RAW, VOICE, -1, {}, {}},
  };
  auto bytes = [](Kind k) -> std::vector<uint8_t> {
    switch (k) {
      case VOICE: return {3, 0x11, 6, 0x33, 0x44, 0x55};
      case CHANNEL_SECOND: return {0x05, 0x60, 0x70};
      case RAW: return {2, 0x81, 0x05};
      default: return {0x05, 0x60};
    }
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    GunWorld w(LEFT);
    knock_off_board(w);
    // The constructor clears this flag byte to keep the board silent, so the sound test has to set
    // it again.
    w.b.poke8(GAME_FLAGS, 0x80);
    w.entry(50, k.first, bytes(k.first));
    w.entry(51, k.second, bytes(k.second));
    // The ring's index is stored doubled, while `at` below counts in single steps from the same
    // 0x3FC.
    w.b.shared16(0xC00480, 2 * 0x3FC);
    CallResult r = w.call(Kr_045F74);
    ASSERT_EQ(r.rc, k.rc);
    if (k.rc < 0) {
      EXPECT_TRUE(r.mmio.empty());
      continue;
    }
    unsigned at = 0x3FC;
    Mmio want = ring_bytes(at, k.first_packets);
    // The index is stored once after each sound's packets, not after each packet, and the order of
    // these accesses is part of what is compared.
    for (auto v : index_store(at)) want.push_back(v);
    for (auto v : ring_bytes(at, k.second_packets)) want.push_back(v);
    for (auto v : index_store(at)) want.push_back(v);
    EXPECT_EQ(r.mmio, want);
  }
}

TEST(BossGunEnds, TheExplosionFollowsTheGunAndTheSlotEndsFifteenFramesOn) {
  for (uint8_t random : {uint8_t(0x01), uint8_t(0xFE)}) {
    SCOPED_TRACE(int(random));
    GunWorld w(LEFT);
    w.b.poke16(w.at(HP), 0xFFFF);
    w.b.poke32(w.at(ROUTINE), 0x04601E);
    w.b.poke16(w.at(TIMER), 0);
    w.b.poke8(RNG, random);
    // The second byte is the complement of the first, so taking the bit from the wrong byte would
    // give the opposite result in both rounds.
    w.b.poke8(RNG + 1, uint8_t(~random));
    const uint32_t rec = ENEMIES + 3 * ENEMY_SIZE;
    w.b.poke16(rec, 0);
    tvn_ctx_t c = w.context();
    // Made-up coordinates that match no real position show that the explosion starts from D0 to D2
    // as they come in. The gun's address in the record is what ties it to the gun afterwards.
    c.d[0] = 0x111, c.d[1] = 0x222, c.d[2] = 0x333;
    ASSERT_EQ(w.b.call(Kr_04601E, c).rc, 0);
    EXPECT_EQ(w.b.peek16(rec), 11);
    EXPECT_EQ(w.b.peek32(rec + 8), 0x111u) << "at the position the registers held";
    EXPECT_EQ(w.b.peek32(rec + 16), 0x333u);
    EXPECT_EQ(w.b.peek32(rec + 64), 42u << 16 | (random & 1));
    EXPECT_EQ(w.b.peek32(rec + 96), w.at(POS));
    EXPECT_EQ(w.b.peek32(rec + 100), 0x044CECu);
    EXPECT_EQ(w.b.peek32(w.at(ROUTINE)), 0x046048u);
    EXPECT_EQ(w.b.peek16(w.at(TIMER)), 14);
    EXPECT_EQ(w.drawn().colour, 48);
  }
}

// ---- The right gun's fly-off --------------------------------------------------------------

TEST(BossGunEnds, TheRightGunIsLetGoWithTheBossMomentumAndAPush) {
  GunWorld w(RIGHT);
  w.b.poke32(BOSS + 24, 0x200);
  w.b.poke32(BOSS + 28, uint32_t(-0x40));
  w.b.poke32(BOSS + 32, 0x10);
  const int32_t x = w.gun_x(), y = w.gun_y();
  ASSERT_EQ(w.run(Kr_046852), 0);
  EXPECT_EQ(w.b.peek8(w.at(RELEASED)), 0xFF);
  // The boss's 0x200 and a push of 0x180 make 0x380, and the drift then takes a sixteenth off in
  // the same frame. The push is on x alone: y goes from -0x40 to -0x3C and z from 0x10 to 0xF.
  EXPECT_EQ(w.s32(w.at(VEL)), 0x380 - 0x38);
  EXPECT_EQ(w.s32(w.at(VEL + 4)), -0x40 + 4);
  EXPECT_EQ(w.s32(w.at(VEL + 8)), 0x10 - 1);
  EXPECT_EQ(w.gun_x(), x + 0x348);
  EXPECT_EQ(w.gun_y(), y - 0x3C);
  EXPECT_EQ(w.b.peek32(w.at(ROUTINE)), 0x046876u);
  EXPECT_EQ(w.b.peek16(w.at(TIMER)), 51);
}

TEST(BossGunEnds, AfterTheGlideTheRightGunTurnsUpAndFliesOff) {
  GunWorld w(RIGHT);
  w.flat_sine();
  w.b.poke8(w.at(RELEASED), 0xFF);
  w.b.poke32(w.at(ROUTINE), 0x046876);
  w.b.poke16(w.at(TIMER), 0);
  // A screen position of 0 is well above the limit of -224, so the fly-off does not end the slot
  // here.
  w.b.poke16(w.at(SCREEN_Y), 0);
  w.b.poke32(w.at(VEL), 0x100);
  w.b.poke32(w.at(VEL + 4), 0);
  w.b.poke32(w.at(VEL + 8), 0x20);
  const int32_t x = w.gun_x(), y = w.gun_y();
  ASSERT_EQ(w.run(Kr_046876), 0);
  EXPECT_EQ(w.b.peek32(w.at(ROUTINE)), 0x04688Cu);
  // From 0xF000 toward direction 192 (0xC080) by at most 1024.
  EXPECT_EQ(w.b.peek16(w.at(TIMER)), 0xEC00);
  // Both axes close a sixteenth of the way to 384 (the flat sine).
  EXPECT_EQ(w.s32(w.at(VEL)), 0x100 + (384 - 0x100) / 16);
  EXPECT_EQ(w.s32(w.at(VEL + 4)), 384 / 16);
  EXPECT_EQ(w.s32(w.at(VEL + 8)), 0x20);
  EXPECT_EQ(w.gun_x(), x + 0x100 + 8);
  EXPECT_EQ(w.gun_y(), y + 24);
  EXPECT_EQ(w.drawn().colour, 48);
}

TEST(BossGunEnds, TheFlyOffEndsOnLastFramesScreenPosition) {
  // The limit itself counts as gone: -224 ends the slot and -223 does not.
  const struct {
    int16_t screen_y;
    bool gone;
  } cases[] = {{-224, true}, {-1000, true}, {-223, false}, {0, false}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.screen_y);
    GunWorld w(RIGHT);
    w.flat_sine();
    w.b.poke8(w.at(RELEASED), 0xFF);
    w.b.poke32(w.at(ROUTINE), 0x04688C);
    w.b.poke16(w.at(TIMER), 0xC080);
    // This is the value an earlier frame's drawing would have left. It is tested before this frame
    // draws, so a gun past the limit ends without a last sprite.
    w.b.poke16(w.at(SCREEN_Y), uint16_t(k.screen_y));
    ASSERT_EQ(w.run(Kr_04688C), 0);
    EXPECT_EQ(w.b.peek16(w.at(STATUS)), k.gone ? 0 : 1);
    EXPECT_EQ(w.drawn().colour, k.gone ? 0 : 48);
  }
}

}  // namespace
