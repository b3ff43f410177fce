| The left shoulder takes the routine in a0 while it has hit points.
#define SHOULDER_RIGHT 0
#include "shoulder.inc"

	tst.w	HP(%a4)
	bmi.s	1f
	move.l	%a0,ROUTINE(%a4)
1:	rts
