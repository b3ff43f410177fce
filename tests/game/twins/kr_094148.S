| Two cycling colour windows: 15 colours sliding down a ROM row half a step
| a frame, one colour stepping up another.
#include "arm_parts.h"

#define CYCLE_A 108 /* longs 16.16, the high word the index */
#define CYCLE_B 112
#define CYCLE_A_COLOURS 0x0009419E
#define CYCLE_B_COLOURS 0x000941F8

	jmp	cycle			| the colour rows follow at 0x09419E

	.section .far,"ax"
cycle:	lea	CYCLE_A_COLOURS,%a0
	move.w	CYCLE_A(%a4),%d0
	adda.w	%d0,%a0
	adda.w	%d0,%a0
	move.w	#14,%d1
	move.w	#0x4884,%d0
	jsr	PALETTE_COPY
	lea	CYCLE_B_COLOURS,%a0
	move.w	CYCLE_B(%a4),%d0
	adda.w	%d0,%a0
	adda.w	%d0,%a0
	clr.w	%d1
	move.w	#0x493C,%d0
	jsr	PALETTE_COPY
	subi.l	#0x8000,CYCLE_A(%a4)
	bpl.s	1f
	move.w	#28,CYCLE_A(%a4)
1:	addi.l	#0x8000,CYCLE_B(%a4)
	cmpi.w	#4,CYCLE_B(%a4)
	ble.s	2f
	clr.w	CYCLE_B(%a4)
2:	rts
