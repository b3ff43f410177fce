// The scripted multi-part object: its sway and part positions, the command
// list, the piece slots, the part objects, the breaking piece, the drawing
// and the aimed shot.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "native/kr_routines.h"
#include "tests/game/depth_list_fixture.h"
#include "tests/game/routine_board.h"
#include "tests/game/sound_board.h"

namespace {

// Each test lays out emulated memory and registers, calls one native routine, and compares what it
// leaves in memory and registers. Most tests go through Object, which puts a zeroed 768-byte
// object at OBJ and passes that address in A4; the breaking piece builds its own board because it
// also needs sound entries. A return of 0 means the routine did its work, and -1 means it gave up.
// Memory persists between calls on one board while registers start afresh, so a test can step a
// routine over several calls and watch its state advance.
constexpr uint32_t OBJ = 0x413308;
constexpr uint32_t POS_X = OBJ + 8, POS_Y = OBJ + 12, POS_Z = OBJ + 16, MOTION = OBJ + 24;
constexpr uint32_t HIT_POINTS = OBJ + 54, DEPTH_BYTE = OBJ + 68, ATTR = OBJ + 70;
constexpr uint32_t SIDES_ON = OBJ + 112, DELAY = OBJ + 122, LIST = OBJ + 124;
constexpr uint32_t SWAY_X = OBJ + 144, SWAY_Y = OBJ + 148;
constexpr uint32_t SLOTS = OBJ + 416;

// Parts 0 to 4 are 32-byte records from +160, and parts 5 to 10 are 16-byte records from +320.
// Part 4 is at +288 and part 5 at +320; part 10 is at +400 and ends at +416, where the slots
// begin. The other part helpers build on this split.
constexpr uint32_t part(unsigned n) { return OBJ + (n < 5 ? 160 + 32 * n : 320 + 16 * (n - 5)); }
constexpr uint32_t frame_of(unsigned n) { return part(n) + (n < 5 ? 28 : 14); }
constexpr uint32_t offsets_of(unsigned n) { return part(n) + (n < 5 ? 12 : 8); }
// Valid for parts 0 to 4 alone: in a 16-byte record, +22 would fall 6 bytes into the next part.
constexpr uint32_t state_of(unsigned n) { return part(n) + 22; }

constexpr int32_t X = 0x12000, Y = 0x8000, Z = 0x3000;

struct Object {
  Object() {
    b.fill(OBJ, 768, 0);
    b.poke32(POS_X, uint32_t(X));
    b.poke32(POS_Y, uint32_t(Y));
    b.poke32(POS_Z, uint32_t(Z));
  }
  // Builds a new context for each call, so register changes never carry over to the next one. The
  // tweak runs after A4 is set and can override it. The context after the call is copied to out on
  // failure as well as success.
  int run(tvn_native_fn fn, uint32_t entry, tvn_ctx_t *out = nullptr) {
    tvn_ctx_t c = b.context(entry);
    c.a[4] = OBJ;
    tweak(c);
    const int rc = b.call(fn, c).rc;
    if (out) *out = c;
    return rc;
  }
  // Stays in force for later runs of the same Object until it is replaced.
  std::function<void(tvn_ctx_t &)> tweak = [](tvn_ctx_t &) {};
  RoutineBoard b;
};

// ---- Sway and positions -------------------------------------------------------------

TEST(ScriptedObjectPositions, TheSwayOpposesTheMotionBeyondItsDeadBand) {
  // An input nearer to zero than 128 gives no sway. Beyond that the result has the opposite sign
  // and is limited to 1024 either way. Y is twice the input; x is twice a positive input but just
  // the negation of a negative one. So 200 gives -400 on both axes, -200 gives x 200 and y 400,
  // and -600 gives x 600 and y 1024, cut from 1200.
  const struct {
    int16_t input;
    int32_t x, y;
  } cases[] = {
      {200, -400, -400}, {-200, 200, 400},   {600, -1024, -1024}, {-1500, 1024, 1024},
      {127, 0, 0},       {-127, 0, 0},       {128, -256, -256},   {-128, 128, 256},
      {-600, 600, 1024}, {-300, 300, 600},   {512, -1024, -1024}, {-512, 512, 1024},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.input);
    Object t;
    t.b.poke16(MOTION, uint16_t(k.input));
    t.b.poke16(MOTION + 2, uint16_t(k.input));
    tvn_ctx_t c;
    ASSERT_EQ(t.run(Kr_073656, 0x073656, &c), 0);
    EXPECT_EQ(int32_t(t.b.peek32(SWAY_X)), k.x);
    EXPECT_EQ(int32_t(t.b.peek32(SWAY_Y)), k.y);
    // D4 and D5 come back with half the sway, the share that part 8 receives in the next test.
    EXPECT_EQ(int32_t(c.d[4]), k.x >> 1);
    EXPECT_EQ(int32_t(c.d[5]), k.y >> 1);
  }
}

