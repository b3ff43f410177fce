| The title's text area: 28 rows of 4 cells.
#include "text.inc"

	jmp	clear

	.section .far,"ax"
clear:	TEXT_RECT_CLEAR 28, 4, 0x0061C00A
	rts
