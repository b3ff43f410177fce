| Riding layer whose speed is camera_dy x 65536 over the object's depth
| divisor (the product itself where that divisor is 0).
#include "layers.inc"

.macro	STEP
	swap	%d0
	clr.w	%d0
	move.l	LAYER_WORK_2(%a4),%d1
	asr.l	#8,%d1
	addi.l	#256,%d1
	beq.s	.Lundivided\@
	divs.l	%d1,%d0
.Lundivided\@:
.endm

	jmp	ride

	.section .far,"ax"
ride:	RIDING	STEP, 0