TEST(ScriptedObjectPositions, PartsFollowTheBodyByTheirOffsetsAndTheSway) {
  Object t;
  t.b.poke16(MOTION, 300);           // sway x -600
  t.b.poke16(MOTION + 2, 0xFED4);    // -300: sway y 600
  // The last pair, 0x7FFF and -0x8000, are the limits of a signed word, so an offset that was not
  // sign-extended before the 32-bit addition would show.
  const int16_t ox[11] = {-0x100, 2, 3, 4, 5, -6, 7, 0, -0x800, 9, 0x7FFF};
  const int16_t oy[11] = {0x100, -2, 3, -4, 5, 6, 7, 0, 8, -9, -0x8000};
  for (unsigned n = 0; n < 11; n++) {
    t.b.poke16(offsets_of(n), uint16_t(ox[n]));
    t.b.poke16(offsets_of(n) + 2, uint16_t(oy[n]));
  }
  // A marker that must survive the call, since part 7 is passed over.
  t.b.poke32(part(7), 0x77777777);
  tvn_ctx_t c;
  ASSERT_EQ(t.run(Kr_073656, 0x073656, &c), 0);
  // Parts 0 to 6 ignore the sway, part 8 takes half, and parts 9 and 10 take it whole. Part 8
  // therefore ends at x 0x12000 - 0x800 - 300.
  const int32_t sway[11][2] = {{0, 0}, {0, 0},       {0, 0},     {0, 0},     {0, 0},    {0, 0},
                               {0, 0}, {0, 0},       {-300, 300}, {-600, 600}, {-600, 600}};
  for (unsigned n = 0; n < 11; n++) {
    SCOPED_TRACE(n);
    if (n == 7) continue;
    EXPECT_EQ(int32_t(t.b.peek32(part(n))), X + ox[n] + sway[n][0]);
    EXPECT_EQ(int32_t(t.b.peek32(part(n) + 4)), Y + oy[n] + sway[n][1]);
    // The short records have their offsets at +8, where the long ones keep z, so z is expected in
    // the first five parts alone.
    if (n < 5) {
      EXPECT_EQ(int32_t(t.b.peek32(part(n) + 8)), Z);
    }
  }
  EXPECT_EQ(t.b.peek32(part(7)), 0x77777777u) << "part 7 has no position";
  EXPECT_EQ(int32_t(c.d[0]), X);
  EXPECT_EQ(int32_t(c.d[1]), Y);
  // D2 and D3 hold the position of part 10, the last one worked out.
  EXPECT_EQ(int32_t(c.d[2]), X + 0x7FFF - 600);
  EXPECT_EQ(int32_t(c.d[3]), Y - 0x8000 + 600);
}

// ---- Command list ------------------------------------------------------------------------

constexpr uint32_t BLOCKS = 0x0D0000, COMMANDS = 0x0D1000;

