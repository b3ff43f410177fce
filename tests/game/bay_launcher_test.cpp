// The bay launcher's speed, bay frames, salvo and child, the follower, the
// palette cycler and the aiming turret with its display direction.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "game/enemies2/kr_bay_launcher.h"
#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

// Calls the launcher, follower, palette cycler and turret routines one at a time on emulated
// memory and checks the record fields and registers they leave. The launcher tests share one
// record at REC, whose four bays are walked in order through A3, so a completed walk leaves A3
// just past the last bay. The salvo also reads the player flags, the random seed and the camera,
// and puts its shots into a pool of records. The turret is a state machine: its sub-state address
// and timer stay in the record, and each run() is one frame of it. A result of -1 means the
// routine declined the case.
constexpr uint32_t REC = 0x413008;
constexpr uint32_t SPEEDS = 0x06A760, FRAME_TABLES = 0x06A71C;
constexpr uint32_t PLAYERS_IN_PLAY = 0x404B11, RNG = 0x4000F6, CAMERA_X = 0x405698;
// First and last are both inclusive: (0x418888 - 0x414208) / 384 = 47 steps, which makes 48
// records.
constexpr uint32_t POOL_FIRST = 0x414208, POOL_LAST = 0x418888, POOL_STEP = 384;

// Four bays of 48 bytes from +320 end at +512, the value of A3 after a full walk.
uint32_t bay(uint32_t k) { return REC + 320 + 48 * k; }

tvn_ctx_t at(RoutineBoard &b, uint32_t entry, uint32_t rec = REC) {
  tvn_ctx_t c = b.context(entry);
  c.a[4] = rec;
  return c;
}

// ---- Speed and frames --------------------------------------------------------------

