/* The boss's twin beam, as its twins and case generators see it: the beam
   slot, the scripts, the geometry and the routines it reaches, plain
   defines for both. */
#ifndef TVN_TWIN_BOSS_BEAM_H
#define TVN_TWIN_BOSS_BEAM_H

#include "tests/game/twins/boss.h"

/* The beam slot. */
#define BOSS_BEAM_STATUS 704 /* word: -1 shown, 0 off */
#define BOSS_BEAM_STEP 706   /* signed word: the script's next step */
#define BOSS_BEAM_TIMER 708  /* signed word: frames left in the step */
#define BOSS_BEAM_FRAME 710  /* word */
#define BOSS_BEAM_ROUTINE 712
#define BOSS_BEAM_LENGTH 716 /* word: segments beyond the first, 0-19 */
#define BOSS_BEAM_ZOOM 718

/* The beam's routines. */
#define BEAM_START 0x00044FC4
#define BEAM_CHARGE 0x00044FE8
#define BEAM_GROW 0x00045072
#define BEAM_FULL 0x0004508C
#define BEAM_FADE 0x000450A2
#define BEAM_DRAW 0x000450BE
#define BEAM_SCRIPT_STEP 0x000452F6

/* Scripts in ROM: a step count word, then steps of {duration, zoom,
   frame} words, each script up to the next thing in ROM. */
#define CHARGE_SCRIPT 0x000451EA
#define CHARGE_SCRIPT_STEPS 32
#define FADE_SCRIPT 0x000452AC
#define FADE_SCRIPT_STEPS 12
#define SCRIPT_STEP_BYTES 6

#define BEAM_SOUND_BEAM 78
#define BEAM_SOUND_CHARGE 79

/* Geometry from the boss position: the charge sprites and the four
   columns of segments, 4096 apart upward from y - 0x4800, and the two
   boxes in which the beam strikes a ship. */
#define BEAM_COLOUR 50
#define BEAM_BASE_DY 0x4800
#define BEAM_SEGMENT 4096
#define BEAM_LONGEST 19
#define CHARGE_SPRITE 0x000C1456
#define CHARGE_DX 4096
#define CHARGE_FRAME_STEP 10
#define BEAM_OUTER_DEF 0x000C14A8
#define BEAM_INNER_DEF 0x000C14BE
#define BEAM_COLUMN_1 (-4864)
#define BEAM_COLUMN_2 5120
#define BEAM_COLUMN_3 (-2304)
#define BEAM_COLUMN_4 2560
#define BEAM_LEFT_BOX_LEFT (-6912)
#define BEAM_LEFT_BOX_RIGHT (-1536)
#define BEAM_RIGHT_BOX_LEFT 1792
#define BEAM_RIGHT_BOX_RIGHT 7168

/* What the beam calls. */
#define FLAT_EMIT_D 0x0002D184
#define FLAT_EMIT_G 0x0002DB04
#define SHIP_CONTACT 0x00025930
#define SOUND_STOP 0x000B57D2

#endif
