| A laser's launch delay, counted down in its state with the head on the
| target; at its end the fire sound, the heading of its place in the
| volley, the start at the ship with the launch flash, and the first
| flight frame. A launch frame after the right to lock was lost or the
| target let go is the game's own.
#include "flight.inc"

#define FIRE_SOUND_1 25 /* player 2's is the next */
#define LAST_SPREAD_LOCK 8
#define FREE_SHOT_PITCH 124
#define LOCKED_PITCH 160
#define SPREAD_CENTRE 64

| d1 := ((t >> 5) + (t >> 2)) x c >> 8 for the table word t at \table
| indexed by d0.w, c in d5.w.
.macro	LAUNCH_SPEED table
	move.w	(\table,%d0.w),%d1
	move.w	%d1,%d2
	asr.w	#5,%d1
	asr.w	#2,%d2
	add.w	%d2,%d1
	muls.w	%d5,%d1
	asr.l	#8,%d1
.endm

	jmp	delay

	.section .far,"ax"
delay:	subq.w	#1,LASER_STATE(%a4)
	beq	launch
	QUEUE_SPARKS
	jmp	LASER_HEAD

launch:	move.w	#1,LASER_STATE(%a4)
	moveq	#FIRE_SOUND_1,%d0
	cmpi.l	#PLAYER_2,LASER_OWNER(%a4)
	bne.s	1f
	addq.w	#1,%d0
1:	move.w	%d0,-(%sp)
	bsr	gate
	addq.l	#2,%sp
	clr.w	LASER_CLEARED(%a4)
	clr.b	LASER_HOMING_OFF(%a4)
	clr.b	LASER_BAND(%a4)
	lea	LASER_POINTS(%a4),%a0
	move.l	%a0,LASER_POINT_PTR(%a4)
	clr.w	LASER_POINT_COUNT(%a4)
	move.w	#-1,LASER_HIT_TIMER(%a4)
	move.w	#-1,LASER_HOLD(%a4)
	move.w	#-1,LASER_DISTANCE(%a4)
	clr.w	LASER_TRAIL_GONE(%a4)

	move.w	LASER_LOCK_NUMBER(%a4),%d0
	cmpi.w	#LAST_SPREAD_LOCK,%d0
	bls.s	2f
	moveq	#LAST_SPREAD_LOCK,%d0
2:	move.w	LASER_VOLLEY(%a4),%d1
	lsl.w	#5,%d1
	add.w	%d1,%d0
	moveq	#0x18,%d1
	and.w	LASER_PATTERN(%a4),%d1
	add.w	%d1,%d0
	lea	SPREADS,%a0
	moveq	#7,%d2
	and.b	(%a0,%d0.w),%d2
	moveq	#1,%d1
	and.w	LASER_PATTERN(%a4),%d1
	move.w	LASER_VOLLEY(%a4),%d3
	add.w	%d3,%d3
	add.w	%d3,%d1
	add.w	%d1,%d1
	lea	VOLLEY_HEADINGS,%a0
	moveq	#0,%d3
	move.b	1(%a0,%d1.w),%d3
	mulu.w	%d3,%d2
	add.b	(%a0,%d1.w),%d2
	move.b	%d2,LASER_HEADING(%a4)

	movea.l	LASER_OWNER(%a4),%a1
	move.l	PLAYER_POS_X(%a1),LASER_POS(%a4)
	move.l	PLAYER_POS_Y(%a1),LASER_POS + 4(%a4)
	clr.l	LASER_POS + 8(%a4)

	tst.b	LASER_FIRED(%a4)
	beq	locked
	moveq	#7,%d0
	and.b	LASER_PATTERN(%a4),%d0
	subq.b	#3,%d0
	add.b	%d0,LASER_HEADING(%a4)
	move.b	#FREE_SHOT_PITCH,LASER_PITCH(%a4)
	bra	flash
locked:	move.l	LASER_POS + 4(%a4),%d0
	bpl	below
	move.b	#LOCKED_PITCH,LASER_PITCH(%a4)
	neg.l	%d0
	asr.l	#8,%d0
	addi.w	#256,%d0
	move.b	LASER_HEADING(%a4),%d1
	subi.b	#SPREAD_CENTRE,%d1
	ext.w	%d1
	muls.w	%d1,%d0
	asr.l	#8,%d0
	addi.b	#SPREAD_CENTRE,%d0
	move.b	%d0,LASER_HEADING(%a4)
	bra	flash
below:	asr.l	#8,%d0
	asr.l	#3,%d0
	move.b	#LOCKED_PITCH,%d1
	sub.b	%d0,%d1
	move.b	%d1,LASER_PITCH(%a4)

flash:	moveq	#0,%d0
	move.b	LASER_HEADING(%a4),%d0
	lsr.b	#3,%d0
	lea	FLASH_BY_HEADING,%a0
	moveq	#0,%d1
	move.b	(%a0,%d0.w),%d1
	move.w	%d1,%d0
	lsr.w	#1,%d0
	move.w	%d0,LASER_FLASH_INDEX(%a4)
	move.w	SHIP_BANK(%a1),%d0
	cmpi.w	#-BANK_MOST,%d0
	bge.s	3f
	moveq	#-BANK_MOST,%d0
3:	cmpi.w	#BANK_MOST,%d0
	ble.s	4f
	moveq	#BANK_MOST,%d0
4:	add.w	%d0,%d0
	add.w	%d0,%d0
	lea	LAUNCH_OFFSETS,%a0
	movea.l	(%a0,%d0.w),%a0
	add.w	%d1,%d1
	add.w	%d1,%d1
	move.l	(%a0,%d1.w),%d0
	add.l	%d0,LASER_POS(%a4)
	move.l	4(%a0,%d1.w),%d0
	add.l	%d0,LASER_POS + 4(%a4)

	lea	SINE_BYTES,%a0
	lea	COSINE_BYTES,%a1
	moveq	#0,%d0
	move.b	LASER_PITCH(%a4),%d0
	add.w	%d0,%d0
	move.w	(%a0,%d0.w),%d1
	ext.l	%d1
	asr.l	#2,%d1
	move.l	%d1,LASER_VEL + 8(%a4)
	move.w	(%a1,%d0.w),%d5
	asr.w	#6,%d5
	moveq	#0,%d0
	move.b	LASER_HEADING(%a4),%d0
	add.w	%d0,%d0
	LAUNCH_SPEED %a1
	move.l	%d1,LASER_VEL(%a4)
	LAUNCH_SPEED %a0
	move.l	%d1,LASER_VEL + 4(%a4)

	moveq	#POINT_COUNT - 1,%d7
5:	bsr	trail_point
	dbra	%d7,5b

	move.w	LASER_FLASH_INDEX(%a4),%d0
	add.w	%d0,%d0
	add.w	%d0,%d0
	lea	FLASH_SCRIPTS,%a0
	move.l	(%a0,%d0.w),LASER_FLASH_SCRIPT(%a4)
	move.l	LASER_POS(%a4),LASER_FLASH_POS(%a4)
	move.l	LASER_POS + 4(%a4),LASER_FLASH_POS + 4(%a4)
	move.l	#LASER_FLIGHT,(%a4)
	bra	homing

	FLIGHT_ROUTINE
