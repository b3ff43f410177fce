/* Small C workloads built twice: for the 68k (run on the interpreter) and
 * for the host (the reference). Each kernel reports what it computed through
 * tv_put; both builds must report the same sequence. Only fixed-width types
 * are used so that both builds compute the same values. */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum { TV_MAX_RESULTS = 4096 };

/* tv_kernel selects one kernel by index, or all of them with TV_ALL_KERNELS;
 * the selection runs tv_loops times. The 68k image reads both from memory,
 * so a loader may patch them before reset. */
#define TV_ALL_KERNELS 0xFFFFFFFFu

extern uint32_t tv_results[TV_MAX_RESULTS];
extern uint32_t tv_count;
extern volatile uint32_t tv_kernel;
extern volatile uint32_t tv_loops;

extern const uint32_t tv_kernel_count;
extern const char *const tv_kernel_names[];

void tv_put(uint32_t value);
/* Deterministic pseudo-random numbers, reseeded by tv_run. */
uint32_t tv_rand(void);
/* Clears the results and runs one kernel. */
void tv_run(uint32_t kernel);
/* Runs the selection tv_loops times (the 68k image's entry point). */
void tv_main(void);

void k_muldiv(void);
void k_bitfield(void);
void k_indexing(void);
void k_shifts(void);
void k_bcd(void);
void k_sort(void);
void k_crc(void);
void k_strings(void);
void k_recursion(void);

#ifdef __cplusplus
}
#endif
