| Falling debris: scrolls with the ground, drawn in depth, freed once
| outside the screen's height.
#include "zoomed_layer.inc"

	move.l	ZL_SCROLL_DY,%d0
	add.l	%d0,OBJ_POS_Y(%a4)
	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	move.l	OBJ_POS_Z(%a4),%d2
	move.w	OBJ_SPRITE_ATTR(%a4),%d3
	ext.l	%d3
	move.w	FD_ZOOM(%a4),%d4
	ext.l	%d4
	lea	FD_SPRITE,%a0
	jsr	ZL_PLAIN_DEPTH_REQUEST
	addi.w	#224,%d1
	cmpi.w	#448,%d1
	bls.s	1f
	clr.w	OBJ_TYPE(%a4)
1:	rts
