| Tile probe of playfield 1.

#include "probe.inc"

	jmp	probe

	.section .far,"ax"
probe:	TILE_PROBE 1
