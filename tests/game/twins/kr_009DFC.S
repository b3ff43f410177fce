| Raster table reset: T0 cleared, T1 0x003F and T2 0x0080 on every line.

#include "lines.h"

	lea	RASTER_T0,%a0
	lea	RASTER_T2,%a1
	lea	RASTER_T1,%a2
	moveq	#0,%d0
	move.l	#0x00800080,%d1
	move.l	#0x003F003F,%d2
	move.w	#RASTER_LONGS - 1,%d3
1:	move.l	%d0,(%a0)+
	move.l	%d1,(%a1)+
	move.l	%d2,(%a2)+
	dbf	%d3,1b
	rts
