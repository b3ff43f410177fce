| The arm-carrying enemy's outer pods (type 105), one a side unless the
| side is gone; d0-d2 end at the record's position.
#include "pods.inc"

	jmp	body

	.section .far,"ax"
body:

	PODS	AP_PODS + 4, AP_PODS + 12, 13440, 0xE02003, 0xA02001