// A list of one block {delay, commands} then an end block {end}.
void one_block(RoutineBoard &b, uint16_t delay, std::initializer_list<std::array<uint16_t, 4>> cmds,
               uint16_t end = 0xFF80) {
  // A block takes 6 bytes, a delay word and a pointer to its commands, so the end word at +6
  // stands where the next block's delay would be.
  b.rom16(BLOCKS, delay);
  b.rom32(BLOCKS + 2, COMMANDS);
  b.rom16(BLOCKS + 6, end);
  uint32_t at = COMMANDS;
  for (const auto &k : cmds) {
    for (unsigned i = 0; i < 4; i++) b.rom16(at + 2 * i, k[i]);
    at += 8;
  }
  // Closes the commands, which are four words each: part, frame, x offset, y offset.
  b.rom16(at, 0xFFFF);
  b.poke32(LIST + 0, BLOCKS);
  // With no delay left, the next call reads the block at once.
  b.poke16(DELAY, 0);
}

TEST(ScriptedObjectCommands, EachPartTakesItsFrameAndOffsetsUnlessLost) {
  // Losing a part has a different effect by number: part 0 keeps its old frame but takes the
  // offsets, parts 1 and 2 take frame 12 in place of the commanded 5 and still take the offsets,
  // and parts 3 and 4 change nothing. Parts 5 to 10 have no lost state, and part 7 takes a frame
  // but no offsets.
  const struct {
    uint16_t part;
    bool lost;
    bool frame_set;
    uint16_t frame;  // as written, when set
    bool offsets_set;
  } cases[] = {
      {0, false, true, 5, true},  {0, true, false, 0, true},  {1, false, true, 5, true},
      {1, true, true, 12, true},  {2, true, true, 12, true},  {3, false, true, 5, true},
      {3, true, false, 0, false}, {4, true, false, 0, false}, {4, false, true, 5, true},
      {5, false, true, 5, true},  {6, false, true, 5, true},  {7, false, true, 5, false},
      {8, false, true, 5, true},  {9, false, true, 5, true},  {10, false, true, 5, true},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << "part " << k.part << (k.lost ? " lost" : ""));
    Object t;
    // A state of 0xFFFF marks a part as lost; 1 stands for one still present.
    for (unsigned n = 0; n < 5; n++) t.b.poke16(state_of(n), k.lost && n == k.part ? 0xFFFF : 1);
    for (unsigned n = 0; n < 11; n++) {
      t.b.poke16(frame_of(n), 0x1111);
      t.b.poke32(offsets_of(n), 0x22223333);
    }
    one_block(t.b, 4, {{k.part, 5, 0xFF00, 0x0123}});
    ASSERT_EQ(t.run(Kr_073542, 0x073542), 0);
    const uint32_t p = k.part;
    EXPECT_EQ(t.b.peek16(frame_of(p)), k.frame_set ? k.frame : 0x1111);
    EXPECT_EQ(t.b.peek32(offsets_of(p)), k.offsets_set ? 0xFF000123u : 0x22223333u);
    for (unsigned n = 0; n < 11; n++)
      if (n != p) {
        EXPECT_EQ(t.b.peek16(frame_of(n)), 0x1111) << n;
        // After a command for part 7, part 6 is held to its old frame but its offsets are not
        // compared.
        if (!(p == 7 && n == 6)) {
          EXPECT_EQ(t.b.peek32(offsets_of(n)), 0x22223333u) << n;
        }
      }
  }
}

