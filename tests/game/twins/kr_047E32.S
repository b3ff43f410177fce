| One step of the animation record at a3: the next frame of its table, the
| definition and frame number its mode makes of that frame and d5, then on
| into the record's emitter at a depth 256 further back.
#include "animation.h"

| d3.w := 7 x the frame in d6.w.
.macro	SEVEN_FRAMES
	move.w	%d6,%d3
	lsl.w	#3,%d3
	sub.w	%d6,%d3
.endm

	jmp	step

	.section .far,"ax"
step:	addi.l	#256,%d2
	movea.l	ANIM_FRAMES(%a3),%a0
	addq.w	#1,ANIM_COUNTER(%a3)
	move.w	ANIM_COUNTER(%a3),%d6
	add.w	%d6,%d6
	move.w	(%a0,%d6.w),%d6
	bpl.s	1f
	moveq	#0,%d6			| the end mark restarts the table
	clr.w	ANIM_COUNTER(%a3)
1:	swap	%d3
	move.w	ANIM_MODE(%a3),%d3
	cmpi.w	#4,%d3
	bhi.s	.Lunknown
	add.w	%d3,%d3
	move.w	.Lmodes(%pc,%d3.w),%d3
	jmp	.Lmodes(%pc,%d3.w)
.Lmodes:
	.word	.Lmode0 - .Lmodes, .Lmode1 - .Lmodes, .Lmode2 - .Lmodes
	.word	.Lmode3 - .Lmodes, .Lmode4 - .Lmodes
.Lunknown:
	illegal

| Each mode leaves l in d3.w and the frame number in d5.
.Lmode0:				| 32 directions per frame
	move.w	%d6,%d3
	lsl.w	#5,%d3
	addq.w	#4,%d5
	lsr.w	#3,%d5
	andi.w	#31,%d5
	bra.s	.Ldefinition
.Lmode1:				| 16 directions per frame
	move.w	%d6,%d3
	lsl.w	#4,%d3
	addq.w	#8,%d5
	lsr.w	#4,%d5
	andi.w	#15,%d5
	bra.s	.Ldefinition
.Lmode2:				| seven definitions, the caller's choice
	SEVEN_FRAMES
	bra.s	.Ldefinition
.Lmode3:				| seven by the frame, 14 by d5's top bits
	move.w	%d5,%d3
	lsr.w	#8,%d3
	lsr.w	#4,%d3
	andi.w	#15,%d5
	swap	%d5
	move.w	%d3,%d5
	lsl.w	#3,%d5
	sub.w	%d3,%d5
	add.w	%d5,%d5
	SEVEN_FRAMES
	add.w	%d5,%d3
	swap	%d5
	bra.s	.Ldefinition
.Lmode4:				| a pair of definitions by d5, the frame by the table
	move.w	%d5,%d3
	add.w	%d3,%d3
	move.l	%d6,%d5

| d6.w := 6l, d3 := {2l, the attribute's priority bits and 0x12}.
.Ldefinition:
	move.w	%d3,%d6
	add.w	%d6,%d6
	move.w	%d6,%d3
	add.w	%d3,%d6
	add.w	%d3,%d6
	swap	%d3
	andi.w	#0xC0,%d3
	ori.w	#0x12,%d3
	movea.l	ANIM_BASE(%a3),%a0
	adda.w	%d6,%a0
	movea.l	ANIM_EMITTER(%a3),%a3
	jmp	(%a3)
