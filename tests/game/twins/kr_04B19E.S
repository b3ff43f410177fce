| Ground turret waiting until it scrolls to within difficulty + 112 of the
| screen's top (then the game's own code takes it on to aiming).
#include "ground_enemy.inc"

	jmp	waiting

	.section .far,"ax"
waiting:
	move.w	GE_DIFFICULTY,%d0
	addi.w	#112,%d0
	cmp.w	OBJ_SCREEN_Y(%a4),%d0
	bcc	1f
	TURRET_FRAME
1:	move.l	#TURRET_AIMING,OBJ_STATE(%a4)
	moveq	#40,%d0
	sub.w	GE_DIFFICULTY,%d0
	move.w	%d0,TURRET_DELAY(%a4)
	rts
