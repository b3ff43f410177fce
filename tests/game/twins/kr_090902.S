| The arm-carrying enemy's two type-98 parts at its shoulders.
#include "pairs.inc"

	jmp	body

	.section .far,"ax"
body:

.macro	NOTHING side
.endm

	PAIR	ALLOC_ENEMY_TAIL, 98, 0x1500000, 0x1300000, 7680, 10240, -256, NOTHING
