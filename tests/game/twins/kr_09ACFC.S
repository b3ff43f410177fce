| Rising enemy set-up: its sizes, hit points and speeds; the variant goes
| to the players' plane, the others to layer 3 with the zoom of the
| layer's divisor, waiting.
#include "zoomed_layer.inc"

	jmp	setup

	.section .far,"ax"
setup:	move.w	#36,OBJ_SPRITE_ATTR(%a4)
	move.w	#133,ZL_HIT_POINTS(%a4)
	clr.l	RE_FRAME_ACCUM(%a4)
	move.l	#7168,RE_HALF_W(%a4)
	move.l	#6144,RE_HALF_H(%a4)
	clr.l	OBJ_VEL_X(%a4)
	move.l	ZL_SCROLL_DY,OBJ_VEL_Y(%a4)
	clr.l	OBJ_VEL_Z(%a4)
	move.w	#512,OBJ_SCREEN_X(%a4)
	move.w	#512,OBJ_SCREEN_Y(%a4)
	tst.b	RE_PLANE(%a4)
	beq.s	1f
	jmp	0x09AEA2
1:	move.w	ZL_SCALE,%d2
	bne.s	2f
	illegal				| the 68k division would trap
2:	move.l	OBJ_POS_X(%a4),%d0
	divs.w	%d2,%d0
	move.l	ZL_GROUND_Y(%a4),%d1
	sub.l	ZL_ORIGIN_Y,%d1
	divs.w	%d2,%d1
	lea	ZL_ZOOM_BYTES,%a0
	move.b	(%a0,%d2.w),%d4
	move.w	%d4,RE_ZOOM(%a4)
	move.w	%d0,ZL_LAYER_X(%a4)
	move.w	%d1,ZL_LAYER_Y(%a4)
	move.l	#RE_WAITING,OBJ_STATE(%a4)
	jmp	RE_WAITING
