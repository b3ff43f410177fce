| Movement command decoder: a0 at the command word behind an entry word 0.
| Travel (types 0-2): destination, speeds, heading and distance, and for the
| eased types the braking distance; turn (types 3-5): frames, heading, step
| and speeds. script_pointer := the entry behind the command.
#include "atan.inc"
#include "script.h"

	jmp	decode

	.section .far,"ax"
decode:	move.w	#1,MOVE_ACTIVE(%a4)
	move.w	(%a0)+,%d0
	move.w	%d0,MOVE_COMMAND(%a4)
	moveq	#15,%d1
	and.w	%d0,%d1
	cmpi.w	#2,%d1
	bhi	turn
	move.w	(%a0)+,%d2
	ext.l	%d2
	asl.l	#8,%d2
	move.l	%d2,DEST_X(%a4)
	move.w	(%a0)+,%d2
	ext.l	%d2
	asl.l	#8,%d2
	move.l	%d2,DEST_Y(%a4)
	tst.w	%d1
	bne.s	eased
	bsr.s	next_speed
	move.w	%d2,MOVE_SPEED(%a4)
	move.l	%a0,SCRIPT_POINTER(%a4)
	bsr	aim
	move.b	MOVE_HEADING(%a4),%d0
	move.w	MOVE_SPEED(%a4),%d1
	jsr	0x04B638
	move.l	%d0,OBJ_VEL_X(%a4)
	move.l	%d1,OBJ_VEL_Y(%a4)
	clr.l	MOVE_TRAVELLED(%a4)
	rts

| Types 1 and 2: brake at ten times the speed when slowing down with no
| arrival flags, else ease from the start.
eased:	subq.w	#1,%d1
	beq.s	1f
	bsr.s	next_speed
	move.w	%d2,MOVE_SPEED(%a4)
1:	bsr.s	next_speed
	move.w	%d2,TARGET_SPEED(%a4)
	move.l	%a0,SCRIPT_POINTER(%a4)
	bsr.s	aim
	clr.l	MOVE_TRAVELLED(%a4)
	moveq	#0,%d0
	move.w	TARGET_SPEED(%a4),%d1
	sub.w	MOVE_SPEED(%a4),%d1
	bpl.s	2f
	move.b	MOVE_FLAGS(%a4),%d1
	andi.b	#0xF0,%d1
	bne.s	2f
	move.w	MOVE_SPEED(%a4),%d0
	ext.l	%d0
	move.l	%d0,%d1
	asl.l	#2,%d0
	add.l	%d1,%d0
	add.l	%d0,%d0
2:	move.l	%d0,BRAKE_DISTANCE(%a4)
	rts

| d2.w := the next word plus speed_base.
next_speed:
	move.w	(%a0)+,%d2
	add.w	SPEED_BASE(%a4),%d2
	rts

| Types 3-5 (the words of type 5 for any type above 4).
turn:	move.w	(%a0)+,%d2
	move.w	%d2,TURN_FRAMES(%a4)
	move.w	(%a0)+,%d0
	move.w	%d0,TURN_TARGET(%a4)
	tst.w	%d2
	bne.s	1f
	move.w	%d0,MOVE_HEADING(%a4)
1:	move.w	(%a0)+,TURN_STEP(%a4)
	bsr.s	next_speed
	cmpi.w	#4,%d1
	beq.s	2f
	move.w	%d2,MOVE_SPEED(%a4)
	cmpi.w	#3,%d1
	beq.s	3f
	bsr.s	next_speed
2:	move.w	%d2,TARGET_SPEED(%a4)
3:	move.l	%a0,SCRIPT_POINTER(%a4)
	rts

| Heading (to 256 steps) and distance from the object to the destination.
aim:	move.l	DEST_X(%a4),%d0
	sub.l	OBJ_POS_X(%a4),%d0
	move.l	DEST_Y(%a4),%d1
	sub.l	OBJ_GROUND_Y(%a4),%d1
	move.l	%d0,%d2
	or.l	%d1,%d2
	bne.s	1f
	clr.b	MOVE_HEADING(%a4)
	clr.l	MOVE_DISTANCE(%a4)
	rts
1:	VECTOR_ANGLE undivided
	addi.w	#32,%d0
	lsr.w	#6,%d0
	move.b	%d0,MOVE_HEADING(%a4)
	move.l	%d1,MOVE_DISTANCE(%a4)
	rts
