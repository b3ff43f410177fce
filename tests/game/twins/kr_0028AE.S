| Layer enable: bit 13 of five control shadows and bit 9 of 0x4000DE
| cleared.
#include "video.h"

	jmp	clear

	.section .far,"ax"
clear:
	andi.b	#0xDF,0x4000E2
	andi.b	#0xDF,0x4000E4
	andi.b	#0xDF,0x4000E6
	andi.b	#0xDF,0x4000E8
	andi.b	#0xDF,0x4000DC
	andi.b	#0xFD,0x4000DE
	move.w	#0xFDFF,%d0
	rts
