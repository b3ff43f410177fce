| An attached child of type 61 at (d0, d1): its parameter d4 with the low
| byte 1, the caller a4 its parent and the 24.8 offsets from the parent.
| Keeps d0-d4; a1 is the child, 0 when none was free.
#include "children.h"

	movem.l	%d0-%d4,-(%sp)
	move.b	PLAYERS_IN_PLAY,%d2
	andi.b	#3,%d2
	beq.s	1f
	moveq	#0,%d2
	move.w	#CHILD_LONG_TYPE,%d3
	move.b	#1,%d4
	jsr	ALLOC_ENEMY_TAIL
	cmpa.w	#0,%a1
	beq.s	1f
	move.l	%a4,CHILD_PARENT(%a1)
	sub.l	OBJ_POS_X(%a4),%d0
	move.l	%d0,CHILD_OFFSET_X(%a1)
	sub.l	OBJ_POS_Y(%a4),%d1
	move.l	%d1,CHILD_OFFSET_Y(%a1)
1:	movem.l	(%sp)+,%d0-%d4
	rts
