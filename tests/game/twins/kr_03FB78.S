| The homing enemy's flight: it turns toward its aim at a rate that its
| hold-off, its turning budget and its place on the screen set, closes its
| velocity on the heading's, may reach its shot decision, refreshes its aim
| every eighth frame, takes the shots' damage, and is drawn on layer 3 and
| in the flat list; once its hold-off is over it leaves at the screen's edge.
| A shot or a kill is the interpreter's.
#include "homing.h"

| \v += (u - \v) >> 4 with u = (t >> 8) + (t >> 5) - (t >> 10) of the table
| word t at \table by the heading's high byte (in d0).
.macro	CLOSE_ON table, v
	move.w	(\table,%d0.w*2),%d1
	ext.l	%d1
	move.l	%d1,%d2
	asr.l	#8,%d2
	move.l	%d1,%d3
	asr.l	#5,%d3
	add.l	%d3,%d2
	asr.l	#8,%d1
	asr.l	#2,%d1
	sub.l	%d1,%d2
	sub.l	\v(%a4),%d2
	asr.l	#4,%d2
	add.l	%d2,\v(%a4)
.endm

	moveq	#0,%d1			| the turn rate
	cmpi.l	#-0x8BFF,OBJ_POS_Y(%a4)
	blt.s	turn
	tst.b	HM_HOLD(%a4)
	bmi.s	1f
	subq.b	#1,HM_HOLD(%a4)
	bpl.s	turn
1:	tst.w	HM_TURN_BUDGET(%a4)
	bmi.s	turn
	move.w	OBJ_SCREEN_X(%a4),%d0
	addi.w	#128,%d0
	cmpi.w	#256,%d0
	bhi.s	turn
	moveq	#96,%d1
	subq.w	#1,HM_TURN_BUDGET(%a4)
	bmi.s	turn
	cmpi.w	#127,HM_RANGE(%a4)
	ble.s	turn
	move.w	#368,%d1
turn:	move.b	HM_AIM(%a4),%d2
	jsr	HM_TURN_HEADING

	moveq	#0,%d0
	move.b	OBJ_HEADING(%a4),%d0
	CLOSE_ON COSINE_BYTES, OBJ_VEL_X
	CLOSE_ON SINE_BYTES, OBJ_VEL_Y
	move.l	OBJ_VEL_X(%a4),%d0
	add.l	%d0,OBJ_POS_X(%a4)
	move.l	OBJ_VEL_Y(%a4),%d0
	add.l	%d0,OBJ_POS_Y(%a4)

	tst.b	HM_SHOOTS(%a4)		| the shot decision
	beq.s	aim
	tst.w	HM_FIRE_DELAY(%a4)
	bmi.s	aim
	subq.w	#1,HM_FIRE_DELAY(%a4)
	bne.s	aim
	cmpi.l	#0x3200,OBJ_POS_Y(%a4)
	ble.s	aim
	bsr	to_target
	jsr	HM_DISTANCE
	cmpi.w	#80,%d1
	bgt	shot
	move.w	#1,HM_FIRE_DELAY(%a4)

aim:	move.b	HM_AIM_PHASE(%a4),%d0
	addq.b	#1,%d0
	andi.b	#7,%d0
	move.b	%d0,HM_AIM_PHASE(%a4)
	bne.s	damage
	bsr	to_target
	jsr	HM_DIRECTION_DISTANCE
	move.b	%d0,HM_AIM(%a4)
	move.w	%d1,HM_RANGE(%a4)

damage:	jsr	HM_SHOT_DAMAGE
	tst.w	%d1
	beq.s	drawn
	andi.w	#0x3FFF,%d1
	sub.w	%d1,HM_HIT_POINTS(%a4)
	bmi	killed
	tst.w	OBJ_HIT_FLASH(%a4)
	bpl.s	drawn
	move.w	#1,OBJ_HIT_FLASH(%a4)

drawn:	bsr	frame
	move.l	OBJ_POS_Z(%a4),%d2
	move.w	OBJ_SPRITE_ATTR(%a4),%d3
	jsr	HM_GROUND_FRAME
	move.w	OBJ_SPRITE_ATTR(%a4),%d3
	tst.w	OBJ_HIT_FLASH(%a4)
	bmi.s	2f
	subq.w	#1,OBJ_HIT_FLASH(%a4)
	bmi.s	2f
	moveq	#2,%d3
2:	bsr	frame
	jsr	HM_FLAT_SPRITE
	move.w	%d0,OBJ_SCREEN_X(%a4)
	move.w	%d1,OBJ_SCREEN_Y(%a4)

	tst.b	HM_HOLD(%a4)		| the screen's edge
	bpl.s	effect
	move.w	OBJ_SCREEN_X(%a4),%d0
	addi.w	#126,%d0
	cmpi.w	#252,%d0
	bhi.s	gone
	move.w	OBJ_SCREEN_Y(%a4),%d0
	addi.w	#272,%d0
	cmpi.w	#544,%d0
	bls.s	effect
gone:	clr.w	OBJ_TYPE(%a4)
	rts

effect:	move.w	HM_EFFECT_STEP(%a4),%d7
	bmi.s	done
	cmpi.w	#3,%d7
	ble.s	3f
	move.w	#-1,HM_EFFECT_STEP(%a4)
	rts
3:	moveq	#0,%d3
	tst.w	%d7
	beq.s	4f
	moveq	#2,%d3
	cmpi.w	#3,%d7
	bne.s	4f
	moveq	#16,%d3
4:	bsr.s	frame
	lea	HM_EFFECT_SPRITES,%a0
	addq.w	#1,%d7
	move.w	%d7,HM_EFFECT_STEP(%a4)
done:	rts

| d0/d1 = the position, d2/d3 = the target's, a1 = the target.
to_target:
	move.l	HM_TARGET(%a4),%a1
	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	move.l	PLAYER_POS_X(%a1),%d2
	move.l	PLAYER_POS_Y(%a1),%d3
	rts

| d5 = the frame of the heading, a0 = the sprite set, d0/d1 = the position.
frame:	moveq	#0,%d5
	move.b	OBJ_HEADING(%a4),%d5
	addq.b	#8,%d5
	lsr.b	#4,%d5
	lea	HM_SPRITES,%a0
	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	rts

| The enemy-bullet fire and the kill's score, item drop and destruction
| are the interpreter's; no case comes here.
shot:
killed:	illegal
