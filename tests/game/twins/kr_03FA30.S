| The random stream's run: one child at a random x within 0x7000 of the
| camera, flying heading 0xC0.
#include "generators.inc"

start:	moveq	#0,%d1
	move.w	GEN_RNG_WORD,%d1
	move.l	CAMERA_X,%d0
	add.l	%d1,%d0
	lsr.l	#3,%d1
	sub.l	%d1,%d0
	subi.l	#0x7000,%d0
	moveq	#-0x40,%d6
	ROW_PARAM %d6
	move.l	#0x10000,%d1
	ROW_SPAWN_AND_WAIT start
