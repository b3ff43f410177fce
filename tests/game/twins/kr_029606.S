| A sprite of an object in depth tried through the blocks of the chain in
| turn, the first its own, until one appends it or the list is full.
#include "depth_list.inc"

	jmp	emit

	.section .far,"ax"
emit:	BLOCK_CHAIN blocks, end
	rts

	.even
blocks:	BLOCK_CHAIN_ROWS
end:
