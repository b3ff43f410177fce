| The firing run: the gun aims and animates while the flyer slows, for 33
| frames of the fire clock; then firing stops and the flyer steers away.
#include "gunflyer.inc"

	jmp	firing

	.section .far,"ax"
firing:	jsr	GF_GUN_AIM
	GUN_FRAME_STEP
	move.b	GF_FIRE_CLOCK+1(%a4),%d0
	addq.b	#1,GF_FIRE_CLOCK+1(%a4)
	cmpi.b	#32,%d0
	beq.s	1f
	SLOW_DOWN
	jmp	GF_COMMON_UPDATE
1:	move.l	#GF_GUN_BACK,GF_STATE(%a4)
	st	GF_FIRE_CLOCK(%a4)
	STEER_COURSE
	jmp	GF_COMMON_UPDATE
