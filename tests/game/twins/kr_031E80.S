| Draw routine of a laser's sparks (a4 the laser, a0 the sprite output).
#include "laser_drawing.inc"

	jmp	draw_sparks		| the spark scripts' table follows close behind

	.section .far,"ax"
	SPARKS_ROUTINE
