| Distance between two points given as 24.8 longs.
#include "direction.inc"

	jmp	distance		| the next routine is at 0x00B7D2

	.section .far,"ax"
distance:
	DISTANCE_ONLY DIFFERENCES_LONG
