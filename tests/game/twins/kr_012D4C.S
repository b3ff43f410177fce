| Scroll update under zoom: both terms kept in whole pixels without zoom,
| in half pixels at zoom byte 128 and whole otherwise, and the sprite
| offsets undo what the zoom leaves of them: -S / (0x10000 - Z).
#include "layers.inc"

| Term d0 into the scroll long at `scroll`, the sprite offset word at
| `sprite`; d3 = Z, d2.b = the zoom byte. Leaves d0.w = the term's pixels.
.macro	ZOOMED_TERM scroll, sprite, bias
	tst.b	%d2
	beq.s	.Lwhole\@
	move.l	%d0,%d4
	cmpi.b	#128,%d2
	bne.s	1f
	andi.l	#0xFFFF8000,%d4
1:	move.l	%d4,%d1
.if \bias
	addi.l	#\bias,%d1
.endif
	add.l	%d1,\scroll(%a4)
	neg.l	%d4
	move.l	#0x10000,%d1
	sub.l	%d3,%d1
	divs.l	%d1,%d4
	move.w	%d4,\sprite(%a4)
	swap	%d0
	bra.s	.Ldone\@
.Lwhole\@:
	move.l	%d0,%d1
	andi.l	#0xFFFF0000,%d1
.if \bias
	addi.l	#\bias,%d1
.endif
	add.l	%d1,\scroll(%a4)
	swap	%d0
	move.w	%d0,%d1
	neg.w	%d1
	move.w	%d1,\sprite(%a4)
.Ldone\@:
.endm

	jmp	update

	.section .far,"ax"
update:
	SCROLL_START
	ACROSS_TERM
	ZOOMED_TERM LAYER_SCROLL_X, LAYER_SPRITE_X, 0x900000
	addi.w	#144,%d0
	move.w	%d0,LAYER_TILE_X(%a4)
	ALONG_TERM
	ZOOMED_TERM LAYER_SCROLL_Y, LAYER_SPRITE_Y, 0
	move.w	%d0,LAYER_TILE_Y(%a4)
	move.w	%d0,LAYER_SCROLL_POS(%a4)
	rts
