| A lock-on laser's flight, one frame.
#include "flight.inc"

	jmp	flight

	.section .far,"ax"
	FLIGHT_ROUTINE
