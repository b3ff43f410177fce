| Camera follow: camera_x moves toward a goal drawn from the players in the
| game, snapping to it within 64 and else stepping by a sixteenth of the
| distance, at least 64 and at most 384. d0 = the snap distance or the
| sixteenth, d1 = the distance + 64, d2 = the goal.
#include "camera.h"

	jmp	follow			| the code does not fit before 0x0133C2

	.section .far,"ax"
follow:
	move.l	CAMERA_X_ORIGIN,%d2
	tst.b	IN_GAME_1
	beq.s	.Lone_or_none
	tst.b	IN_GAME_2
	beq.s	.Lfirst
	move.l	PLAYER_2_X,%d0
	jsr	WINDOW_CLAMP
	move.l	%d0,%d1
	move.l	PLAYER_1_X,%d0
	jsr	WINDOW_CLAMP
	sub.l	%d1,%d0
	asr.l	#1,%d0
	add.l	%d1,%d0			| halfway between the two
	sub.l	%d2,%d0
	move.l	%d0,%d1
	asr.l	#2,%d1
	bra.s	.Ltarget
.Lone_or_none:
	tst.b	IN_GAME_2
	beq.s	.Llimit			| nobody: the origin itself
	move.l	PLAYER_2_X,%d0
	bra.s	.Lone
.Lfirst:
	move.l	PLAYER_1_X,%d0
.Lone:
	jsr	WINDOW_CLAMP
	sub.l	%d2,%d0
	move.l	%d0,%d1
	asr.l	#3,%d1
.Ltarget:
	add.l	%d1,%d0
	add.l	%d0,%d2
.Llimit:
	cmp.l	CAMERA_X_MAX,%d2
	ble.s	1f
	move.l	CAMERA_X_MAX,%d2
	bra.s	2f
1:	cmp.l	CAMERA_X_MIN,%d2
	bgt.s	2f
	move.l	CAMERA_X_MIN,%d2
2:	sub.l	CAMERA_X_ORIGIN,%d2	| the goal, scaled about the origin
	muls.l	FOLLOW_MULTIPLIER,%d2
	divs.l	FOLLOW_DIVISOR,%d2
	add.l	CAMERA_X_ORIGIN,%d2
	subi.l	#128,%d2
	move.l	%d2,%d0
	sub.l	CAMERA_X,%d0
	moveq	#64,%d1
	add.l	%d0,%d1
	cmpi.l	#128,%d1
	bhi.s	.Lstep
	move.l	%d2,CAMERA_X
	rts
.Lstep:
	move.l	%d3,-(%sp)
	asr.l	#4,%d0
	move.l	%d0,%d3			| the step, kept within its limits
	bmi.s	.Lleft
	cmpi.l	#63,%d3
	bgt.s	3f
	moveq	#64,%d3
	bra.s	.Lmove
3:	cmpi.l	#384,%d3
	ble.s	.Lmove
	move.l	#384,%d3
	bra.s	.Lmove
.Lleft:
	cmpi.l	#-63,%d3
	blt.s	4f
	moveq	#-64,%d3
	bra.s	.Lmove
4:	cmpi.l	#-384,%d3
	bge.s	.Lmove
	move.l	#-384,%d3
.Lmove:
	add.l	%d3,CAMERA_X
	move.l	(%sp)+,%d3
	rts
