| Wave height: the word of the 16-word table at the eighth of d0 / 2 plus
| layer 2's tile scroll y, less 6, within 16. Only d0.w changes.
#include "layers.h"

#define HEIGHTS 0x0001B3C4
#define LAYER_2_TILE_Y (LAYERS + 2 * LAYER_SIZE + LAYER_TILE_Y)

	jmp	height			| the table follows the code

	.section .far,"ax"
height:	lsr.w	#1,%d0
	add.w	LAYER_2_TILE_Y,%d0
	lsr.w	#3,%d0
	subq.w	#6,%d0
	andi.w	#15,%d0
	add.w	%d0,%d0
	move.w	(HEIGHTS,%d0.w),%d0
	rts
