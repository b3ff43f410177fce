| Block writer kind 6: rows up, cells back, both from the far corner, every cell written.

#include "tile_blocks.inc"

	jmp	writer

	.section .far,"ax"
writer:	BLOCK_WRITER 1, 1, 0
