| Block writer kind 4: rows down, cells back from the last column, every cell written.

#include "tile_blocks.inc"

	jmp	writer

	.section .far,"ax"
writer:	BLOCK_WRITER 0, 1, 0
