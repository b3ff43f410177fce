| The homing flyer's drift after the recoil, then the next run: at the
| nearer player or at the run table's goal. Behind it the trailing point,
| which follows the flyer on a leash (a longer one after a shot), and the
| tail of the flyer on the players' plane: shot and laser damage, the body
| in the flat list, the second sprite at the trailing point, and the
| lasers locked on it following it.
#include "flyer.inc"

	jmp	drift
	.org	HF_TRAIL - HF_DRIFT
	jmp	trail
	.org	HF_TAIL - HF_DRIFT
	jmp	tail			| the smoke emitter follows at 0x04AAF4

	.section .far,"ax"
| The run after the last one leaves through code of its own.
drift:	subq.w	#1,FL_TIMER(%a4)
	bmi.s	1f
	DRAG	FL_VEL_Y, 5
	MOVE_XY
	bra.s	trail
1:	clr.b	FL_TRAIL_LONG(%a4)
	addq.w	#1,FL_RUN_COUNT(%a4)
	move.w	#30,FL_TIMER(%a4)
	move.b	#0x40,FL_COURSE(%a4)
	btst	#0,FL_RNG
	beq.s	2f
	move.b	#0xC0,FL_COURSE(%a4)
2:	move.l	#HF_RUN_NEARER,FL_STATE(%a4)
	moveq	#15,%d0
	and.w	FL_TYPE_WORD(%a4),%d0
	lsl.w	#2,%d0
	add.w	FL_RUN_COUNT(%a4),%d0
	add.l	%d0,%d0
	lea	HF_RUN_TABLE,%a0
	move.w	(%a0,%d0.l),%d0
	bpl.s	3f
	jmp	HF_RUN_NEARER
3:	andi.l	#0xFFFF,%d0
	lsl.l	#2,%d0
	lea	HF_GOAL_TABLE,%a0
	move.l	(%a0,%d0.l),FL_GOAL_X(%a4)
	move.l	#HF_RUN_GOAL,FL_STATE(%a4)
	jmp	HF_RUN_GOAL

| The trailing point snaps onto a flyer it is close to, is put back on the
| leash when as far as its length, and closes in a quarter of the distance
| (at least 128) otherwise.
trail:	moveq	#0,%d0
	moveq	#0,%d1
	move.l	FL_TRAIL_X(%a4),%d2
	sub.l	FL_POS_X(%a4),%d2
	move.l	FL_TRAIL_Y(%a4),%d3
	sub.l	FL_POS_Y(%a4),%d3
	jsr	FL_WORD_DIRECTION
	cmpi.w	#256,%d1
	bhi.s	1f
	move.l	FL_POS_X(%a4),FL_TRAIL_X(%a4)
	move.l	FL_POS_Y(%a4),FL_TRAIL_Y(%a4)
	bra.s	tail
1:	move.w	#1280,%d2
	move.w	#1024,%d3
	tst.b	FL_TRAIL_LONG(%a4)
	beq.s	2f
	move.w	#1792,%d2
	move.w	#1536,%d3
2:	cmp.w	%d2,%d1
	bcs.s	3f
	move.w	%d3,%d1
	jsr	FL_POLAR
	add.l	FL_POS_X(%a4),%d0
	move.l	%d0,FL_TRAIL_X(%a4)
	add.l	FL_POS_Y(%a4),%d1
	move.l	%d1,FL_TRAIL_Y(%a4)
	bra.s	tail
3:	lsr.w	#2,%d1
	cmpi.w	#128,%d1
	bcc.s	4f
	move.w	#128,%d1
4:	jsr	FL_POLAR
	sub.l	%d0,FL_TRAIL_X(%a4)
	sub.l	%d1,FL_TRAIL_Y(%a4)

| A flyer the damage destroys, and one off the screen, leave through code
| of their own.
tail:	jsr	FL_SHOT_DAMAGE
	tst.w	%d1
	beq.s	1f
	move.w	%d1,%d0
	andi.w	#0x3FFF,%d0
	sub.w	%d0,FL_HIT_POINTS(%a4)
	FLASH_ON
1:	jsr	FL_STRIKES
	tst.w	%d1
	beq.s	2f
	sub.w	%d1,FL_HIT_POINTS(%a4)
	FLASH_ON
2:	SECTOR
	lea	FL_BODY,%a0
	POINT	FL_POS_X
	move.w	FL_ATTR(%a4),%d3
	jsr	FL_SHADOW
	COLOUR	FL_ATTR(%a4)
	move.l	FL_POS_X(%a4),%d0
	move.l	FL_POS_Y(%a4),%d1
	jsr	FL_FLAT_SPRITE
	move.w	%d0,FL_SCREEN_X(%a4)
	move.w	%d1,FL_SCREEN_Y(%a4)
	lea	FL_OVERLAY,%a0
	POINT	FL_TRAIL_X
	tst.l	%d2
	beq.s	3f
	jsr	FL_DEPTH_SPRITE
	bra.s	4f
3:	jsr	FL_FLAT_SPRITE
4:	tst.w	FL_HIT_POINTS(%a4)
	bmi.s	5f
	jsr	FL_LASERS_FOLLOW
5:	rts