TEST(BayLauncher, SpeedFromTheFirstBayInStateOne) {
  // The table is read backwards: bay k takes entry 3 - k, so bay 1 takes entry 2, 0x3333, halved
  // to 0x1999 while the word at +104 is 0. Only state 1 counts; states 2, 3 and 4 are passed over.
  const struct {
    const char *what;
    uint16_t states[4];
    uint16_t full;
    int found;  // -1: none
    uint32_t speed;
  } cases[] = {
      {"the first bay takes entry 3", {1, 1, 0, 0}, 1, 0, 0x4444},
      {"the last takes entry 0", {2, 0, 3, 1}, 1, 3, 0x1111},
      {"halved before full speed", {0, 1, 0, 0}, 0, 1, 0x3333 >> 1},
      {"none: stop and allow full speed", {2, 0, 4, 3}, 0, -1, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    for (uint32_t i = 0; i < 4; i++) {
      b.rom32(SPEEDS + 4 * i, 0x1111 * (i + 1));
      b.poke16(bay(i), k.states[i]);
    }
    b.poke16(REC + 104, k.full);
    tvn_ctx_t c = at(b, 0x06A8B8);
    const uint32_t d0 = c.d[0];
    ASSERT_EQ(b.call(Kr_06A8B8, c).rc, 0);
    EXPECT_EQ(b.peek32(REC + 24), k.speed);
    if (k.found < 0) {
      // Finding no bay is what sets the full-speed word, so the next bay found moves at the
      // unhalved speed. D0 keeps its upper half and has 0xFFFF below.
      EXPECT_EQ(b.peek16(REC + 104), 1);
      EXPECT_EQ(c.d[0], (d0 & 0xFFFF0000) | 0xFFFF);
      EXPECT_EQ(c.a[3], REC + 512);
    } else {
      EXPECT_EQ(b.peek16(REC + 104), k.full);
      EXPECT_EQ(c.d[0], k.speed);
      EXPECT_EQ(c.a[3], bay(uint32_t(k.found)));
    }
  }
}

TEST(BayLauncher, FramesFromTheStateHoldAndVariantTables) {
  RoutineBoard b;
  // Each entry holds its own index plus 0x100, so a frame shows which table and place it was read
  // from. The 64 bytes written end before SPEEDS.
  for (uint32_t i = 0; i < 32; i++) b.rom16(FRAME_TABLES + 2 * i, uint16_t(0x100 + i));
  // The index is state - 1 plus the table's start: 0 for the plain table, 16 for hold, 24 for hold
  // with variant. State 2 on hold gives 16 + 1, or 0x111. The idle bay keeps its 0xABCD, even with
  // hold and variant set.
  const struct {
    uint16_t state, hold, variant, frame;
  } bays[] = {{0, 1, 1, 0xABCD}, {3, 0, 0, 0x102}, {2, 1, 0, 0x111}, {1, 1, 1, 0x118}};
  for (uint32_t i = 0; i < 4; i++) {
    b.poke16(bay(i), bays[i].state);
    b.poke16(bay(i) + 34, bays[i].hold);
    b.poke16(bay(i) + 36, bays[i].variant);
    b.poke16(bay(i) + 32, 0xABCD);
  }
  tvn_ctx_t c = at(b, 0x06A8EE);
  ASSERT_EQ(b.call(Kr_06A8EE, c).rc, 0);
  for (uint32_t i = 0; i < 4; i++) EXPECT_EQ(b.peek16(bay(i) + 32), bays[i].frame) << i;
  EXPECT_EQ(uint16_t(c.d[0]), 0) << "the last bay's state - 1";
  EXPECT_EQ(c.a[0], FRAME_TABLES + 48);
  EXPECT_EQ(c.d[7], 4u);
  EXPECT_EQ(c.a[3], REC + 512);

  // An idle last bay: D0.w 0 and the plain table.
  b.poke16(bay(3), 0);
  tvn_ctx_t d = at(b, 0x06A8EE);
  ASSERT_EQ(b.call(Kr_06A8EE, d).rc, 0);
  EXPECT_EQ(uint16_t(d.d[0]), 0);
  // The bay's hold and variant words are still 1, so an idle bay must drop out before either is
  // used to choose a table.
  EXPECT_EQ(d.a[0], FRAME_TABLES);
}

// ---- Salvo and child -----------------------------------------------------------------

struct Launch {
  uint32_t x, y, z;
  uint8_t heading;
  bool operator<(const Launch &o) const { return std::tie(x, y, z, heading) < std::tie(o.x, o.y, o.z, o.heading); }
  bool operator==(const Launch &o) const { return std::tie(x, y, z, heading) == std::tie(o.x, o.y, o.z, o.heading); }
};

std::vector<Launch> launched(RoutineBoard &b) {
  std::vector<Launch> out;
  for (uint32_t r = POOL_FIRST; r <= POOL_LAST; r += POOL_STEP)
    if (b.peek16(r) == 98) out.push_back({b.peek32(r + 8), b.peek32(r + 12), b.peek32(r + 16), b.peek8(r + 65)});
  // Sorting makes the comparison independent of which pool record each shot was given.
  std::sort(out.begin(), out.end());
  return out;
}

// D0 is 0 when the walk reaches the last bay and 1 when it stops early, either for want of players
// or because the pool is full. Shots made before the pool filled stay: two free records give the
// shots of bays 0 and 1.
TEST(BayLauncher, SalvoBesideEachActiveBayInTheWindow) {
  constexpr uint32_t X = 0x100000, G = 0x9ABCDEF1;
  const struct {
    const char *what;
    uint8_t players;
    uint16_t held;     // bit k: bay k held
    uint32_t bay1_y;   // y of the bay at +368
    uint32_t free;     // free pool records
    uint32_t d0;
    std::vector<uint32_t> launching;  // the bays that launch
  } cases[] = {
      {"no player in play", 0, 0, 0, 48, 1, {}},
      {"every bay", 1, 0, 0, 48, 0, {0, 1, 2, 3}},
      {"a held bay", 2, 1u << 2, 0, 48, 0, {0, 1, 3}},
      {"a bay below the window", 3, 0, 0xA001, 48, 0, {0, 2, 3}},
      {"a bay at the window's edge", 3, 0, 0xA000, 48, 0, {0, 1, 2, 3}},
      {"the pool full after two", 1, 0, 0, 2, 1, {0, 1}},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    b.poke8(PLAYERS_IN_PLAY, k.players);
    b.poke32(RNG, G);
    b.poke32(CAMERA_X, X);
    b.poke8(0x40E209, 0xFF);  // the first search runs upward
    // Any nonzero first word marks a record as taken. The loop starts four records before the
    // pool, so no free record is left there either, and then the first k.free records of the pool
    // are opened.
    for (uint32_t r = 0x413C08; r <= POOL_LAST; r += POOL_STEP) b.poke16(r, 7);
    for (uint32_t i = 0; i < k.free; i++) b.poke16(POOL_FIRST + POOL_STEP * i, 0);
    for (uint32_t i = 0; i < 4; i++) {
      b.poke16(bay(i), 2);
      b.poke16(bay(i) + 34, (k.held >> i) & 1);
      b.poke32(bay(i) + 8, X);
      b.poke32(bay(i) + 12, i == 1 ? k.bay1_y : 0);
    }
    tvn_ctx_t c = at(b, 0x06BE72);
    ASSERT_EQ(b.call(Kr_06BE72, c).rc, 0);
    EXPECT_EQ(c.d[0], k.d0);
    std::vector<Launch> want;
    uint32_t g = G;
    for (uint32_t i = 0; i < 4 && k.players; i++) {
      // A held bay is skipped before the random step, so the bays after it get different headings
      // than they would in a full salvo.
      if ((k.held >> i) & 1) continue;
      // The seed turns right by 3 bits for each bay not held, even one outside the window. From
      // 0x9ABCDEF1 the low three bits become 6 for bay 0, giving heading 0xF0 + 6 - 4 = 0xF2, and
      // then 3 for bay 1, giving 0x90 + 3 - 4 = 0x8F.
      g = g >> 3 | g << 29;
      if (std::find(k.launching.begin(), k.launching.end(), i) == k.launching.end()) continue;
      const bool odd = (3 - i) & 1;  // bays at +320 and +416 launch to the right
      const uint32_t y = i == 1 ? k.bay1_y : 0;
      want.push_back({odd ? X + 3840 : X - 3840, y, y + 0xA000, uint8_t((odd ? 0xF0 : 0x90) + (g & 7) - 4)});
    }
    std::sort(want.begin(), want.end());
    EXPECT_TRUE(launched(b) == want);
    if (k.d0 == 0) {
      EXPECT_EQ(uint16_t(c.d[7]), 0xFFFF);
      EXPECT_EQ(c.a[3], REC + 512);
    }
  }
}

// State 4 returns -1 and leaves the child to the interpreter; the other states tried, on either
// side of it, are completed here with D0 cleared.
TEST(BayLauncher, OnlyABayInStateFourHasAChildForTheInterpreter) {
  for (uint16_t state : {0, 1, 3, 4, 5}) {
    SCOPED_TRACE(state);
    RoutineBoard b;
    b.poke16(bay(2), state);
    tvn_ctx_t c = at(b, 0x06BFE8);
    c.a[3] = bay(2);
    const int rc = b.call(Kr_06BFE8, c).rc;
    EXPECT_EQ(rc, state == 4 ? -1 : 0);
    if (state != 4) {
      EXPECT_EQ(c.d[0], 0u);
    }
  }
}

// ---- Follower and palette cycler ---------------------------------------------------------

TEST(Follower, StaysOnItsParentAtItsOffset) {
  constexpr uint32_t PARENT = 0x415008;
  const struct {
    uint8_t on;
    uint32_t z, want_z;
  } cases[] = {{1, 0, 0}, {1, 0x1000, 0x1100}, {0, 0x1000, 0}};
  // Height is not copied plainly: a parent at 0 keeps the follower at 0, while 0x1000 becomes
  // 0x1100. With the switch at +64 off, the position stays at the zeros written beforehand.
  for (const auto &k : cases) {
    SCOPED_TRACE(k.z);
    RoutineBoard b;
    const uint32_t f = 0x414808;
    b.poke8(f + 64, k.on);
    b.poke32(f + 96, PARENT);
    // The offsets are signed: 0xFFFFF000 is -0x1000, so x becomes 0x20000 - 0x1000 = 0x1F000.
    b.poke32(f + 100, 0xFFFFF000), b.poke32(f + 104, 0x300);
    b.poke32(PARENT + 8, 0x20000), b.poke32(PARENT + 12, 0x8000), b.poke32(PARENT + 16, k.z);
    b.poke32(f + 8, 0), b.poke32(f + 12, 0), b.poke32(f + 16, 0);
    tvn_ctx_t c = at(b, 0x06CE06, f);
    ASSERT_EQ(b.call(Kr_06CE06, c).rc, 0);
    EXPECT_EQ(b.peek32(f + 8), k.on ? 0x1F000u : 0u);
    EXPECT_EQ(b.peek32(f + 12), k.on ? 0x8300u : 0u);
    EXPECT_EQ(b.peek32(f + 16), k.want_z);
  }
}

// The count before the call decides: a multiple of 2 steps the first index, which wraps after 5,
// and a multiple of 4 also steps the second, which wraps after 3. Count 2 thus moves only the
// first, and count 1 neither.
TEST(PaletteCycler, SixEverySecondCallFourEveryFourth) {
  const struct {
    uint16_t count, six, four;
    uint16_t want_six, want_four;
    uint32_t last_return;  // 0: no command
  } cases[] = {
      {0, 5, 3, 0, 0, 0x06CEA2}, {2, 1, 3, 2, 3, 0x06CE76}, {1, 1, 3, 1, 3, 0}, {4, 2, 1, 3, 2, 0x06CEA2},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.count);
    RoutineBoard b;
    const uint32_t p = 0x41BA08;
    for (uint32_t i = 0; i < 10; i++) b.rom32(0x06CEC0 + 4 * i, 0xC8000 + 16 * i);
    b.poke16(p + 130, k.count), b.poke16(p + 132, k.six), b.poke16(p + 134, k.four);
    tvn_ctx_t c = at(b, 0x06CE44, p);
    const uint32_t below = c.a[7] - 4;
    // A nested call leaves its return address just below the stack pointer. Clearing the slot
    // first lets 0 show that no call was made; when both indices step, the later call's address
    // remains.
    b.poke32(below, 0);
    ASSERT_EQ(b.call(Kr_06CE44, c).rc, 0);
    EXPECT_EQ(b.peek16(p + 130), k.count + 1);
    EXPECT_EQ(b.peek16(p + 132), k.want_six);
    EXPECT_EQ(b.peek16(p + 134), k.want_four);
    EXPECT_EQ(b.peek32(below), k.last_return);
  }
}

