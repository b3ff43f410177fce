| A burst of three to six fragments thrown out around the spawn heading,
| each with its own bits of the random long (read, not advanced); the
| other entries are freed.
#include "entries.h"
#include "trig.h"

	jmp	body
	.section .far,"ax"
body:
	move.l	RNG_STATE,%d7
	move.w	%d7,%d0
	andi.w	#3,%d0
	addq.w	#3,%d0
	move.w	%d0,BURST_COUNT(%a4)
	move.w	%d0,%d5
	lea	ENTRIES(%a4),%a3
	moveq	#BURST_ENTRIES - 1,%d6
entry:	clr.b	(%a3)
	tst.w	%d5
	ble	next
	move.l	%d7,%d1
	lsr.l	#3,%d1
	andi.w	#31,%d1
	add.b	OBJ_SPAWN_HEADING(%a4),%d1
	subi.b	#16,%d1
	move.l	%d7,%d2
	lsr.l	#5,%d2
	andi.l	#0x1FF,%d2
	addi.w	#768,%d2
	move.l	%d7,%d0
	lsr.l	#8,%d0
	lsr.l	#6,%d0
	andi.b	#3,%d0
	eori.b	#3,%d0
	move.b	%d0,1(%a3)
	move.l	%d7,%d0
	lsr.l	#8,%d0
	andi.b	#3,%d0
	eori.b	#3,%d0
	addq.b	#2,%d0
	move.b	%d0,3(%a3)
	move.w	#5,4(%a3)
	move.b	#2,(%a3)
	clr.b	6(%a3)
	lea	COSINE_BYTES,%a0
	moveq	#0,%d0
	move.b	%d1,%d0
	add.w	%d0,%d0
	move.w	(%a0,%d0.w),%d0
	muls.w	%d2,%d0
	asr.l	#8,%d0
	asr.l	#6,%d0
	move.l	%d0,BURST_VX(%a3)
	lea	SINE_BYTES,%a0
	moveq	#0,%d0
	move.b	%d1,%d0
	add.w	%d0,%d0
	move.w	(%a0,%d0.w),%d0
	muls.w	%d2,%d0
	asr.l	#8,%d0
	asr.l	#6,%d0
	move.l	%d0,BURST_VY(%a3)
	lsr.w	#5,%d2
	move.b	%d2,7(%a3)
	lsr.w	#1,%d2
	add.b	%d2,7(%a3)
	move.l	OBJ_POS_X(%a4),8(%a3)
	move.l	OBJ_POS_Y(%a4),12(%a3)
	clr.l	16(%a3)
	clr.l	28(%a3)
	clr.b	2(%a3)
	subq.w	#1,%d5
	ror.l	#3,%d7
next:	lea	ENTRY_SIZE(%a3),%a3
	dbf	%d6,entry
	lea	SINE_BYTES,%a0
	rts
