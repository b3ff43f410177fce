| Layer control preset: the first word's low bits and the sixth's top
| nibble set, the fifth's top bits cleared, the second 240.

#include "tests/game/twins/stage.h"

	jmp	preset

	.section .far,"ax"
preset:	ori.w	#0x02FF,CONTROL_D4
	ori.w	#0xF000,CONTROL_DE
	andi.w	#0x3FFF,CONTROL_DC
	move.w	#240,CONTROL_D6
	rts
