| Drifting sprite, third form, a task: one frame of the sprite from y 0x20.

#include "scene.inc"

	jmp	drift

	.section .far,"ax"
drift:	DRIFT_SETUP 0x20
	GATE_CLOSED 1f
1:	DRIFT_ROUND
	TASK_WAIT 1
	rts
