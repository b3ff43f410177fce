| Both players' shot blocks queued for the walker; no shot strength fired
| yet this frame.
#include "group_entry.inc"

	jmp	queue			| the shot speeds lie at 0x027588

	.section .far,"ax"
queue:
	st	SHOT_SOUND_STRENGTH
	GROUP_ENTRY SHOT_BLOCK_1, SHOT_ROUTINE
	GROUP_ENTRY SHOT_BLOCK_2, SHOT_ROUTINE
	rts
