/* The large enemies' gun turret, sub-parts, smoke and dust particles and
   the animated part behind the owner, as their twins and case generators
   see them: plain defines for both. */
#ifndef TVN_TWIN_TURRET_H
#define TVN_TWIN_TURRET_H

/* Turret sub-record. */
#define TU_STATE 0 /* long: the sub-state */
#define TU_X 8     /* words: screen x and y */
#define TU_Y 10
#define TU_TIMER 12
#define TU_DISTANCE 14
#define TU_BARREL 16  /* word; its high byte the direction */
#define TU_ANGLE 18   /* byte: toward the target */
#define TU_SHOWN 19   /* byte */
#define TU_PREVIOUS 20
#define TU_HOLD 21    /* byte: non-zero holds the turret; hidden sub-parts */

#define TU_WAITING 0x00051FC2
#define TU_ACTIVE 0x00051FEA
#define TU_RELOADING 0x000520E2
#define TU_DISPATCH 0x00051FD0 /* the step's body, after the waiting entry */

#define TU_OWNER_PAUSE 99 /* byte of the owner */
#define TU_TURN_STEP 704

/* Sub-parts. */
#define SP_Y_WORDS 0x00052470 /* ROM: y words by slot */
#define SP_SPRITES 0x000C1A58

/* Particle sub-record. */
#define PT_SCRIPT 0   /* long; its first word 0 = free */
#define PT_DURATION 4 /* word, signed */
#define PT_LEVEL_A 6  /* bytes, 0..160 */
#define PT_LEVEL_B 7
#define PT_STEP_A 8   /* bytes, signed */
#define PT_STEP_B 9
#define PT_SPEED 12   /* longs */
#define PT_DRIFT 16
#define PT_POS_A 20
#define PT_POS_B 24
#define PT_LEVEL_MOST 160

#define SMOKE_BRIGHT 0x000C639C
#define SMOKE_DIM 0x000C638E
#define DUST_KIND_3 0x000C63CC
#define DUST_OTHER 0x000C63AA
#define SMOKE_END_A 0xBC00
#define PT_REACH_B 55295

#define TU_OWNER_ATTR 70
#define TU_OWNER_KIND 66 /* word */
#define TU_OWNER_HEADING 56
#define TU_OWNER_PART 176 /* the animation record behind the owner */

#define TU_DIFFICULTY 0x00402310
#define TU_GROUND_SCROLL_DY 0x004056B4

#define TU_NEAREST 0x0004B4F6
#define TU_TURN 0x0003A982
#define TU_LAYER_1_SPRITE 0x0002A814
#define TU_FLAT_ZOOMED_G 0x0002DA44
#define TU_FLAT_ZOOMED_D 0x0002D1C4
#define TU_POLAR 0x0004B65C
#define TU_ANIMATION_STEP 0x00047E32

#endif
