| The fixed frame tiles of both status areas; both HUD routines reset and
| no laser shown in use.
#include "ship.h"

	jmp	frames

	.section .far,"ax"
frames:
	lea	tiles,%a1
1:	move.l	(%a1)+,%d0
	beq.s	2f
	movea.l	%d0,%a0
	move.w	(%a1)+,(%a0)
	bra.s	1b
2:	move.l	#0x26220,PLAYER_1 + PL_HUD_ROUTINE
	move.l	#0x26220,PLAYER_2 + PL_HUD_ROUTINE
	clr.w	PLAYER_1 + PL_LASERS_IN_USE
	clr.w	PLAYER_2 + PL_LASERS_IN_USE
	lea	0x61CC00,%a0
	rts

| {cell, tile}, ended by a cell of 0.
.macro	TILE cell, tile
	.long	\cell
	.short	\tile
.endm
tiles:
	.irp	cell_tile, "0x61C000,0x6208", "0x61C002,0x6206", "0x61C080,0x6209", "0x61C082,0x6207", "0x61C084,0x6205", "0x61C086,0", "0x61C100,0xE209", "0x61C102,0xE207", "0x61C104,0xE205", "0x61C106,0", "0x61C180,0xE208", "0x61C182,0xE206", "0x61CC00,0x6408", "0x61CC02,0x6406", "0x61CC80,0x6409", "0x61CC82,0x6407", "0x61CC84,0x6405", "0x61CC86,0", "0x61CD00,0xE409", "0x61CD02,0xE407", "0x61CD04,0xE405", "0x61CD06,0", "0x61CD80,0xE408", "0x61CD82,0xE406"
	TILE	\cell_tile
	.endr
	.long	0