TEST(ScriptedObjectCommands, ABlockRunsWhenTheDelayRunsOut) {
  Object t;
  const uint32_t before = 0x5A5A5A5A;
  // Fills +160 to +511 so that unwanted writes show. The state words become 0x5A5A, which is not
  // the lost mark.
  t.b.fill(part(0), 512 - 160, 0x5A);
  // Part 11 is the first number out of range and 0x7FFF is far beyond it. The valid command
  // between them shows that a skipped command does not end the list.
  one_block(t.b, 9, {{11, 1, 2, 3}, {6, 0x44, 0xFFF0, 0x8001}, {0x7FFF, 1, 2, 3}});
  tvn_ctx_t c;
  ASSERT_EQ(t.run(Kr_073542, 0x073542, &c), 0) << "delay 0 at entry: read now";
  EXPECT_EQ(t.b.peek16(DELAY), 9);
  EXPECT_EQ(t.b.peek32(LIST), BLOCKS + 6);
  EXPECT_EQ(t.b.peek16(frame_of(6)), 0x44);
  EXPECT_EQ(t.b.peek32(offsets_of(6)), 0xFFF08001u);
  EXPECT_EQ(t.b.peek32(offsets_of(5)), before) << "parts 11 and above are skipped";
  EXPECT_EQ(c.d[0], 0u);
  EXPECT_EQ(c.d[1] & 0xFFFF, 1u) << "the last command's frame";
  // The frame is loaded as a word, so the upper half keeps the context's fill pattern. The
  // registers hold the last command's values even though its part was skipped.
  EXPECT_EQ(c.d[1] >> 16, 0xD0D0u);
  EXPECT_EQ(c.d[2], 2u);
  EXPECT_EQ(c.d[3], 3u);
  // Three commands of 8 bytes plus the 2-byte end marker have been read.
  EXPECT_EQ(c.a[0], COMMANDS + 24 + 2);
  EXPECT_EQ(c.a[1], BLOCKS + 6);

  // Nine more calls count the delay down, the tenth reaches the end block.
  for (int n = 0; n < 9; n++) {
    ASSERT_EQ(t.run(Kr_073542, 0x073542, &c), 0);
    EXPECT_EQ(c.d[0], 0xD0D0D0D0u) << "nothing while counting";
  }
  EXPECT_EQ(t.b.peek16(DELAY), 0);
  ASSERT_EQ(t.run(Kr_073542, 0x073542, &c), 0);
  EXPECT_EQ(c.d[0], 0x80u);
  // A1 has moved past the end word, but the stored list pointer has not, which is why the next
  // call finds the same block.
  EXPECT_EQ(c.a[1], BLOCKS + 8);
  EXPECT_EQ(t.b.peek32(LIST), BLOCKS + 6) << "the end block holds the list";
  EXPECT_EQ(t.b.peek16(DELAY), 0xFF80);
  // The stored delay is now 0xFF80, and it is not counted down: this call reads the list straight
  // away.
  ASSERT_EQ(t.run(Kr_073542, 0x073542, &c), 0);
  EXPECT_EQ(c.d[0], 0x80u) << "and is read again";
}

TEST(ScriptedObjectCommands, AnEndMarkerWithBit7ClearIsTheInterpreters) {
  Object t;
  one_block(t.b, 0, {});
  // Must follow one_block, which points the list at its first block; this moves it directly to the
  // end word.
  t.b.poke32(LIST, BLOCKS + 6);
  t.b.rom16(BLOCKS + 6, 0xFF7F);
  EXPECT_EQ(t.run(Kr_073542, 0x073542), -1);
}

// ---- Piece slots ---------------------------------------------------------------------------

constexpr uint32_t HANDLERS = 0x07394C;

TEST(ScriptedObjectSlots, TheFirstFreeSlotTakesThePiece) {
  Object t;
  // Slots 0 and 1 are busy, 0xFFFF counting as busy too. Slot 2 is free from the initial zero
  // fill, and so are the later ones, so the result at +64 proves that the search takes the lowest.
  t.b.poke16(SLOTS, 3);
  t.b.poke16(SLOTS + 32, 0xFFFF);
  t.b.poke16(SLOTS + 96, 0);
  t.b.rom32(HANDLERS + 4 * 5, 0x073A2C);
  // The set upper half shows that the low word alone gives the type, here 5, which also picks the
  // handler from the table.
  t.tweak = [](tvn_ctx_t &c) { c.d[0] = 0xABCD0005; };
  tvn_ctx_t c;
  ASSERT_EQ(t.run(Kr_073930, 0x073930, &c), 0);
  EXPECT_EQ(c.a[3], SLOTS + 64);
  EXPECT_EQ(c.d[7], 5u);
  EXPECT_EQ(t.b.peek16(SLOTS + 64), 5);
  EXPECT_EQ(t.b.peek32(SLOTS + 68), 0x073A2Cu);

  for (unsigned i = 0; i < 8; i++) t.b.poke16(SLOTS + 32 * i, 1);
  ASSERT_EQ(t.run(Kr_073930, 0x073930, &c), 0);
  // One past the eighth slot: 416 + 8 x 32 = 672. Callers can tell failure by D7 being -1.
  EXPECT_EQ(c.a[3], OBJ + 672);
  EXPECT_EQ(c.d[7], 0xFFFFFFFFu);
}

