| The four items drawn and aged: item 0 always, items 1 to 3 while their
| age is 1 to 220, each zoomed by its age; then each moves a step on toward
| (ITEM_END_X, ITEM_END_Y) and ages by 10, or, at age 0, stands there.
#include "presentation.inc"

#define FLAT_F_ZOOMED_DEFINITION 0x0002D644

| The item's request in colour \colour, zoom its age.
.macro	ITEM age, x, y, colour
	move.l	\x(%a2),%d0
	move.l	\y(%a2),%d1
	move.w	#\colour,%d3
	move.w	\age(%a2),%d4
	jsr	FLAT_F_ZOOMED_DEFINITION
.endm

| Item \age's request only while it is 1 to 220.
.macro	LATER_ITEM age, x, y, colour
	move.w	\age(%a2),%d4
	beq.s	.Lhidden\@
	cmpi.w	#220,%d4
	bhi.s	.Lhidden\@
	ITEM	\age, \x, \y, \colour
.Lhidden\@:
.endm

| Item \age a step on and 10 older, or at the end when its age is 0.
.macro	AGED age, x, y
	tst.w	\age(%a2)
	beq.s	.Lend\@
	subi.w	#10,\age(%a2)
	move.l	ITEM_STEP_X(%a2),%d0
	sub.l	%d0,\x(%a2)
	move.l	ITEM_STEP_Y(%a2),%d0
	sub.l	%d0,\y(%a2)
	bra.s	.Ldone\@
.Lend\@:
	move.l	#ITEM_END_X,\x(%a2)
	move.l	#ITEM_END_Y,\y(%a2)
.Ldone\@:
.endm

items:	movea.l	(ITEM_DEFINITIONS,%za0,%d6.w*4),%a0
	ITEM	ITEM_AGE_0, ITEM_X_0, ITEM_Y_0, 0x124
	LATER_ITEM ITEM_AGE_1, ITEM_X_1, ITEM_Y_1, 0x128
	LATER_ITEM ITEM_AGE_2, ITEM_X_2, ITEM_Y_2, 0x12A
	LATER_ITEM ITEM_AGE_3, ITEM_X_3, ITEM_Y_3, 0x12C
	bsr	quad_age
	rts

| The four items aged in turn.
quad_age:
	AGED	ITEM_AGE_0, ITEM_X_0, ITEM_Y_0
	AGED	ITEM_AGE_1, ITEM_X_1, ITEM_Y_1
	AGED	ITEM_AGE_2, ITEM_X_2, ITEM_Y_2
	AGED	ITEM_AGE_3, ITEM_X_3, ITEM_Y_3
	rts
