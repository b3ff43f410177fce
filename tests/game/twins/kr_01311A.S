| Band: the next band of the record at a4's layout into its playfield's
| ring of 64 columns, 24 columns ahead of the streamed position, which
| moves on by 64. Leaves a2 = the new layout pointer, a3 = the band base.
#include "layers.inc"

| Bit 14 of a command word, in its high byte: the command starts a band.
#define BAND_START 6

	jmp	band

	.section .far,"ax"
band:
	move.w	LAYER_PLAYFIELD(%a4),%d0
	add.w	%d0,%d0
	add.w	%d0,%d0
	movea.l	(PLAYFIELD_BASES,%d0.w),%a3
	move.w	LAYER_STREAMED(%a4),%d0
	addi.w	#64,LAYER_STREAMED(%a4)
	addi.w	#384,%d0
	lsr.w	#2,%d0
	andi.w	#0xFC,%d0
	lea	BAND_ROW_OFFSET(%a3,%d0.w),%a3
	movea.l	LAYER_LAYOUT(%a4),%a2
	bra.s	.Lcommand		| the band's first command, whatever its bit 14
.Lnext:
	btst	#BAND_START,(%a2)
	bne.s	.Lend
.Lcommand:
	move.w	(%a2),%d0
	bmi.s	.Lcontrol
	andi.w	#0x01FF,%d0		| a block
	swap	%d0
	bsr.s	cell
	move.l	4(%a2),%d1
	move.l	%d1,%d2
	andi.l	#0x0FFFFFFF,%d2
	movea.l	%d2,%a1
	CALL_WRITER
	addq.l	#8,%a2
	bra.s	.Lnext
.Lcontrol:
	andi.w	#0xFF,%d0
	beq.s	.Lclear
	cmpi.w	#1,%d0
	beq.s	.Ljump
	move.l	%a2,LAYER_LAYOUT(%a4)	| a stop: every later band meets it again
	rts
.Ljump:
	movea.l	2(%a2),%a2
	btst	#BAND_START,(%a2)
	beq.s	.Lcommand
	bra.s	.Lend
.Lclear:
	bsr.s	cell
	moveq	#0,%d0
	move.b	5(%a2),%d0
	moveq	#0,%d1
	move.b	4(%a2),%d1
	bsr.s	clear
	addq.l	#6,%a2
	bra.s	.Lnext
.Lend:	move.l	%a2,LAYER_LAYOUT(%a4)
	rts

| a0 := the band base + 256 x the command's row byte + 4 x its column byte.
cell:	movea.l	%a3,%a0
	move.b	2(%a2),%d1
	ext.w	%d1
	asl.w	#8,%d1
	adda.w	%d1,%a0
	move.b	3(%a2),%d1
	ext.w	%d1
	asl.w	#2,%d1
	adda.w	%d1,%a0
	rts

clear:	CLEAR_CELLS
