| Follows the parent (+48): its position into +128 / +132 until either
| of them is marked gone (bit 7 of +98).
#include "charge_gun.inc"

	tst.b	98(%a4)
	bmi.s	9f
	movea.l	OBJ_ANCHOR(%a4),%a0
	tst.b	98(%a0)
	bpl.s	1f
	st	98(%a4)
	rts
1:	move.l	OBJ_POS_X(%a0),%d0
	move.l	OBJ_POS_Y(%a0),%d1
	move.l	%d0,128(%a4)
	move.l	%d1,132(%a4)
9:	rts
