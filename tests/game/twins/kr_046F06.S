| The right shoulder waits for its burst request, then starts the burst
| and fires its first frame; the body runs every frame.
#define SHOULDER_RIGHT 1
#include "shoulder.inc"

	jmp	entry

	.section .far,"ax"
entry:
	BURST_START SH_RIGHT_BURST
	BURST_STEP
	BODY_ENTRIES
