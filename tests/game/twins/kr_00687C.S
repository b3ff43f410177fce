| The operator settings screen: the title lines, then each option line's
| label and value down its own column from 0x61C1BA - 2 x line, the selected
| line (word -16(a6)) highlighted. The label and value texts are ROM data:
| the labels at their print calls' return addresses, the value strings
| through tables of word offsets.

#include "text.inc"

#define REGION_WORD 0x000FFFFE
#define LINE_COLUMN 0x0061C1BA

| Line \i: D0 = i, its attribute in D1.w, A0 at its first cell.
.macro	LINE i
	moveq	#\i,%d0
	bsr	attribute
	lea	-2 * \i(%a3),%a0
.endm

| The NUL-terminated text at \at from A0, as the print call whose return
| address is \at prints it.
.macro	TEXT at
	pea	\at
	SMALL_PRINT
	addq.l	#4,%sp
.endm

| The value string that byte \byte selects from the offset table \table.
.macro	CHOICE byte, table
	move.b	\byte,%d7
	lea	\table,%a1
	bsr	option_string
.endm

.macro	OPTION i, label, byte, table
	LINE	\i
	TEXT	\label
	CHOICE	\byte, \table
.endm

| The difficulty lines take their bytes from the globals at A5.
.macro	DIFFICULTY i, label, displacement
	LINE	\i
	TEXT	\label
	CHOICE	-\displacement(%a5), 0x006E1C
.endm

| A coin line: its count v as one digit in the coin attribute, a fixed text,
| then the singular or the plural text.
.macro	COIN i, v, label, fixed, singular, plural
	LINE	\i
	TEXT	\label
	move.w	%d1,-(%sp)
	move.w	#0x0600,%d1
	move.b	\v,%d0
	bsr	digit
	move.w	(%sp)+,%d1
	TEXT	\fixed
	cmpi.b	#2,\v
	bcc	.Lplural\@
	TEXT	\singular
	bra	.Ldone\@
.Lplural\@:
	TEXT	\plural
.Ldone\@:
.endm

	jmp	screen			| clear of the inline texts after 0x006882

	.section .far,"ax"
screen:
	lea	LINE_COLUMN,%a3
	move.w	#0x0400,%d1
	lea	0x0061C3C2,%a0
	TEXT	0x00688C
	move.w	#0x0200,%d1
	lea	0x0061C182,%a0
	TEXT	0x0068AA
	lea	0x0061C180,%a0
	TEXT	0x0068CE

	OPTION	0, 0x0068FE, 0x004022AE, 0x006DCC
	OPTION	1, 0x00692C, 0x00402321, 0x006DDE
	OPTION	2, 0x00695A, 0x004022B0, 0x006E04
	LINE	3
	TEXT	0x006988
	move.b	0x004022B2,%d0
	bsr	digit
	OPTION	4, 0x0069B4, 0x004022B3, 0x006E7C
	OPTION	5, 0x0069E2, 0x004022B4, 0x006DF0
	OPTION	6, 0x006A10, 0x004022B5, 0x006E10
	DIFFICULTY 7, 0x006A3E, 0x5D4F
	DIFFICULTY 8, 0x006A6C, 0x5D44
	DIFFICULTY 9, 0x006A9A, 0x5D43
	DIFFICULTY 10, 0x006AC8, 0x5D42
	DIFFICULTY 11, 0x006AF6, 0x5D41
	DIFFICULTY 12, 0x006B24, 0x5D40
	DIFFICULTY 13, 0x006B52, 0x5D3F

	cmpi.w	#2,REGION_WORD
	beq	other_region
	COIN	14, 0x004022B6, 0x006B8A, 0x006BCE, 0x006BE2, 0x006BEC
	COIN	15, 0x004022B7, 0x006BFE, 0x006C28, 0x006C3E, 0x006C48
	COIN	16, 0x004022B8, 0x006C66, 0x006C90, 0x006CA4, 0x006CAE
	COIN	17, 0x004022B9, 0x006D46, 0x006D70, 0x006D86, 0x006D90
	LINE	18
	TEXT	0x006DAC
	rts

| The other region's coin lines are not part of this routine's code here.
other_region:
	illegal

| D1.w = 0x0200 on the selected line D0, else 0x0400.
attribute:
	move.w	#0x0400,%d1
	cmp.w	-16(%a6),%d0
	bne	1f
	move.w	#0x0200,%d1
1:	rts

| One small digit, D0's low nibble, at A0 in the attribute of D1; D1.b =
| its tile, A0 on by a row, D2 and A1 kept.
digit:
	move.w	%d2,-(%sp)
	clr.w	-(%sp)
	move.w	%d0,%d2
	andi.w	#0x0F,%d2
	move.l	%a1,-(%sp)
	lea	DIGIT_TILES,%a1
	move.b	(%a1,%d2.w),%d1
	movea.l	(%sp)+,%a1
	move.w	%d1,(%a0)
	lea	TEXT_ROW(%a0),%a0
	move.w	#0xFFFF,(%sp)
	addq.l	#2,%sp
	move.w	(%sp)+,%d2
	rts

| The string at A1 + the signed word offset A1 holds for index D7.b.
option_string:
	moveq	#0,%d0
	move.b	%d7,%d0
	add.w	%d0,%d0
	adda.w	(%a1,%d0.w),%a1
	move.l	%a1,-(%sp)
	SMALL_PRINT
	addq.l	#4,%sp
	rts
