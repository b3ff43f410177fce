| Block writer kind 3: rows up from the last, cells forward, tile 0 left out.

#include "tile_blocks.inc"

	jmp	writer

	.section .far,"ax"
writer:	BLOCK_WRITER 1, 0, 1
