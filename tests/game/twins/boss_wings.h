/* The boss's four wing pieces and its two animated body sprites, as their
   twins and case generators see them: the slot fields, each piece's
   constants (suffixed by the piece number 0-3) and the routines they reach,
   plain defines for both. */
#ifndef TVN_TWIN_BOSS_WINGS_H
#define TVN_TWIN_BOSS_WINGS_H

#include "tests/game/twins/boss.h"
#include "tests/game/twins/camera.h"
#include "tests/game/twins/pools.h"

#define BOSS_WING_RELEASE 112 /* byte: 255 once the pieces are let go */
#define BOSS_RANDOM 0x004000F6 /* long; each piece's delay reads one byte */

/* A piece's slot, from its status word. */
#define WING_SLOT_0 576
#define WING_SLOT_SIZE 32
#define WING_STATUS 0
#define WING_TIMER 2   /* signed word: the delay, then the break-off frame */
#define WING_CHILD 4   /* long: the piece's object */
#define WING_ROUTINE 8 /* long */
#define WING_X 12      /* longs: the point the child follows */
#define WING_Y 16
#define WING_VX 24
#define WING_VY 28

/* The child object. */
#define WING_KIND 30
#define WING_CHILD_TARGET 60 /* long: the address of the slot's point */
#define WING_CHILD_MIRROR 66 /* word */

#define WING_SOUND_BREAK 49
#define BREAK_OFF_COLOUR 10

/* The animated body sprites. */
#define BOSS_ANIM_1 736
#define BOSS_ANIM_2 752
#define ANIM_SPRITES_DX 6144
#define ANIM_SPRITES_DY 5120
#define ANIM_SPRITES_DZ 2304
#define ANIM_SPRITES_DIRECTION 64

/* Routines of each piece. */
#define WING_START_0 0x00045326
#define WING_SPAWN_0 0x00045336
#define WING_ATTACHED_0 0x0004536E
#define WING_DELAY_0 0x000453C2
#define WING_DRIFT_0 0x000453E0
#define WING_START_1 0x00045488
#define WING_SPAWN_1 0x00045498
#define WING_ATTACHED_1 0x000454D0
#define WING_DELAY_1 0x00045524
#define WING_DRIFT_1 0x00045542
#define WING_START_2 0x000455EA
#define WING_SPAWN_2 0x000455FA
#define WING_ATTACHED_2 0x00045632
#define WING_DELAY_2 0x0004567C
#define WING_DRIFT_2 0x0004569A
#define WING_START_3 0x00045742
#define WING_SPAWN_3 0x00045752
#define WING_ATTACHED_3 0x0004578A
#define WING_DELAY_3 0x000457D4
#define WING_DRIFT_3 0x000457F2
#define ANIM_SPRITES 0x0004589A

/* Where each piece's child is spawned, from the boss position, and its
   parameter long. */
#define WING_SPAWN_DX_0 (-0xC200)
#define WING_SPAWN_DX_1 0xC200
#define WING_SPAWN_DX_2 (-0xE600)
#define WING_SPAWN_DX_3 0xE600
#define WING_SPAWN_DY_0 (-0xD000)
#define WING_SPAWN_DY_1 (-0xD000)
#define WING_SPAWN_DY_2 0x3A00
#define WING_SPAWN_DY_3 0x3A00
#define WING_PARAM_0 0x000C0001
#define WING_PARAM_1 0x000C0000
#define WING_PARAM_2 0x00090001
#define WING_PARAM_3 0x00090000

/* The point while attached, from the boss position. */
#define WING_HOLD_DX_0 (-6144)
#define WING_HOLD_DX_1 6144
#define WING_HOLD_DX_2 (-10240)
#define WING_HOLD_DX_3 10240
#define WING_HOLD_DY_0 (-12800)
#define WING_HOLD_DY_1 (-12800)
#define WING_HOLD_DY_2 3584
#define WING_HOLD_DY_3 3584

