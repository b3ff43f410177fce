| The zoom of a sprite from another object's depth (a1), and the
| registers of the sprite at this object's position.
#include "charge_gun.inc"

	move.w	17(%a1),%d5
	addi.w	#256,%d5
	beq.s	1f
	move.l	#0x14000,%d4
	divs.w	%d5,%d4
	bvs.s	1f
	move.w	#256,%d5
	sub.w	%d4,%d5
	bmi.s	1f
	move.w	%d5,%d4
	bra.s	2f
1:	moveq	#0,%d4
2:	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	move.l	OBJ_POS_Z(%a4),%d2
	moveq	#0,%d3
	lea	0xC2762,%a0
	rts
