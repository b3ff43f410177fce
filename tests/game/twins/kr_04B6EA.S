| Turn the 16-bit angle d0.w toward the target byte in d2 by the signed
| step d1.w, always in the step's direction: it lands on the target once
| the gap that way is within the step.
	lsl.w	#8,%d2
	move.w	%d2,%d3
	sub.w	%d0,%d3
	tst.w	%d1
	bmi.s	1f
	cmp.w	%d3,%d1
	bcc.s	2f
	add.w	%d1,%d0
	rts
1:	neg.w	%d1
	neg.w	%d3
	cmp.w	%d3,%d1
	bcc.s	2f
	sub.w	%d1,%d0
	rts
2:	move.w	%d2,%d0
	rts