/* The velocity at the release, the child's mirror word then (pieces 0
   and 1 only), and the delay: 32 less a random byte masked. */
#define WING_RELEASE_VX_0 (-1024)
#define WING_RELEASE_VX_1 1024
#define WING_RELEASE_VX_2 (-496)
#define WING_RELEASE_VX_3 496
#define WING_RELEASE_VY_0 368
#define WING_RELEASE_VY_1 376
#define WING_RELEASE_VY_2 896
#define WING_RELEASE_VY_3 896
#define WING_MIRROR_0 0
#define WING_MIRROR_1 1
#define WING_DELAY_FULL 32
#define WING_DELAY_MASK_0 15
#define WING_DELAY_MASK_1 7
#define WING_DELAY_MASK_2 3
#define WING_DELAY_MASK_3 7

/* The break-off animation: its frame bytes (ROM, up to the next routine),
   its sprite and where it is drawn from the boss position. */
#define WING_FRAMES_0 0x0004546A
#define WING_FRAMES_1 0x000455CC
#define WING_FRAMES_2 0x00045724
#define WING_FRAMES_3 0x0004587C
#define WING_FRAME_BYTES 30
#define WING_BREAK_DEF_0 0x000C50E0
#define WING_BREAK_DEF_1 0x000C5200
#define WING_BREAK_DEF_2 0x000C5080
#define WING_BREAK_DEF_3 0x000C4F60
#define WING_BREAK_DX_0 (-10240)
#define WING_BREAK_DX_1 10240
#define WING_BREAK_DX_2 (-0x3400)
#define WING_BREAK_DX_3 0x3400
#define WING_BREAK_DY_0 (-0x3800)
#define WING_BREAK_DY_1 (-0x3800)
#define WING_BREAK_DY_2 7168
#define WING_BREAK_DY_3 7168
#define WING_BREAK_DZ_0 256
#define WING_BREAK_DZ_1 256
#define WING_BREAK_DZ_2 2304
#define WING_BREAK_DZ_3 2304

/* A piece is freed once its child's y is below this. */
#define WING_LIMIT_0 (-0x1EC00)
#define WING_LIMIT_1 (-0x1EC00)
#define WING_LIMIT_2 (-0x1AD00)
#define WING_LIMIT_3 (-0x1AD00)

#ifndef __ASSEMBLER__

#include <cstdint>

namespace boss_wings {

// One piece's constants, for the cases.
struct Piece {
  uint32_t start, spawn, attached, delay, drift;
  int32_t spawn_dx, spawn_dy;
  uint32_t param;
  int32_t hold_dx, hold_dy;
  int32_t release_vx, release_vy;
  uint32_t delay_mask;
  uint32_t frames, break_def;
  int32_t break_dx, break_dy, break_dz;
  int32_t limit;
};

#define TVN_WING_PIECE(p)                                                                               \
  Piece {                                                                                               \
    WING_START_##p, WING_SPAWN_##p, WING_ATTACHED_##p, WING_DELAY_##p, WING_DRIFT_##p, WING_SPAWN_DX_##p, \
        WING_SPAWN_DY_##p, WING_PARAM_##p, WING_HOLD_DX_##p, WING_HOLD_DY_##p, WING_RELEASE_VX_##p,      \
        WING_RELEASE_VY_##p, WING_DELAY_MASK_##p, WING_FRAMES_##p, WING_BREAK_DEF_##p, WING_BREAK_DX_##p, \
        WING_BREAK_DY_##p, WING_BREAK_DZ_##p, WING_LIMIT_##p                                             \
  }
inline constexpr Piece PIECES[4] = {TVN_WING_PIECE(0), TVN_WING_PIECE(1), TVN_WING_PIECE(2), TVN_WING_PIECE(3)};
#undef TVN_WING_PIECE

inline constexpr uint32_t slot(uint32_t piece) { return WING_SLOT_0 + WING_SLOT_SIZE * piece; }

}  // namespace boss_wings

#endif
#endif
