| Block writer kind 0: rows down, cells forward, every cell written.

#include "tile_blocks.inc"

	jmp	writer

	.section .far,"ax"
writer:	BLOCK_WRITER 0, 0, 0
