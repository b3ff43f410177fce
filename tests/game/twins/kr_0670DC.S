| A type-73 enemy at the stored point once it lies more than 4096 beyond
| the camera (mode 1), or at a random place (mode 2).
#include "type73.inc"

	jmp	body
	.section .far,"ax"
body:
	cmpi.b	#1,T73_MODE(%a4)
	beq.s	1f
	cmpi.b	#2,T73_MODE(%a4)
	beq.s	2f
	rts
1:	move.l	T73_POINT(%a4),%d0
	move.l	T73_POINT + 8(%a4),%d2
	move.l	T73_POINT + 4(%a4),%d1
	sub.l	T73_CAMERA_Y,%d1
	cmpi.l	#4096,%d1
	ble.s	3f
	move.l	#0x10000,%d4
	T73_SPAWN
2:	T73_AT_RANDOM
	T73_SPAWN
3:	rts
