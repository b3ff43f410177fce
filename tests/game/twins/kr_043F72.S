| The aimed bursts: (level + 2) / 8 + 2 of them, each three bullets fanned
| about the direction of the target player from above the body, the fan
| wider on odd bursts; here their set-up and the first frame of their
| interval.
#include "boss_states.inc"

	FAR_ENTRY
	move.w	BS_DIFFICULTY,%d0
	addq.w	#2,%d0
	lsr.w	#3,%d0
	addq.w	#2,%d0
	move.w	%d0,BS_VOLLEYS(%a4)
	st	BS_PATTERN(%a4)
	move.l	#ST_BURST,BS_STATE(%a4)
	subq.w	#1,BS_VOLLEYS(%a4)
	move.w	BS_DIFFICULTY,%d1
	lsr.w	#2,%d1
	LESS_LEVEL 20, 1
	sub.w	%d1,%d0
	move.w	%d0,BS_TIMER(%a4)
	OFF_SCREEN 111, 8f
	subq.w	#1,BS_TIMER(%a4)
	bmi.s	1f
	jmp	ST_TICK
8:	OFF_SCREEN_WAIT
1:	addq.b	#1,BS_PATTERN(%a4)
	move.l	BS_X(%a4),%d0
	move.l	BS_Y(%a4),%d1
	subi.l	#5376,%d1
	move.l	%d0,BS_POINT_X(%a4)
	move.l	%d1,BS_POINT_Y(%a4)
	movea.l	BS_TARGET(%a4),%a0
	move.l	OBJ_POS_X(%a0),%d2
	move.l	OBJ_POS_Y(%a0),%d3
	jsr	BS_DIRECTION
	move.b	%d0,BS_ANGLES(%a4)
	move.l	#ST_BURST_PAUSE,BS_STATE(%a4)
	move.w	#6,BS_TIMER(%a4)
	move.b	BS_ANGLES(%a4),%d5
	move.l	BS_POINT_X(%a4),%d0
	move.l	BS_POINT_Y(%a4),%d1
	FIRE
	move.l	BS_POINT_X(%a4),%d0
	subi.l	#3072,%d0
	subi.b	#18,%d5
	btst	#0,BS_PATTERN(%a4)
	beq.s	2f
	subq.b	#4,%d5
2:	FIRE
	move.l	BS_POINT_X(%a4),%d0
	addi.l	#3072,%d0
	addi.b	#36,%d5
	btst	#0,BS_PATTERN(%a4)
	beq.s	3f
	addq.b	#8,%d5
3:	FIRE
	jmp	ST_TICK

	FIRE_ROUTINE
