| Vector to angle and length: d0, d1 = x, y (signed longs). d0 := the
| direction, 16384 per turn (0 along +x, 4096 along +y), d1 := the length,
| d2 := the octant, d3 := the first-octant angle from the table.
#include "atan.inc"

	jmp	angle			| the arctangent table follows at 0x04BEBC

	.section .far,"ax"
angle:	move.l	%d0,%d2
	or.l	%d1,%d2
	bne.s	1f
	rts				| the zero vector: d0 = d1 = d2 = 0
1:	VECTOR_ANGLE
	rts
