| Extension counter of the arm-carrying enemy (a4): while moving, the
| count steps out (or in, bit 1) and the mode ends at 56 (extended) or 0.
#include "arm_enemy.h"

	move.w	AE_EXT_MODE(%a4),%d0
	btst	#0,%d0
	beq.s	9f
	move.w	#1,%d1
	btst	#1,%d0
	beq.s	1f
	move.w	#-1,%d1
1:	add.w	%d1,AE_EXT_COUNT(%a4)
	move.w	AE_EXT_COUNT(%a4),%d2
	ble.s	2f
	cmpi.w	#AE_EXT_FULL-1,%d2
	ble.s	9f
	move.w	#AE_EXT_FULL,AE_EXT_COUNT(%a4)
	move.w	#2,AE_EXT_MODE(%a4)
	rts
2:	clr.w	AE_EXT_COUNT(%a4)
	clr.w	AE_EXT_MODE(%a4)
9:	rts
