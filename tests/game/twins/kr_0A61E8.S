| The side panels into the two flat lists: each one whose position is set,
| at its own position; its second sprite (bit 3 of the flags set for the
| left panel, clear for the right) 4 below where the first was drawn, in
| the second list.
#include "presentation.inc"

| Panel \panel, definition \definition; \skip_second (beq or bne) on bit 3
| of the flags goes past the second sprite.
.macro	PANEL panel, definition, skip_second
	tst.l	\panel(%a2)
	beq.s	.Lnone\@
	WHOLE_UNITS \panel + 2, 0
	WHOLE_UNITS \panel, 1
	move.w	#0x120,%d3
	clr.w	%d5
	lea	\definition,%a0
	bsr	first_entry
	btst	#3,SCREEN_FLAGS(%a2)
	\skip_second\().s .Lnone\@
	ext.l	%d0
	asl.l	#8,%d0
	addq.w	#4,%d1
	ext.l	%d1
	asl.l	#8,%d1
	moveq	#1,%d5
	bsr	second_entry
.Lnone\@:
.endm

	jmp	panels

	.section .far,"ax"
panels:	PANEL	LEFT_PANEL, PANEL_LEFT, beq
	PANEL	RIGHT_PANEL, PANEL_RIGHT, bne
	rts

first_entry:
	FLAT_APPEND FLAT_LIST_A, FLAT_LIST_A_END, 0, 0x00032542
	rts
second_entry:
	FLAT_APPEND FLAT_LIST_B, FLAT_LIST_B_END, 0, 0x00032542
	rts
