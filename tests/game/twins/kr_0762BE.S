| Eases the position long +100 toward the aim +128 (screen units, kept
| within its range) through the velocity long +104.
#include "charge_gun.inc"

	move.l	128(%a4),%d3
	lsl.l	#8,%d3
	addi.l	#0x8000,%d3
	cmpi.l	#-0x18000,%d3
	bge.s	1f
	move.l	#-0x18000,%d3
1:	cmpi.l	#0x28000,%d3
	ble.s	2f
	move.l	#0x28000,%d3
2:	sub.l	100(%a4),%d3
	cmpi.l	#0x10001F,%d3
	ble.s	3f
	move.l	#0x8000,%d3
	bra.s	4f
3:	asr.l	#5,%d3
	cmpi.l	#-0x8000,%d3
	bge.s	4f
	move.l	#-0x8000,%d3
4:	move.l	104(%a4),%d1
	move.l	%d3,%d0
	sub.l	%d1,%d0
	asr.l	#3,%d0
	add.l	%d0,%d1
	bmi.s	5f
	cmp.l	%d3,%d0
	ble.s	6f
	move.l	%d3,%d1
	bra.s	6f
5:	cmp.l	%d3,%d0
	bge.s	6f
	move.l	%d3,%d1
6:	move.l	%d1,104(%a4)
	move.l	100(%a4),%d5
	add.l	%d1,%d5
	move.l	%d5,100(%a4)
	rts
