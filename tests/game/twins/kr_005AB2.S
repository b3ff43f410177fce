| Fades the requested piece with the fade time 55.
#include "music.inc"

	jmp	fade			| the next routine is at 0x005AE4

	.section .far,"ax"
fade:	MUSIC_FADE 55
