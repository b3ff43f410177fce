| The chase: steers toward the target player's x at the chosen height,
| at 12 per unit of distance held within 320..448, until it is within
| 1536 of it or (counted only on screen) its time is up; then back to the
| attack selector.
#include "boss_states.inc"

	FAR_ENTRY
	movea.l	BS_TARGET(%a4),%a0
	move.l	OBJ_POS_X(%a0),%d2
	move.l	%d2,%d0
	sub.l	BS_X(%a4),%d0
	bpl.s	1f
	neg.l	%d0
1:	cmpi.l	#1536,%d0
	ble.s	9f
	OFF_SCREEN 111, 2f
	subq.w	#1,BS_TIMER(%a4)
	bmi.s	9f
2:	move.l	BS_X(%a4),%d0
	move.l	BS_Y(%a4),%d1
	move.l	BS_POINT_Y(%a4),%d3
	jsr	BS_DIRECTION_DISTANCE
	move.w	%d1,%d2
	lsl.w	#3,%d2
	add.w	%d1,%d1
	add.w	%d1,%d1
	add.w	%d2,%d1
	cmpi.w	#320,%d1
	bcc.s	3f
	move.w	#320,%d1
3:	cmpi.w	#448,%d1
	bls.s	4f
	move.w	#448,%d1
4:	jsr	BS_POLAR
	move.l	%d0,BS_TARGET_VX(%a4)
	move.l	%d1,BS_TARGET_VY(%a4)
	jmp	ST_TICK
9:	TO_SELECTOR
