| The ground carrier's start (a4): its releases by difficulty, its
| fields high above the screen, and the approach's first frame.
#include "ground_carrier.h"

	jmp	start

	.section .far,"ax"
start:	clr.w	GC_RELEASED(%a4)
	clr.b	GC_OTHER_SETS(%a4)
	move.w	DIFFICULTY,%d0
	lsr.w	#2,%d0
	addq.w	#5,%d0
	move.w	%d0,GC_RELEASES(%a4)
	move.w	#GC_START_HIT_POINTS,GC_HIT_POINTS(%a4)
	move.w	RNG_WORD_F8,%d0
	andi.w	#7,%d0
	move.w	%d0,GC_RANDOM(%a4)
	move.l	#GC_START_VY,OBJ_VEL_Y(%a4)
	move.w	#GC_FIRST_TIMER,GC_TIMER(%a4)
	move.l	#GC_START_Y,OBJ_POS_Y(%a4)
	move.l	#GC_DEPTH,OBJ_POS_Z(%a4)
	move.w	#GC_COLOUR,OBJ_SPRITE_ATTR(%a4)
	clr.b	GC_HATCH(%a4)
	move.w	#-1,OBJ_HIT_FLASH(%a4)
	move.l	#GC_HALF_W,OBJECT_HALF_W(%a4)
	move.l	#GC_HALF_H,OBJECT_HALF_H(%a4)
	clr.b	GC_SEEN(%a4)
	clr.w	GC_WORD_104(%a4)
	move.l	#GC_APPROACH,OBJ_STATE(%a4)
	jmp	GC_APPROACH
