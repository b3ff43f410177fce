| The gun turns back to the heading, still animating, while the flyer
| steers along its course; then it flies off.
#include "gunflyer.inc"

	jmp	gun_back

	.section .far,"ax"
gun_back:
	GUN_FRAME_STEP
	move.w	GF_GUN_ANGLE(%a4),%d0
	move.w	#1408,%d1
	move.b	GF_HEADING(%a4),%d2
	jsr	GF_TURN
	move.w	%d0,GF_GUN_ANGLE(%a4)
	move.b	GF_GUN_ANGLE(%a4),%d0
	cmp.b	GF_HEADING(%a4),%d0
	bne.s	1f
	move.b	%d0,GF_GUN_ANGLE(%a4)
	move.l	#GF_FLYING_OFF,GF_STATE(%a4)
1:	STEER_COURSE
	jmp	GF_COMMON_UPDATE
