// q7v_render: frame set-up on the calling thread, then the visible lines in
// bands rendered by worker threads.
#include "board/q7v_internal.h"

#include <pthread.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <thread>

namespace {

constexpr int MAX_THREADS = 16;
constexpr int MAX_BANDS = 64;

q7v_thread_cache_t thread_cache;

void band_main(q7v_band_job_t *job) {
  const q7v_ctx_t *ctx = job->ctx;
  auto *recs = static_cast<q7v_pixel_t *>(malloc(sizeof(q7v_pixel_t) * size_t(job->W)));
  if (!recs) return;  // this worker takes no band; the others do
  for (;;) {
    const int32_t b = job->next.fetch_add(1);
    if (b >= job->bands) break;
    const q7v_band_t band = q7v_band_lines(b, job->bands);
    // Every band replays line RAM from line 0, so its picture does not
    // depend on which worker renders it.
    q7v_line_state_t st = *job->init;
    for (int L = 0; L < band.end; ++L) {
      q7v_line_update(&st, job->view->line, L, job->flip);
      if (L >= band.first) q7v_render_line(ctx, &st, L, recs, job->out);
      q7v_line_advance(&st);
    }
  }
  free(recs);
}

void *band_thread(void *job) {
  band_main(static_cast<q7v_band_job_t *>(job));
  return nullptr;
}

}  // namespace

q7v_band_t q7v_band_lines(int b, int bands) {
  return {b * Q7V_H / bands + Q7V_FIRST_LINE, (b + 1) * Q7V_H / bands + Q7V_FIRST_LINE};
}

int32_t q7v_parse_threads(const char *value) {
  if (!value) return 0;
  char *end = nullptr;
  const long long n = strtoll(value, &end, 10);
  while (end != value && (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r')) ++end;
  if (end == value || *end != '\0') return 0;  // not a number at all: as if unset
  return int32_t(std::clamp<long long>(n, INT_MIN, INT_MAX));
}

void q7v_thread_cache_fill(q7v_thread_cache_t *cache) {
  if (cache->override_n >= 0) return;
  cache->override_n = q7v_parse_threads(getenv("TVN_VIDEO_THREADS"));
  cache->cores_n = std::clamp(int32_t(std::thread::hardware_concurrency()), 1, 8);
}

q7v_plan_t q7v_thread_plan(int32_t override_n, int32_t cores_n, int s) {
  int t = cores_n;
  if (override_n > 0)
    t = std::min(override_n, MAX_THREADS);
  else if (s == 1)
    // At scale 1: one thread fewer than the processors when there are 2 to 4,
    // otherwise the calling thread alone, also on five or more processors.
    t = cores_n >= 2 && cores_n <= 4 ? cores_n - 1 : 1;
  return {t, t == 1 ? 1 : std::min(4 * t, MAX_BANDS)};
}

void q7v_ctx_setup(q7v_ctx_t *ctx, const q7v_view_t *view, const uint16_t *sprite_layer, int s,
                   uint8_t flip) {
  *ctx = q7v_ctx_t{};
  ctx->view = view;
  ctx->sprite_layer = sprite_layer;
  ctx->W = uint64_t(Q7V_W) * uint64_t(s);
  ctx->s = s;
  ctx->flip = flip;

  const int32_t hi = int32_t(q7v_ctrl_word(view->ctrl, 0x18));
  const int32_t lo = int32_t(q7v_ctrl_word(view->ctrl, 0x1A));
  if (flip) {
    ctx->tp_x = hi - 12;
    ctx->tp_y = lo;
    ctx->tp_page = lo + 256;
  } else {
    ctx->tp_x = -5 - hi;
    ctx->tp_y = -lo;
    ctx->tp_page = lo;
  }

  for (uint32_t p = 0; p < 4; ++p)
    for (uint32_t r = 0; r < 32; ++r)
      for (uint32_t c = 0; c < 64 && !ctx->pf_rows[p][r]; ++c)
        ctx->pf_rows[p][r] = q7v_rd16(view->pf, p * 0x2000 + r * 256 + c * 4 + 2) != 0;
  for (uint32_t r = 0; r < 64; ++r)
    for (uint32_t c = 0; c < 64 && !ctx->text_rows[r]; ++c)
      ctx->text_rows[r] = view->text[r * 128 + c * 2 + 1] != 0;
}

void q7v_render_plan(const q7v_view_t *view, uint32_t *out, int s, q7v_plan_t plan) {
  if (s < 1 || s > Q7V_MAX_SCALE) return;
  const size_t W = size_t(Q7V_W) * size_t(s), H = size_t(Q7V_H) * size_t(s);
  auto *layer = static_cast<uint16_t *>(calloc(W * H, sizeof(uint16_t)));
  if (!layer) return;
  const uint8_t flip = q7v_sprite_pass(view, s, layer);

  q7v_ctx_t ctx;
  q7v_ctx_setup(&ctx, view, layer, s, flip);
  q7v_line_state_t init;
  q7v_line_state_init(&init, view->ctrl);

  q7v_band_job_t job;
  job.ctx = &ctx;
  job.init = &init;
  job.view = view;
  job.out = out;
  job.next = 0;
  job.bands = std::clamp(plan.bands, 1, MAX_BANDS);
  job.W = int32_t(W);
  job.flip = flip;

  pthread_t workers[MAX_THREADS - 1];
  bool started[MAX_THREADS - 1] = {};
  const int extra = std::clamp(plan.threads, 1, MAX_THREADS) - 1;
  // A thread that cannot be created is simply missing; the others take its bands.
  for (int i = 0; i < extra; ++i)
    started[i] = pthread_create(&workers[i], nullptr, band_thread, &job) == 0;
  band_main(&job);
  for (int i = 0; i < extra; ++i)
    if (started[i]) pthread_join(workers[i], nullptr);
  free(layer);
}

void q7v_render(const q7v_view_t *view, uint32_t *out, int s) {
  if (s < 1 || s > Q7V_MAX_SCALE) return;
  q7v_thread_cache_fill(&thread_cache);
  q7v_render_plan(view, out, s, q7v_thread_plan(thread_cache.override_n, thread_cache.cores_n, s));
}
