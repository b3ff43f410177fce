| A pause; then the boss picks its next point, at half the target player's
| x and 0x7000 - 256 x difficulty (0x1000 lower on the second cycle), and
| flies there at speed 256, the first frame at once.
#include "boss_opening.inc"

	jmp	pause

	.section .far,"ax"
pause:	TIMER_DOWN
	bpl.s	1f
	move.l	#ST_FLIGHT,OBJ_STATE(%a4)
	move.l	#BOSS_APPROACH_8,BOSS_MOVEMENT(%a4)
	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	movea.l	BOSS_TARGET(%a4),%a0
	move.l	OBJ_POS_X(%a0),%d2
	asr.l	#1,%d2
	move.l	%d2,BOSS_TARGET_X(%a4)
	moveq	#0,%d3
	move.w	DIFFICULTY,%d3
	lsl.w	#8,%d3
	neg.l	%d3
	addi.l	#0x7000,%d3
	cmpi.w	#2,BOSS_CYCLE(%a4)
	bne.s	2f
	addi.l	#0x1000,%d3
2:	move.l	%d3,BOSS_TARGET_Y(%a4)
	jsr	DIRECTION
	move.l	#256,%d1
	jsr	POLAR
	move.l	%d0,BOSS_TARGET_VX(%a4)
	move.l	%d1,BOSS_TARGET_VY(%a4)
	jmp	ST_FLIGHT
1:	jmp	MONITOR
