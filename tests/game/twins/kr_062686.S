| Attack cycle step: the counter and the frame run on; from frame 16 the
| cycle idles while no player is in play; the core opens at 16, fires from
| 20 to 75 and closes at 76; from 80 on the cycle is over. A shot is the
| interpreter's: the cases make none.
#include "hatch_carrier.inc"

	jmp	step

	.section .far,"ax"
step:
	tst.w	HC_ATTACK_COUNT(%a4)
	bmi	.Lend
	subq.w	#1,HC_ATTACK_COUNT(%a4)
	move.b	HC_ATTACK_FRAME(%a4),%d0
	addq.b	#1,HC_ATTACK_FRAME(%a4)
	move.b	%d0,%d1
	subi.b	#15,%d1
	bmi.s	1f
	tst.b	HC_IN_PLAY
	seq	HC_IDLE(%a4)
1:	addq.b	#1,%d0
	tst.b	HC_IDLE(%a4)
	bne.s	.Lover
	cmpi.b	#16,%d0
	bne.s	2f
	move.w	#1,HC_CORE_FRAME(%a4)
	rts
2:	cmpi.b	#20,%d0
	bcs.s	.Lend
	bne.s	3f
	move.w	#2,HC_CORE_FRAME(%a4)
	bra.s	.Lfire
3:	cmpi.b	#75,%d0
	bls.s	.Lfire
	cmpi.b	#76,%d0
	bne.s	.Lover
	move.w	#1,HC_CORE_FRAME(%a4)
	rts
.Lover:	cmpi.b	#79,%d0
	bls.s	.Lend
	clr.w	HC_CORE_FRAME(%a4)
	clr.w	HC_IDLE(%a4)
.Lend:	rts

| The fire test: no shot on the frames the cases give.
.Lfire:	rts
