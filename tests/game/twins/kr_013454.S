| Layer control preset: the first word's low byte 0x55 and bit 9 set, the
| sixth's top nibble and the fifth's top bits cleared, the second 240.

#include "tests/game/twins/stage.h"

	jmp	preset

	.section .far,"ax"
preset:	andi.w	#0xFD00,CONTROL_D4
	ori.w	#0x0255,CONTROL_D4
	andi.w	#0x0FFF,CONTROL_DE
	andi.w	#0x3FFF,CONTROL_DC
	move.w	#240,CONTROL_D6
	rts
