| Letter flicker: one of two sets of three colour blocks, alternating with
| the frame counter at -22(a1).

#include "ranking.inc"

	jmp	flicker

	.section .far,"ax"
flicker:
	movem.l	%d0-%d1/%a0,-(%sp)
	moveq	#COLOURS_PER_BLOCK - 1,%d1
	addq.w	#1,FLICKER_FRAME(%a1)
	btst	#0,FLICKER_FRAME + 1(%a1)
	beq.s	1f
	COLOUR_BLOCK 0x444, 0x0A4D80
	COLOUR_BLOCK 0x484, 0x0A4D9E
	COLOUR_BLOCK 0x4C4, 0x0A4D62
	bra.s	2f
1:	COLOUR_BLOCK 0x444, 0x0A4D08
	COLOUR_BLOCK 0x484, 0x0A4D26
	COLOUR_BLOCK 0x4C4, 0x0A4DBC
2:	movem.l	(%sp)+,%d0-%d1/%a0
	rts
