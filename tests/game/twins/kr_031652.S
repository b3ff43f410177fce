| The lock marker of the laser at a4 on its target.
#include "laser_sprites.inc"

	jmp	marker

	.section .far,"ax"
marker:	GROW	marker
	TARGET_SPRITE_REQUEST
	rts
