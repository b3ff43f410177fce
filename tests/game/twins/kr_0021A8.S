| Block writer kind 1: rows down, cells forward, tile 0 left out.

#include "tile_blocks.inc"

	jmp	writer

	.section .far,"ax"
writer:	BLOCK_WRITER 0, 0, 1
