| Star field set-up: the first pool record becomes the field, starting in
| its first state; the other three records are freed.

#include "star_field.h"

	jmp	setup

	.section .far,"ax"
setup:	lea	STAR_RECORD,%a1
	move.l	#STAR_STATE_1,STATE_ROUTINE(%a1)
	moveq	#1,%d0
	move.w	%d0,(%a1)
	clr.w	STAR_RECORD_SIZE(%a1)
	clr.w	2 * STAR_RECORD_SIZE(%a1)
	clr.w	3 * STAR_RECORD_SIZE(%a1)
	rts