// ---- Turret ---------------------------------------------------------------------------

int display(q7mem_t *m, tvn_ctx_t *c) {
  // The routine takes a third argument, which b.call cannot pass, so this wrapper supplies it.
  kr::bay_launcher::sKr_04B69A(m, c, 0x06DE88);
  return 0;
}

// The result depends on the previous direction as well as the angle: 0x4B becomes 0x40 coming from
// 0x20 but stays at 0x30 coming from 0x30. D1 returns the same value as D0, ready to be the next
// call's previous direction.
TEST(TurretDisplay, DirectionSnapsWithADeadBand) {
  const struct {
    uint8_t angle, prev, display, remembered;
  } cases[] = {
      {0x3C, 0x00, 0x40, 0x40}, {0x45, 0x40, 0x40, 0x40}, {0x45, 0x00, 0x40, 0x40},
      {0x4B, 0x20, 0x40, 0x40}, {0x4B, 0x30, 0x30, 0x30}, {0x0B, 0x00, 0x00, 0x00},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.angle);
    RoutineBoard b;
    tvn_ctx_t c = b.context(0x04B69A);
    c.d[0] = low_byte(c.d[0], k.angle), c.d[1] = low_byte(c.d[1], k.prev);
    const uint32_t sp = c.a[7];
    ASSERT_EQ(b.call(display, c).rc, 0);
    EXPECT_EQ(uint8_t(c.d[0]), k.display);
    EXPECT_EQ(uint8_t(c.d[1]), k.remembered);
    EXPECT_EQ(c.a[7], sp);
  }
}

