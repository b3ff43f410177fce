| A shot fired from the player's ship at its shot level's strength; a shot
| that got a slot starts the muzzle flash.
#include "ship.h"

#define FIRE 0x0273BC

	jmp	fire

	.section .far,"ax"
fire:
	move.l	PLAYER_POS_X(%a4),%d0
	move.l	PLAYER_POS_Y(%a4),%d1
	moveq	#0,%d2
	move.b	PL_SHOT_LEVEL(%a4),%d2
	cmpi.w	#5,%d2
	bls.s	1f
	moveq	#5,%d2
1:	move.w	PL_NUMBER(%a4),%d3
	jsr	FIRE
	cmpa.w	#0,%a1
	beq.s	2f
	clr.w	PL_MUZZLE_FLASH(%a4)
2:	rts
