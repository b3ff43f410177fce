| The carrier's state: the phase routine of the phase table by the phase
| index. The climb rises from depth and ends at y 0x9000 with the hatch
| animation set up; the open phase opens, launches its children, closes
| and moves on, and is destroyed by shots or freed off screen.
#include "carrier_enemy.h"

#define LASER_DAMAGE 0x030798
#define SHOT_DAMAGE 0x025632
#define DEPTH_SPRITE 0x029BD8
#define FLAT_SPRITE_G 0x02DA84
#define TILE_PROBE 0x025B6A
#define LOCK_TEST 0x03058A
#define LOCK_AIM 0x030738
#define RELEASE 0x030884
#define SCORE 0x001F24
#define EXPLOSION 0x03AD4A
#define BOX_TEST 0x04EEB0
#define LAUNCH 0x04EED0

	jmp	state			| the phase table follows at 0x04EA8C

	.section .far,"ax"
state:	move.w	CE_PHASE(%a4),%d0
	move.w	%d0,%d1
	add.w	%d1,%d1
	add.w	%d1,%d1
	movea.l	(CE_PHASES,%d1.w),%a0
	cmpa.l	#CE_OPEN,%a0
	beq	open
	cmpa.l	#CE_CLIMB,%a0
	beq.s	climb
	illegal				| the interpreter's

| The climb.
climb:	move.l	CE_VEL_Y(%a4),%d0
	add.l	%d0,CE_POS_Y(%a4)
	cmpi.l	#0x9000,CE_POS_Y(%a4)
	bgt.s	.Lrising
	addq.w	#1,CE_PHASE(%a4)
	move.w	#1,CE_CLIMBED(%a4)
	lea	CE_ANIMATION(%a4),%a3
	moveq	#3,%d0
	moveq	#6,%d1
	move.w	#-1,(%a3)
	move.l	CE_DRAW_ROUTINES+24,12(%a3)
	movea.l	CE_SCRIPTS+12,%a0
	move.l	(%a0)+,8(%a3)
	move.w	(%a0)+,2(%a3)
	move.l	%a0,4(%a3)
.Lrising:
	move.w	#34,CE_ATTR(%a4)
	cmpi.l	#0x10000,CE_POS_Z(%a4)
	ble.s	1f
	addi.w	#128,CE_ATTR(%a4)
1:	jsr	LASER_DAMAGE
	tst.w	%d1
	beq.s	.Ldraw
	andi.w	#0x3FFF,%d1
	sub.w	%d1,CE_HIT_POINTS(%a4)
	bmi	.Lgone			| destroyed in the climb: the interpreter's
	tst.w	CE_HIT_FLASH(%a4)
	bpl	.Ldraw
	move.w	#1,CE_HIT_FLASH(%a4)
.Ldraw:	bsr	colour
	lea	CE_CLIMB_SPRITES,%a0
	move.l	CE_POS_X(%a4),%d0
	move.l	CE_POS_Y(%a4),%d1
	move.l	CE_POS_Z(%a4),%d2
	moveq	#0,%d5
	move.b	CE_TURN(%a4),%d5
	addq.b	#8,%d5
	lsr.b	#4,%d5
	andi.b	#15,%d5
	jsr	DEPTH_SPRITE
	move.w	%d0,CE_SCREEN_X(%a4)
	move.w	%d1,CE_SCREEN_Y(%a4)
	move.w	%d4,CE_ZOOM_ROW(%a4)
	move.l	CE_POS_X(%a4),%d0
	move.l	CE_POS_Y(%a4),%d1
	jsr	BOX_TEST
	tst.w	%d0
	bne	free
	cmpi.l	#0x10000,CE_POS_Z(%a4)
	ble.s	.Llock
	move.w	CE_SCREEN_X(%a4),%d0
	move.w	CE_SCREEN_Y(%a4),%d1
	jsr	TILE_PROBE
	bne.s	.Lend			| behind the ground: no lock test
