| Layer enable: bit 13 of five control shadows and bit 9 of 0x4000DE set.
#include "video.h"

	jmp	set

	.section .far,"ax"
set:
	ori.b	#0x20,0x4000E2
	ori.b	#0x20,0x4000E4
	ori.b	#0x20,0x4000E6
	ori.b	#0x20,0x4000E8
	ori.b	#0x20,0x4000DC
	ori.b	#0x02,0x4000DE
	move.w	#0x0200,%d0
	rts
