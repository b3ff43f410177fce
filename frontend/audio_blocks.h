// Audio frames to take from the board per emulated frame.
#pragma once

// 48,000 / 58.94 audio frames per emulated frame.
inline constexpr double kAudioFramesPerFrame = 814.3875127248049;

// Whole audio frames per emulated frame, the fraction carried: 814 and 815
// alternate so that 48,000 frames make one emulated second.
class AudioBlocks {
 public:
  int next() {
    acc_ += kAudioFramesPerFrame;
    const int n = int(acc_);
    acc_ -= n;
    return n;
  }

 private:
  double acc_ = 0;
};
