| The boss climbs to y 18431; above it the rise starts at once.
#include "boss_opening.inc"

	jmp	climb

	.section .far,"ax"
climb:	cmpi.l	#18431,OBJ_POS_Y(%a4)
	ble.s	1f
	move.l	#ST_RISE,OBJ_STATE(%a4)
	move.l	#160,BOSS_TARGET_VY(%a4)
	jmp	ST_RISE
1:	jmp	STATE_TAIL
