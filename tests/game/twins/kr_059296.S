| Two rings of eight members turning in opposite directions: each member
| waits on its timer, is launched with an effect and a sound, flies out and
| away in depth, and once deep enough leaves as an enemy of its own.
#include "rings.h"
#include "pools.inc"
#include "sound.inc"
#include "display_lists.h"

#define SINE_10 0x0000A3F6
#define COSINE_10 0x0000A454
#define DEPTH_SPRITE 0x00029A60

	jmp	rings

| d\reg.w := the member's ring angle >> 4 (o).
.macro	RING_O angle, reg
	move.w	\angle(%a4),%d\reg
	lsr.w	#4,%d\reg
.endm

| d0.w := (o + 128k) & 0x3FF, the member's angle.
.macro	MEMBER_ANGLE angle
	RING_O	\angle, 0
	add.w	%d7,%d0
	andi.w	#0x3FF,%d0
.endm

| One member's step at \m(%a3): the outer ring's (\inner 0) or the inner's.
.macro	MEMBER inner, m, angle, r, dz, num, centre, sprites
	tst.b	\m+RM_GONE(%a3)
	bne	.Lskip\@
	tst.w	\m+RM_TIMER(%a3)
	beq	.Lflight\@
	subq.w	#1,\m+RM_TIMER(%a3)
	bne	.Lwait\@
	| Launch: an effect at the member's place on a ring of radius \r.
	MEMBER_ANGLE \angle
	move.w	%d0,%d2
	jsr	SINE_10
	asr.l	#6,%d0
	muls.w	#\r,%d0
	move.l	%d0,%d6
	move.l	12(%a4),%d1
	add.l	%d6,%d1
	addi.l	#4096,%d1
	MEMBER_ANGLE \angle
	jsr	COSINE_10
	asr.l	#6,%d0
	muls.w	#\r,%d0
	move.l	%d0,%d5
	add.l	8(%a4),%d0
	move.l	16(%a4),%d2
	addi.l	#\dz,%d2
	move.w	#RG_EFFECT_TYPE,%d3
	move.l	16(%a4),%d4
	asr.l	#8,%d4
	swap	%d4
	move.w	RG_ATTR(%a4),%d4
	swap	%d4
	movem.l	%d5-%d6,-(%sp)
	bsr	effect_slot
	movem.l	(%sp)+,%d5-%d6
	cmpa.w	#0,%a1
	beq.s	.Lfull\@
	move.w	#RG_SOUND,-(%sp)
	bsr	gate
	addq.l	#2,%sp
	.if	\inner
	clr.l	32(%a4)
	.else
	move.l	32(%a4),%d0
	clr.l	32(%a1)
	.endif
	asr.l	#7,%d5
	asr.l	#7,%d6
	move.l	%d5,24(%a1)
	move.l	%d6,28(%a1)
	bra.s	.Lwait\@
.Lfull\@:
	move.w	#0xFFFF,ENEMY_SHOT_CANCEL
.Lwait\@:
	move.w	RG_ZOOM(%a4),%d4
	move.w	%d7,%d1
	lsr.w	#4,%d1
	andi.w	#0x38,%d1
	RING_O	\angle, 5
	lsr.w	#4,%d5
	andi.w	#7,%d5
	add.w	%d1,%d5
	move.w	%d5,\m+RM_FRAME(%a3)
	bra	.Lcommon\@
	| In flight: outward and away, the zoom growing with the depth.
.Lflight\@:
	addq.w	#2,\m+RM_GROWTH(%a3)
	addq.l	#8,\m+RM_SPEED(%a3)
	move.l	\m+RM_SPEED(%a3),%d0
	add.l	%d0,\m+RM_DEPTH(%a3)
	move.w	\m+RM_FRAME(%a3),%d5
	.if	\inner
	subq.w	#1,%d5
	.else
	addq.w	#1,%d5
	.endif
	andi.w	#63,%d5
	move.w	%d5,\m+RM_FRAME(%a3)
	move.l	\m+RM_DEPTH(%a3),%d0
	asr.l	#8,%d0
	addi.w	#256,%d0
	move.l	#\num,%d1
	divs.w	%d0,%d1
	bvs.s	.Lfar\@
	move.w	#256,%d2
	sub.w	%d1,%d2
	bmi.s	.Lfar\@
	move.w	%d2,%d4
	bra.s	.Lcommon\@
.Lfar\@:
	moveq	#0,%d4
	| Both: the ring's centre on the screen, the member on its circle.
