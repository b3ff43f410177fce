| The player's HUD routine: the two laser gauges run here, the others are
| the game's.
#include "ship.h"

	jmp	hud

	.section .far,"ax"
hud:
	cmpi.l	#0x26240,PL_HUD_ROUTINE(%a4)
	bne.s	1f
	jmp	0x026240
1:	cmpi.l	#0x2632A,PL_HUD_ROUTINE(%a4)
	bne.s	2f
	jmp	0x02632A
2:	illegal				| an interpreted HUD routine
