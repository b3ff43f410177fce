| The homing flyer's brake before the shot; when its timer runs out the
| charge takes over with a timer by difficulty and a random part, and the
| muzzle flash starts.
#include "flyer.inc"

	jmp	brake

	.section .far,"ax"
brake:	subq.w	#1,FL_TIMER(%a4)
	bmi.s	1f
	DRAG	FL_VEL_X, 3
	DRAG	FL_VEL_Y, 4
	jmp	HF_MOVE
1:	moveq	#7,%d0
	and.w	FL_RNG,%d0
	addi.w	#24,%d0
	sub.w	FL_DIFFICULTY,%d0
	move.w	%d0,FL_TIMER(%a4)
	clr.b	FL_FLASH(%a4)
	move.b	%d0,FL_FLASH+1(%a4)
	clr.w	FL_FLASH+2(%a4)
	TO_STATE HF_CHARGE
