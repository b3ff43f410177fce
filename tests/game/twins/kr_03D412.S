| Marker frame: drawn at its anchor plus its offset, flat in list H while
| the anchor is on the player plane, else through the zoomed depth
| emitter; every second frame the frame number steps by 32, and the
| marker ends when it reaches 128.
#include "effects.inc"
#include "emitter.inc"

	jmp	frame

	.section .far,"ax"
frame:	movea.l	OBJ_ANCHOR(%a4),%a0
	move.l	(%a0),%d0
	add.l	OBJ_POS_X(%a4),%d0
	move.l	4(%a0),%d1
	add.l	OBJ_POS_Y(%a4),%d1
	move.l	8(%a0),%d2
	move.w	OBJ_SPRITE_ATTR(%a4),%d3
	move.w	OBJ_CLASS_WORD(%a4),%d4
	move.w	FX_FRAME(%a4),%d5
	movea.l	FX_SET(%a4),%a0
	andi.l	#0xFFFFFF00,%d2
	bne.s	1f
	move.l	%d2,-(%sp)		| the direct append keeps d2
	bsr	flat
	move.l	(%sp)+,%d2
	bra.s	2f
1:	addi.l	#256,%d2
	jsr	DEPTH_EMIT_ZOOMED
2:	not.b	FX_PARITY(%a4)
	bne.s	9f
	addi.w	#32,FX_FRAME(%a4)
	cmpi.w	#128,FX_FRAME(%a4)
	blt.s	9f
	clr.w	OBJ_TYPE(%a4)
9:	rts

| The request straight into list H, camera-relative.
flat:	OPEN_LIST FLAT_LIST_H, FLAT_LIST_H_END, pointer
	sub.l	CAMERA_X,%d0
	asr.l	#8,%d0
	asr.l	#8,%d1
	APPEND FLAT_LIST_H, d4, DRAW_MARKER
