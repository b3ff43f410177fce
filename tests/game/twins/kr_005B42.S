| Three fixed blocks of 15 colours into the palette, registers kept.
#include "boot.h"

.macro	BLOCK from, to
	lea	\from,%a1
	lea	PALETTE_RAM + \to,%a0
	bsr	block
.endm

	jmp	blocks			| the colour blocks start at 0x005B82

	.section .far,"ax"
blocks:
	movem.l	%d0-%d2/%d7/%a0-%a1,-(%sp)
	BLOCK	0x005B82, 0x44
	BLOCK	0x005BA0, 0x84
	BLOCK	0x005BBE, 0xC4
	movem.l	(%sp)+,%d0-%d2/%d7/%a0-%a1
	rts
block:
	moveq	#14,%d7
1:	jsr	CONVERT_COLOUR
	dbra	%d7,1b
	rts
