| The end of a laser: back to idle, its live sparks still drawn this frame.
#include "lasers.inc"

#define IDLE 0x000309C6

	jmp	end			| the code does not fit before 0x0309C6

	.section .far,"ax"
end:	clr.w	LASER_STATE(%a4)
	clr.w	LASER_LOCK_NUMBER(%a4)
	clr.w	LASER_STRIKE(%a4)
	clr.b	LASER_RELEASE(%a4)
	clr.b	LASER_FIRED(%a4)
	move.l	#IDLE,(%a4)
	moveq	#0,%d0
	QUEUE_SPARKS
	rts
