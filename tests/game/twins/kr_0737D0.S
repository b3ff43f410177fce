| Drawing: the body at its direction's offset, then, while they are on,
| the two side pieces beside parts 9 and 10, one step of each animation.
#include "scripted.h"
#include "animation.h"

| d2 := pos_z + \back, or 0 on the players' plane.
.macro	DEPTH back
	move.l	OBJ_POS_Z(%a4),%d2
	beq.s	.Lplane\@
	addi.l	#\back,%d2
.Lplane\@:
.endm

	jmp	draw

	.section .far,"ax"
draw:	tst.w	SC_HIT_POINTS(%a4)
	bmi	.Ldone
	move.w	SC_DIRECTION(%a4),%d0
	lea	SC_DIRECTIONS,%a0
	move.b	(%a0,%d0.w),%d0
	andi.l	#0xFF,%d0
	move.b	%d0,%d5
	move.w	#SC_BODY_ROW,%d1
	jsr	DIRECTION_LOOKUP
	add.l	OBJ_POS_X(%a4),%d0
	add.l	OBJ_POS_Y(%a4),%d1
	DEPTH	512
	move.w	OBJ_SPRITE_ATTR(%a4),%d3
	lea	SC_BODY_ANIM(%a4),%a3
	jsr	ANIMATION_STEP
	tst.b	SC_SIDES_ON(%a4)
	beq	.Ldone
	moveq	#0,%d4
	move.b	SC_DEPTH_BYTE(%a4),%d4
	addi.w	#96,%d4
	cmpi.w	#255,%d4
	bls.s	1f
	move.w	#255,%d4
1:	move.w	%d4,%d7
	DEPTH	1024
	move.l	SC_SMALL + 4 * SC_SMALL_SIZE + SC_P_X(%a4),%d0
	subi.l	#3584,%d0
	move.l	SC_SMALL + 4 * SC_SMALL_SIZE + SC_P_Y(%a4),%d1
	subi.l	#8192,%d1
	move.w	OBJ_SPRITE_ATTR(%a4),%d3
	moveq	#112,%d5
	lea	SC_LEFT_ANIM(%a4),%a3
	jsr	ANIMATION_STEP
	move.w	%d7,%d4
	DEPTH	1024
	move.l	SC_SMALL + 5 * SC_SMALL_SIZE + SC_P_X(%a4),%d0
	addi.l	#3584,%d0
	move.l	SC_SMALL + 5 * SC_SMALL_SIZE + SC_P_Y(%a4),%d1
	subi.l	#8192,%d1
	move.w	OBJ_SPRITE_ATTR(%a4),%d3
	moveq	#16,%d5
	lea	SC_RIGHT_ANIM(%a4),%a3
	jmp	ANIMATION_STEP
.Ldone:	rts
