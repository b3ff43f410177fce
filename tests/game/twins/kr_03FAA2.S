| The homing enemy's start: hit points and box, the heading and velocity
| its spawner gave, the nearer player as its target and the direction to
| it, the turning and firing counters, then its first flight frame.
#include "homing.h"

	move.w	#24,OBJ_SPRITE_ATTR(%a4)
	tst.b	HM_ITEM(%a4)
	beq.s	1f
	move.w	#56,OBJ_SPRITE_ATTR(%a4)
1:	move.l	#4096,HM_HIT_HALF_W(%a4)
	move.l	#4096,HM_HIT_HALF_H(%a4)
	move.w	#8,HM_HIT_POINTS(%a4)
	moveq	#0,%d0
	move.b	HM_START_HEADING(%a4),%d0
	move.b	%d0,OBJ_HEADING(%a4)
	clr.b	OBJ_HEADING+1(%a4)
	move.w	(COSINE_BYTES,%d0.w*2),%d1
	ext.l	%d1
	asr.l	#3,%d1
	move.l	%d1,OBJ_VEL_X(%a4)
	move.w	(SINE_BYTES,%d0.w*2),%d1
	ext.l	%d1
	asr.l	#3,%d1
	move.l	%d1,OBJ_VEL_Y(%a4)
	clr.l	OBJ_VEL_Z(%a4)
	jsr	HM_NEARER_PLAYER
	move.l	%a1,HM_TARGET(%a4)
	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	move.l	PLAYER_POS_X(%a1),%d2
	move.l	PLAYER_POS_Y(%a1),%d3
	jsr	HM_DIRECTION
	move.b	%d0,HM_AIM(%a4)
	move.w	#0x7FFF,HM_RANGE(%a4)
	move.w	#-1,HM_EFFECT_STEP(%a4)
	move.b	OBJ_WORD_2+1(%a4),HM_AIM_PHASE(%a4)
	move.w	#100,HM_TURN_BUDGET(%a4)
	move.w	HM_RNG_HIGH,%d0
	move.w	OBJ_WORD_2(%a4),%d1
	andi.w	#15,%d1
	ror.w	%d1,%d0
	andi.w	#63,%d0
	addi.w	#20,%d0
	move.w	%d0,HM_FIRE_DELAY(%a4)
	move.b	#20,HM_HOLD(%a4)
	move.l	#HM_FLIGHT,OBJ_STATE(%a4)
	jmp	HM_FLIGHT
