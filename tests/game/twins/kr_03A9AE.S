| Turn the current object's heading toward the target heading in d2's low
| byte.
#include "pools.h"
#include "turn.inc"

	jmp	turn

	.section .far,"ax"
turn:	TURN OBJ_HEADING(%a4), lsr
