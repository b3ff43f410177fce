| Along-scroll frame on playfield 3 at s x 512 / 3 per frame; its layout
| branches at the block 0xD49A8 on spawn_hold's bit 15.
#include "layers.inc"

#define SPAWN_HOLD 0x0040231E

.macro	STEP
	asl.l	#8,%d0
	asl.l	#1,%d0
	divs.l	#3,%d0
.endm

.macro	BRANCH_LAYOUT
	movea.l	LAYER_LAYOUT(%a4),%a0
	cmpi.l	#0xD49A8,4(%a0)
	bne.s	.Lkept\@
	move.l	#0x0197B2,LAYER_LAYOUT(%a4)
	tst.w	SPAWN_HOLD
	bpl.s	.Lkept\@
	move.l	#0x0197E2,LAYER_LAYOUT(%a4)
.Lkept\@:
.endm

	jmp	frame

	.section .far,"ax"
frame:	ALONG_FAMILY 0x004000C4, 0x004000C0, STEP, 0x0198A8, 0x019730, 0x01972E, 1