TEST(ScriptedObjectSlots, AllFreeIsAnsweredABusySlotIsNot) {
  Object t;
  tvn_ctx_t c;
  ASSERT_EQ(t.run(Kr_073968, 0x073968, &c), 0);
  EXPECT_EQ(c.d[0], 0u);
  EXPECT_EQ(c.d[7], 0xD0D0FFFFu);
  EXPECT_EQ(c.a[3], OBJ + 672);
  // The last slot is the busy one, so a scan that stopped early would miss it.
  t.b.poke16(SLOTS + 7 * 32, 2);
  EXPECT_EQ(t.run(Kr_073968, 0x073968), -1);
}

// ---- Part objects --------------------------------------------------------------------------

constexpr uint32_t LAST_ENEMIES = 0x414208, ENEMY_TOGGLE = 0x40E209;

TEST(ScriptedObjectParts, APartObjectStartsAtItsEntryWithItsScript) {
  Object t;
  // Marks all 48 enemy records busy, leaving the one freed below as the sole candidate.
  for (uint32_t r = LAST_ENEMIES; r <= 0x418888; r += 384) t.b.poke16(r, 1);
  const uint32_t free = LAST_ENEMIES + 3 * 384, entry = 0x40A800;
  t.b.poke16(free, 0);
  t.b.poke8(ENEMY_TOGGLE, 0xFF);  // complemented to 0: upward
  t.b.poke32(entry, 0x100);
  t.b.poke32(entry + 4, 0x200);
  t.b.poke32(entry + 8, 0x300);
  // The new object's type is 11, and its handler comes from entry 11 of this table. The script
  // comes from the other table, by the low word of D0, here 3.
  t.b.rom32(0x3904C + 4 * 11, 0x07A000);
  t.b.rom32(0x073300 + 4 * 3, 0x0E1234);
  t.tweak = [](tvn_ctx_t &c) {
    c.a[0] = 0x40A800;
    c.d[0] = 0x77770003;
    c.d[4] = 0x00C0FFEE;
  };
  tvn_ctx_t c;
  ASSERT_EQ(t.run(Kr_0732E0, 0x0732E0, &c), 0);
  EXPECT_EQ(c.a[1], free);
  EXPECT_EQ(c.a[0], 0x0E1234u);
  EXPECT_EQ(c.d[7], 0x77770003u);
  EXPECT_EQ(c.d[3], 11u);
  EXPECT_EQ(c.d[2], 0x300u);
  EXPECT_EQ(t.b.peek16(free), 11);
  EXPECT_EQ(t.b.peek32(free + 4), 0x07A000u);
  EXPECT_EQ(t.b.peek32(free + 16), 0x300u);
  EXPECT_EQ(t.b.peek32(free + 64), 0x00C0FFEEu);
  EXPECT_EQ(t.b.peek32(free + 96), entry);
  EXPECT_EQ(t.b.peek32(free + 100), 0x0E1234u);

  // With the freed record busy again the pool is full, which A1 reports as 0.
  t.b.poke16(free, 1);
  ASSERT_EQ(t.run(Kr_0732E0, 0x0732E0, &c), 0);
  EXPECT_EQ(c.a[1], 0u);
  EXPECT_EQ(c.a[0], entry) << "A0 stays at the entry when nothing is spawned";
}

// ---- Aimed shot ------------------------------------------------------------------------------

constexpr uint32_t SHOTS = 0x418A08, SHOT_TOGGLE = 0x40E20A;

