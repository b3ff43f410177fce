| Block writer kind 7: rows up, cells back, both from the far corner, tile 0 left out.

#include "tile_blocks.inc"

	jmp	writer

	.section .far,"ax"
writer:	BLOCK_WRITER 1, 1, 1
