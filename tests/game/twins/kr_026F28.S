| Control state: the extend check, the sight's extension, the blink of an
| invulnerable ship, the move by the pressed directions, the y limits and
| the bank toward the move.
#include "ship.inc"

#define DIRECTION_ROWS 0x027316 /* 16 rows {vx, vy} by pressed bits */
#define SIGHT_FULL 768
#define SIGHT_STEP 85

	jmp	control

	.section .far,"ax"
control:
	EXTEND_CHECK
	tst.b	PL_SIGHT_STEP(%a4)
	bmi.s	extend
	bne.s	retract
	st	PL_SIGHT_STEP(%a4)
	tst.b	PL_SIGHT_HOLD(%a4)
	bmi.s	extend
	tst.b	PL_FIXED_TARGET
	bmi.s	extend
	tst.w	PL_INPUT_HOLD
	bmi.s	extend
	move.b	#1,PL_SIGHT_STEP(%a4)
retract:
	subi.w	#SIGHT_STEP,PL_SIGHT_EXTENT(%a4)
	bpl.s	blink
	clr.w	PL_SIGHT_EXTENT(%a4)
	clr.b	PL_SIGHT_STEP(%a4)
	bra.s	blink
extend:
	addi.w	#SIGHT_STEP,PL_SIGHT_EXTENT(%a4)
	cmpi.w	#SIGHT_FULL,PL_SIGHT_EXTENT(%a4)
	ble.s	blink
	move.w	#SIGHT_FULL,PL_SIGHT_EXTENT(%a4)
	clr.b	PL_SIGHT_STEP(%a4)

blink:
	andi.b	#0xDF,PL_HIT_FLAG(%a4)
	move.w	PL_INVULNERABLE(%a4),%d0
	bmi.s	vulnerable
	subq.w	#1,PL_INVULNERABLE(%a4)
	andi.w	#3,%d0
	cmpi.w	#1,%d0
	bne.s	controls
	tst.w	PL_INPUT_HOLD
	bmi.s	controls
	bset	#5,PL_HIT_FLAG(%a4)
	bra.s	controls
vulnerable:
	tst.b	PL_HIT_FLAG(%a4)
	bpl.s	controls
	tst.w	PL_SHOT_CANCEL
	bne.s	controls
	illegal				| the ship is destroyed by the game

controls:
	INPUT_BYTES
	move.w	%d6,%d0
	not.w	%d0
	andi.w	#15,%d0
	lsl.w	#3,%d0
	lea	DIRECTION_ROWS,%a0
	move.l	(%a0,%d0.w),%d1
	move.l	4(%a0,%d0.w),%d2
	cmpi.w	#0x8000,%d1
	bne.s	1f
	clr.l	PL_VEL_X(%a4)
	clr.l	PL_VEL_Y(%a4)
	bra.s	limits
1:	move.l	%d1,PL_VEL_X(%a4)
	move.l	%d2,PL_VEL_Y(%a4)
	add.l	%d1,PLAYER_POS_X(%a4)
	add.l	%d2,PLAYER_POS_Y(%a4)

limits:
	tst.w	PL_INPUT_HOLD
	bmi.s	bank
	cmpi.l	#-0x8300,PLAYER_POS_Y(%a4)
	bge.s	1f
	move.l	#-0x8300,PLAYER_POS_Y(%a4)
1:	cmpi.l	#0x5800,PLAYER_POS_Y(%a4)
	ble.s	bank
	move.l	#0x5800,PLAYER_POS_Y(%a4)

bank:
	move.l	#0x8000,%d0
	tst.l	PL_VEL_X(%a4)
	beq.s	1f
	move.l	#-0x2F000,%d0
	tst.l	PL_VEL_X(%a4)
	bmi.s	1f
	move.l	#0x3F000,%d0
1:	sub.l	PL_SHIP_BANK(%a4),%d0
	asr.l	#4,%d0
	add.l	%d0,PL_SHIP_BANK(%a4)
	tst.w	PL_POWER_DOWN(%a4)
	beq.s	1f
	illegal				| the power-down is run by the game
1:	rts
