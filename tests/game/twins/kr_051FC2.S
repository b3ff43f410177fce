| The turret: waiting until its y word comes within reach, then active
| (aims, turns the barrel, shows its direction, and fires when the barrel
| is on the target within range; the shot is left to the game's own code)
| or reloading.
#include "turret.h"

	jmp	waiting
	.org	TU_DISPATCH - 0x051FC2
	jmp	step

	.section .far,"ax"
step:	cmpi.l	#TU_ACTIVE,TU_STATE(%a3)
	beq.s	active
	cmpi.l	#TU_RELOADING,TU_STATE(%a3)
	beq.s	reloading
	cmpi.l	#TU_WAITING,TU_STATE(%a3)
	beq.s	waiting
	illegal				| the interpreter's

reloading:
	subq.w	#1,TU_TIMER(%a3)
	bpl	.Lend
	bra.s	.Lswitch

waiting:
	moveq	#0,%d0
	move.w	TU_DIFFICULTY,%d0
	addi.w	#128,%d0
	cmp.w	TU_Y(%a3),%d0
	blt	.Lend			| still waiting
.Lswitch:
	move.l	#TU_ACTIVE,TU_STATE(%a3)
	move.w	TU_DIFFICULTY,%d0
	lsr.w	#1,%d0
	neg.w	%d0
	addi.w	#56,%d0
	move.w	%d0,TU_TIMER(%a3)

active:	tst.b	TU_OWNER_PAUSE(%a4)
	bne	.Lend
	tst.b	TU_HOLD(%a3)
	bne	.Lrecheck
	move.w	TU_X(%a3),%d0
	ext.l	%d0
	move.w	TU_Y(%a3),%d1
	ext.l	%d1
	jsr	TU_NEAREST
	move.b	%d0,TU_ANGLE(%a3)
	move.w	%d1,TU_DISTANCE(%a3)
	move.w	TU_BARREL(%a3),%d0
	move.w	#TU_TURN_STEP,%d1
	moveq	#0,%d2
	move.b	TU_ANGLE(%a3),%d2
	jsr	TU_TURN
	move.w	%d0,TU_BARREL(%a3)
	move.b	TU_BARREL(%a3),%d0
	move.b	TU_PREVIOUS(%a3),%d1
	addq.b	#4,%d0
	btst	#3,%d0
	beq.s	.Lturned
	andi.b	#0xF0,%d0
	move.b	%d0,%d2
	sub.b	%d1,%d2
	bpl.s	1f
	neg.b	%d2
1:	cmpi.b	#16,%d2
	bgt.s	.Lnew
	move.b	%d1,%d0			| close to the last one: kept
	bra.s	.Lshown
.Lturned:
	andi.b	#0xF0,%d0
.Lnew:	move.b	%d0,%d1
.Lshown:
	move.b	%d0,TU_SHOWN(%a3)
	move.b	%d0,TU_PREVIOUS(%a3)
	tst.w	TU_TIMER(%a3)
	bmi.s	.Lfire
	subq.w	#1,TU_TIMER(%a3)
	cmpi.w	#-1,TU_TIMER(%a3)
	bne	.Lend
.Lfire:	move.b	TU_ANGLE(%a3),%d0
	addi.b	#16,%d0
	sub.b	TU_BARREL(%a3),%d0
	cmpi.b	#32,%d0
	bhi	.Lend			| the barrel more than 16 steps off
	moveq	#72,%d1
	move.b	TU_ANGLE(%a3),%d0
	addi.b	#88,%d0
	cmpi.b	#48,%d0
	bhi.s	1f
	move.l	#128,%d1		| targets at angles 168..216
1:	cmp.w	TU_DISTANCE(%a3),%d1
	bcc.s	.Lrecheck
	move.w	TU_Y(%a3),%d0
	add.w	TU_DIFFICULTY,%d0
	move.w	TU_DIFFICULTY,%d1
	addi.w	#160,%d1
	cmp.w	%d1,%d0
	bhi.s	.Lrecheck
	illegal				| a shot: the interpreter's
.Lrecheck:
	move.w	TU_DIFFICULTY,TU_TIMER(%a3)
	lsr.w	TU_TIMER(%a3)
	neg.w	TU_TIMER(%a3)
	addi.w	#28,TU_TIMER(%a3)
.Lend:	rts
