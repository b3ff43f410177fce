| Boss state: the pause after the fans, sweeping; then the end of the
| attack. Behind it the sweep step that every sweeping state runs on into.
#include "boss_sweep.inc"

	jmp	pause

| The sweep step: on arrival within 2048 of the target x (x alone) a new
| target, on the other side and at a height after the target player; the
| target velocity toward the target at speed 256; then the phase monitor.
	.org	BS_SWEEP_STEP - BS_FAN_B_PAUSE
	jmp	sweep

	.section .far,"ax"
pause:	subq.w	#1,BS_TIMER(%a4)
	bmi.s	1f
	jmp	BS_SWEEP_STEP
1:	END_OF_ATTACK

sweep:	move.l	BS_POINT_X(%a4),%d0
	add.l	BS_CAMERA_X,%d0
	sub.l	BS_X(%a4),%d0
	bpl.s	1f
	neg.l	%d0
1:	cmpi.l	#BS_ARRIVAL,%d0
	bhi.s	2f
	move.w	BS_RNG,%d0
	ext.l	%d0
	asr.l	#6,%d0
	movea.l	BOSS_TARGET(%a4),%a0
	move.l	BS_Y(%a0),%d1
	asr.l	#2,%d1
	add.l	%d1,%d0
	moveq	#0,%d1
	move.w	BS_DIFFICULTY,%d1
	lsl.l	#8,%d1
	sub.l	%d1,%d0
	addi.l	#BS_SWEEP_Y,%d0
	move.l	%d0,BS_POINT_Y(%a4)
	addq.b	#1,BS_SWEEP_SIDE(%a4)
	move.l	#BS_SIDE_X,%d0
	btst	#0,BS_SWEEP_SIDE(%a4)
	beq.s	3f
	neg.l	%d0
3:	move.l	%d0,BS_POINT_X(%a4)
2:	move.l	BS_X(%a4),%d0
	move.l	BS_Y(%a4),%d1
	move.l	BS_POINT_X(%a4),%d2
	add.l	BS_CAMERA_X,%d2
	move.l	BS_POINT_Y(%a4),%d3
	jsr	BS_DIRECTION
	move.w	#BS_SPEED,%d1
	jsr	BS_POLAR
	move.l	%d0,BOSS_TARGET_VX(%a4)
	move.l	%d1,BOSS_TARGET_VY(%a4)
	jmp	BS_MONITOR
