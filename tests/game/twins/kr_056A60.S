| The value at +288 chases its target: up by 1, down by 4, landing on it.
#include "large_enemy.h"

	move.w	LE_TARGET(%a4),%d0
	move.w	%d0,%d1
	sub.w	LE_VALUE(%a4),%d0
	ble.s	1f
	addq.w	#1,LE_VALUE(%a4)
	rts
1:	addq.w	#4,%d0
	bpl.s	2f
	subq.w	#4,LE_VALUE(%a4)
	rts
2:	move.w	%d1,LE_VALUE(%a4)
	rts
