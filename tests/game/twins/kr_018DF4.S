| Its frame: the both-term update with camera_dy eased above 192 to an
| eighth of it plus 168 for the update alone, then the due band.
#include "layers.inc"

	jmp	frame

	.section .far,"ax"
frame:	move.l	CAMERA_DY_LONG,-(%sp)
	move.l	CAMERA_DY_LONG,%d0
	cmpi.l	#192,%d0
	ble.s	1f
	asr.l	#3,%d0
	addi.l	#168,%d0
	move.l	%d0,CAMERA_DY_LONG
1:	jsr	SCROLL_BOTH
	move.l	(%sp)+,CAMERA_DY_LONG
	jsr	BAND_DUE
	rts
