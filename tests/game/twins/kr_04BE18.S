| Vector to angle and length: d0, d1 = x, y (signed longs). d0 := the
| direction, 16384 per turn (0 along +x, 4096 along +y), d1 := the length,
| d2 := the octant, d3 := the first-octant angle from the table.
#include "atan.h"

	jmp	angle			| the arctangent table follows at 0x04BEBC

	.section .far,"ax"
angle:	move.l	%d0,%d2
	or.l	%d1,%d2
	bne.s	1f
	rts				| the zero vector: d0 = d1 = d2 = 0
| Octant bits: 1 y negative, 2 x negative, 4 y the major component.
1:	moveq	#0,%d2
	tst.l	%d1
	bpl.s	2f
	neg.l	%d1
	addq.w	#1,%d2
2:	tst.l	%d0
	bpl.s	3f
	neg.l	%d0
	addq.w	#2,%d2
3:	cmp.l	%d1,%d0
	bcc.s	4f
	exg	%d0,%d1
	addq.w	#4,%d2
4:	lsl.l	#8,%d1			| minor x 1024 over the major d0
	lsl.l	#2,%d1
	divu.l	%d0,%d1
	moveq	#0,%d3
	move.w	(ATAN_TABLE,%d1.l*2),%d3
	move.l	%d0,%d1
	move.l	%d3,%d0
	addq.l	#8,%d0
	lsr.l	#4,%d0
	jsr	0x00A454		| cosine of the angle, 1024 per turn
	lsr.w	#6,%d0
	lsl.l	#8,%d1			| the length: major x 256 / cosine
	divu.l	%d0,%d1
	move.w	%d3,%d0
	btst	#2,%d2
	bne.s	6f
	btst	#0,%d2			| x major: mirrored in y, then in x
	beq.s	5f
	neg.w	%d0
5:	btst	#1,%d2
	beq.s	8f
	neg.w	%d0
	addi.w	#8192,%d0
	bra.s	8f
6:	btst	#1,%d2			| y major: a quarter turn less the angle
	bne.s	7f			| (more when x is negative), mirrored in y
	neg.w	%d0
7:	addi.w	#4096,%d0
	btst	#0,%d2
	beq.s	8f
	neg.w	%d0
8:	andi.l	#0x3FFF,%d0
	rts
