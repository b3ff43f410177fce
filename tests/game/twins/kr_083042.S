| Muzzle glow of muzzle d6.w, its charge entry at a3: the hum stopped and
| the charge off once shots are refused; else the glow at the muzzle,
| a little in front of the gun.
#include "charge_gun.inc"

	tst.b	CG_OFF(%a4)
	bne.s	9f
	tst.w	CG_SHOT_CANCEL - 0x408000(%a5)
	bne.s	1f
	tst.b	CG_PLAYERS_IN_PLAY - 0x408000(%a5)
	bne.s	2f
1:	STOP_HUM
	st	CG_OFF(%a4)
9:	rts
2:	jmp	CG_MUZZLE_GLOW
