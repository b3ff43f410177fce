| The second cursor marker; its text lies after the print call, at 0x006F04.

#include "text.inc"

	jmp	marker			| clear of the text at 0x006F04

	.section .far,"ax"
marker:	CURSOR_MARKER 0x006F04, 0x00
