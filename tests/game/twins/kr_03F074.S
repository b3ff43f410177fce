| Turning to the take-off course while climbing to depth 0x6000 and gliding;
| on course, the cruise in the depth band at three quarters more speed.
#include "gunflyer_states.inc"

	jmp	turn

	.section .far,"ax"
turn:	cmpi.l	#0x6000,GF_POS_Z(%a4)
	bhi.s	1f
	addi.l	#128,GF_POS_Z(%a4)
1:	HEADING_TURN 0x600
	move.b	GF_HEADING(%a4),%d0
	cmp.b	GF_COURSE(%a4),%d0
	beq.s	2f
	jsr	GF_GLIDE
	jmp	GF_DRAW_IN_AIR
2:	move.l	#GF_DEPTH_BAND,GF_STATE(%a4)
	clr.l	GF_VEL_Z(%a4)
	SPEED_UP_THREE_QUARTERS
	jmp	GF_DEPTH_BAND
