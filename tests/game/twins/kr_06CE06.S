| A follower sticks to its parent at its offset, a little behind it when
| the parent is in depth.
#include "launcher.h"

	jmp	body
	.section .far,"ax"
body:
	tst.b	FOLLOW_SPAWN(%a4)
	beq.s	2f
	movea.l	FOLLOW_PARENT(%a4),%a0
	move.l	OBJ_POS_X(%a0),%d0
	add.l	FOLLOW_DX(%a4),%d0
	move.l	OBJ_POS_Y(%a0),%d1
	add.l	FOLLOW_DY(%a4),%d1
	move.l	OBJ_POS_Z(%a0),%d2
	beq.s	1f
	addi.l	#256,%d2
1:	move.l	%d0,OBJ_POS_X(%a4)
	move.l	%d1,OBJ_POS_Y(%a4)
	move.l	%d2,OBJ_POS_Z(%a4)
2:	rts
