| Tile probe of playfield 0.

#include "probe.inc"

	jmp	probe

	.section .far,"ax"
probe:	TILE_PROBE 0
