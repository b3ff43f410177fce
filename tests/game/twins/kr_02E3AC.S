| View rotation terms: both angles masked to a turn, then the doubled sine
| and cosine of the first angle, of its negation and of the second.
#include "camera.h"

| Doubled sine and cosine of the angle in d7.
.macro	TRIG_PAIR sine, cosine
	move.w	%d7,%d0
	jsr	SINE_ROUTINE
	jsr	DOUBLE_TERM
	move.w	%d0,\sine
	move.w	%d7,%d0
	jsr	COSINE_ROUTINE
	jsr	DOUBLE_TERM
	move.w	%d0,\cosine
.endm

	jmp	terms			| the code does not fit before 0x02E438

	.section .far,"ax"
terms:
	move.w	#1023,%d2
	move.w	ANGLE_1,%d0
	and.w	%d2,%d0
	move.w	%d0,ANGLE_1
	move.w	ANGLE_2,%d1
	and.w	%d2,%d1
	move.w	%d1,ANGLE_2
	move.w	%d0,%d7
	TRIG_PAIR SIN_A1, COS_A1
	move.w	ANGLE_1,%d7
	neg.w	%d7
	and.w	%d2,%d7
	TRIG_PAIR SIN_NEG_A1, COS_NEG_A1
	move.w	%d1,%d7
	TRIG_PAIR SIN_A2, COS_A2
	rts
