// Memory the renderer keeps from frame to frame, grown when a larger scale
// needs more. Growing reports failure instead of throwing.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <type_traits>

template <typename T>
class q7v_buffer_t {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  q7v_buffer_t() = default;
  q7v_buffer_t(const q7v_buffer_t &) = delete;
  q7v_buffer_t &operator=(const q7v_buffer_t &) = delete;
  ~q7v_buffer_t() { free(data_); }

  // Room for at least n elements; false (and empty) when it cannot be had.
  bool reserve(size_t n) {
    if (n <= size_) return true;
    void *grown = n <= SIZE_MAX / sizeof(T) ? realloc(data_, n * sizeof(T)) : nullptr;
    if (!grown) {
      free(data_);
      data_ = nullptr;
      size_ = 0;
      return false;
    }
    data_ = static_cast<T *>(grown);
    size_ = n;
    return true;
  }

  T *data() const { return data_; }

 private:
  T *data_ = nullptr;
  size_t size_ = 0;
};
