| The right shoulder's fly-off: its heading turns toward 192, its velocity
| eases toward that heading at speed 384, until it leaves the screen's top.
#define SHOULDER_RIGHT 1
#include "shoulder.inc"

	jmp	entry

	.section .far,"ax"
entry:
fly_off:
	cmpi.w	#SH_GONE_ABOVE,SCREEN_Y(%a4)
	bge	1f
	clr.w	STATUS(%a4)
	rts
1:	move.w	TIMER(%a4),%d0
	move.w	#SH_FLY_TURN,%d1
	move.l	#SH_FLY_TARGET,%d2
	jsr	0x03A982
	move.w	%d0,TIMER(%a4)
	lsr.w	#8,%d0
	move.w	#SH_FLY_SPEED,%d1
	jsr	0x04B638
	move.l	VEL(%a4),%d2
	sub.l	%d2,%d0
	asr.l	#4,%d0
	add.l	%d2,%d0
	move.l	%d0,VEL(%a4)
	move.l	VEL_Y(%a4),%d2
	sub.l	%d2,%d1
	asr.l	#4,%d1
	add.l	%d2,%d1
	move.l	%d1,VEL_Y(%a4)
	move.l	VEL_Z(%a4),%d2
	add.l	%d0,POS(%a4)
	add.l	%d1,POS_Y(%a4)
	add.l	%d2,POS_Z(%a4)
	bra	body_hits
	BODY_ENTRIES
