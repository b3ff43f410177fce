| Playfield 0 cleared, its line-RAM column filled with 0x3F.
#include "video.inc"

	jmp	setup

	.section .far,"ax"
setup:
	PLAYFIELD_SETUP 0, 1
