| Pull of every targetable player toward the object: full strength up to
| 80 screen units, beyond that falling off as 80 / (d - (d - 80) / 2).
#include "arm_parts.h"
#include "trig.h"

#define PULL_STRENGTH 128
#define PULL_NEAR 80
#define PULL_DIRECTION 0x0000A6C2

	move.b	PLAYERS_TARGETABLE,%d7
	btst	#0,%d7
	beq.s	1f
	lea	PLAYER_1,%a3
	bsr.s	pull
1:	btst	#1,%d7
	beq.s	9f
	lea	PLAYER_2,%a3
	bsr.s	pull
9:	rts

pull:	move.l	PLAYER_POS_X(%a3),%d0
	move.l	PLAYER_POS_Y(%a3),%d1
	move.l	OBJ_POS_X(%a4),%d2
	move.l	OBJ_POS_Y(%a4),%d3
	jsr	PULL_DIRECTION
	move.l	PULL_STRENGTH(%a4),%d2
	cmpi.w	#PULL_NEAR,%d1
	ble.s	1f
	move.w	%d1,%d3
	subi.w	#PULL_NEAR,%d3
	asr.w	#1,%d3
	sub.w	%d3,%d1
	muls.l	#PULL_NEAR,%d2
	divs.w	%d1,%d2
1:	move.b	%d0,%d1
	lea	COSINE_BYTES,%a0
	bsr.s	step
	add.l	%d0,PLAYER_POS_X(%a3)
	move.b	%d1,%d0
	lea	SINE_BYTES,%a0
	bsr.s	step
	add.l	%d0,PLAYER_POS_Y(%a3)
	rts

| d0 := (d2.w x the table word at a0 for the angle byte d1) >> 14.
step:	moveq	#0,%d0
	move.b	%d1,%d0
	add.w	%d0,%d0
	move.w	(%a0,%d0.w),%d0
	muls.w	%d2,%d0
	asr.l	#8,%d0
	asr.l	#6,%d0
	rts
