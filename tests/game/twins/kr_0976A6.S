| The hinged object's hit zones against the players' shots and bodies:
| the core, then each part on the right (boxes mirrored) and on the left,
| then the centre; the first zone a shot hits ends the test. Only the
| core takes damage (more on its second-to-last box while its frame is
| not 0); the others absorb the shot. While closed, shots are only
| stopped. A0 ends holding the top long of the stack, the return address
| of the box test that hit or the routine's own.
#include "hinge.h"

#define SHIELD 0x000257EA

| A box test: \name runs the list at a2 (a count word, then boxes of four
| signed bytes: left, top, right, bottom, x 256) around the object, offset
| by the zone offset when \offset, the x edges mirrored when \mirror.
| d1.w := the damage word of the first box hit, then the test leaves
| through `hit` with its caller's return address still on the stack.
.macro	BOX_TEST name, offset, mirror
\name:	clr.w	%d1
	move.w	(%a2)+,%d6
	bmi.s	.Lend\@
.Lbox\@:
	move.b	(%a2)+,%d2
	lsl.w	#8,%d2
	move.b	(%a2)+,%d4
	lsl.w	#8,%d4
	move.b	(%a2)+,%d3
	lsl.w	#8,%d3
	move.b	(%a2)+,%d5
	lsl.w	#8,%d5
	.if	\mirror
	exg	%d2,%d3
	neg.w	%d2
	neg.w	%d3
	.endif
	ext.l	%d2
	ext.l	%d3
	ext.l	%d4
	ext.l	%d5
	move.l	HG_POS_X(%a4),%d0
	.if	\offset
	add.l	HG_ZONE_X(%a4),%d0
	.endif
	add.l	%d0,%d2
	add.l	%d0,%d3
	move.l	HG_POS_Y(%a4),%d0
	.if	\offset
	add.l	HG_ZONE_Y(%a4),%d0
	.endif
	add.l	%d0,%d4
	add.l	%d0,%d5
	cmpi.w	#1,HG_PHASE(%a4)
	bne.s	.Lshots\@
	jsr	SHIELD
	jsr	HG_CONTACT
	bra.s	.Lnext\@
.Lshots\@:
	jsr	HG_SHOT_LOOP
	tst.w	%d1
	bne.s	.Lhit\@
	jsr	HG_CONTACT
.Lnext\@:
	dbf	%d6,.Lbox\@
.Lend\@:
	rts
.Lhit\@:
	addq.l	#4,%sp
	jmp	hit
.endm

| Zone \zone: its offset (x negated when \left), its list from \lists by
| the frame byte at \frame plus \add, its test with \ret as the return
| address the game's code leaves under it. d1 is free here: every box test
| clears it first.
.macro	ZONE zone, x, y, left, frame, add, lists, test, ret
	move.w	#\zone,HG_ZONE(%a4)
	move.l	\x(%a4),%d1
	.if	\left
	neg.l	%d1
	.endif
	move.l	%d1,HG_ZONE_X(%a4)
	move.l	\y(%a4),%d1
	subi.l	#HG_ZONE_LIFT,%d1
	move.l	%d1,HG_ZONE_Y(%a4)
	LIST	\frame, \add, \lists, \test, \ret
.endm

.macro	LIST frame, add, lists, test, ret
	moveq	#0,%d1
	move.b	\frame(%a4),%d1
	.if	\add
	addq.b	#\add,%d1
	.endif
	lsl.w	#2,%d1
	lea	\lists,%a2
	movea.l	(%a2,%d1.w),%a2
	pea	\ret
	jsr	\test
	addq.l	#4,%sp
.endm

	clr.w	HG_ZONE(%a4)
	LIST	HG_FRAMES + 6, 0, HG_LISTS_CORE, core, 0x0976BE
	ZONE	1, 156, 160, 0, HG_FRAMES + 4, 4, HG_LISTS_PARTS, mirrored, 0x09770C
	ZONE	2, 156, 160, 1, HG_FRAMES + 4, 4, HG_LISTS_PARTS, listed, 0x097742
	ZONE	3, 148, 152, 0, HG_FRAMES + 4, 2, HG_LISTS_PARTS, mirrored, 0x097774
	ZONE	4, 148, 152, 1, HG_FRAMES + 4, 2, HG_LISTS_PARTS, listed, 0x0977AA
	ZONE	5, 140, 144, 0, HG_FRAMES + 4, 0, HG_LISTS_PARTS, mirrored, 0x0977DC
	ZONE	6, 140, 144, 1, HG_FRAMES + 4, 0, HG_LISTS_PARTS, listed, 0x097812
	ZONE	7, 132, 136, 0, HG_FRAMES + 2, 0, HG_LISTS_PART0, mirrored, 0x097844
	ZONE	8, 132, 136, 1, HG_FRAMES + 2, 0, HG_LISTS_PART0, listed, 0x097878
	move.w	#9,HG_ZONE(%a4)
	clr.l	HG_ZONE_X(%a4)
	clr.l	HG_ZONE_Y(%a4)
	LIST	HG_FRAMES, 0, HG_LISTS_CENTRE, core, 0x097894
	move.w	#-1,HG_ZONE(%a4)
	movea.l	(%sp)+,%a0
	jmp	(%a0)

| A box hit d1.w: the core's damage (its bonus on the second-to-last box
| of a core list whose frame is not 0), 0 for the other zones.
hit:	tst.w	HG_ZONE(%a4)
	bne.s	1f
	tst.b	HG_FRAMES + 6(%a4)
	beq.s	2f
	cmpi.w	#1,%d6
	bne.s	2f
	move.w	%d1,%d0
	lsr.w	#4,%d0
	andi.w	#0x3FF,%d0
	add.w	%d0,%d1
2:	move.w	%d1,%d0
	andi.w	#0x3FFF,%d0
	bra.s	3f
1:	clr.w	%d0
3:	addq.w	#1,HG_ZONE_HITS(%a4)
	sub.w	%d0,HG_HIT_POINTS(%a4)
	bmi.s	4f
	tst.w	HG_HIT_FLASH(%a4)
	bpl.s	5f
	move.w	#1,HG_HIT_FLASH(%a4)
5:	movea.l	(%sp)+,%a0
	rts
4:	move.l	#HG_KILL_POINTS,%d0
	movea.l	(%sp),%a0
	move.l	#HG_AFTER_KILL,(%sp)
	jmp	HG_SCORE

| The score awarded for the destruction returns here.
	.org	HG_AFTER_KILL - 0x0976A6
	addi.w	#HG_KILL_TALLY_STEP,HG_KILL_TALLY
	move.w	#-1,HG_DESTROYED(%a4)
	rts

	.section .far,"ax"
	BOX_TEST core, 0, 0
	BOX_TEST mirrored, 1, 1
	BOX_TEST listed, 1, 0
