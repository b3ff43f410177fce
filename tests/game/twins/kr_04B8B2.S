| One frame of the current movement command. Travel: distance covered at
| the speed (eased, for types 1 and 2, once within the braking distance),
| arrival on or past the destination; turn: the heading turned by the step
| and the velocity eased toward the one it gives.
#include "script.inc"

	move.w	MOVE_COMMAND(%a4),%d0
	andi.w	#15,%d0
	beq.s	covered
	cmpi.w	#2,%d0
	bhi	turn
	tst.l	BRAKE_DISTANCE(%a4)
	beq.s	1f
	move.l	MOVE_DISTANCE(%a4),%d1
	sub.l	MOVE_TRAVELLED(%a4),%d1
	cmp.l	BRAKE_DISTANCE(%a4),%d1
	bhi.s	2f
	clr.l	BRAKE_DISTANCE(%a4)
1:	EASE_SPEED
2:	bsr.s	travel
	beq.s	3f
	move.b	MOVE_HEADING(%a4),%d0
	move.w	MOVE_SPEED(%a4),%d1
	jsr	0x04B638
	move.l	%d0,OBJ_VEL_X(%a4)
	move.l	%d1,OBJ_VEL_Y(%a4)
	MOVE_ON_GROUND
3:	rts

covered:
	bsr.s	travel
	beq.s	1f
	MOVE_ON_GROUND
1:	rts

| The speed added to the distance covered; at the distance (Z set) the
| command arrives: move_travelled := d1 as it stands, and with no arrival
| flags the object lands on the destination, else runs on one more step.
travel:	move.w	MOVE_SPEED(%a4),%d2
	ext.l	%d2
	add.l	MOVE_TRAVELLED(%a4),%d2
	move.l	%d2,MOVE_TRAVELLED(%a4)
	cmp.l	MOVE_DISTANCE(%a4),%d2
	bcs.s	1f
	move.l	%d1,MOVE_TRAVELLED(%a4)
	clr.w	MOVE_ACTIVE(%a4)
	move.b	MOVE_FLAGS(%a4),%d0
	andi.b	#0xF0,%d0
	bne.s	2f
	move.l	DEST_X(%a4),OBJ_POS_X(%a4)
	move.l	DEST_Y(%a4),OBJ_GROUND_Y(%a4)
	bra.s	3f
2:	MOVE_ON_GROUND
3:	moveq	#0,%d0			| arrived
	rts
1:	moveq	#1,%d0
	rts

turn:	move.b	MOVE_FLAGS(%a4),%d0
	andi.b	#12,%d0
	beq.s	1f
	EASE_SPEED
1:	move.w	MOVE_HEADING(%a4),%d0
	move.w	TURN_STEP(%a4),%d1
	move.b	TURN_TARGET(%a4),%d2
	jsr	0x04B6EA
	move.w	%d0,MOVE_HEADING(%a4)
	move.w	MOVE_SPEED(%a4),%d1
	lsr.w	#8,%d0
	jsr	0x04B638
	sub.l	OBJ_VEL_X(%a4),%d0
	asr.l	#4,%d0
	add.l	%d0,OBJ_VEL_X(%a4)
	sub.l	OBJ_VEL_Y(%a4),%d1
	asr.l	#4,%d1
	add.l	%d1,OBJ_VEL_Y(%a4)
	MOVE_ON_GROUND
	subq.w	#1,TURN_FRAMES(%a4)
	bpl.s	2f
	clr.w	MOVE_ACTIVE(%a4)
2:	rts
