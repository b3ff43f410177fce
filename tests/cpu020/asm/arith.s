| Long multiply and divide (source D1; D0 the low or only destination, D2
| the high half or remainder), EXTB.L, PACK and UNPK.
	.text
mul_u32:	mulu.l	%d1,%d0
	jmp	done
mul_s32:	muls.l	%d1,%d0
	jmp	done
mul_u64:	mulu.l	%d1,%d2:%d0
	jmp	done
mul_s64:	muls.l	%d1,%d2:%d0
	jmp	done
mul_u32_imm:	mulu.l	#0x10001,%d0
	jmp	done
div_u32:	divu.l	%d1,%d0
	jmp	done
div_s32:	divs.l	%d1,%d0
	jmp	done
div_ul:	divul.l	%d1,%d2:%d0
	jmp	done
div_sl:	divsl.l	%d1,%d2:%d0
	jmp	done
div_u64:	divu.l	%d1,%d2:%d0
	jmp	done
div_s64:	divs.l	%d1,%d2:%d0
	jmp	done
div_s32_mem:	divs.l	(%a0),%d0
	jmp	done
| Illegal: the long forms with an address register source.
mul_bad_an:	.word	0x4C08, 0x0000
div_bad_an:	.word	0x4C48, 0x0000

extb:	extb.l	%d0
	jmp	done

| BCD digits: ASCII "12" packs to 0x12 with adjustment -0x3030.
pack_reg:	pack	%d0,%d1,#-0x3030
	jmp	done
pack_mem:	pack	-(%a0),-(%a1),#-0x3030
	jmp	done
unpk_reg:	unpk	%d0,%d1,#0x3030
	jmp	done
unpk_mem:	unpk	-(%a0),-(%a1),#0x3030
	jmp	done