// SetUp opens the gates at +52, +128 and +130 and clears the locks at +60 and +62. It leaves the
// timer at +132, the shots at +134 and the sub-state at +144 alone, so a test sets those it
// depends on.
class Turret : public ::testing::Test {
 protected:
  static constexpr uint32_t T = 0x414808;
  void SetUp() override {
    b.poke8(0x404B11, 1), b.poke8(0x404B12, 1);
    b.poke16(T + 36, 0), b.poke16(T + 38, 0);
    b.poke16(T + 52, 0);
    b.poke16(T + 60, 0), b.poke16(T + 62, 0);
    b.poke16(T + 128, 1), b.poke16(T + 130, 0);
    b.poke16(0x402310, 16);  // difficulty / 8 = 2
  }
  int run(uint32_t state) {
    // Only the sub-state is set and the registers are fresh; the rest of the record carries over
    // from one run to the next within a test.
    b.poke32(T + 144, state);
    tvn_ctx_t c = b.context(0x06DD0C);
    c.a[4] = T;
    return b.call(Kr_06DD0C, c).rc;
  }
  RoutineBoard b;
};

// An unknown sub-state would give -1 if it were looked at, so a result of 0 with the timer still
// at 5 shows that the gate came first.
TEST_F(Turret, ClosedGatesLeaveOnlyTheAim) {
  const struct {
    uint32_t at;
    uint16_t v;
  } gates[] = {{T + 130, 0x8000}, {T + 128, 0}, {T + 52, 1}};
  for (const auto &g : gates) {
    SCOPED_TRACE(g.at - T);
    // The board is shared by the whole loop, so the gate closed in the previous turn has to be
    // opened again.
    SetUp();
    b.poke16(g.at, g.v);
    b.poke16(T + 132, 5);
    ASSERT_EQ(run(0x123456), 0) << "the sub-state is not even looked at";
    EXPECT_EQ(b.peek16(T + 132), 5);
    EXPECT_EQ(b.peek32(T + 144), 0x123456u);
  }
}

