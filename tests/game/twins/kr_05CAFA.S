| Second gun vehicle body: the running command's step, the hull turned
| toward the command's heading, exhaust and smoke from its rear and sides
| every third frame while it drives fast, volleys of single aimed shots
| with a random spread while nothing is locked on it and the nearer player
| is in front, not too near; then the tail: projection, laser damage,
| the hull sprite, the exhaust particles, and freed off the top of the
| screen or else may be locked on.
#include "gun_vehicle.h"

	jmp	body
	.org	SV_TAIL_TWIN - SV_BODY
	jmp	tail
	.org	SV_TURN_TWIN - SV_BODY
	jmp	turn
	.org	SV_TURN_TWIN - SV_BODY + 6

body:	jsr	SCRIPT_STEP
turn:	move.w	SV_HEADING(%a4),%d0
	move.w	#960,%d1
	tst.w	SV_TURN_STEP(%a4)
	bpl.s	1f
	move.w	#-960,%d1
1:	move.b	SV_TARGET_HEADING(%a4),%d2
	jsr	0x04B6EA
	move.w	%d0,SV_HEADING(%a4)
	addq.b	#1,SV_PHASE(%a4)
	cmpi.b	#2,SV_PHASE(%a4)
	bls.s	fire
	clr.b	SV_PHASE(%a4)
	cmpi.w	#191,SV_SPEED(%a4)
	ble.s	fire
	move.b	SV_HEADING(%a4),%d0	| exhaust from the rear
	moveq	#20,%d1
	jsr	GV_LOOKUP_TWIN
	add.l	OBJ_POS_X(%a4),%d0
	add.l	OBJ_POS_Y(%a4),%d1
	move.b	SV_HEADING(%a4),%d3
	move.w	#1536,%d4
	sub.w	SV_SPEED(%a4),%d4
	jsr	0x05CD5C
	moveq	#-116,%d6		| smoke from both sides
	moveq	#-124,%d7
	movea.l	SV_SMOKE_LEFT(%a4),%a1
	bsr	smoke
	moveq	#116,%d6
	moveq	#124,%d7
	movea.l	SV_SMOKE_RIGHT(%a4),%a1
	bsr	smoke
fire:	tst.b	OBJ_LOCKS(%a4)
	bne	tail
	tst.b	GV_LOCK_MASK_2(%a4)
	bne	tail
	move.w	OBJ_SCREEN_X(%a4),%d0
	ext.l	%d0
	move.w	OBJ_SCREEN_Y(%a4),%d1
	ext.l	%d1
	jsr	0x04B4F6
	move.b	%d0,SV_PLAYER_ANGLE(%a4)
	cmpi.w	#96,%d1
	bls	tail
	move.w	OBJ_SCREEN_Y(%a4),%d1
	addi.w	#40,%d1
	cmpi.w	#192,%d1
	bhi	tail
	move.w	OBJ_SCREEN_X(%a4),%d1
	addi.w	#114,%d1
	cmpi.w	#228,%d1
	bhi	tail
	subq.w	#1,SV_SHOT_TIMER(%a4)
	bpl	tail
	subq.w	#1,SV_VOLLEY(%a4)
	bpl.s	2f
	move.w	GV_DIFFICULTY,%d0
	lsr.w	#3,%d0
	addq.w	#1,%d0
	move.w	%d0,SV_VOLLEY(%a4)
	moveq	#80,%d0
	move.w	GV_DIFFICULTY,%d1
	lsr.w	#1,%d1
	sub.w	%d1,%d0
	move.w	%d0,SV_SHOT_TIMER(%a4)
	bra	tail
2:	moveq	#8,%d0
	move.w	GV_DIFFICULTY,%d1
	addq.w	#2,%d1
	lsr.w	#2,%d1
	sub.w	%d1,%d0
	move.w	%d0,SV_SHOT_TIMER(%a4)
	move.b	GV_RNG,%d5
	asr.b	#4,%d5
	add.b	SV_PLAYER_ANGLE(%a4),%d5
	move.w	OBJ_SCREEN_X(%a4),%d0
	ext.l	%d0
	move.w	OBJ_SCREEN_Y(%a4),%d1
	ext.l	%d1
	move.l	OBJ_POS_Z(%a4),%d2
	move.l	#0x10002,%d4
	lea	OBJ_SCREEN_X(%a4),%a0
	jsr	0x048BF0
	bra	tail

| A smoke puff into the emitter a1 from the side d6.b off the heading,
| moving d7.b off it.
smoke:	move.b	SV_HEADING(%a4),%d0
	add.b	%d6,%d0
	moveq	#48,%d1
	jsr	GV_LOOKUP_TWIN
	add.l	OBJ_POS_X(%a4),%d0
	add.l	OBJ_POS_Y(%a4),%d1
	move.l	OBJ_POS_Z(%a4),%d2
	move.b	SV_HEADING(%a4),%d3
	add.b	%d7,%d3
	move.w	#992,%d4
	jmp	0x05D06E

tail:	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_GROUND_Y(%a4),%d1
	move.w	GV_SCALE,%d2
	beq.s	1f
	divs.w	%d2,%d0
	sub.l	GV_ORIGIN_Y,%d1
	divs.w	%d2,%d1
	bra.s	2f
1:	sub.l	GV_ORIGIN_Y,%d1
2:	move.w	%d0,GV_LAYER_X(%a4)
	move.w	%d1,GV_LAYER_Y(%a4)
	jsr	0x030798
	tst.w	%d1
	beq.s	3f
	sub.w	%d1,GV_HIT_POINTS(%a4)
	tst.w	OBJ_HIT_FLASH(%a4)
	bpl.s	3f
	move.w	#1,OBJ_HIT_FLASH(%a4)
3:	move.l	OBJ_GROUND_Y(%a4),%d0
	sub.l	GV_CAMERA_Y,%d0
	move.l	%d0,OBJ_POS_Y(%a4)
	move.w	OBJ_SPRITE_ATTR(%a4),%d3
	tst.w	OBJ_HIT_FLASH(%a4)
	bmi.s	4f
	subq.w	#1,OBJ_HIT_FLASH(%a4)
	bmi.s	4f
	move.w	#2,%d3
4:	move.w	GV_LAYER_X(%a4),%d0
	ext.l	%d0
	move.w	GV_LAYER_Y(%a4),%d1
	ext.l	%d1
	moveq	#85,%d4
	lea	SV_HULL_SPRITE,%a0
	moveq	#0,%d5
	move.b	SV_HEADING(%a4),%d5
	addq.b	#8,%d5
	lsr.b	#4,%d5
	jsr	0x02AA14
	move.w	%d0,OBJ_SCREEN_X(%a4)
	move.w	%d1,OBJ_SCREEN_Y(%a4)
	jsr	0x05CD92
	cmpi.w	#-184,OBJ_SCREEN_Y(%a4)
	blt.s	5f
	moveq	#85,%d4
	move.w	#4,%d2
	jmp	0x03058A
5:	lea	OBJ_LOCKS(%a4),%a0
	jsr	0x030884
	clr.w	OBJ_TYPE(%a4)
	rts
