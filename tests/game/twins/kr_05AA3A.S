| Pull-up: the pitch grows by 384 a frame until its byte reaches 62..66;
| then it is a quarter turn exactly and the turn starts in the same frame.
#include "pitch_flyer.inc"

	jmp	state

	.section .far,"ax"
state:	move.b	PF_PITCH(%a4),%d0
	cmpi.b	#62,%d0
	bcs.s	1f
	cmpi.b	#66,%d0
	bhi.s	1f
	move.w	#0x4000,PF_PITCH(%a4)
	move.l	#PF_TURN,4(%a4)
	jmp	PF_TURN
1:	MOTION	3, 2
	addi.w	#384,PF_PITCH(%a4)
	jmp	PF_BODY
