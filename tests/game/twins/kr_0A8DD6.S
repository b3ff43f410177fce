| Drifting sprite, first form, a task: layer 3 placed, sound 54 asked for,
| then 40 frames of the sprite climbing while layer 3 drifts; at the end
| layer 3 put back and the sound stopped.

#include "scene.inc"

	jmp	drift

	.section .far,"ax"
drift:	DRIFT_SETUP 0x40
	move.l	#0x01200000,LAYER3_Y
	move.l	#0x00900000,LAYER3_X
	GATE_CLOSED 1f
1:	DRIFT_ROUNDS 0
	rts
