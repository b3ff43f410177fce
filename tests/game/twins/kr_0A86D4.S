| Row loop, a task step: two frames of the row scrolled and drawn.

#include "scene.inc"

	jmp	rows

	.section .far,"ax"
rows:	moveq	#1,%d7
1:	jsr	0x0A85FE
	jsr	0x0A86BA
	TASK_WAIT 1
	dbf	%d7,1b
	rts
