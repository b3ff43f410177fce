| Direction and distance between two points given as 24.8 longs.
#include "direction.inc"

	jmp	direction_distance	| the quadrant tables follow at 0x00A71C

	.section .far,"ax"
direction_distance:
	DIRECTION_AND_DISTANCE DIFFERENCES_LONG
