| Effect object set-up by variant: a growing smoke puff, a growing flash
| (each drawn on its first frame when the frame's parity allows), or a
| ground mark on layer 3, freed at once when it is already above the
| screen.
#include "zoomed_layer.inc"

	clr.w	ZL_HIT_POINTS(%a4)
	move.b	ZL_VARIANT(%a4),%d0
	cmpi.b	#2,%d0
	beq.s	mark
	cmpi.b	#3,%d0
	bne.s	1f
	jmp	puff
1:	cmpi.b	#4,%d0
	bne.s	2f
	jmp	flash
2:	illegal


mark:	ZL_PROJECT
	move.l	#ZL_MARK_STATE,OBJ_STATE(%a4)
	ZL_MARK_SPRITE_OUT
	cmpi.w	#-247,%d1
	blt.s	1f
	rts
1:	clr.w	OBJ_TYPE(%a4)
	rts

	.section .far,"ax"
puff:	clr.l	ZL_EFFECT_SIZE(%a4)
	move.w	OBJ_WORD_2(%a4),%d0
	andi.l	#7,%d0
	lsl.l	#8,%d0
	addi.l	#8192,%d0
	move.l	%d0,ZL_EFFECT_GROWTH(%a4)
	move.l	#ZL_PUFF_STATE,OBJ_STATE(%a4)
	tst.w	ZL_FRAME_PARITY
	bne.s	9f
	move.l	ZL_EFFECT_SIZE(%a4),%d5
	add.l	ZL_EFFECT_GROWTH(%a4),%d5
	cmpi.l	#0x7FFFF,%d5
	bhi.s	8f
	move.l	%d5,ZL_EFFECT_SIZE(%a4)
	move.l	OBJ_VEL_X(%a4),%d0
	asr.l	#6,%d0
	add.l	%d0,OBJ_VEL_X(%a4)
	move.l	OBJ_VEL_Y(%a4),%d0
	asr.l	#6,%d0
	add.l	%d0,OBJ_VEL_Y(%a4)
	move.l	OBJ_VEL_X(%a4),%d0
	add.l	%d0,OBJ_POS_X(%a4)
	move.l	OBJ_VEL_Y(%a4),%d0
	add.l	ZL_SCROLL_DY,%d0
	add.l	ZL_SCROLL_DY,%d0
	add.l	%d0,OBJ_POS_Y(%a4)
	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	move.l	OBJ_POS_Z(%a4),%d2
	move.w	#178,%d3
	move.l	%d5,%d4
	mulu.w	#24,%d4			| s < 0x80000: 24 s = 24 (s & 0xFFFF) + 24 (s >> 16) << 16
	move.l	%d5,%d6
	swap	%d6
	mulu.w	#24,%d6
	swap	%d6
	clr.w	%d6
	add.l	%d6,%d4
	swap	%d4
	swap	%d5
	lea	ZL_PUFF_SPRITE,%a0
	jsr	ZL_PUFF_REQUEST
9:	rts
8:	clr.w	OBJ_TYPE(%a4)
	rts

flash:	clr.l	ZL_EFFECT_SIZE(%a4)
	move.l	#ZL_FLASH_STATE,OBJ_STATE(%a4)
	tst.w	ZL_FRAME_PARITY
	beq.s	9b
	move.l	ZL_EFFECT_SIZE(%a4),%d6
	addi.l	#8192,%d6
	cmpi.l	#0x7FFFF,%d6
	bhi.s	8b
	move.l	%d6,ZL_EFFECT_SIZE(%a4)
	move.l	ZL_SCROLL_DY,%d0
	add.l	%d0,%d0
	add.l	%d0,OBJ_POS_Y(%a4)
	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	move.l	OBJ_POS_Z(%a4),%d2
	move.w	#178,%d3
	lsr.l	#8,%d6
	lsr.l	#5,%d6
	addi.w	#96,%d6
	move.w	%d6,%d4
	lea	ZL_FLASH_SPRITE,%a0
	jmp	ZL_FLASH_REQUEST

