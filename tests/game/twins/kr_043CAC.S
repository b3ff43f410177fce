| The last hold of the second phase; when its count runs out the third
| phase starts: its frame count and attack cycle reset, the brake, a
| quarter off the velocity, and the attack selector's first count at once.
#include "boss_states.inc"

	FAR_ENTRY
	subq.w	#1,BS_TIMER(%a4)
	bmi.s	1f
	jmp	ST_TAIL
1:	clr.w	BS_PHASE(%a4)
	move.w	#-1,BS_CYCLE(%a4)
	TO_SELECTOR

| The chase's set-up: 80 frames, then the chase itself.
	.text
	.org	ST_NEW_HEIGHT - ST_LAST
	jmp	new_height
	.section .far,"ax"
new_height:
	move.l	#ST_CHASE,BS_STATE(%a4)
	move.w	#80,BS_TIMER(%a4)
	jmp	ST_CHASE
