| Pose counter of the arm-carrying enemy (a4): every 8th call the pose
| steps toward 2 while a pose is asked for, toward 0 otherwise.
#include "arm_enemy.h"

	tst.w	AE_POSE_TIMER(%a4)
	beq.s	1f
	subq.w	#1,AE_POSE_TIMER(%a4)
	rts
1:	tst.w	AE_POSE_REQ(%a4)
	beq.s	2f
	cmpi.w	#2,AE_POSE(%a4)
	bge.s	3f
	addq.w	#1,AE_POSE(%a4)
	bra.s	3f
2:	tst.w	AE_POSE(%a4)
	ble.s	3f
	subq.w	#1,AE_POSE(%a4)
3:	move.w	#7,AE_POSE_TIMER(%a4)
	rts
