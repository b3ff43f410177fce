| The boss's part explosion: an object of type 11 in the last 48 enemy
| records at d0-d2, its parameter the boss's colour over the caller's d3.w,
| following the position at a2 with the data at a0. d3 := 11, d4 := the
| parameter, a1 := the object (0 when all are in use).
#include "pools.inc"
#include "boss.h"

	jmp	explode			| the explosions' data follow at 0x044BC4

	.section .far,"ax"
explode:
	move.w	OBJ_SPRITE_ATTR(%a4),%d4
	swap	%d4
	move.w	%d3,%d4
	moveq	#EXPLOSION_TYPE,%d3
	bsr.s	allocate
	cmpa.w	#0,%a1
	beq.s	1f
	move.l	%a2,EXPLOSION_FOLLOWS(%a1)
	move.l	%a0,EXPLOSION_DATA(%a1)
1:	rts

allocate:
	ALLOCATE ENEMY_TAIL_FIRST, ENEMY_TAIL_RECORDS, ENEMY_SIZE, ENEMY_TOGGLE, ENEMY_HANDLERS, EXPLOSION_TYPE
