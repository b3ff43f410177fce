| Second gun vehicle, exhaust particle: the first free of its 8 slots
| starts at d0/d1 with direction d3.b and moves backward along it (half a
| turn round) at speed d4.w; with all 8 live nothing starts.
#include "gun_vehicle.h"

	jmp	add

	.section .far,"ax"
add:	lea	SV_SLOTS(%a4),%a1
	move.w	#SV_SLOTS_N - 1,%d5
1:	tst.b	(%a1)
	beq.s	2f
	lea	SV_SLOT_SIZE(%a1),%a1
	dbf	%d5,1b
	rts
2:	st	(%a1)+
	move.b	%d3,(%a1)+
	move.w	#-1,(%a1)+
	move.l	%d0,(%a1)+
	move.l	%d1,(%a1)+
	addi.b	#128,%d3
	move.b	%d3,%d0
	move.w	%d4,%d1
	jsr	0x04B638
	move.w	%d0,(%a1)
	move.w	%d1,2(%a1)
	rts
