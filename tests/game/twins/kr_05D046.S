| Smoke emitter spawn: a type-78 record from the enemy pool's last 48 that
| remembers its parent (a4), every puff free.
#include "puffs.h"

	moveq	#SMOKE_TYPE,%d3
	jsr	ALLOC_ENEMY_TAIL
	tst.l	%a1
	beq.s	9f
	move.w	(%a4),SMOKE_OWNER_TYPE(%a1)
	move.l	%a4,SMOKE_OWNER(%a1)
	lea	SMOKE_FIRST(%a1),%a0
	moveq	#0,%d0
	moveq	#SMOKE_PUFFS_N - 1,%d1
1:	clr.b	(%a0)
	lea	SMOKE_PUFF_SIZE(%a0),%a0
	dbf	%d1,1b
9:	rts
