| Charging gun, one frame: stop only; or open a little more; or, open,
| count the charge and close again from its 72nd frame. The frames that
| start the charge, glow and shoot are not this twin's.
#include "charge_gun.inc"

	tst.w	CG_STOP_ONLY(%a4)
	bpl.s	1f
	STOP_HUM
	rts
1:	tst.b	CG_OPENED(%a4)
	bne.s	2f
	addq.b	#1,CG_OPEN_COUNT(%a4)
	move.w	CG_OPENED(%a4),%d7
	cmpi.w	#CG_OPEN_FRAMES,%d7
	bne.s	1f
	illegal				| the charge starts: no case comes here
1:	lsr.w	#2,%d7
	andi.w	#3,%d7
	move.w	%d7,CG_FRAME(%a4)
	rts
2:	addq.w	#1,CG_COUNT(%a4)
	cmpi.w	#CG_SHOT_FRAME,CG_COUNT(%a4)
	bge.s	3f
	tst.b	CG_OFF(%a4)
	bne.s	1f
	illegal				| charging: no case comes here
1:	move.w	#CG_CLOSE_FRAME,CG_COUNT(%a4)
	STOP_HUM
	rts
3:	bne.s	4f
	illegal				| the shot: no case comes here
4:	cmpi.w	#CG_CLOSE_FRAME,CG_COUNT(%a4)
	blt.s	9f
	tst.b	CG_OPEN_COUNT(%a4)
	ble.s	9f
	subq.b	#1,CG_OPEN_COUNT(%a4)
	move.b	CG_OPEN_COUNT(%a4),%d0
	andi.w	#0xFF,%d0
	lsr.w	#2,%d0
	andi.w	#3,%d0
	move.w	%d0,CG_FRAME(%a4)
9:	rts
