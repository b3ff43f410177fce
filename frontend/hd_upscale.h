// HD upscaler: enlarges a rendered frame 2x, 3x or 4x with edge-directed corner
// rules, so the staircases of the 320 x 224 picture become smooth slopes.
//
// Pixel words are frame pixels: red in bits 31..24, green 23..16, blue 15..8,
// alpha 7..0. All arithmetic is integer, so the output is the same word for
// word on any machine and for any number of threads.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

// Reads w x h words from src and writes (w*s) x (h*s) words to dst, where s is
// scale clamped to 2..4. Does nothing for null pointers or an empty frame.
// Runs on up to the processor count of threads (at most 8): the caller and
// the workers of a pool that lives as long as the process, started at the
// first call that needs them.
void tvn_hd_upscale(const uint32_t *src, int32_t w, int32_t h, uint32_t *dst, int32_t scale);

// The pieces below are the upscaler's own; they are declared here for its tests
// and benchmark.
namespace tvn_hd {

// One call's work, shared by the threads of that call.
struct hd_job_t {
  const uint32_t *src;
  uint32_t *dst;
  int32_t w;
  int32_t h;
  int32_t scale;                 // already clamped to 2..4
  std::atomic<int32_t> next{0};  // first source row not yet handed out
};

// Perceptual distance of the colours of a and b (alpha ignored); 0 for equal words.
uint32_t color_dist(uint32_t a, uint32_t b);
// Each colour channel moved w/256 of the way from a toward p; alpha 0xFF.
uint32_t blend_w(uint32_t a, uint32_t p, uint32_t w);

// The source pixels one corner rule reads, named as for the bottom-right corner
// of E's block; the other corners pass the window turned about E.
struct corner_roles {
  uint32_t E, F, H, I, G, C, D, B, F4, H5, I4, I5;
};
// kind: 0 nothing painted, 1 diagonal, 2 shallow, 3 steep; px: the colour painted.
struct corner_t {
  int kind;
  uint32_t px;
};
corner_t eval_corner(const corner_roles &r);

// Writes the output of source rows y0 up to y1 and no other destination row.
void upscale_rows(const hd_job_t &job, int32_t y0, int32_t y1);

// Worker threads that wait between calls instead of being started for each.
// Calls are taken one at a time.
class HdPool {
 public:
  HdPool() = default;
  // Stops and joins the workers.
  ~HdPool();
  HdPool(const HdPool &) = delete;
  HdPool &operator=(const HdPool &) = delete;

  // Writes every row of `job` with the calling thread and up to `helpers`
  // workers, starting those not yet running; returns when all are done.
  void run(hd_job_t &job, int helpers);
  // Workers started so far.
  int workers();

 private:
  void serve(int index);

  std::mutex call;  // one call at a time
  std::mutex mutex;  // guards everything below
  std::condition_variable wake, done;
  std::vector<std::thread> threads;
  hd_job_t *job = nullptr;
  uint64_t generation = 0;  // counts the calls that handed out work
  int wanted = 0;           // workers 0 .. wanted-1 take part in this call
  int busy = 0;             // of them, those not yet finished
  bool stop = false;
};

// tvn_hd_upscale with the given thread count in place of the processor count.
void hd_upscale_on(const uint32_t *src, int32_t w, int32_t h, uint32_t *dst, int32_t scale,
                   int threads);

}  // namespace tvn_hd
