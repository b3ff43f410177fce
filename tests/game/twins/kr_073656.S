| Positions: the sway the body's motion words give, then every part placed
| at the body plus its offsets, the outer parts swaying with it.
#include "scripted.h"

| \dst := \neg_scale x -u of the word \src clamped to +-1024 when |u| is
| 128 or more (the positive side always doubled), else 0.
.macro	SWAY src, dst, neg_double
	move.w	\src(%a4),%d0
	ext.l	%d0
	moveq	#0,%d1
	cmpi.l	#128,%d0
	blt.s	.Lneg\@
	add.l	%d0,%d0
	neg.l	%d0
	move.l	%d0,%d1
	cmpi.l	#-1024,%d1
	bge.s	.Lset\@
	move.l	#-1024,%d1
	bra.s	.Lset\@
.Lneg\@:
	cmpi.l	#-128,%d0
	bgt.s	.Lset\@
	.if	\neg_double
	add.l	%d0,%d0
	.endif
	neg.l	%d0
	move.l	%d0,%d1
	cmpi.l	#1024,%d1
	ble.s	.Lset\@
	move.l	#1024,%d1
.Lset\@:
	move.l	%d1,\dst(%a4)
.endm

| The part at \at: x, y := body + its offset words + (d4, d5).
.macro	PLACE at, ox, oy
	move.w	\at + \ox(%a4),%d2
	ext.l	%d2
	add.l	%d0,%d2
	add.l	%d4,%d2
	move.l	%d2,\at + SC_P_X(%a4)
	move.w	\at + \oy(%a4),%d3
	ext.l	%d3
	add.l	%d1,%d3
	add.l	%d5,%d3
	move.l	%d3,\at + SC_P_Y(%a4)
.endm

	jmp	place			| the direction bytes lie at 0x0737C6

	.section .far,"ax"
place:	SWAY	24, SC_SWAY_X, 0
	SWAY	26, SC_SWAY_Y, 1
	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	moveq	#0,%d4
	moveq	#0,%d5
	lea	SC_PARTS(%a4),%a0
	moveq	#4,%d6
1:	move.w	SC_P_OX(%a0),%d2
	ext.l	%d2
	add.l	%d0,%d2
	move.l	%d2,SC_P_X(%a0)
	move.w	SC_P_OY(%a0),%d3
	ext.l	%d3
	add.l	%d1,%d3
	move.l	%d3,SC_P_Y(%a0)
	move.l	OBJ_POS_Z(%a4),SC_P_Z(%a0)
	lea	SC_PART_SIZE(%a0),%a0
	dbf	%d6,1b
	PLACE	SC_SMALL, SC_S_OX, SC_S_OY
	PLACE	SC_SMALL + SC_SMALL_SIZE, SC_S_OX, SC_S_OY
	move.l	SC_SWAY_X(%a4),%d4
	move.l	SC_SWAY_Y(%a4),%d5
	asr.l	#1,%d4
	asr.l	#1,%d5
	PLACE	SC_SMALL + 3 * SC_SMALL_SIZE, SC_S_OX, SC_S_OY
	move.l	SC_SWAY_X(%a4),%d4
	move.l	SC_SWAY_Y(%a4),%d5
	PLACE	SC_SMALL + 4 * SC_SMALL_SIZE, SC_S_OX, SC_S_OY
	PLACE	SC_SMALL + 5 * SC_SMALL_SIZE, SC_S_OX, SC_S_OY
	asr.l	#1,%d4
	asr.l	#1,%d5
	rts
