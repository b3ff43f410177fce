/* The test ROM's 68k twins of game routines whose behaviour is given in
   full (random numbers at 0x002946, the score award at 0x001F24), linked at
   the game's own addresses so that native routines can be verified against
   them, and the request the main loop serves once per pass. Plain defines
   only: the assembler includes this file too. */
#ifndef TVN_GAME_TWINS_H
#define TVN_GAME_TWINS_H

#define GT_SCORE 0x00001F24
#define GT_RANDOM 0x00002946

/* ---- Work RAM ---- */
#define GT_REQUEST 0x00400800   /* word: bit 0 random, bit 1 score; cleared after the pass */
#define GT_PASSES 0x00400804    /* long: passes that ran a request */
#define GT_POINTS 0x00400808    /* long: D0 for the score */
#define GT_CREDIT 0x0040080C    /* long: D1 for the score */
#define GT_RANDOM_OUT 0x00400810 /* long: D0 the random routine returned */
#define GT_SCORE_OUT 0x00400814 /* longs: D0, A0, A1 the score returned */

/* The game's own variables the twins use. */
#define GT_RNG_STATE 0x004000F6
#define GT_GAME_FLAGS 0x004022E4
#define GT_IN_GAME_1 0x004022E6
#define GT_IN_GAME_2 0x004022E8
#define GT_SCORE_1 0x004022EA
#define GT_SCORE_2 0x004022EE

#endif
