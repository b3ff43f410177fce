| The part's base point: its parent's position plus its offset, in 16.16.
#include "type73.h"

	jmp	body
	.section .far,"ax"
body:
	movea.l	ORB_PARENT(%a4),%a0
	move.l	ORB_OFFSET(%a4),%d0
	add.l	(%a0),%d0
	lsl.l	#8,%d0
	move.l	%d0,ORB_BASE_X(%a4)
	move.l	ORB_OFFSET + 4(%a4),%d1
	add.l	4(%a0),%d1
	lsl.l	#8,%d1
	move.l	%d1,ORB_BASE_Y(%a4)
	move.l	ORB_OFFSET + 8(%a4),%d2
	add.l	8(%a0),%d2
	lsl.l	#8,%d2
	move.l	%d2,ORB_BASE_Z(%a4)
	lea	368(%a4),%a3
	rts
