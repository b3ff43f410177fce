// A boss between its phases on a quiet board, for the tests of its body
// states: no shot, no ship near, no laser, empty sprite lists and bullet
// pool, every limb gone, the two side parts on the body, the body braking
// with no velocity.
#pragma once

#include <cstdint>

#include "game/backgrounds/kr_enemy_bullets.h"
#include "game/objects/kr_bullet_firing.h"
#include "tests/game/depth_list_fixture.h"
#include "tests/game/routine_board.h"

namespace boss_states {

inline constexpr uint32_t BOSS = 0x413008;
// Offsets from BOSS. The POS_ ones also serve for the player records, which keep their position at
// the same places.
inline constexpr uint32_t STATE = 4, POS_X = 8, POS_Y = 12, POS_Z = 16, VEL_X = 24, VEL_Y = 28, VEL_Z = 32,
                          SCREEN_X = 36, HIT_POINTS = 54, HIT_FLASH = 58, LOCKS = 60, FRAMES = 96, TIMER = 98,
                          VOLLEY = 100, CYCLE = 102, PHASE = 104, LOSS_MASK = 106, REQUESTS = 108, BEAM_FLAG = 109,
                          PATTERN = 110, LASERS_HARMLESS = 111, TARGET = 116, ANGLES = 120, MODE = 124,
                          POINT_X = 128, POINT_Y = 132, TARGET_VX = 136, TARGET_VY = 140, FLASH_RECORD = 728,
                          ANIMATIONS = 736;
// Offsets from the start of a part's slot, not from BOSS; STATE and ROUTINE are both 4 but lie in
// different records.
inline constexpr uint32_t STATUS = 0, HP = 2, ROUTINE = 4, FLASH = 8, SIDE_VEL = 24, SIDE_OFFSET = 36;
// Slot starts within the boss. Side parts, shoulders and arms take 48 bytes each, the guns 72.
inline constexpr uint32_t LEFT_SIDE = 144, RIGHT_SIDE = 192, LEFT_GUN = 240, RIGHT_GUN = 312,
                          LEFT_SHOULDER = 384, RIGHT_SHOULDER = 432, LEFT_ARM = 480, RIGHT_ARM = 528, BEAM = 704;
// The last wing slot, 704, is the BEAM slot, so clearing the wings clears the beam as well.
inline constexpr uint32_t LIMB_SLOTS[] = {240, 312, 384, 432, 480, 528}, WING_SLOTS[] = {576, 608, 640, 672, 704};

// Values of the MODE field, each the address of a movement routine.
inline constexpr uint32_t BRAKE = 0x044580, GLIDE = 0x04454C, START = 0x044540, APPROACH = 0x044560,
                          CONSTANT = 0x0445DA;

inline constexpr uint32_t DIFFICULTY = 0x402310, PLAYERS_IN_PLAY = 0x404B11, SHOT_CANCEL = 0x40231C,
                          RNG = 0x4000F6;
inline constexpr uint32_t TARGETABLE = 0x404B12, PLAYER_1 = 0x404B14, PLAYER_2 = 0x404C14, BODY_BOX = 64;
inline constexpr uint32_t SHOT_COUNT = 0x404308;
inline constexpr uint32_t LASER_1 = 0x40C600, LASER_SIZE = 448, STRIKE = 72;
// Pointer, count and first entry lie directly behind each other in both sprite lists, at +0, +4
// and +6.
inline constexpr uint32_t FLAT_PTR = 0x407F7C, FLAT_COUNT = 0x407F80, FLAT_FIRST = 0x407F82;
inline constexpr uint32_t SMALL_PTR = 0x406B6A, SMALL_COUNT = 0x406B6E, SMALL_FIRST = 0x406B70;
// The cosine table starts 128 bytes, or 64 entries, into the sine table, a quarter of a 256-step
// turn. Writing cosine entry n therefore also writes sine entry n + 64.
inline constexpr uint32_t SINE = 0x9EF6, COSINE = 0x9F76, SPEED_TABLE = 0x3C59C;

// ROM frame table and sprite base of the body's two animated sprites.
inline constexpr uint32_t ANIM_FRAMES = 0x1F0000, ANIM_BASE = 0x1F0100;

// BELOW is a z that takes the body off the players' plane.
inline constexpr int32_t BX = 0x100000, BY = 0x80000, BELOW = 8192;

class StateBoard {
 public:
  RoutineBoard b;

