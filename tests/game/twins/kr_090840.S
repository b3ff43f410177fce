| The arm-carrying enemy's two type-113 parts beside the body, each with a
| random variant unlike its side's last one, which sets its direction.
#include "arm_parts.inc"

	jmp	body

	.section .far,"ax"
body:

	bsr.s	left_variant
	SPAWN_AT ALLOC_ENEMY_TAIL, 113, variant, -13120, -7680, 0
	PARENT	9f
	bsr.s	right_variant
	SPAWN_AT ALLOC_ENEMY_TAIL, 113, variant, 13120, -7680, 0
	PARENT	9f
9:	rts

| d6 := the side's parameter, its direction in the low word.
left_variant:
	move.l	RNG_STATE,%d0
	lea	AP_SIDE_VARIANTS(%a4),%a0
	bsr.s	variant
	addi.w	#25,%d1
	bsr.s	direction
	move.l	#0x10000,%d6
	move.w	%d5,%d6
	rts
right_variant:
	move.l	RNG_STATE,%d0
	rol.l	#8,%d0
	lea	AP_SIDE_VARIANTS + 2(%a4),%a0
	bsr.s	variant
	addi.w	#16,%d1
	bsr.s	direction
	moveq	#0,%d6
	move.w	%d5,%d6
	rts

| d1.w := a draw of 0..7 from d0 turned right by 3 each time, the first two
| taken only when more than 2 from the last one at a0, the third whatever
| it is; it is kept at a0.
variant:
	moveq	#0,%d3
1:	ror.l	#3,%d0
	moveq	#7,%d1
	and.w	%d0,%d1
	cmpi.w	#2,%d3
	beq.s	2f
	move.w	%d1,%d2
	sub.w	(%a0),%d2
	addq.w	#2,%d2
	cmpi.w	#4,%d2
	bhi.s	2f
	addq.w	#1,%d3
	bra.s	1b
2:	move.w	%d1,(%a0)
	rts

| d5.w := the direction word of d1.w.
direction:
	move.w	%d1,%d5
	andi.w	#255,%d5
	moveq	#11,%d2
	lsl.w	%d2,%d5
	rts
