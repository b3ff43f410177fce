| The first cursor marker; its text lies after the print call, at 0x006EE8.

#include "text.inc"

	jmp	marker			| clear of the text at 0x006EE8

	.section .far,"ax"
marker:	CURSOR_MARKER 0x006EE8, 0x04
