| One sub-part of a large enemy in the layer-1 sprite list, unless its
| slot's bit in the hidden mask is set: at the sub-record's x and the
| slot's y word, zoom 120, frame 3.
#include "turret.h"

	jmp	part			| the y words follow at 0x052470

	.section .far,"ax"
part:	btst	%d1,TU_HOLD(%a3)
	bne.s	.Lhidden
	move.w	TU_X(%a3),%d0
	add.w	%d1,%d1
	move.w	(SP_Y_WORDS,%d1.w),%d1
	lea	SP_SPRITES,%a0
	move.w	#20,%d3
	moveq	#120,%d4
	moveq	#3,%d5
	jmp	TU_LAYER_1_SPRITE
.Lhidden:
	rts
