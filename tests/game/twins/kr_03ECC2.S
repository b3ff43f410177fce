| The chase over the player plane: on until the flyer is near the top
| (y 0x5800 or less), then the nearer chase; locked on, it dives away.
#include "gunflyer_states.inc"

	jmp	chase

	.section .far,"ax"
chase:	tst.b	GF_LOCKED(%a4)
	bne.s	dive
	cmpi.l	#0x5800,GF_POS_Y(%a4)
	bhi.s	1f
	move.l	#GF_CHASE_NEAR,GF_STATE(%a4)
	jmp	GF_CHASE_NEAR
1:	jmp	GF_CHASE_TAIL
dive:	move.l	#GF_DIVE,GF_STATE(%a4)
	clr.l	GF_VEL_Z(%a4)
	SPEED_UP_THREE_QUARTERS
	jmp	GF_DIVE
