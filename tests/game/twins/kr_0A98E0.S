| Eight blocks of 31 ROM colours, one after another in palette and ROM.

#include "scene.inc"

	jmp	colours

	.section .far,"ax"
colours:
	COLOUR_BLOCKS 8, 0x4B84, 0x0A9E5A
	rts
