| The left shoulder waits for its fan B request, then starts the fan and
| runs its first frame; the body runs every frame.
#define SHOULDER_RIGHT 0
#include "shoulder.inc"

	jmp	entry

	.section .far,"ax"
entry:
	FAN_START SH_FAN_B_BIT, SH_LEFT_FAN_B, 8
	FAN_STEP SH_FAN_B_BIT, 8, 16, SH_FAN_B_BULLET
	BODY_ENTRIES
