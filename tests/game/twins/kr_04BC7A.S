| Effect sprite, still: drawn every frame until it scrolls off the top.
#include "effect_sprites.inc"

	jmp	still

	.section .far,"ax"
still:	STILL_SPRITE_DRAW
