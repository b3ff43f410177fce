| The homing flyer's run at a goal x of its table, and the chase step both
| runs share: once the run's timer is out and the goal lies within 5120 in
| x the flyer brakes; until then it steers toward the goal point, turning
| harder and slower when the goal lies far off its course.
#include "flyer.inc"

	jmp	run
	.org	HF_CHASE - HF_RUN_GOAL
	jmp	chase			| the brake follows at 0x04A66C

	.section .far,"ax"
run:	move.l	FL_POS_X(%a4),%d0
	sub.l	FL_CAMERA_X,%d0
	sub.l	FL_GOAL_X(%a4),%d0

| d0: the goal's x distance, either sign.
chase:	tst.l	%d0
	bpl.s	1f
	neg.l	%d0
1:	tst.w	FL_TIMER(%a4)
	bmi.s	2f
	subq.w	#1,FL_TIMER(%a4)
	bpl.s	steer
2:	cmpi.l	#HF_GOAL_NEAR,%d0
	bhi.s	steer
	move.w	#15,FL_TIMER(%a4)
	TO_STATE HF_BRAKE
steer:	move.l	FL_POS_X(%a4),%d0
	move.l	FL_POS_Y(%a4),%d1
	move.l	FL_GOAL_X(%a4),%d2
	add.l	FL_CAMERA_X,%d2
	move.l	FL_GOAL_Y(%a4),%d3
	jsr	FL_DIRECTION
	move.w	#384,%d1
	move.w	#832,%d4
	move.b	%d0,%d3
	sub.b	FL_COURSE(%a4),%d3
	addi.b	#24,%d3
	cmpi.b	#48,%d3
	bls.s	3f
	move.w	#1536,%d1
	move.w	#576,%d4
3:	move.b	%d0,%d2
	move.w	FL_COURSE(%a4),%d0
	jsr	FL_TURN
	move.w	%d0,FL_COURSE(%a4)
	STEER	FL_COURSE, %d4, 4
	jmp	HF_MOVE
