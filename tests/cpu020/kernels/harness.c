/*
 * Runs the workloads by index: tv_main takes one or goes through the table, and tv_run resets the
 * shared result count and generator before each, so a kernel draws the same numbers whatever ran
 * earlier.
 */
#include "kernels.h"

uint32_t tv_results[TV_MAX_RESULTS];
uint32_t tv_count;
volatile uint32_t tv_kernel = TV_ALL_KERNELS;
volatile uint32_t tv_loops = 1;

static void (*const kernels[])(void) = {
    k_muldiv, k_bitfield, k_indexing, k_shifts, k_bcd,
    k_sort,   k_crc,      k_strings,  k_recursion,
};

const uint32_t tv_kernel_count = sizeof kernels / sizeof kernels[0];
/* Must keep the order of kernels[]. */
const char *const tv_kernel_names[] = {
    "muldiv", "bitfield", "indexing", "shifts", "bcd",
    "sort",   "crc",      "strings",  "recursion",
};

static uint32_t rand_state;

/* Values past the capacity are dropped. */
void tv_put(uint32_t value) {
  if (tv_count < TV_MAX_RESULTS) tv_results[tv_count++] = value;
}

/* A zero state would stay zero for good, hence the nonzero seed in tv_run. */
uint32_t tv_rand(void) {
  uint32_t x = rand_state;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  return rand_state = x;
}

void tv_run(uint32_t kernel) {
  tv_count = 0;
  rand_state = 0x2545F491u;
  kernels[kernel]();
}

void tv_main(void) {
  for (uint32_t loop = 0; loop < tv_loops; ++loop) {
    if (tv_kernel != TV_ALL_KERNELS) {
      tv_run(tv_kernel);
      continue;
    }
    for (uint32_t k = 0; k < tv_kernel_count; ++k) tv_run(k);
  }
}
