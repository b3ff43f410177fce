| Widening fade transition, a task routine: the fade column held and its
| band faded, the control column filled, then frame after frame a band of
| faded lines between two bounds with graded edges, the bounds closing in
| on the middle until they have crossed it.

#include "fade.inc"

#define TOP -32(%a6)			/* bounds, 16.16 band lines */
#define BOTTOM -28(%a6)
#define LEVELS -24			/* words: the fade word raised by 1 to 8 */
#define MIDDLE 112
#define LEVEL_RETURN 0x005770

	jmp	transition
	.org	TRANSITION_RESUME - 0x0056AA	| where the yield goes on
	jmp	.Lwaited
	.org	LEVEL_RETURN - 0x0056AA		| where each level comes back
	jmp	.Lraised

| One edge of the band, from line \start on toward \dir: 8 levels from the
| highest down, 6 lines each, written only on lines \ok accepts.
.macro	EDGE start, dir, ok
	move.w	\start,%d6
	lea	(LEVELS + 14,%a6),%a1
	moveq	#7,%d3
.Llevel\@:
	moveq	#5,%d4
.Lline\@:
	\ok	.Lskip\@
	move.w	(%a1),(%a4,%d6.w*2)
.Lskip\@:
	\dir\().w	#1,%d6
	dbf	%d4,.Lline\@
	subq.l	#2,%a1
	dbf	%d3,.Llevel\@
.endm

| Skips the upper edge's lines below the middle, the lower edge's above it
| and below the band.
.macro	ABOVE_MIDDLE skip
	cmpi.w	#MIDDLE,%d6
	bhi.s	\skip
.endm
.macro	BELOW_MIDDLE skip
	cmpi.w	#MIDDLE,%d6
	bcs.s	\skip
	cmpi.w	#FADE_BAND_LINES,%d6
	bcc.s	\skip
.endm

| A bound moved 1/32 of the way to \to.
.macro	CLOSE_IN bound, to
	move.l	#\to,%d0
	sub.l	\bound,%d0
	asr.l	#5,%d0
	add.l	%d0,\bound
.endm

	.section .far,"ax"
transition:
	st	SCREEN_FADE_HOLD
	lea	FADE_BAND,%a0
	tst.b	SCREEN_FLIP
	beq.s	1f
	lea	FADE_BAND_FLIPPED,%a0
1:	FADE_WORD %d0
	move.w	#FADE_BAND_LINES - 1,%d7
2:	move.w	%d0,(%a0)+
	dbf	%d7,2b

	| The column fill the frame service uses, with base 0x1800 and flags 13
	| (whose upper bits add nothing to the base).
	lea	TRANSITION_COLUMN,%a0
	move.w	#0x1800,%d0
	moveq	#13,%d6
	tst.b	LINE_BUFFER
	bne.s	3f
	move.b	%d6,%d1
	andi.b	#0xF0,%d1
	or.b	%d1,%d0
3:	ori.b	#0x0F,%d0		| e
	move.w	%d0,%d2
	andi.w	#0xFFF0,%d2
	move.b	%d6,%d1
	not.b	%d1
	andi.w	#0x0F,%d1
	or.w	%d1,%d2			| f
	tst.b	SCREEN_FLIP
	bne.s	5f
	moveq	#31,%d1
4:	move.w	%d0,(%a0)+		| lines 0..31
	dbf	%d1,4b
	move.w	#254 - 32,%d1
4:	move.w	%d2,(%a0)+		| lines 32..254
	dbf	%d1,4b
	move.w	%d0,(%a0)		| line 255
	bra.s	6f
5:	lea	512(%a0),%a0
	moveq	#31,%d1
4:	move.w	%d0,-(%a0)		| lines 255..224
	dbf	%d1,4b
	move.w	#223 - 1,%d1
4:	move.w	%d2,-(%a0)		| lines 223..1
	dbf	%d1,4b
	move.w	%d0,-(%a0)		| line 0
6:	link	%a6,#-32
	move.l	#0xFFD08000,TOP		| -47.5
	move.l	#0x01108000,BOTTOM	| 272.5
	lea	FADE_BAND,%a4
	tst.b	SCREEN_FLIP
	beq.s	.Lframe
	lea	FADE_BAND_FLIPPED,%a4
.Lframe:
	WAIT_FRAME TRANSITION_RESUME
.Lwaited:
	addq.l	#2,%sp
	FADE_WORD %d0
	moveq	#0,%d1
	move.w	TOP,%d1
	addi.w	#47,%d1
	cmpi.w	#FADE_BAND_LINES,%d1
	bcs.s	1f
	moveq	#0,%d1
1:	move.w	BOTTOM,%d2
	subi.w	#47,%d2
	cmpi.w	#FADE_BAND_LINES,%d2
	ble.s	2f
	move.w	#FADE_BAND_LINES,%d2
2:	lea	(%a4,%d1.w*2),%a0
	bra.s	4f
3:	move.w	%d0,(%a0)+
	addq.w	#1,%d1
4:	cmp.w	%d2,%d1
	blt.s	3b
	move.w	#0xFFFF,(%a4)
	move.w	#0xFFFF,2 * (FADE_BAND_LINES - 1)(%a4)

	moveq	#1,%d2
5:	pea	LEVEL_RETURN		| a resumed task's stack is compared
	jmp	FADE_RAISE
.Lraised:
	move.w	%d0,(LEVELS - 2,%a6,%d2.w*2)
	addq.w	#1,%d2
	cmpi.w	#8,%d2
	bls.s	5b

	EDGE	TOP, addq, ABOVE_MIDDLE
	EDGE	BOTTOM, subq, BELOW_MIDDLE
	CLOSE_IN TOP, 0x00B00000	| 176.0
	CLOSE_IN BOTTOM, 0x00300000	| 48.0
	cmpi.w	#MIDDLE,TOP
	bls	.Lframe
	cmpi.w	#MIDDLE,BOTTOM
	bcc	.Lframe
	unlk	%a6
	rts
