| Layer control preset: the first word's low byte 0x55 and bit 9 clear,
| the sixth's top nibble cleared, the fifth's top bits 01, the second 0.

#include "tests/game/twins/stage.h"

	jmp	preset

	.section .far,"ax"
preset:	andi.w	#0xFD00,CONTROL_D4
	ori.w	#0x0055,CONTROL_D4
	andi.w	#0x0FFF,CONTROL_DE
	andi.w	#0x3FFF,CONTROL_DC
	ori.w	#0x4000,CONTROL_DC
	clr.w	CONTROL_D6
	rts
