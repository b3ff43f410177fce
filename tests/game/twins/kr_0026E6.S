| Playfield 2 cleared, its line-RAM column filled with 0x3F and its
| second column with 0.
#include "video.inc"

	jmp	setup

	.section .far,"ax"
setup:
	PLAYFIELD_SETUP 2, 0
	lea	0x624000 + 2 * LINE_COLUMN_BYTES,%a0
	clr.w	%d0
	jmp	COLUMN_FILL
