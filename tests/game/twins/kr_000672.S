| One colour: the word at A1 (red bits 10-14, green 5-9, blue 0-4) becomes
| the sum of its three components' palette entries, stored at A0.
#include "boot.h"

	jmp	convert			| the component tables start at 0x0006A0

	.section .far,"ax"
convert:
	move.w	(%a1)+,%d2
	move.w	%d2,%d0
	lsr.w	#8,%d0
	lsr.w	#2,%d0
	andi.w	#31,%d0
	move.w	%d2,%d1
	lsr.w	#5,%d1
	andi.w	#31,%d1
	andi.w	#31,%d2
	move.l	(COLOUR_RED,%d0.w*4),%d0
	add.l	(COLOUR_GREEN,%d1.w*4),%d0
	add.l	(COLOUR_BLUE,%d2.w*4),%d0
	move.l	%d0,(%a0)+
	rts
