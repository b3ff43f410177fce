| The screen's two text areas: the word's column and the text block.
#include "text.inc"

	jmp	clear

	.section .far,"ax"
clear:	TEXT_RECT_CLEAR 6, 1, 0x0061C8A8
	TEXT_RECT_CLEAR 24, 4, 0x0061C10E
	rts
