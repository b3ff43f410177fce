| The screen's set-up: items 1 to 3 placed behind item 0 on its line to
| (ITEM_END_X, ITEM_END_Y), 4 steps of a 22nd apart; the word and the digit
| of the larger counter printed; the tables of that digit, the text cell,
| the ages and the first colour blocks.
#include "presentation.inc"

| Item k's \axis set at 4k steps behind item 0's; the step (item 0 less
| \end, over 22) into \step, d0 = 4 steps.
.macro	BEHIND axis0, axis1, axis2, axis3, end, step
	move.l	\axis0(%a2),%d0
	move.l	%d0,\axis1(%a2)
	move.l	%d0,\axis2(%a2)
	move.l	%d0,\axis3(%a2)
	subi.l	#\end,%d0
	divs.l	#22,%d0
	move.l	%d0,\step(%a2)
	asl.l	#2,%d0
	add.l	%d0,\axis1(%a2)
	add.l	%d0,\axis2(%a2)
	add.l	%d0,\axis2(%a2)
	add.l	%d0,\axis3(%a2)
	add.l	%d0,\axis3(%a2)
	add.l	%d0,\axis3(%a2)
.endm

	jmp	setup

	.section .far,"ax"
setup:	BEHIND	ITEM_X_0, ITEM_X_1, ITEM_X_2, ITEM_X_3, ITEM_END_X, ITEM_STEP_X
	BEHIND	ITEM_Y_0, ITEM_Y_1, ITEM_Y_2, ITEM_Y_3, ITEM_END_Y, ITEM_STEP_Y
	add.l	%d0,%d0
	move.w	COUNTER_LEFT(%a2),%d6
	cmp.w	COUNTER_RIGHT(%a2),%d6
	bcc.s	1f
	move.w	COUNTER_RIGHT(%a2),%d6
1:	jsr	0x000A6764
	subq.w	#1,%d6
	move.l	(SCREEN_TEXTS,%za0,%d6.w*4),TEXT_ENTRY(%a2)
	move.l	#0x0061C10E,TEXT_CELL(%a2)
	clr.w	ITEMS_ZERO(%a2)
	move.w	#220,ITEM_AGE_0(%a2)
	move.w	#260,ITEM_AGE_1(%a2)
	move.w	#300,ITEM_AGE_2(%a2)
	move.w	#340,ITEM_AGE_3(%a2)
	move.l	(ITEM_COLOUR_TABLES,%za0,%d6.w*4),ITEM_COLOURS(%a2)
	COLOURS	0x4904, SCREEN_COLOURS_D
	COLOURS	0x4A04, SCREEN_COLOURS_D
	COLOURS	0x4A84, SCREEN_COLOURS_D
	COLOURS	0x4B04, SCREEN_COLOURS_D
	rts