TEST(ScriptedObjectShot, TheShotAimsFromItsTargetAtTheDifficultysSpeed) {
  const struct {
    uint8_t players, cancel;
    bool fired;
  } gates[] = {{1, 0, true}, {0, 0, false}, {3, 1, false}};
  for (const auto &g : gates) {
    SCOPED_TRACE(testing::Message() << int(g.players) << " " << int(g.cancel));
    Object t;
    // Fills the 32 shot records; the last is then freed, the first one a downward search meets.
    for (uint32_t r = SHOTS; r < SHOTS + 32 * 128; r += 128) t.b.poke16(r, 2);
    const uint32_t shot = SHOTS + 31 * 128, target = 0x40A900;
    t.b.poke16(shot, 0);
    t.b.poke8(SHOT_TOGGLE, 0x00);  // complemented to 0xFF: downward
    t.b.poke8(0x404B11, g.players);
    t.b.poke8(0x40231C, g.cancel);
    t.b.poke16(0x402310, 3);
    t.b.poke32(target, 0x1000);
    t.b.poke32(target + 4, 0x2000);
    t.b.rom16(0x9F76, 0x4000);  // COS[0]: a full-length x
    t.b.rom16(0x9EF6, 0);
    t.tweak = [](tvn_ctx_t &c) {
      // The stored distances are shot minus target: 0x5000 - 0x1000 = 0x4000 in x and 0x1800 -
      // 0x2000 = -0x800 in y.
      c.d[0] = 0x5000;
      c.d[1] = 0x1800;
      c.d[5] = 0x12345600;
      c.a[0] = 0x40A900;
    };
    tvn_ctx_t c;
    ASSERT_EQ(t.run(Kr_074C7A, 0x074C7A, &c), 0);
    if (!g.fired) {
      EXPECT_EQ(t.b.peek16(shot), 0);
      // A closed gate leaves A1 as it was on entry, unlike a full pool, which sets it to 0.
      EXPECT_EQ(c.a[1], 0xA0A0A0A1u);
      continue;
    }
    EXPECT_EQ(c.a[1], shot);
    EXPECT_EQ(t.b.peek16(shot), 7);
    EXPECT_EQ(t.b.peek32(shot + 8), 0x5000u);
    EXPECT_EQ(t.b.peek32(shot + 112), target);
    EXPECT_EQ(t.b.peek32(shot + 116), 0x4000u);
    EXPECT_EQ(int32_t(t.b.peek32(shot + 120)), -0x800);
    EXPECT_EQ(t.b.peek16(shot + 56), 0x0000);
    EXPECT_EQ(t.b.peek16(shot + 104), 710) << "3 x 2 + 704";
    // A table value of 0x4000 counts as one, so the x velocity equals the speed of 710, and the
    // zero entry gives no y velocity.
    EXPECT_EQ(int32_t(t.b.peek32(shot + 24)), 710);
    EXPECT_EQ(int32_t(t.b.peek32(shot + 28)), 0);
  }
  Object full;
  for (uint32_t r = SHOTS; r < SHOTS + 32 * 128; r += 128) full.b.poke16(r, 2);
  full.b.poke8(0x404B11, 1);
  full.b.poke8(0x40231C, 0);
  tvn_ctx_t c;
  ASSERT_EQ(full.run(Kr_074C7A, 0x074C7A, &c), 0);
  EXPECT_EQ(c.a[1], 0u);
}

// ---- Drawing ------------------------------------------------------------------------------

constexpr uint32_t FRAME_LIST = 0x0C9000, DEFINITIONS = 0x0CA000;

// An animation record of mode 2 drawn through the depth list.
void animation(RoutineBoard &b, uint32_t rec, uint16_t frame) {
  b.poke16(rec, 0xFFFF);
  b.poke16(rec + 2, 2);
  // Each frame number has its own 16 bytes in the list, so the three records set up by Drawn do
  // not overwrite one another.
  b.poke32(rec + 4, FRAME_LIST + 0x10 * frame);
  b.poke32(rec + 8, DEFINITIONS);
  b.poke32(rec + 12, 0x029BD8);
  b.rom16(FRAME_LIST + 0x10 * frame, frame);
}

