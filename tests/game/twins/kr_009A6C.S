| Line pointer selection: flips the double buffer unless it is held, then
| points P0..P9 at the first visible line of their columns, taking the
| alternate column where a flag bit asks for it while the buffer byte is
| set, and three of them at the raster tables while those are on.

#include "lines.h"

| The pointer at (a0)+: column \base, or \alt when bit \bit of \flags is
| set, plus the first line d5.
.macro	POINTER base, alt, flags, bit
	move.l	#\base,%d1
	btst	#\bit,\flags
	beq.s	.Lkept\@
	move.l	#\alt,%d1
.Lkept\@:
	add.l	%d5,%d1
	move.l	%d1,(%a0)+
.endm

	jmp	select

	.section .far,"ax"
select:	btst	#7,LINE_BUFFER_HOLD
	bne.s	1f
	not.b	LINE_BUFFER
1:	moveq	#FIRST_LINE,%d5
	tst.b	SCREEN_FLIP
	beq.s	2f
	moveq	#FIRST_LINE_FLIPPED,%d5
2:	move.b	LINE_FLAGS_4,%d2
	move.b	LINE_FLAGS_6,%d3
	move.b	LINE_FLAGS_8,%d4
	tst.b	LINE_BUFFER
	bne.s	3f
	moveq	#0,%d2			| no alternate columns
	moveq	#0,%d3
	moveq	#0,%d4
3:	lea	LINE_POINTERS,%a0
	POINTER	0x624400, 0x624C00, %d2, 6
	POINTER	0x624600, 0x624E00, %d2, 7
	.irp	n, 0, 1, 2, 3
	POINTER	0x62A000 + 0x200 * \n, 0x62A800 + 0x200 * \n, %d3, 4 + \n
	.endr
	.irp	n, 0, 1, 2, 3
	POINTER	0x628000 + 0x200 * \n, 0x628800 + 0x200 * \n, %d4, 4 + \n
	.endr
	tst.b	RASTER_TABLES_ON
	beq.s	4f
	move.l	#RASTER_T0,LINE_POINTERS
	move.l	#RASTER_T1,LINE_POINTERS + 4 * 4
	move.l	#RASTER_T2,LINE_POINTERS + 4 * 8
4:	move.b	LINE_FLAGS_8,%d6
	movem.l	LINE_POINTERS + 4 * 6,%a0-%a3
	rts