.Lcommon\@:
	move.w	%d5,\m+RM_FRAME(%a3)
	move.w	%d4,RG_LAST_ZOOM(%a4)
	move.l	\m+RM_DEPTH(%a3),%d2
	asr.l	#8,%d2
	addi.w	#256,%d2
	move.l	8(%a4),%d0
	sub.l	CAMERA_X,%d0
	divs.w	%d2,%d0
	move.l	12(%a4),%d1
	addi.l	#4096,%d1
	divs.w	%d2,%d1
	move.w	%d0,\centre(%a4)
	move.w	%d1,\centre+2(%a4)
	move.w	#256,%d3
	sub.w	%d4,%d3
	muls.w	\m+RM_GROWTH(%a3),%d3
	asr.w	#8,%d3
	move.w	\m+RM_FRAME(%a3),%d5
	.if	\inner
	subq.w	#1,%d5
	andi.w	#63,%d5
	move.w	%d5,\m+RM_FRAME(%a3)
	move.w	RG_INNER_RADIUS(%a4),%d3
	.else
	move.w	%d3,RG_OUTER_RADIUS(%a4)
	addq.w	#1,%d5
	andi.w	#63,%d5
	move.w	%d5,\m+RM_FRAME(%a3)
	.endif
	MEMBER_ANGLE \angle
	move.w	%d0,%d6
	jsr	SINE_10
	asr.l	#6,%d0
	muls.w	%d3,%d0
	asr.l	#8,%d0
	move.w	\centre+2(%a4),%d1
	add.w	%d0,%d1
	MEMBER_ANGLE \angle
	jsr	COSINE_10
	asr.l	#6,%d0
	muls.w	%d3,%d0
	asr.l	#8,%d0
	add.w	\centre(%a4),%d0
	move.l	\m+RM_DEPTH(%a3),%d2
	move.w	RG_ATTR(%a4),%d3
	cmpi.l	#RG_LEAVE_DEPTH,%d2
	blt	.Ldraw\@
	| Deep enough: the member leaves as an enemy of its own.
	st	\m+RM_GONE(%a3)
	addq.w	#1,RG_LEFT(%a4)
	move.w	%d0,RG_LEFT_X(%a4)
	move.w	%d1,RG_LEFT_Y(%a4)
	move.l	%d2,RG_LEFT_DEPTH(%a4)
	move.w	%d3,RG_LEFT_ATTR(%a4)
	move.w	%d4,RG_LEFT_ZOOM(%a4)
	move.l	%d2,%d6
	asr.l	#8,%d6
	addi.w	#256,%d6
	muls.w	%d6,%d0
	add.l	CAMERA_X,%d0
	muls.w	%d6,%d1
	moveq	#RG_ENEMY_TYPE,%d3
	moveq	#0,%d4
	RING_O	\angle, 4
	add.w	%d7,%d4
	.if	\inner
	ori.l	#0x01000000,%d4
	.endif
	bsr	enemy_slot
	cmpa.w	#0,%a1
	beq.s	.Lreload\@
	move.l	\m+RM_SPEED(%a3),32(%a1)
	move.w	RG_LEFT_X(%a4),36(%a1)
	move.w	RG_LEFT_Y(%a4),38(%a1)
	move.l	%a4,136(%a1)
	move.w	%d5,98(%a1)
.Lreload\@:
	move.w	RG_LEFT_X(%a4),%d0
	move.w	RG_LEFT_Y(%a4),%d1
	move.l	RG_LEFT_DEPTH(%a4),%d2
	move.w	RG_LEFT_ATTR(%a4),%d3
	move.w	RG_LEFT_ZOOM(%a4),%d4
.Ldraw\@:
	lea	\sprites,%a0
	movem.l	%d7/%a3,-(%sp)
	jsr	DEPTH_SPRITE
	movem.l	(%sp)+,%d7/%a3
.Lskip\@:
.endm

	.section .far,"ax"
rings:	addq.w	#1,RG_COUNTER_1(%a4)
	addq.w	#1,RG_COUNTER_2(%a4)
	move.w	RG_SPIN(%a4),%d0
	beq.s	2f
	bmi.s	1f
	subq.w	#1,RG_SPIN(%a4)
	bra.s	3f
1:	addq.w	#1,RG_SPIN(%a4)
3:	move.w	RG_SPIN(%a4),%d0
2:	move.w	RG_ANGLE_OUTER(%a4),%d1
	add.w	%d0,%d1
	andi.w	#0x7FF,%d1
	move.w	%d1,RG_ANGLE_OUTER(%a4)
	move.w	RG_ANGLE_INNER(%a4),%d1
	sub.w	%d0,%d1
	andi.w	#0x7FF,%d1
	move.w	%d1,RG_ANGLE_INNER(%a4)
	lea	RG_OUTER(%a4),%a3
	moveq	#0,%d7
member:	MEMBER	0, 0, RG_ANGLE_OUTER, 72, 4864, 78848, RG_CENTRE_OUTER, RG_SPRITES_OUTER
	MEMBER	1, RG_INNER - RG_OUTER, RG_ANGLE_INNER, 56, 7936, 81664, RG_CENTRE_INNER, RG_SPRITES_INNER
	lea	RM_BYTES(%a3),%a3
	addi.l	#128,%d7
	cmpi.w	#1024,%d7
	bne	member
	moveq	#0,%d0
	rts

effect_slot:
	ALLOCATE EFFECT_FIRST, EFFECT_RECORDS, EFFECT_SIZE, EFFECT_TOGGLE, EFFECT_HANDLERS
enemy_slot:
	ALLOCATE ENEMY_TAIL_FIRST, ENEMY_TAIL_RECORDS, ENEMY_SIZE, ENEMY_TOGGLE, ENEMY_HANDLERS

	GATE_ROUTINE