struct Drawn : Object {
  Drawn() {
    // A count of -1 is the empty list. It holds the last index, not the number of requests, so 0
    // means one request and 2 means three.
    depth_list::place(b, -1);
    b.poke32(depth_list::CAMERA_X, 0);
    for (uint32_t i = 0; i < 40; i++) b.rom8(0x049078 + 40 * 34 + i, 0);
    b.poke16(frame_of(7), 2);
    b.rom8(0x0737C6 + 2, 0x40);
    animation(b, OBJ + 720, 1);
    animation(b, OBJ + 736, 2);
    animation(b, OBJ + 752, 3);
    // The positions routine is not run here, so the side parts get their places directly.
    b.poke32(part(9), 0x20000);
    b.poke32(part(9) + 4, 0x30000);
    b.poke32(part(10), 0x40000);
    b.poke32(part(10) + 4, 0x50000);
  }
  int16_t count() { return int16_t(b.peek16(depth_list::COUNT)); }
};

TEST(ScriptedObjectDrawing, BodyAndSidePiecesTakeTheirDepths) {
  // D7 is the depth byte plus 96, capped at 255: 100 gives 196, 159 just reaches 255, and 200
  // would give 296 and is cut.
  const struct {
    int32_t z;
    uint8_t near;
    uint16_t d7;
  } cases[] = {{Z, 100, 196}, {Z, 159, 255}, {Z, 200, 255}, {0, 0, 96}};
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << k.z << " " << int(k.near));
    Drawn t;
    t.b.poke32(POS_Z, uint32_t(k.z));
    t.b.poke8(SIDES_ON, 1);
    t.b.poke8(DEPTH_BYTE, k.near);
    tvn_ctx_t c;
    ASSERT_EQ(t.run(Kr_0737D0, 0x0737D0, &c), 0);
    ASSERT_EQ(t.count(), 2);
    EXPECT_EQ(c.d[7] & 0xFFFF, k.d7);
    const int32_t ahead[3] = {512, 1024, 1024};
    const int32_t xs[3] = {X, 0x20000 - 3584, 0x40000 + 3584};
    const int32_t ys[3] = {Y, 0x30000 - 8192, 0x50000 - 8192};
    for (int16_t i = 0; i < 3; i++) {
      SCOPED_TRACE(i);
      // For z 0x3000 the body is moved 512 ahead: (0x3000 + 512 + 256) >> 8 is 51, so the divisor
      // is 307 and x 0x12000 lands at 240. The sides, 1024 ahead, use 309. A z of 0 gets no
      // advance and gives 257.
      const int32_t d = (((k.z == 0 ? 0 : k.z + ahead[i]) + 256) >> 8) + 256;
      // Requests are indexed from -1, the count before the first was added.
      EXPECT_EQ(t.b.peek16(depth_list::key_at(int16_t(i - 1)) + 2), d);
      const uint32_t r = depth_list::request_at(int16_t(i - 1));
      EXPECT_EQ(int16_t(t.b.peek16(r + 6)), int16_t(xs[i] / d));
      EXPECT_EQ(int16_t(t.b.peek16(r + 8)), int16_t(ys[i] / d));
    }
  }
}

TEST(ScriptedObjectDrawing, OnlyTheBodyWithoutSidesNothingWhenDestroyed) {
  Drawn t;
  ASSERT_EQ(t.run(Kr_0737D0, 0x0737D0), 0);
  EXPECT_EQ(t.count(), 0);
  Drawn u;
  // The sign bit in the hit points suppresses the body as well, even with the sides switched on.
  u.b.poke16(HIT_POINTS, 0x8000);
  u.b.poke8(SIDES_ON, 1);
  ASSERT_EQ(u.run(Kr_0737D0, 0x0737D0), 0);
  EXPECT_EQ(u.count(), -1);
  Drawn v;
  v.b.poke8(SIDES_ON, 1);
  v.b.poke32(OBJ + 752 + 12, 0x02D184);
  EXPECT_EQ(v.run(Kr_0737D0, 0x0737D0), -1) << "the sequencer gives up";
}

// ---- Breaking piece ----------------------------------------------------------------------------

constexpr uint32_t EFFECTS = 0x41C608, EFFECT_TOGGLE = 0x40E20D;

