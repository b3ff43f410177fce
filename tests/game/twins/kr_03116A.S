| Draw routine of a laser's trail (a4 the laser, a0 the sprite output):
| its sparks first, then the trail.
#include "laser_drawing.inc"

	jmp	draw			| the trail's tables follow close behind

	.section .far,"ax"
draw:	bsr	draw_sparks
	bra	draw_trail

	SPARKS_ROUTINE
	TRAIL_ROUTINE
