| Launch of the laser item (a4 the slot): its sprite and frame count,
| brought to the plane's scale (or freed behind the view), sent toward the
| screen's middle and climbing; then its first frame, where a touch is
| paid at once.
#include "laser_item.inc"

#define LASER_ITEM_SPRITES 0x000C01AA
#define LASER_ITEM_FRAME_COUNT 8
#define LAUNCH_SPEED 224
#define CLIMB_TO 0xA000

	jmp	launch			| the laser item's frame follows close behind

	.section .far,"ax"
launch:	move.l	#LASER_ITEM_SPRITES,LASER_ITEM_SPRITE(%a4)
	move.w	#LASER_ITEM_FRAME_COUNT,LASER_ITEM_FRAMES(%a4)
	jsr	DEPTH_STEP
	clr.l	ITEM_SPIN_ACC(%a4)
	move.l	#SPIN_START,ITEM_SPIN(%a4)
	move.l	#LAUNCH_SPEED,%d0
	move.l	ITEM_X(%a4),%d1
	cmp.l	CAMERA_X,%d1
	blt.s	1f
	neg.l	%d0
1:	move.l	%d0,ITEM_VX(%a4)
	move.l	#CLIMB_TO,%d0
	sub.l	ITEM_Y(%a4),%d0
	asr.l	#6,%d0
	move.l	%d0,ITEM_VY(%a4)
	move.l	#LASER_ITEM,(%a4)
	LASER_ITEM_FRAME 1
