| Plain ground object, lock size 3: lasers, pos_y, the sprite on layer 3,
| the lock-on test.
#include "zoomed_layer.inc"

	jsr	ZL_LASER_DAMAGE
	tst.w	%d1
	bne.s	.Lhit			| a lock-on hit is the interpreter's
	ZL_POS_Y
	ZL_SPRITE_REGS
	jsr	ZL_LAYER_REQUEST
	move.w	%d0,OBJ_SCREEN_X(%a4)
	move.w	%d1,OBJ_SCREEN_Y(%a4)
	cmpi.w	#-183,%d1
	blt.s	.Lhit			| its removal above the screen too
	moveq	#3,%d2
	moveq	#0,%d4
	jmp	ZL_LOCK_TEST
.Lhit:	illegal
