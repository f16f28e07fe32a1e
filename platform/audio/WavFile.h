#pragma once
// Writes a 16-bit PCM stereo WAV file at the audio layer's sample rate as the
// frames come, and fills in the header's sizes on Close. A file that cannot
// take every frame (a full disk, more than the format's 4 GiB of samples) is
// failed: later frames are dropped and Close reports it.

#include <cstdint>
#include <fstream>
#include <string>

namespace quobble {

class WavFile {
 public:
  // Sample bytes a file holds at most: its sizes are 32-bit numbers (about
  // 6 h 12 min at 48 kHz stereo).
  static constexpr std::uint32_t kMaxDataBytes = 0xffffffffu - 36u;

  WavFile() = default;
  ~WavFile() { Close(); }
  WavFile(const WavFile&) = delete;
  WavFile& operator=(const WavFile&) = delete;

  bool Open(const std::string& path);
  // Appends interleaved stereo frames, clipped to [-1, 1].
  void Write(const float* frames, int count);
  // Completes the header and closes the file; false when any of it (or of the
  // frames written before) could not be written.
  bool Close();
  bool IsOpen() const { return file.is_open(); }
  // False once a write has failed.
  bool Whole() const { return !failed; }
  std::uint32_t FramesWritten() const { return framesWritten; }

 private:
  void WriteHeader(std::uint32_t dataBytes);

  std::ofstream file;
  std::uint32_t framesWritten = 0;
  bool failed = false;
};

}  // namespace quobble
