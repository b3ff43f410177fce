| Turning: the gun aims while the heading turns toward the course; once on
| course the flyer waits for its aim.
#include "gunflyer.inc"

	jmp	turning

	.section .far,"ax"
turning:
	jsr	GF_GUN_AIM
	HEADING_TURN 512
	move.b	GF_HEADING(%a4),%d0
	cmp.b	GF_COURSE(%a4),%d0
	bne.s	1f
	move.l	#GF_AIMING,GF_STATE(%a4)
	move.w	#40,GF_TIMER(%a4)
1:	STEER_COURSE
	jmp	GF_COMMON_UPDATE
