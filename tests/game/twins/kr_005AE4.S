| Fades the requested piece with the fade time 42.
#include "music.inc"

	jmp	fade

	.section .far,"ax"
fade:	MUSIC_FADE 42
