| Aimed shot spawner: a type-2 projectile at the screen point d0.w/d1.w
| (pixels) and depth d2, parameter d4, heading d5.b, origin a0 (the
| shooter's screen words). It approaches the player plane from z in the
| number of frames in which it covers 48 pixels at the mean of its scaled
| and full speeds. a1 := the record, d0 := -1; d0 := 0 when refused or
| the pool is full.
#include "enemy_shots.inc"

	jmp	spawn			| the shot's states follow at 0x048C6E

	.section .far,"ax"
spawn:	SHOT_GATE refused
	ext.l	%d0
	asl.l	#8,%d0
	add.l	CAMERA_X,%d0
	ext.l	%d1
	asl.l	#8,%d1
	bsr	take
	cmpa.w	#0,%a1
	beq.s	refused
	move.l	%a0,AIMED_ORIGIN(%a1)
	move.b	%d5,AIMED_HEADING(%a1)
	andi.w	#15,%d4
	lsl.w	#4,%d4
	add.w	DIFFICULTY,%d4
	moveq	#0,%d3
	move.w	(AIMED_SPEEDS,%d4.w*2),%d3
	move.w	%d3,AIMED_FULL_SPEED(%a1)
	move.l	%d3,%d0			| scaled := (speed << 8) / depth divisor
	lsl.l	#8,%d0
	move.l	%d2,%d1
	asr.l	#8,%d1
	addi.w	#256,%d1
	beq.s	1f
	divu.w	%d1,%d0
1:	move.w	%d0,AIMED_SPEED(%a1)
	move.w	%d0,%d1			| J := 0x6000 / (scaled + speed)
	add.w	%d3,%d1
	move.l	#0x6000,%d5
	divu.w	%d1,%d5
	move.w	%d5,AIMED_APPROACH_LEFT(%a1)
	beq.s	2f
	move.w	%d3,%d1
	sub.w	%d0,%d1
	ext.l	%d1
	divs.w	%d5,%d1
	move.w	%d1,AIMED_SPEED_STEP(%a1)
2:	move.l	%d2,%d1			| z velocity := -(z / J)
	divu.w	%d5,%d1
	bvs.s	3f
	ext.l	%d1
3:	neg.l	%d1
	move.l	%d1,OBJ_VEL_Z(%a1)
	moveq	#-1,%d0
	rts
refused:
	moveq	#0,%d0
	rts

	SHOT_TAKE AIMED_TYPE
