| Blanks six cells in each of 15 rows, the first row's from 0x61C60A to
| 0x61C614, each row's cells from its last one back. A0 walks the rows'
| lowest cells.

#include "text.inc"

	move.w	%d7,-(%sp)
	lea	0x0061C60A,%a0
	move.w	#15-1,%d0
	move.w	#6-1,%d1
.Lrow:	move.w	%d1,%d7
.Lcell:	clr.w	(%a0,%d7.w*2)
	dbf	%d7,.Lcell
	lea	TEXT_ROW(%a0),%a0
	dbf	%d0,.Lrow
	move.w	(%sp)+,%d7
	rts
