| The right shoulder's fly-off: its heading turns toward 192, its velocity
| eases toward that heading at speed 384, until it leaves the screen's top.
#define SHOULDER_RIGHT 1
#include "shoulder.inc"

	jmp	entry

	.section .far,"ax"
entry:
	FLY_OFF
	BODY_ENTRIES