// A shot is due when the timer is 0 and shots remain. With both locks clear it would really be
// fired, and the routine hands that back with -1.
TEST_F(Turret, UnknownSubStateAndUnlockedShotsGiveUp) {
  EXPECT_EQ(run(0x06DD50), -1);
  b.poke16(T + 132, 0), b.poke16(T + 134, 1);
  EXPECT_EQ(run(0x06DDDE), -1) << "a due shot of an unlocked turret";
}

TEST_F(Turret, ALockedVolleyCountsItsShotsWithoutFiring) {
  // The top byte of the word at +62 makes that word negative, which locks the turret here; the
  // next test locks it through +60.
  b.poke8(T + 62, 0x80);
  b.poke16(T + 132, 0), b.poke16(T + 134, 1);
  ASSERT_EQ(run(0x06DDDE), 0);
  EXPECT_EQ(b.peek16(T + 134), 0);
  EXPECT_EQ(b.peek16(T + 132), 4) << "6 - difficulty / 8";
  EXPECT_EQ(b.peek32(T + 144), 0x06DDDEu);
  // A shot count of 0 has not ended the volley: it takes one more expiry of the timer to reach the
  // pause, which starts with the timer at 15.
  b.poke16(T + 132, 0);
  ASSERT_EQ(run(0x06DDDE), 0);
  EXPECT_EQ(b.peek32(T + 144), 0x06DEA0u) << "volley done: the pause starts";
  EXPECT_EQ(b.peek16(T + 132), 15);

  // The end is tested every frame, also one whose timer has not run out.
  b.poke16(T + 132, 3), b.poke16(T + 134, 0xFFFF);
  ASSERT_EQ(run(0x06DDDE), 0);
  EXPECT_EQ(b.peek32(T + 144), 0x06DEA0u);
  EXPECT_EQ(b.peek16(T + 132), 15);
}

TEST_F(Turret, ALockedTurretWaitsAndTheRealignEndsInTheHold) {
  b.poke8(T + 60, 1);
  b.poke16(T + 132, 0);
  ASSERT_EQ(run(0x06DD46), 0);
  EXPECT_EQ(b.peek32(T + 144), 0x06DD56u) << "the delay runs out into the wait";
  // A locked turret stays in the wait from frame to frame.
  ASSERT_EQ(run(0x06DD56), 0);
  EXPECT_EQ(b.peek32(T + 144), 0x06DD56u);

  // Already on the heading: the hold at once, without another turn.
  b.poke8(T + 56, 0x50), b.poke8(T + 136, 0x50), b.poke16(T + 138, 0x1234);
  // The aim at +136 already equals the heading at +56, so the realign passes straight to the hold;
  // the marker 0x1234 at +138 shows that no turn was begun.
  ASSERT_EQ(run(0x06DEAE), 0);
  EXPECT_EQ(b.peek32(T + 144), 0x06DEEAu);
  EXPECT_EQ(b.peek16(T + 138), 0x1234);
  // In the hold the aim takes over a changed heading within a single frame, from 0x50 straight to
  // 0x48.
  b.poke8(T + 56, 0x48);
  ASSERT_EQ(run(0x06DEEA), 0);
  EXPECT_EQ(b.peek8(T + 136), 0x48);
}

}  // namespace