  // Writes a complete quiet state; a test then overwrites only the fields it is about. The z
  // chooses between the players' plane (0) and a depth off it.
  explicit StateBoard(int32_t z, int16_t hp = 2300) {
    b.poke32(BOSS + POS_X, uint32_t(BX)), b.poke32(BOSS + POS_Y, uint32_t(BY));
    b.poke32(BOSS + POS_Z, uint32_t(z));
    for (uint32_t v : {VEL_X, VEL_Y, VEL_Z}) b.poke32(BOSS + v, 0);
    b.poke16(BOSS + SCREEN_X, 0);
    b.poke16(BOSS + HIT_POINTS, uint16_t(hp));
    b.poke16(BOSS + HIT_FLASH, 0xFFFF);
    b.poke32(BOSS + LOCKS, 0);
    b.poke16(BOSS + FRAMES, 0);
    b.poke16(BOSS + PHASE, 0xFFFF);
    // Six bits for the six slots in LIMB_SLOTS. The two bits above them belong to the side parts,
    // 0x40 to the left and 0x80 to the right.
    b.poke8(BOSS + LOSS_MASK, 0x3F);  // every limb lost long ago
    b.poke8(BOSS + REQUESTS, 0);
    b.poke8(BOSS + BEAM_FLAG, 0);
    b.poke8(BOSS + LASERS_HARMLESS, 0);
    b.poke32(BOSS + MODE, BRAKE);
    b.poke32(BOSS + TARGET, PLAYER_1);
    b.poke16(DIFFICULTY, 0);
    b.poke8(PLAYERS_IN_PLAY, 1);
    b.poke16(SHOT_CANCEL, 0);
    b.poke16(SHOT_COUNT, 0xFFFF);
    b.poke8(TARGETABLE, 0);
    for (uint32_t p : {PLAYER_1, PLAYER_2}) {
      b.poke32(p + BODY_BOX, 0x7FFFFFF0);
      // Near the largest signed 32-bit value, far from the positions used here, so that no ship
      // touches the boss.
      b.poke32(p + POS_X, uint32_t(BX + 0x10000)), b.poke32(p + POS_Y, uint32_t(BY));
    }
    for (uint32_t k = 0; k < 16; k++) b.poke16(LASER_1 + LASER_SIZE * k + STRIKE, 0);
    b.poke32(depth_list::CAMERA_X, 0);
    depth_list::place(b, -1);
    b.poke32(FLAT_PTR, FLAT_FIRST), b.poke16(FLAT_COUNT, 0);
    b.poke32(SMALL_PTR, SMALL_FIRST), b.poke16(SMALL_COUNT, 0);
    // An entry whose first long is 0xFFFFFFFF is free; tests look for the same value to see that
    // no bullet was left.
    for (uint32_t k = 0; k < kr::bullets::POOL_SIZE; k++)
      b.poke32(kr::firing::POOL + kr::bullets::BULLET_SIZE * k, 0xFFFFFFFF);
    // Hit points of -1 agree with the loss mask above, so no limb is found to be newly lost.
    for (uint32_t s : LIMB_SLOTS) b.poke16(BOSS + s + STATUS, 0), b.poke16(BOSS + s + HP, 0xFFFF);
    for (uint32_t s : WING_SLOTS) b.poke16(BOSS + s + STATUS, 0);
    // 10240 to either side is the settled position, which goes with the default status of 2.
    side(LEFT_SIDE, 0x047A70, -10240);
    side(RIGHT_SIDE, 0x047C96, 10240);
    for (uint32_t a : {ANIMATIONS, ANIMATIONS + 16}) {
      b.poke16(BOSS + a, 0), b.poke16(BOSS + a + 2, 0);
      b.poke32(BOSS + a + 4, ANIM_FRAMES), b.poke32(BOSS + a + 8, ANIM_BASE), b.poke32(BOSS + a + 12, 0x029BD8);
    }
    for (uint32_t k = 0; k < 8; k += 2) b.rom16(ANIM_FRAMES + k, 0);
  }

  // Rewrites a whole side slot. For a part still settling pass status 1 together with the settle
  // routine, since the defaults describe one that has finished.
  void side(uint32_t slot, uint32_t routine, int32_t offset_x, uint16_t status = 2) {
    const uint32_t s = BOSS + slot;
    b.poke16(s + STATUS, status);
    b.poke16(s + HP, 539);
    b.poke32(s + ROUTINE, routine);
    b.poke16(s + FLASH, 0xFFFF);
    for (uint32_t k = 0; k < 12; k += 4) b.poke32(s + SIDE_VEL + k, 0);
    b.poke32(s + SIDE_OFFSET, uint32_t(offset_x)), b.poke32(s + SIDE_OFFSET + 4, 0);
    b.poke32(s + SIDE_OFFSET + 8, 2048);
  }

  // The state routine run at its entry with the object loop's return on the stack.
  int run(tvn_native_fn fn, uint32_t *sp_moved = nullptr) {
    tvn_ctx_t c = b.context(0x043B1C);
    c.a[4] = BOSS;
    const uint32_t sp = c.a[7];
    const int rc = b.call(fn, c).rc;
    // Keeps the registers as the routine left them, for tests that check more than the return
    // code.
    last = c;
    // How far A7 moved during the call: 0 when the stack is as before, positive when the routine
    // took something off it.
    if (sp_moved) *sp_moved = c.a[7] - sp;
    return rc;
  }

  // The registers after the latest run(); each call overwrites them.
  tvn_ctx_t last{};

  // Signed, so that a timer counted past 0 reads as -1 and not as 65535.
  int16_t timer() { return int16_t(b.peek16(BOSS + TIMER)); }
  uint32_t state() { return b.peek32(BOSS + STATE); }
  uint32_t mode() { return b.peek32(BOSS + MODE); }
};

}  // namespace boss_states
