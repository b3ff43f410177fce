| The arm-carrying enemy's inner pods (type 105), one a side unless the
| side is gone; d0-d2 end at the record's position.
#include "pods.inc"

	jmp	body

	.section .far,"ax"
body:

	PODS	AP_PODS, AP_PODS + 8, 10240, 0xE02000, 0xA02002
