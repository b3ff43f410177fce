| The right shoulder's fan A: five bullets 20 apart in heading, one each
| time the timer runs out; then the body.
#define SHOULDER_RIGHT 1
#include "shoulder.inc"

	jmp	entry

	.section .far,"ax"
entry:
	FAN_STEP SH_FAN_A_BIT, 12, 20, SH_FAN_A_BULLET
	BODY_ENTRIES
