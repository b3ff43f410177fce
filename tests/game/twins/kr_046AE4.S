| The left shoulder waits for its heavy-shot request, then fires (unless
| wrecked) and starts the recoil; the body runs every frame.
#define SHOULDER_RIGHT 0
#include "shoulder.inc"

	jmp	entry

	.section .far,"ax"
entry:
	HEAVY_SHOT SH_LEFT_RECOIL
	RECOIL
	BODY_ENTRIES
