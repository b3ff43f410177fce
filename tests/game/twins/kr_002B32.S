| Applies the palette queue, unless a producer is writing to it: copies,
| moves toward targets and darkens, entry after entry, up to the write
| pointer, which then goes back to the start. An entry of another type
| stops the work there and leaves the queue as it is.

#include "palette.inc"

| One component (\mask) of the current colour d5 moved toward that of the
| target d6 by \step, without passing it, added into d7.
.macro	TOWARD mask, step
	move.l	%d5,%d1
	andi.l	#\mask,%d1
	move.l	%d6,%d2
	andi.l	#\mask,%d2
	move.l	%d1,%d3
	cmp.l	%d1,%d2
	bge.s	.Lup\@
	sub.l	\step,%d3
	cmp.l	%d2,%d3
	bge.s	.Lset\@
	move.l	%d2,%d3
	bra.s	.Lset\@
.Lup\@:	add.l	\step,%d3
	cmp.l	%d2,%d3
	ble.s	.Lset\@
	move.l	%d2,%d3
.Lset\@:	add.l	%d3,%d7
.endm

| One component (\mask) of the colour d5 less \step, floored at 0, added
| into d7.
.macro	DARKEN mask, step
	move.l	%d5,%d6
	andi.l	#\mask,%d6
	sub.l	\step,%d6
	bge.s	.Lkept\@
	moveq	#0,%d6
.Lkept\@:	add.l	%d6,%d7
.endm

| The step word at (a0)+ as the three component steps: a2 blue, a3 green
| (s * 256 in 16 bits), a4 red (s << 16).
.macro	STEPS
	moveq	#0,%d2
	move.w	(%a0)+,%d2
	movea.l	%d2,%a2
	lsl.w	#8,%d2
	movea.l	%d2,%a3
	move.w	%a2,%d2
	swap	%d2
	movea.l	%d2,%a4
.endm

| a1 = the palette entry at the offset word at (a0)+.
.macro	PALETTE_AT
	movea.w	(%a0)+,%a1
	adda.l	#PALETTE_RAM,%a1
.endm

	jmp	apply

	.section .far,"ax"
apply:	tst.b	PALETTE_QUEUE_BUSY
	bne.s	.Lstop
	lea	PALETTE_QUEUE,%a0
.Lentry:
	cmpa.l	PALETTE_QUEUE_PTR,%a0
	bcc.s	.Lempty
	move.w	(%a0)+,%d0
	beq.s	.Lcopy
	cmpi.w	#QUEUE_TOWARD,%d0
	beq.s	.Ltoward
	cmpi.w	#QUEUE_DARKEN,%d0
	beq	.Ldarken
.Lstop:	rts
.Lempty:
	move.l	#PALETTE_QUEUE,PALETTE_QUEUE_PTR
	rts

.Lcopy:	move.w	(%a0)+,%d1
	PALETTE_AT
	addq.l	#2,%a0			| the step word of the other types
1:	move.l	(%a0)+,(%a1)+
	dbf	%d1,1b
	bra.s	.Lentry

| The colours left on the stack.
.Ltoward:
	move.w	(%a0)+,-(%sp)
	PALETTE_AT
	STEPS
1:	move.l	(%a1),%d5
	move.l	(%a0)+,%d6
	moveq	#0,%d7
	TOWARD	0x00FF0000,%a4
	TOWARD	0x0000FF00,%a3
	TOWARD	0x000000FF,%a2
	move.l	%d7,(%a1)+
	subq.w	#1,(%sp)
	bcc	1b
	addq.l	#2,%sp
	bra	.Lentry

.Ldarken:
	move.w	(%a0)+,%d1
	PALETTE_AT
	STEPS
1:	move.l	(%a1),%d5
	moveq	#0,%d7
	DARKEN	0x00FF0000,%a4
	DARKEN	0x0000FF00,%a3
	DARKEN	0x000000FF,%a2
	move.l	%d7,(%a1)+
	dbf	%d1,1b
	bra	.Lentry
