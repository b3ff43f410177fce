| Distance between two points given as screen words.
#include "direction.inc"

	jmp	distance		| the size table follows at 0x00B804

	.section .far,"ax"
distance:
	DISTANCE_ONLY DIFFERENCES_WORD
