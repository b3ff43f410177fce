| Boss movement, brake: the velocity less an eighth, or stopped once both
| eighths lie within -8..8; then the move.
#include "boss.h"

	jmp	brake

	.section .far,"ax"
brake:	movem.l	OBJ_VEL_X(%a4),%d0-%d1
	asr.l	#3,%d0
	asr.l	#3,%d1
	moveq	#8,%d2
	add.l	%d0,%d2
	cmpi.l	#16,%d2
	bhi.s	1f
	moveq	#8,%d2
	add.l	%d1,%d2
	cmpi.l	#16,%d2
	bhi.s	1f
	clr.l	OBJ_VEL_X(%a4)
	clr.l	OBJ_VEL_Y(%a4)
	jmp	BOSS_CONSTANT
1:	sub.l	%d0,OBJ_VEL_X(%a4)
	sub.l	%d1,OBJ_VEL_Y(%a4)
	jmp	BOSS_CONSTANT
