| The boss settles for 12 frames; then it sets out toward its attack
| point (0, 0x8000 - 256 x difficulty) at speed 352, approaching at once.
#include "boss_opening.inc"

	jmp	settle

	.section .far,"ax"
settle:	TIMER_DOWN
	bmi.s	1f
	jmp	STATE_TAIL
1:	move.l	#ST_APPROACH,OBJ_STATE(%a4)
	move.l	#BOSS_APPROACH_8,BOSS_MOVEMENT(%a4)
	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	moveq	#0,%d2
	moveq	#0,%d3
	move.w	DIFFICULTY,%d3
	lsl.w	#8,%d3
	neg.l	%d3
	addi.l	#0x8000,%d3
	move.l	%d3,BOSS_TARGET_Y(%a4)
	jsr	DIRECTION
	move.w	#352,%d1
	jsr	POLAR
	move.l	%d0,BOSS_TARGET_VX(%a4)
	move.l	%d1,BOSS_TARGET_VY(%a4)
	jmp	ST_APPROACH
