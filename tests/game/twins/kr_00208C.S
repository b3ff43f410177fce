| Block writer kind 2: rows up from the last, cells forward, every cell written.

#include "tile_blocks.inc"

	jmp	writer

	.section .far,"ax"
writer:	BLOCK_WRITER 1, 0, 0
