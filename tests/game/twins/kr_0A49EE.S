| Cursor frame at a0 under the caller's attribute (d1 bits 8-15).

#include "ranking.inc"

	jmp	frame

	.section .far,"ax"
frame:	ENTRY_FRAME
