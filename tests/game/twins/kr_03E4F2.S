| The row test of a hidden flyer: once the scroll reaches the row it was
| placed at, it climbs out of the tiles; until then it slows and drifts.
| The plain drift follows.
#include "gunflyer.inc"

	jmp	row

| The drift: position by velocity, drawn in the air.
	.org	GF_HIDDEN_DRIFT - GF_HIDDEN_ROW
	jmp	drift

	.section .far,"ax"
row:	move.l	GF_START_ROW(%a4),%d0
	addi.l	#0xE000,%d0
	sub.l	GF_CAMERA_Y,%d0
	sub.l	GF_POS_Y(%a4),%d0
	bmi.s	1f
	move.l	GF_VEL_Y(%a4),%d0
	neg.l	%d0
	move.l	%d0,GF_SPEED(%a4)
	move.l	#GF_HIDDEN_CLIMB,GF_STATE(%a4)
	jmp	GF_HIDDEN_CLIMB
1:	jmp	GF_HIDDEN_SLOW

drift:	WAS_LOCKED
	MOVE_XY
	jmp	GF_DRAW_IN_AIR
