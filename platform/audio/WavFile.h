#pragma once
// Writes a 16-bit PCM stereo WAV file at the audio layer's sample rate as the
// frames come, and fills in the header's sizes on Close.

#include <cstdint>
#include <fstream>
#include <string>

namespace quobble {

class WavFile {
 public:
  WavFile() = default;
  ~WavFile() { Close(); }
  WavFile(const WavFile&) = delete;
  WavFile& operator=(const WavFile&) = delete;

  bool Open(const std::string& path);
  // Appends interleaved stereo frames, clipped to [-1, 1].
  void Write(const float* frames, int count);
  void Close();
  bool IsOpen() const { return file.is_open(); }
  std::uint32_t FramesWritten() const { return framesWritten; }

 private:
  void WriteHeader(std::uint32_t dataBytes);

  std::ofstream file;
  std::uint32_t framesWritten = 0;
};

}  // namespace quobble
