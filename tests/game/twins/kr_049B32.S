| Box shot frame step: removed when shots are cancelled; else moved, its
| box tested against the players, the animation stepped through the ROM's
| timed steps and drawn flat; the spawn flash at the shooter for the first
| seven frames, after them removed once it leaves the window.
#include "enemy_shots.inc"

	jmp	step			| ROM tables follow at 0x049C08

	.section .far,"ax"
step:	tst.b	SHOT_CANCEL
	bne	remove
	SHOT_MOVE
	move.l	%d0,%d2
	subi.l	#BOX_REACH,%d2
	move.l	%d0,%d3
	addi.l	#BOX_REACH,%d3
	move.l	%d1,%d4
	subi.l	#BOX_REACH,%d4
	move.l	%d1,%d5
	addi.l	#BOX_REACH,%d5
	jsr	PLAYER_CONTACT
	move.w	BOX_STEP(%a4),%d0
	subq.w	#1,BOX_TIMER(%a4)
	bpl.s	2f
	cmp.w	BOX_STEPS,%d0
	blt.s	1f
	moveq	#0,%d0
	clr.w	BOX_STEP(%a4)
1:	move.w	(BOX_STEP_TIMES,%d0.w*4),BOX_TIMER(%a4)
	move.w	(BOX_STEP_TIMES+2,%d0.w*4),BOX_FRAME(%a4)
	addq.w	#1,BOX_STEP(%a4)
2:	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	lea	BOX_SPRITE,%a0
	moveq	#12,%d3
	move.w	BOX_FRAME(%a4),%d5
	lsl.w	#4,%d5
	add.w	BOX_DIRECTION(%a4),%d5
	jsr	FLAT_F_AT_032542
	cmpi.w	#FLASH_FRAMES_SHOWN,OBJ_HIT_FLASH(%a4)
	bge.s	window
	movea.l	BOX_ORIGIN(%a4),%a1
	move.l	(%a1),%d0
	add.l	BOX_OFFSET_X(%a4),%d0
	move.l	4(%a1),%d1
	add.l	BOX_OFFSET_Y(%a4),%d1
	lea	BOX_FLASH_SPRITE,%a0
	move.w	OBJ_HIT_FLASH(%a4),%d5
	move.w	(BOX_FLASH_FRAMES,%d5.w*2),%d5
	jsr	FLAT_D_ONE_FRAME
	addq.w	#1,OBJ_HIT_FLASH(%a4)
	rts
window:	WINDOW_TEST remove
	rts
remove:	clr.w	OBJ_TYPE(%a4)
	rts
