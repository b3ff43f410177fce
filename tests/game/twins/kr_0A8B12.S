| Composite object at d0, d1, d2 from the camera: the object in depth, its
| screen place kept, one part in front of it; then the camera moves 4 units
| in depth the way the scene's z offset points, and the view is turned
| again.

#include "scene.inc"

	jmp	object

	.section .far,"ax"
object:	movem.l	%d0-%d3,-(%sp)
	add.w	CAMERA_X,%d0
	add.w	CAMERA_Y,%d1
	add.w	CAMERA_Z,%d2
	move.w	#0x120,%d3
	lea	0xC64DA,%a0
	REQUEST_3D DRAW_ZOOMED_DEFINITION, %d2, 1f
1:	move.w	%d0,SCENE_SCREEN
	move.w	%d2,SCENE_SCREEN + 2
	move.w	%d3,SCENE_SCREEN + 6
	move.w	%d4,SCENE_SCREEN + 4
	tst.w	%d3
	bmi.s	2f
	move.w	%d2,%d1
	move.w	%d3,%d2
	addq.w	#1,%d2
	move.w	#0x120,%d3
	PARITY_FRAME
	EMIT	EMIT_TABLE_ZOOMED, 0xC64E0
2:	tst.l	SCENE_OFFSET_Z
	bmi.s	3f
	addq.w	#4,CAMERA_Z
	bra.s	4f
3:	subq.w	#4,CAMERA_Z
4:	jsr	ROTATION_TERMS
	movem.l	(%sp)+,%d0-%d3
	rts
