| Tile probe of playfield 3.

#include "probe.inc"

	jmp	probe

	.section .far,"ax"
probe:	TILE_PROBE 3
