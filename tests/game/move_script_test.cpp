// The movement script's decoder and travel step, on a record whose script
// lies in ROM and on ROM tables that make the aim's axes exact.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"

namespace {

// The record's address, handed to both routines in A4; the field offsets below are relative to it.
constexpr uint32_t REC = 0x414208;
constexpr uint32_t SCRIPT = 0x060000;  // free ROM
constexpr uint32_t SINE = 0x9EF6, ATAN = 0x4BEBC, QUARTER_WAVE = 0xA46C;

// Record fields.
constexpr uint32_t POS_X = 8, GROUND_Y = 20, VEL_X = 24, VEL_Y = 28;
// The travel and turn commands share storage: TURN_TARGET lies inside the longword DEST_X, and
// TURN_STEP has the same offset as DEST_Y. Which reading holds depends on MOVE_COMMAND, so a test
// may check only the fields of the command it decoded.
constexpr uint32_t MOVE_ACTIVE = 320, MOVE_COMMAND = 324, MOVE_SPEED = 326, SPEED_BASE = 328,
                   TARGET_SPEED = 330, SCRIPT_POINTER = 332, DEST_X = 336, TURN_TARGET = 338,
                   DEST_Y = 340, TURN_STEP = 340, MOVE_HEADING = 344, MOVE_DISTANCE = 348,
                   MOVE_TRAVELLED = 352, BRAKE_DISTANCE = 356;
// Also the first word of DEST_X, in use only while a turn command is loaded.
constexpr uint32_t TURN_FRAMES = 336;

// Angle 0 along +x (cosine 1.0, sine 0) and a quarter turn along +y; the
// ratio 0 gives the first-octant angle 0, whose cosine is 1.0.
void tables(RoutineBoard &b) {
  // 0x4000 is 1.0 in these tables. With only exact values in them, expected distances and
  // velocities come out without rounding.
  b.rom16(SINE + 2 * 0, 0), b.rom16(SINE + 2 * 64, 0x4000);
  b.rom16(SINE + 2 * 128, 0), b.rom16(SINE + 2 * 192, uint16_t(-0x4000));
  b.rom16(SINE + 2 * 256, 0x4000);
  b.rom16(ATAN, 0);
  b.rom16(QUARTER_WAVE + 2 * 256, 0x4000);
}

// Lays the script out as consecutive 16-bit words from SCRIPT, so a command of n words ends at
// SCRIPT + 2n.
void script(RoutineBoard &b, const std::vector<uint16_t> &words) {
  for (size_t i = 0; i < words.size(); i++) b.rom16(SCRIPT + 2 * uint32_t(i), words[i]);
}

// The default position is (0x10, 0x20) in script units, which are 256 times coarser than
// positions. The default heading is a marker that shows whether a command wrote the field.
struct Start {
  int32_t pos_x = 0x1000, ground_y = 0x2000;
  uint16_t speed = 0, base = 0, heading = 0x5A5A;
};

// The caller owns the board; the tests put it straight into a unique_ptr.
RoutineBoard *fresh(const Start &s) {
  auto *b = new RoutineBoard;
  tables(*b);
  b->poke32(REC + POS_X, uint32_t(s.pos_x));
  b->poke32(REC + GROUND_Y, uint32_t(s.ground_y));
  b->poke16(REC + MOVE_SPEED, s.speed);
  b->poke16(REC + SPEED_BASE, s.base);
  b->poke16(REC + MOVE_HEADING, s.heading);
  return b;
}

// Decodes one command, with the record in A4 and the script in A0, and returns the routine's
// result: 0 when handled, -1 when it gives up.
int decode(RoutineBoard &b) {
  tvn_ctx_t c = b.context(0x04B766);
  c.a[4] = REC;
  c.a[0] = SCRIPT;
  // A completed routine pops its 4-byte return address, so the stack pointer must end 4 higher.
  // This is not checked after a give-up.
  const uint32_t sp = c.a[7];
  int rc = b.call(Kr_04B766, c).rc;
  if (rc == 0) {
    EXPECT_EQ(c.a[7], sp + 4) << "returned";
  }
  return rc;
}

// ---- Decoding -----------------------------------------------------------------

TEST(MoveScriptDecode, TravelCommandsAimAndSetTheirSpeeds) {
  // The low four bits of the first word are the type: 0 travels at a constant speed, 1 eases from
  // the current speed to a target, 2 reads a start speed before the target. Script speeds have the
  // base added: 300 and 100 with base 8 give 308 and 108. Slowing without arrival flags sets the
  // brake distance to ten times the starting speed, here 3080. The last column is the command's
  // length in bytes.
  const struct {
    const char *what;
    Start start;
    std::vector<uint16_t> words;
    uint16_t speed, target;
    uint8_t heading;
    uint32_t distance, brake, next;
  } cases[] = {
      // Destination (0x30, 0x20) x 256 from (0x1000, 0x2000): 0x2000 along +x.
      {"constant travel, base added", {.base = 0x10}, {0x0000, 0x30, 0x20, 0x100}, 0x110, 0xEEEE, 0, 0x2000, 0, 8},
      {"constant travel onto itself", {}, {0x0000, 0x10, 0x20, 0x100}, 0x100, 0xEEEE, 0, 0, 0, 8},
      {"constant travel along +y", {}, {0x0000, 0x10, 0x60, 0x80}, 0x80, 0xEEEE, 64, 0x4000, 0, 8},
      {"constant travel along -x", {}, {0x0000, -0x10 & 0xFFFF, 0x20, 0x80}, 0x80, 0xEEEE, 128, 0x2000, 0, 8},
      // Slowing from 512 to 0 with no arrival flags brakes at 10 x 512.
      {"travel slowing", {.speed = 512}, {0x0001, 0x30, 0x20, 0}, 512, 0, 0, 0x2000, 5120, 8},
      {"travel speeding up", {.speed = 256}, {0x0001, 0x30, 0x20, 512}, 256, 512, 0, 0x2000, 0, 8},
      {"travel slowing with arrival flags", {.speed = 512}, {0x0011, 0x30, 0x20, 0}, 512, 0, 0, 0x2000, 0, 8},
      {"travel from a start speed", {.speed = 7, .base = 8}, {0x0002, 0x30, 0x20, 300, 100}, 308, 108, 0, 0x2000,
       3080, 10},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    std::unique_ptr<RoutineBoard> b(fresh(k.start));
    script(*b, k.words);
    // Markers, so that a field the command leaves alone can be told from one it sets to 0.
    // Constant travel must keep the 0xEEEE.
    b->poke16(REC + TARGET_SPEED, 0xEEEE);
    b->poke32(REC + BRAKE_DISTANCE, 0xBBBBBBBB);
    ASSERT_EQ(decode(*b), 0);
    EXPECT_EQ(b->peek16(REC + MOVE_ACTIVE), 1);
    EXPECT_EQ(b->peek16(REC + MOVE_COMMAND), k.words[0]);
    // The coordinate is sign-extended before it is scaled: 0xFFF0 is -16 and becomes -0x1000,
    // which lies 0x2000 from the start along -x.
    EXPECT_EQ(b->peek32(REC + DEST_X), uint32_t(int16_t(k.words[1])) << 8);
    EXPECT_EQ(b->peek32(REC + DEST_Y), uint32_t(int16_t(k.words[2])) << 8);
    EXPECT_EQ(b->peek16(REC + MOVE_SPEED), k.speed);
    EXPECT_EQ(b->peek16(REC + TARGET_SPEED), k.target);
    // Only the first byte of the heading word is compared; it counts 256 steps to a turn, so 64 is
    // +y and 128 is -x.
    EXPECT_EQ(b->peek8(REC + MOVE_HEADING), k.heading);
    EXPECT_EQ(b->peek32(REC + MOVE_DISTANCE), k.distance);
    EXPECT_EQ(b->peek32(REC + MOVE_TRAVELLED), 0u);
    // The brake distance is checked only for the commands that ease.
    if (k.words[0] != 0) {
      EXPECT_EQ(b->peek32(REC + BRAKE_DISTANCE), k.brake);
    }
    EXPECT_EQ(b->peek32(REC + SCRIPT_POINTER), SCRIPT + k.next);
  }
}

// The other travel commands leave the velocity to the step; type 0 has it ready after decoding. At
// heading 64 the sine is 1.0 and the cosine 0, so the whole 0x80 goes to y.
TEST(MoveScriptDecode, ConstantTravelSetsTheVelocityAtOnce) {
  std::unique_ptr<RoutineBoard> b(fresh({}));
  script(*b, {0x0000, 0x10, 0x60, 0x80});  // along +y at 0x80
  ASSERT_EQ(decode(*b), 0);
  EXPECT_EQ(b->peek32(REC + VEL_X), 0u);
  EXPECT_EQ(b->peek32(REC + VEL_Y), 0x80u);
}

TEST(MoveScriptDecode, AFlatCosineLeavesTheLengthUndivided) {
  std::unique_ptr<RoutineBoard> b(fresh({}));
  // The length is the longer axis times 256, divided by the cosine >> 6. Normally 0x4000 >> 6 is
  // 256 and 0x2000 comes back unchanged; with a divisor of 0 the division is skipped and the
  // product stays.
  b->rom16(QUARTER_WAVE + 2 * 256, 0x003F);  // >> 6 is 0
  script(*b, {0x0000, 0x30, 0x20, 0x100});
  ASSERT_EQ(decode(*b), 0);
  EXPECT_EQ(b->peek32(REC + MOVE_DISTANCE), 0x2000u * 256);
}

TEST(MoveScriptDecode, TurnCommands) {
  // The words after the type are frames, target heading, step and one or two speeds. Type 3 sets
  // the current speed, type 4 only the target speed, and type 5 both, each with the base of 4
  // added. A turn of 0 frames takes the target heading at once; otherwise decoding leaves the
  // heading alone.
  const struct {
    const char *what;
    std::vector<uint16_t> words;
    uint16_t speed, target, heading;
    uint32_t next;
  } cases[] = {
      {"turn", {0x0003, 5, 0x4000, 0xFF00, 0x90}, 0x90 + 4, 0xEEEE, 0x5A5A, 10},
      {"turn of 0 frames sets the heading", {0x0003, 0, 0x4000, 0x0100, 0x90}, 0x90 + 4, 0xEEEE, 0x4000, 10},
      {"turn, easing", {0x0004, 5, 0x4000, 0x0100, 0x90}, 0x7777, 0x90 + 4, 0x5A5A, 10},
      {"turn from a start speed", {0x0005, 5, 0x4000, 0x0100, 0x20, 0x90}, 0x20 + 4, 0x90 + 4, 0x5A5A, 12},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    // The speed of 0x7777 is a marker too: it must survive the easing turn, which writes only the
    // target speed.
    std::unique_ptr<RoutineBoard> b(fresh({.speed = 0x7777, .base = 4}));
    b->poke16(REC + TARGET_SPEED, 0xEEEE);
    script(*b, k.words);
    ASSERT_EQ(decode(*b), 0);
    EXPECT_EQ(b->peek16(REC + MOVE_ACTIVE), 1);
    EXPECT_EQ(b->peek16(REC + TURN_FRAMES), k.words[1]);
    EXPECT_EQ(b->peek16(REC + TURN_TARGET), k.words[2]);
    EXPECT_EQ(b->peek16(REC + TURN_STEP), k.words[3]);
    EXPECT_EQ(b->peek16(REC + MOVE_SPEED), k.speed);
    EXPECT_EQ(b->peek16(REC + TARGET_SPEED), k.target);
    EXPECT_EQ(b->peek16(REC + MOVE_HEADING), k.heading);
    EXPECT_EQ(b->peek32(REC + SCRIPT_POINTER), SCRIPT + k.next);
  }
}

TEST(MoveScriptDecode, TypesSixToFifteenGiveUp) {
  // 0x001F has type 15 and the arrival flag 0x10 set, so the flag does not change which types are
  // refused.
  for (uint16_t w : {0x0006, 0x0007, 0x001F}) {
    std::unique_ptr<RoutineBoard> b(fresh({}));
    script(*b, {w, 1, 2, 3, 4, 5});
    EXPECT_EQ(decode(*b), -1) << w;
  }
}

// ---- The travel step -------------------------------------------------------------

struct Travel {
  // Uses the same encoding as the script: the type in the low four bits, arrival flags such as
  // 0x10 above them.
  uint16_t command;
  int32_t pos_x, ground_y, vel_x, vel_y, dest_x, dest_y;
  uint16_t speed, target;
  uint32_t distance, travelled, brake;
};

// Writes the record directly as a travel already under way, so the step is tested without running
// the decoder. The caller owns the board.
RoutineBoard *travelling(const Travel &t) {
  auto *b = new RoutineBoard;
  tables(*b);
  b->poke16(REC + MOVE_ACTIVE, 1);
  b->poke16(REC + MOVE_COMMAND, t.command);
  b->poke32(REC + POS_X, uint32_t(t.pos_x));
  b->poke32(REC + GROUND_Y, uint32_t(t.ground_y));
  b->poke32(REC + VEL_X, uint32_t(t.vel_x));
  b->poke32(REC + VEL_Y, uint32_t(t.vel_y));
  b->poke32(REC + DEST_X, uint32_t(t.dest_x));
  b->poke32(REC + DEST_Y, uint32_t(t.dest_y));
  b->poke16(REC + MOVE_SPEED, t.speed);
  b->poke16(REC + TARGET_SPEED, t.target);
  b->poke8(REC + MOVE_HEADING, 0);  // along +x
  b->poke32(REC + MOVE_DISTANCE, t.distance);
  b->poke32(REC + MOVE_TRAVELLED, t.travelled);
  b->poke32(REC + BRAKE_DISTANCE, t.brake);
  return b;
}

// Runs one travel step. D1 is an input because an arrival without braking stores it in
// MOVE_TRAVELLED; the default is a value easy to recognise there.
int step(RoutineBoard &b, uint32_t d1 = 0xD1D1D1D1) {
  tvn_ctx_t c = b.context(0x04B8B2);
  c.a[4] = REC;
  c.d[1] = d1;
  const uint32_t sp = c.a[7];
  int rc = b.call(Kr_04B8B2, c).rc;
  if (rc == 0) {
    EXPECT_EQ(c.a[7], sp + 4) << "returned";
  }
  return rc;
}

TEST(MoveScriptStep, TravelMovesAndArrives) {
  // A step arrives once the distance travelled reaches the whole distance: 0x1F80 + 0x100 is
  // 0x2080, past 0x2000, so the position snaps to 0x3000. With the arrival flag it stays where the
  // velocity took it, at 0x3080. In the braking case the speed drops by an eighth, from 0x200 to
  // 0x1C0, before the move, and the 0x100 left on entry ends up in MOVE_TRAVELLED.
  const struct {
    const char *what;
    Travel t;
    uint32_t d1;
    uint16_t active, speed;
    int32_t pos_x, ground_y;
    uint32_t travelled;
  } cases[] = {
      {"constant travel moves by its velocity",
       {0x0000, 0x1000, 0x2000, 0x100, -0x10, 0x3000, 0x2000, 0x100, 0, 0x2000, 0x100, 0}, 0, 1, 0x100, 0x1100,
       0x1FF0, 0x200},
      // The destination equal to the position: distance 0, the first step
      // arrives and snaps; move_travelled takes the caller's D1.
      {"constant travel onto itself arrives",
       {0x0000, 0x1000, 0x2000, 0x100, 0, 0x1000, 0x2000, 0x100, 0, 0, 0, 0}, 0x12345678, 0, 0x100, 0x1000, 0x2000,
       0x12345678},
      {"arrival snaps onto the destination",
       {0x0000, 0x2F80, 0x2000, 0x100, 0, 0x3000, 0x2000, 0x100, 0, 0x2000, 0x1F80, 0}, 7, 0, 0x100, 0x3000, 0x2000,
       7},
      {"arrival flags run on",
       {0x0010, 0x2F80, 0x2000, 0x100, 3, 0x3000, 0x2000, 0x100, 0, 0x2000, 0x1F80, 0}, 7, 0, 0x100, 0x3080, 0x2003,
       7},
      // Speeding up eases at once by an eighth of the gap; the velocity
      // follows the new speed along +x.
      {"travel speeding up eases",
       {0x0001, 0x1000, 0x2000, 0, 0, 0x9000, 0x2000, 0x100, 0x200, 0x8000, 0, 0}, 0, 1, 0x120, 0x1120, 0x2000,
       0x120},
      // Braking on entry: the remaining distance is within the brake
      // distance, so easing starts; arriving, move_travelled takes it.
      {"braking arrival takes the remaining distance",
       {0x0001, 0x2F80, 0x2000, 0x80, 0, 0x3000, 0x2000, 0x200, 0, 0x2000, 0x1F00, 5120}, 0, 0, 0x1C0, 0x3000,
       0x2000, 0x100},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    std::unique_ptr<RoutineBoard> b(travelling(k.t));
    ASSERT_EQ(step(*b, k.d1), 0);
    EXPECT_EQ(b->peek16(REC + MOVE_ACTIVE), k.active);
    EXPECT_EQ(b->peek16(REC + MOVE_SPEED), k.speed);
    EXPECT_EQ(b->peek32(REC + POS_X), uint32_t(k.pos_x));
    EXPECT_EQ(b->peek32(REC + GROUND_Y), uint32_t(k.ground_y));
    EXPECT_EQ(b->peek32(REC + MOVE_TRAVELLED), k.travelled);
  }
}

// Slowing from 512 to 0 with brake distance 5120: the speed stays 512
// until 5120 are left, then eases by an eighth per frame and lands on 0.
TEST(MoveScriptStep, BrakingKeepsTheSpeedThenEasesToExactlyZero) {
  // Starts with 6144 left to go, so two steps at 512 bring it down to exactly the brake distance.
  // This checks that easing begins when the two are equal, not one step later.
  std::unique_ptr<RoutineBoard> b(travelling({0x0001, 0, 0, 0, 0, 0x100000, 0, 512, 0, 0x100000, 0x100000 - 6144,
                                             5120}));
  std::vector<uint16_t> speeds;
  // Forty steps give the easing time to finish, so the last speed shows where it settles.
  for (int n = 0; n < 40; n++) {
    ASSERT_EQ(step(*b), 0);
    speeds.push_back(b->peek16(REC + MOVE_SPEED));
  }
  // 6144 left: 512, then 5632 left: 512, then 5120 left: easing begins.
  const std::vector<uint16_t> first = {512, 512, 448, 392, 343};
  // From the third step on an eighth is taken off each time: 512 - 64 = 448, 448 - 56 = 392, 392 -
  // 49 = 343.
  EXPECT_EQ(std::vector<uint16_t>(speeds.begin(), speeds.begin() + 5), first);
  EXPECT_EQ(b->peek32(REC + BRAKE_DISTANCE), 0u);
  EXPECT_EQ(speeds.back(), 0);
  // Compared as signed values, because a speed that fell below 0 would look like a large unsigned
  // one. Together with the next check this rules out both a rise and an undershoot.
  for (size_t n = 1; n < speeds.size(); n++) EXPECT_LE(int16_t(speeds[n]), int16_t(speeds[n - 1])) << n;
  for (uint16_t s : speeds) EXPECT_GE(int16_t(s), 0);
}

TEST(MoveScriptStep, TurnCommandsAreLeftToTheInterpreter) {
  // Types 3 to 5 are valid for the decoder, but this step carries out travel only and returns -1
  // for them, as it does for type 9.
  for (uint16_t w : {0x0003, 0x0004, 0x0005, 0x0009}) {
    std::unique_ptr<RoutineBoard> b(travelling({w, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(step(*b), -1) << w;
  }
}

}  // namespace