TEST(ScriptedObjectPiece, APieceBreaksFromPart3WithItsSoundAndEffect) {
  // A full effect pool costs the effect alone; the piece and its sound still go ahead. A channel
  // sound entry makes the routine give up.
  const struct {
    Kind kind;
    bool effect_free;
    int rc;
  } cases[] = {{VOICE, true, 0}, {VOICE, false, 0}, {CHANNEL, true, -1}};
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << int(k.kind) << " " << k.effect_free);
    SoundBoard s;
    RoutineBoard &b = s.b;
    b.fill(OBJ, 768, 0);
    depth_list::place(b, -1);
    b.poke32(depth_list::CAMERA_X, 0);
    s.entry(49, k.kind, {1, 2, 3, 4, 5, 6});
    for (uint32_t r = EFFECTS; r <= 0x41DD88; r += 128) b.poke16(r, 1);
    const uint32_t effect = EFFECTS;
    if (k.effect_free) b.poke16(effect, 0);
    b.poke8(EFFECT_TOGGLE, 0xFF);
    b.poke32(OBJ + 24, 0x11);
    b.poke32(OBJ + 28, 0x22);
    b.poke32(OBJ + 32, 0x33);
    b.poke16(ATTR, 0x0042);
    // The low byte, 3, is the frame: it becomes the high byte of the word at slot +2 and the frame
    // in the drawing request.
    b.poke16(frame_of(3), 0x1203);
    b.poke32(part(3), 0x10000);
    b.poke32(part(3) + 4, 0x20000);
    b.poke32(part(3) + 8, 0x3000);
    const uint32_t slot = SLOTS + 32;
    tvn_ctx_t c = b.context(0x073994);
    c.a[4] = OBJ;
    c.a[3] = slot;
    const uint32_t sp = c.a[7];
    CallResult r = b.call(Kr_073994, c);
    ASSERT_EQ(r.rc, k.rc);
    if (k.rc < 0) {
      EXPECT_TRUE(r.mmio.empty()) << "nothing reaches the ring before giving up";
      continue;
    }
    EXPECT_FALSE(r.mmio.empty());
    // The return address has been popped.
    EXPECT_EQ(c.a[7], sp + 4);
    EXPECT_EQ(b.peek32(slot + 4), 0x0739EAu);
    EXPECT_EQ(b.peek16(slot + 2), 0x0300);
    // The piece starts at part 3 and has already moved by one step of its velocity, (-10, 142,
    // 10), while the effect keeps the unmoved position.
    EXPECT_EQ(b.peek32(slot + 8), 0x10000u - 10);
    EXPECT_EQ(b.peek32(slot + 12), 0x20000u + 142);
    EXPECT_EQ(b.peek32(slot + 16), 0x3000u + 10);
    EXPECT_EQ(int32_t(b.peek32(slot + 20)), -10);
    EXPECT_EQ(b.peek32(slot + 24), 142u);
    EXPECT_EQ(b.peek32(slot + 28), 10u);
    if (k.effect_free) {
      EXPECT_EQ(b.peek16(effect), 10);
      EXPECT_EQ(b.peek32(effect + 8), 0x10000u) << "the effect starts at part 3";
      EXPECT_EQ(b.peek32(effect + 64), 0xD0000000u);
      // The effect inherits the three motion longs of the object, not the velocity of the piece.
      EXPECT_EQ(b.peek32(effect + 24), 0x11u);
      EXPECT_EQ(b.peek32(effect + 28), 0x22u);
      EXPECT_EQ(b.peek32(effect + 32), 0x33u);
    }
    ASSERT_EQ(int16_t(b.peek16(depth_list::COUNT)), 0);
    // No advance or rounding is added here, unlike the body and sides: (0x3000 + 10) >> 8 is 48,
    // giving 304.
    const int32_t d = ((0x3000 + 10) >> 8) + 256;
    EXPECT_EQ(b.peek16(depth_list::key_at(-1) + 2), d);
    EXPECT_EQ(b.peek16(depth_list::request_at(-1) + 10), 3) << "the frame from part 3";
    EXPECT_EQ(b.peek32(depth_list::request_at(-1) + 12), 0xC3804u);
  }
}

}  // namespace
