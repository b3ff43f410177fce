| The ground's scroll and the depth word again from the camera's current
| steps. d0 = the depth result.
#include "camera.inc"

	move.l	CAMERA_DY,%d0
	neg.l	%d0
	move.l	%d0,GROUND_SCROLL_DY
	CAMERA_DEPTH_WORD
	rts