.Llock:	move.w	CE_SCREEN_X(%a4),%d0
	move.w	CE_SCREEN_Y(%a4),%d1
	move.w	#4,%d2
	move.w	CE_ZOOM_ROW(%a4),%d4
	jsr	LOCK_TEST
	move.l	CE_LOCKS(%a4),%d0
	andi.l	#0xFF00FF00,%d0
	beq.s	.Lend
	move.w	#1,CE_LOCKED(%a4)
.Lend:	rts
.Lgone:	illegal

| The sprite's colour word in d3: flashing while the flash counts down.
colour:	move.w	CE_ATTR(%a4),%d3
	tst.w	CE_HIT_FLASH(%a4)
	bmi.s	1f
	subq.w	#1,CE_HIT_FLASH(%a4)
	bmi.s	1f
	moveq	#2,%d3
1:	rts

| Locks released and the record freed.
free:	lea	CE_LOCKS(%a4),%a0
	jsr	RELEASE
	clr.w	(%a4)
	rts

| The open phase.
open:	move.w	CE_SUBPHASE(%a4),%d0
	beq.s	.Lopening
	subq.w	#1,%d0
	beq.s	.Llaunch
	subq.w	#1,%d0
	bne.s	.Lmove
	subi.w	#48,CE_OPENING(%a4)
	bne.s	.Lmove
	move.w	#3,CE_SUBPHASE(%a4)
	bra.s	.Lmove
.Llaunch:
	jsr	LAUNCH
	addq.w	#1,CE_LAUNCHED(%a4)
	cmpi.w	#50,CE_LAUNCHED(%a4)
	bne.s	.Lmove
	move.w	#2,CE_SUBPHASE(%a4)
	bra.s	.Lmove
.Lopening:
	cmpi.l	#0x7000,CE_POS_Y(%a4)
	bgt.s	.Lmove
	addi.w	#96,CE_OPENING(%a4)
	cmpi.b	#2,CE_OPENING(%a4)
	bne.s	.Lmove
	move.w	#1,CE_SUBPHASE(%a4)
.Lmove:	move.l	CE_VEL_Y(%a4),%d0
	add.l	%d0,CE_POS_Y(%a4)
	move.w	#28,CE_ATTR(%a4)
	jsr	SHOT_DAMAGE
	tst.w	%d1
	bne.s	.Lshot
	jsr	LASER_DAMAGE
	tst.w	%d1
	beq.s	.Lshown
	andi.w	#0x3FFF,%d1
	sub.w	%d1,CE_HIT_POINTS(%a4)
	bmi	.Lgone			| destroyed by lasers: the interpreter's
	bra.s	.Lflash
.Lshot:	move.w	%d1,%d0
	andi.w	#0x3FFF,%d0
	sub.w	%d0,CE_HIT_POINTS(%a4)
	bmi.s	.Lkilled
.Lflash:
	tst.w	CE_HIT_FLASH(%a4)
	bpl.s	.Lshown
	move.w	#1,CE_HIT_FLASH(%a4)
.Lshown:
	bsr	colour
	lea	CE_OPEN_SPRITES,%a0
	move.l	CE_POS_X(%a4),%d0
	move.l	CE_POS_Y(%a4),%d1
	move.l	CE_POS_Z(%a4),%d2
	moveq	#0,%d5
	move.b	CE_OPENING(%a4),%d5
	jsr	FLAT_SPRITE_G
	move.w	%d0,CE_SCREEN_X(%a4)
	move.w	%d1,CE_SCREEN_Y(%a4)
	move.w	%d4,CE_ZOOM_ROW(%a4)
	addi.w	#128,%d0
	cmpi.w	#256,%d0
	bhi	free
	addi.w	#184,%d1
	cmpi.w	#368,%d1
	bhi	free
	move.w	CE_SCREEN_X(%a4),%d0
	move.w	CE_SCREEN_Y(%a4),%d1
	move.w	#4,%d2
	move.w	CE_ZOOM_ROW(%a4),%d4
	jmp	LOCK_AIM
.Lkilled:
	move.l	#0x300,%d0
	jsr	SCORE
	addq.w	#2,CE_KILL_TALLY
	lea	CE_LOCKS(%a4),%a0
	jsr	RELEASE
	moveq	#1,%d4
	jmp	EXPLOSION
