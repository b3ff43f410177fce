| The right shoulder's fan B: five bullets 16 apart in heading, one each
| time the timer runs out; then the body.
#define SHOULDER_RIGHT 1
#include "shoulder.inc"

	jmp	entry

	.section .far,"ax"
entry:
	FAN_STEP SH_FAN_B_BIT, 8, 16, SH_FAN_B_BULLET
	BODY_ENTRIES
