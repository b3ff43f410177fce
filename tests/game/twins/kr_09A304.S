| Finds the first falling shard: d0 := 0 and a3 at it, or d0 := 1 and a3
| past the shards; d7.w counts the scan down.
#include "rotor.inc"

	lea	RT_SHARDS(%a4),%a3
	move.w	#3,%d7
1:	cmpi.b	#2,RT_S_STATE(%a3)
	beq.s	2f
	lea	RT_SHARD_SIZE(%a3),%a3
	dbf	%d7,1b
	moveq	#1,%d0
	rts
2:	moveq	#0,%d0
	rts

| Eases the 14-bit angle d0.w toward the 10-bit target d2.w (d2.w := it
| << 4) the short way round by half the distance, at most d1.w; one step
| away it lands. Uses d3.
	.org	RT_EASE_ANGLE - 0x09A304
	lsl.w	#4,%d2
	move.w	%d2,%d3
	sub.w	%d0,%d3
	andi.w	#0x3FFF,%d3
	cmpi.w	#0x2000,%d3
	bcc.s	3f
	cmpi.w	#1,%d3
	bls.s	8f
	lsr.w	#1,%d3
	cmp.w	%d1,%d3
	bls.s	1f
	move.w	%d1,%d3
1:	add.w	%d3,%d0
	andi.w	#0x3FFF,%d0
	rts
3:	move.w	%d0,%d3
	sub.w	%d2,%d3
	andi.w	#0x3FFF,%d3
	cmpi.w	#1,%d3
	bls.s	8f
	lsr.w	#1,%d3
	cmp.w	%d1,%d3
	bls.s	1f
	move.w	%d1,%d3
1:	sub.w	%d3,%d0
	andi.w	#0x3FFF,%d0
	rts
8:	move.w	%d2,%d0
	rts

| Eases the word d0.w toward the byte target d2.w (d2.w := it << 8) by
| half the signed difference, at most d1.w; one step away, or half a turn,
| it lands. Uses d3.
	.org	RT_EASE_WORD - 0x09A304
	lsl.w	#8,%d2
	move.w	%d2,%d3
	sub.w	%d0,%d3
	bmi.s	3f
	cmpi.w	#1,%d3
	ble.s	8f
	asr.w	#1,%d3
	cmp.w	%d1,%d3
	bls.s	1f
	move.w	%d1,%d3
1:	add.w	%d3,%d0
	rts
3:	move.w	%d0,%d3
	sub.w	%d2,%d3
	cmpi.w	#1,%d3
	ble.s	8f
	asr.w	#1,%d3
	cmp.w	%d1,%d3
	bls.s	1f
	move.w	%d1,%d3
1:	sub.w	%d3,%d0
	rts
8:	move.w	%d2,%d0
	rts
