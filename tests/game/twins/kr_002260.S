| Block writer kind 5: rows down, cells back from the last column, tile 0 left out.

#include "tile_blocks.inc"

	jmp	writer

	.section .far,"ax"
writer:	BLOCK_WRITER 0, 1, 1
