| Death burst: two wreck objects in the enemy pool where the ship was, the
| second drifting with the scroll.
#include "ship.inc"
#include "pools.h"

#define WRECK_RNG 0x004000F9 /* rng_state bytes */
#define DEBRIS_RNG 0x004000F6

	jmp	burst

	.section .far,"ax"
burst:
	move.l	PLAYER_POS_X(%a4),%d0
	move.l	PLAYER_POS_Y(%a4),%d1
	moveq	#0,%d2
	moveq	#10,%d3
	cmpi.w	#2,PL_STAGE_INDEX
	ble.s	1f
	moveq	#15,%d3
1:	moveq	#3,%d4
	and.b	WRECK_RNG,%d4
	ori.l	#0x40000,%d4
	tst.w	PL_NUMBER(%a4)
	beq.s	2f
	ori.l	#0x60000,%d4
2:	jsr	ALLOC_ENEMY
	cmpa.w	#0,%a1
	beq.s	3f
	move.l	#0x272B0,OBJ_LONG_40(%a1)
	clr.l	OBJ_VEL_X(%a1)
	clr.l	OBJ_VEL_Y(%a1)
	clr.l	OBJ_VEL_Z(%a1)
3:	move.l	PLAYER_POS_X(%a4),%d0
	move.l	PLAYER_POS_Y(%a4),%d1
	moveq	#0,%d2
	moveq	#13,%d3
	moveq	#1,%d4
	and.b	DEBRIS_RNG,%d4
	jsr	ALLOC_ENEMY
	cmpa.w	#0,%a1
	beq.s	4f
	move.l	#0x2729A,OBJ_LONG_40(%a1)
	move.l	%d0,-(%sp)
	WRECK_DRIFT
	neg.l	%d0
	move.l	%d0,OBJ_VEL_Y(%a1)
	move.l	(%sp)+,%d0
4:	rts
