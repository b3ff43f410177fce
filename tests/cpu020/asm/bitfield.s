| Bit-field cases. Offset in D1 and width in D2 unless immediate; the data
| register operand is D3; register fields are in D0, memory fields at (A0).
	.text
bf_tst_reg:	bftst	%d0{%d1:%d2}
	jmp	done
bf_extu_reg:	bfextu	%d0{%d1:%d2},%d3
	jmp	done
bf_chg_reg:	bfchg	%d0{%d1:%d2}
	jmp	done
bf_exts_reg:	bfexts	%d0{%d1:%d2},%d3
	jmp	done
bf_clr_reg:	bfclr	%d0{%d1:%d2}
	jmp	done
bf_ffo_reg:	bfffo	%d0{%d1:%d2},%d3
	jmp	done
bf_set_reg:	bfset	%d0{%d1:%d2}
	jmp	done
bf_ins_reg:	bfins	%d3,%d0{%d1:%d2}
	jmp	done

bf_tst_mem:	bftst	(%a0){%d1:%d2}
	jmp	done
bf_extu_mem:	bfextu	(%a0){%d1:%d2},%d3
	jmp	done
bf_chg_mem:	bfchg	(%a0){%d1:%d2}
	jmp	done
bf_exts_mem:	bfexts	(%a0){%d1:%d2},%d3
	jmp	done
bf_clr_mem:	bfclr	(%a0){%d1:%d2}
	jmp	done
bf_ffo_mem:	bfffo	(%a0){%d1:%d2},%d3
	jmp	done
bf_set_mem:	bfset	(%a0){%d1:%d2}
	jmp	done
bf_ins_mem:	bfins	%d3,(%a0){%d1:%d2}
	jmp	done

| Immediate offsets and widths (width 0 means 32), other addressing modes.
bf_extu_imm_wrap:	bfextu	%d0{#28:#8},%d3
	jmp	done
bf_ins_imm_wrap:	bfins	%d3,%d0{#28:#8}
	jmp	done
bf_ffo_imm_32:	bfffo	%d0{#0:#0},%d3
	jmp	done
bf_extu_disp_5byte:	bfextu	3(%a0){#7:#32},%d3
	jmp	done
bf_exts_pcrel:	bfexts	bf_pattern(%pc){#4:#12},%d3
	jmp	done
bf_set_index:	bfset	(2,%a0,%d4.l*2){#3:#6}
	jmp	done
bf_pattern:	.long	0x1F345678

| Encodings that must stay illegal: a writing field op on a PC-relative
| operand, an address register, postincrement and predecrement operands.
bf_bad_set_pcrel:	.word	0xEEFA, 0x0000, 0x0000
bf_bad_extu_an:	.word	0xE9C8, 0x0000
bf_bad_tst_postinc:	.word	0xE8D8, 0x0000
bf_bad_ins_predec:	.word	0xEFE0, 0x0000
