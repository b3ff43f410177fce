| The aiming turret: it aims at the nearer player every frame and, while
| enabled, runs its sub-state (a routine address in its record): delay,
| wait for a clear shot, volley, pause, turn back to its heading, hold.
#include "launcher.h"

#define TURN 0x03A982
#define NEARER_ON_SCREEN 0x04B4F6

	jmp	body
	.section .far,"ax"
body:
	move.w	OBJ_SCREEN_X(%a4),%d0
	ext.l	%d0
	move.w	OBJ_SCREEN_Y(%a4),%d1
	ext.l	%d1
	jsr	NEARER_ON_SCREEN
	move.b	%d0,TU_AIM(%a4)
	move.w	%d1,TU_DISTANCE(%a4)
	tst.w	TU_GATE(%a4)
	bmi.s	done
	tst.w	TU_ENABLE(%a4)
	beq.s	done
	tst.w	OBJ_SPAWN_WORD(%a4)
	bne.s	done
	cmpi.l	#0x06DD3E,TU_STATE(%a4)
	beq.s	start
	cmpi.l	#0x06DD46,TU_STATE(%a4)
	beq.s	delay
	cmpi.l	#0x06DD56,TU_STATE(%a4)
	beq.s	wait
	cmpi.l	#0x06DDDE,TU_STATE(%a4)
	beq	volley
	cmpi.l	#0x06DE92,TU_STATE(%a4)
	beq	pause_start
	cmpi.l	#0x06DEA0,TU_STATE(%a4)
	beq	pause
	cmpi.l	#0x06DEAE,TU_STATE(%a4)
	beq	realign
	cmpi.l	#0x06DEE2,TU_STATE(%a4)
	beq	hold_start
	cmpi.l	#0x06DEEA,TU_STATE(%a4)
	beq	hold
done:	rts

start:	move.l	#0x06DD46,TU_STATE(%a4)
delay:	subq.w	#1,TU_TIMER(%a4)
	bmi.s	1f
	bra	aim
1:	move.l	#0x06DD56,TU_STATE(%a4)

| Every firing condition in turn; the first that fails keeps waiting.
wait:	tst.b	OBJ_LOCKS(%a4)
	bne	aim
	tst.b	OBJ_LOCKS + 2(%a4)
	bne	aim
	move.b	TU_AIM(%a4),%d0
	sub.b	TU_DISPLAY(%a4),%d0
	addi.b	#16,%d0
	cmpi.b	#32,%d0
	bhi	aim
	cmpi.w	#96,TU_DISTANCE(%a4)
	bls	aim
	move.w	OBJ_SCREEN_Y(%a4),%d0
	addi.w	#20,%d0
	cmpi.w	#180,%d0
	bhi	aim
	move.w	OBJ_SCREEN_X(%a4),%d0
	addi.w	#120,%d0
	cmpi.w	#240,%d0
	bhi	aim
	move.b	OBJ_HEADING(%a4),%d0
	subi.b	#56,%d0
	cmpi.b	#16,%d0
	bhi	aim
	move.l	OBJ_POS_Z(%a4),%d0
	sub.l	CAMERA_Z,%d0
	cmpi.l	#0x12000,%d0
	bhi	aim
	move.w	DIFFICULTY,%d0
	lsr.w	#3,%d0
	addq.w	#2,%d0
	move.w	%d0,TU_VOLLEY(%a4)
	clr.w	TU_TIMER(%a4)
	move.l	#0x06DDDE,TU_STATE(%a4)

| A shot falls due every few frames; a locked turret lets it pass.
volley:	subq.w	#1,TU_TIMER(%a4)
	bpl.s	2f
	subq.w	#1,TU_VOLLEY(%a4)
	bmi.s	2f
	move.w	DIFFICULTY,%d0
	lsr.w	#3,%d0
	moveq	#6,%d1
	sub.w	%d0,%d1
	move.w	%d1,TU_TIMER(%a4)
	tst.b	OBJ_LOCKS(%a4)
	bne.s	2f
	tst.b	OBJ_LOCKS + 2(%a4)
	bne.s	2f
	rts				| the shot itself is the game's own code
2:	tst.w	TU_VOLLEY(%a4)
	bpl.s	3f
	move.l	#0x06DE92,TU_STATE(%a4)
	bra.s	pause_start
3:	rts

pause_start:
	move.w	#16,TU_TIMER(%a4)
	move.l	#0x06DEA0,TU_STATE(%a4)
pause:	subq.w	#1,TU_TIMER(%a4)
	bpl.s	3b
	move.l	#0x06DEAE,TU_STATE(%a4)

| Back to the heading at the slower step, toward whatever d2 holds.
realign:
	move.b	OBJ_HEADING(%a4),%d0
	cmp.b	TU_DISPLAY(%a4),%d0
	beq.s	hold_start
	move.w	TU_ANGLE(%a4),%d0
	move.w	#512,%d1
	bra.s	turn

hold_start:
	move.l	#0x06DEEA,TU_STATE(%a4)
hold:	move.b	OBJ_HEADING(%a4),TU_DISPLAY(%a4)
	rts

aim:	move.w	TU_ANGLE(%a4),%d0
	move.w	#768,%d1
	move.b	TU_AIM(%a4),%d2
turn:	jsr	TURN
	move.w	%d0,TU_ANGLE(%a4)
	move.b	TU_ANGLE(%a4),%d0
	move.b	TU_PREV_DISPLAY(%a4),%d1
	bsr.s	display
	move.b	%d0,TU_DISPLAY(%a4)
	move.b	%d1,TU_PREV_DISPLAY(%a4)
	rts

| The direction shown, in steps of 16, kept at the previous one unless
| the turn has gone more than 16 past it.
display:
	addq.b	#4,%d0
	andi.b	#0xF8,%d0
	btst	#3,%d0
	bne.s	1f
	move.b	%d0,%d1
	rts
1:	andi.b	#0xF0,%d0
	move.b	%d0,%d2
	sub.b	%d1,%d2
	bpl.s	2f
	neg.b	%d2
2:	cmpi.b	#16,%d2
	bls.s	3f
	move.b	%d0,%d1
	rts
3:	move.b	%d1,%d0
	rts
