| Tile probe of playfield 2.

#include "probe.inc"

	jmp	probe

	.section .far,"ax"
probe:	TILE_PROBE 2
