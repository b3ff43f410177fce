| Camera turn, a task: the view turned, a second's wait, turned back, and
| layer 3 placed.

#include "scene.inc"

	jmp	turn

	.section .far,"ax"
turn:	move.w	#32,ANGLE_2
	jsr	ROTATION_TERMS
	TASK_WAIT 60
	move.w	#1000,ANGLE_2
	jsr	ROTATION_TERMS
	move.l	#0x01000000,LAYER3_Y
	move.l	#0x00B00000,LAYER3_X
	rts
