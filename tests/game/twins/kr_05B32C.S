| Type-18 generator: a row of type-18 enemies at its own position, child k
| with spawn byte +65 stepped k times by byte +67 and byte +66 copied from
| +64; then the generator's record is freed.
#include "pools.h"

	movem.l	OBJ_POS_X(%a4),%d0-%d2
	move.w	#18,%d3
	moveq	#0,%d4
	move.b	OBJ_SPAWN_PARAM + 1(%a4),%d4
	lsl.w	#8,%d4
	move.b	OBJ_SPAWN_PARAM(%a4),%d4
	lsl.l	#8,%d4
	move.b	OBJ_SPAWN_PARAM + 3(%a4),%d6
	moveq	#0,%d5
	move.b	OBJ_SPAWN_PARAM + 2(%a4),%d5
	subq.b	#1,%d5
	tst.b	OBJ_SPAWN_PARAM + 2(%a4)
	beq.s	9f
1:	jsr	ALLOC_ENEMY_TAIL
	swap	%d4
	add.b	%d6,%d4
	swap	%d4
	dbf	%d5,1b
9:	clr.w	OBJ_TYPE(%a4)
	rts
