| While the screen waits for a button: the items' colours, each reduced by
| its item's age, items 0 to 3 in turn up to the first one still 220 or
| older.
#include "presentation.inc"

| Item \age's colours to \offset, reduced by its age.
.macro	REDUCED offset, age
	move.w	#\offset,%d0
	moveq	#30,%d1
	move.w	\age(%a2),%d2
	movea.l	ITEM_COLOURS(%a2),%a0
	jsr	PALETTE_REDUCED
.endm

| On to .Ldone unless item \age is younger than 220.
.macro	YOUNG age
	cmpi.w	#220,\age(%a2)
	bcc.s	.Ldone
.endm

	jmp	colours

	.section .far,"ax"
colours:
	tst.w	SCREEN_STATE(%a2)
	bne.s	.Ldone
	YOUNG	ITEM_AGE_0
	REDUCED	0x4904, ITEM_AGE_0
	YOUNG	ITEM_AGE_1
	REDUCED	0x4A04, ITEM_AGE_1
	YOUNG	ITEM_AGE_2
	REDUCED	0x4A84, ITEM_AGE_2
	YOUNG	ITEM_AGE_3
	REDUCED	0x4B04, ITEM_AGE_3
.Ldone:	rts
