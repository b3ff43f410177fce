| The right shoulder waits for its fan A request, then starts the fan and
| runs its first frame; the body runs every frame.
#define SHOULDER_RIGHT 1
#include "shoulder.inc"

	jmp	entry

	.section .far,"ax"
entry:
	FAN_START SH_FAN_A_BIT, SH_RIGHT_FAN_A, 12
	FAN_STEP SH_FAN_A_BIT, 12, 20, SH_FAN_A_BULLET
	BODY_ENTRIES
