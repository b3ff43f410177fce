| Charge start: while shots are allowed, every muzzle's entry at a3 gets
| the count d0.w and a frame counter of -1, the hum starts and the charge
| is on; else the charge is off.
#include "charge_gun.inc"

	jmp	start

	.section .far,"ax"
start:
	tst.w	CG_SHOT_CANCEL
	bne.s	8f
	tst.b	CG_PLAYERS_IN_PLAY
	beq.s	8f
1:	bsr.s	entry
	dbf	%d7,1b
	move.w	#CG_SOUND,-(%sp)
	jsr	CG_PLAY_ANY
	addq.l	#2,%sp
	clr.b	CG_OFF(%a4)
	rts
8:	st	CG_OFF(%a4)
	rts

entry:	move.w	%d0,(%a3)+
	move.w	#-1,(%a3)+
	rts
