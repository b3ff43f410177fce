| The spinner's start (a4): gone with no player in play; else its fields,
| its first aim and its trail cleared, then the first frame of its
| variant: the swing to heading 192 (3), the spin (4), or the chase
| (the others), with the puffs and the body.
#include "sound.inc"
#include "spinner.inc"

	jmp	start

	.section .far,"ax"
start:	move.b	PLAYERS_IN_PLAY,%d0
	andi.b	#3,%d0
	bne.s	1f
	clr.w	OBJ_TYPE(%a4)
	rts
1:	clr.l	OBJ_POS_Z(%a4)
	move.w	#SP_COLOUR,OBJ_SPRITE_ATTR(%a4)
	move.l	#SP_HALF_SIZE,OBJECT_HALF_W(%a4)
	move.l	#SP_HALF_SIZE,OBJECT_HALF_H(%a4)
	move.w	#SP_START_HIT_POINTS,SP_HIT_POINTS(%a4)
	moveq	#0,%d0
	move.b	SP_SPAWN_HEADING(%a4),%d0
	lsl.w	#8,%d0
	move.w	%d0,OBJ_HEADING(%a4)
	move.l	#SP_SET_0,%d0
	move.b	SP_SPRITE_VARIANT(%a4),%d1
	beq.s	2f
	move.l	#SP_SET_1,%d0
	subq.b	#1,%d1
	beq.s	2f
	move.l	#SP_SET_OTHER,%d0
2:	move.l	%d0,SP_SPRITE_SET(%a4)
	HEADING_WORD COSINE_BYTES
	asr.l	#4,%d0
	move.l	%d0,OBJ_VEL_X(%a4)
	HEADING_WORD SINE_BYTES
	asr.l	#4,%d0
	move.l	%d0,OBJ_VEL_Y(%a4)
	clr.l	OBJ_VEL_Z(%a4)
	move.w	DIFFICULTY,%d0
	add.w	%d0,%d0
	move.w	(SP_SPEEDS,%d0.w),SP_SPEED(%a4)
	jsr	SP_TAKE_AIM
	move.w	#40,SP_TURN_COUNT(%a4)
	move.w	#480,SP_CHASE_TIMER(%a4)
	cmpi.b	#1,SP_VARIANT(%a4)
	bne.s	3f
	move.w	#180,SP_CHASE_TIMER(%a4)
3:	move.w	#12,SP_STEER_COUNT(%a4)
	jsr	SP_CLEAR_TRAIL
	move.b	#1,SP_TRAIL_GATE(%a4)
	SOUND	SP_SOUND_START
	move.b	SP_VARIANT(%a4),%d0
	cmpi.b	#3,%d0
	beq	swing
	cmpi.b	#4,%d0
	beq	spin
	move.l	#SP_CHASE,OBJ_STATE(%a4)
	jmp	chase

spin:	move.w	RNG_WORD,%d0
	add.w	OBJ_WORD_2(%a4),%d0
	move.b	#64,SP_SPIN_SIDE(%a4)
	btst	#0,%d0
	beq.s	4f
	move.b	#192,SP_SPIN_SIDE(%a4)
4:	move.w	#30,SP_STEER_COUNT(%a4)
	move.w	#8192,SP_SPIN_RATE(%a4)
	move.l	#SP_SPIN,OBJ_STATE(%a4)
	jmp	SP_SPIN

| Variant 3's first frame: at half speed it swings toward heading 192
| while on screen, and once there brakes across and thrusts along it.
swing:	move.l	OBJ_VEL_X(%a4),%d0
	asr.l	#1,%d0
	move.l	%d0,OBJ_VEL_X(%a4)
	move.l	OBJ_VEL_Y(%a4),%d0
	asr.l	#1,%d0
	move.l	%d0,OBJ_VEL_Y(%a4)
	move.l	#SP_SWING,OBJ_STATE(%a4)
	ON_SCREEN 7f
	move.b	#192,%d2
	TURN_BY	#1536
	cmpi.b	#192,OBJ_HEADING(%a4)
	bne.s	5f
	move.w	#-1,SP_TURN_COUNT(%a4)
	move.w	#-1,SP_STEER_COUNT(%a4)
	move.l	OBJ_VEL_X(%a4),%d0
	asr.l	#4,%d0
	sub.l	%d0,OBJ_VEL_X(%a4)
	move.w	SP_SPEED(%a4),%d0
	ext.l	%d0
	lsl.l	#4,%d0
	neg.l	%d0
	sub.l	OBJ_VEL_Y(%a4),%d0
	asr.l	#4,%d0
	add.l	%d0,OBJ_VEL_Y(%a4)
	bra.s	7f
5:	DRIFT_XY
7:	MOVE_XY
	bra	close

| The chase's first frame: toward the aim, harder once the turns have run
| out; the stationary form only turns.
chase:	tst.b	SP_VARIANT(%a4)
	bmi.s	aim
	tst.w	SP_CHASE_TIMER(%a4)
	bmi.s	1f
	subq.w	#1,SP_CHASE_TIMER(%a4)
	bpl.s	aim
	tst.b	SP_VARIANT(%a4)
	bne.s	1f
	move.w	#-1,SP_TRAIL_GATE(%a4)
1:	tst.b	SP_VARIANT(%a4)
	bne	velocity
	move.w	SP_LAST_TURN(%a4),%d0
	add.w	%d0,OBJ_HEADING(%a4)
	bra	move
aim:	movea.l	SP_TARGET(%a4),%a0
	tst.b	PLAYER_NO_LOCK(%a0)
	beq.s	2f
	move.b	PLAYERS_IN_PLAY,%d0
	andi.b	#3,%d0
	beq	velocity
	jsr	SP_TAKE_AIM
2:	ON_SCREEN move
	move.w	#1536,%d1
	tst.w	SP_TURN_COUNT(%a4)
	bmi.s	3f
	subq.w	#1,SP_TURN_COUNT(%a4)
	bpl.s	4f
3:	tst.w	SP_STEER_COUNT(%a4)
	bmi.s	5f
	subq.w	#1,SP_STEER_COUNT(%a4)
5:	move.w	#1280,%d1
	cmpi.b	#2,SP_VARIANT(%a4)
	bne.s	4f
	moveq	#96,%d1
4:	move.w	OBJ_HEADING(%a4),-(%sp)
	move.b	SP_AIM(%a4),%d2
	jsr	TURN_HEADING
	move.w	OBJ_HEADING(%a4),%d0
	sub.w	(%sp)+,%d0
	move.w	%d0,SP_LAST_TURN(%a4)
velocity:
	tst.w	SP_TURN_COUNT(%a4)
	bmi.s	6f
	DRIFT_XY
	bra.s	move
6:	THRUST_XY
move:	tst.b	SP_VARIANT(%a4)
	bmi.s	close
	MOVE_XY
close:	jsr	SP_PUFFS_STEP
	jmp	SP_BODY

	GATE_ROUTINE
