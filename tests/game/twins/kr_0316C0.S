| The head of the laser at a4, drawn at its target.
#include "laser_sprites.inc"

	jmp	head

	.section .far,"ax"
head:	GROW	head
	TARGET_SPRITE_REQUEST
	rts
