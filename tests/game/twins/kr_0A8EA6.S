| Drifting sprite, second form, a task: as the first from y 0x30, layer 3
| left where it is until the end.

#include "scene.inc"

	jmp	drift

	.section .far,"ax"
drift:	DRIFT_SETUP 0x30
	GATE_CLOSED 1f
1:	DRIFT_ROUNDS 0x00E00000
	rts
