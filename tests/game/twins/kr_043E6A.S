| The shot pairs: off screen the attack is dropped for the off-screen
| wait; else each time the interval runs out a pair of bullets leaves
| from beside the body along the next step of the four-step pattern.
| After the last pair the body brakes and charges a target within 2560 in
| x, or holds before a new height.
#include "boss_states.inc"

	FAR_ENTRY
	OFF_SCREEN 111, 8f
	subq.w	#1,BS_TIMER(%a4)
	bmi.s	1f
	jmp	ST_TICK
8:	OFF_SCREEN_WAIT
1:	addq.b	#1,BS_PATTERN(%a4)
	clr.w	%d0
	move.b	BS_PATTERN(%a4),%d0
	andi.w	#3,%d0
	move.w	(angles,%pc,%d0.w*2),BS_ANGLES(%a4)
	move.l	(dxs,%pc,%d0.w*4),%d6
	move.l	(dys,%pc,%d0.w*4),%d7
	jmp	ST_PAIRS_TAIL

angles:	.word	0xC0C0, 0xB0D0, 0xA0E0, 0x90F0
dxs:	.long	0x2400, 0x2B00, 0x3000, 0x3500
dys:	.long	0x3000, 0x2C00, 0x2600, 0x1F00

| The pair itself, its count and the end of the pairs.
	.text
	.org	ST_PAIRS_TAIL - ST_PAIRS
	jmp	pair
	.section .far,"ax"
pair:	move.l	BS_X(%a4),%d0
	sub.l	%d6,%d0
	move.l	BS_Y(%a4),%d1
	sub.l	%d7,%d1
	moveq	#0,%d5
	move.b	BS_ANGLES(%a4),%d5
	btst	#2,BS_PATTERN(%a4)
	bne.s	1f
	subq.b	#8,%d5
1:	move.l	%d6,-(%sp)
	FIRE
	move.l	(%sp)+,%d6
	move.l	BS_X(%a4),%d0
	add.l	%d6,%d0
	move.l	BS_Y(%a4),%d1
	sub.l	%d7,%d1
	move.b	BS_ANGLES+1(%a4),%d5
	btst	#2,BS_PATTERN(%a4)
	bne.s	2f
	addq.b	#8,%d5
2:	FIRE
	subq.w	#1,BS_VOLLEYS(%a4)
	bmi.s	4f
	move.w	BS_DIFFICULTY,%d0
	addq.w	#1,%d0
	lsr.w	#2,%d0
	neg.w	%d0
	addq.w	#8,%d0
	move.w	%d0,BS_TIMER(%a4)
	OFF_SCREEN 111, 3f
	bra.s	7f
3:	move.l	#ST_OFF_SCREEN,BS_STATE(%a4)
	clr.b	BS_BEAM(%a4)
	move.w	#8,BS_TIMER(%a4)
7:	subq.w	#1,BS_TIMER(%a4)
	jmp	ST_TICK
| The last pair is out.
4:	move.l	#BOSS_BRAKE,BS_MOVEMENT(%a4)
	movea.l	BS_TARGET(%a4),%a0
	move.l	OBJ_POS_X(%a0),%d0
	sub.l	BS_X(%a4),%d0
	bpl.s	5f
	neg.l	%d0
5:	cmpi.l	#2560,%d0
	ble.s	6f
	move.l	#ST_REPOSITION,BS_STATE(%a4)
	clr.b	BS_BEAM(%a4)
	LESS_LEVEL 48, 1
	move.w	%d0,BS_TIMER(%a4)
	subq.w	#1,BS_TIMER(%a4)
	jmp	ST_TICK
| The charge: its flash set up, then its first frame.
6:	move.l	#ST_CHARGE,BS_STATE(%a4)
	clr.b	BS_BEAM(%a4)
	LESS_LEVEL 32, 1
	move.w	%d0,BS_TIMER(%a4)
	lea	BS_CHARGE_FLASH(%a4),%a3
	clr.b	(%a3)
	move.b	%d0,1(%a3)
	clr.w	2(%a3)
	subq.w	#1,BS_TIMER(%a4)
	move.l	BS_X(%a4),%d0
	move.l	BS_Y(%a4),%d1
	subi.l	#8192,%d1
	lea	BS_CHARGE_FLASH(%a4),%a3
	moveq	#2,%d7
	jsr	BS_FLASH_STEP
	jmp	ST_TICK

	FIRE_ROUTINE
