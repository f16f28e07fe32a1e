#include "platform/audio/WavFile.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/audio/AudioFormat.h"

namespace quobble {
namespace {

void Put16(std::ofstream& f, std::uint16_t v) {
  const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
  f.write(b, 2);
}

void Put32(std::ofstream& f, std::uint32_t v) {
  Put16(f, static_cast<std::uint16_t>(v & 0xffff));
  Put16(f, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

bool WavFile::Open(const std::string& path) {
  Close();
  file.open(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  framesWritten = 0;
  failed = false;
  WriteHeader(0);
  failed = !file;
  return !failed;
}

void WavFile::WriteHeader(std::uint32_t dataBytes) {
  constexpr std::uint16_t kBits = 16;
  constexpr std::uint16_t kBlock = kAudioChannels * kBits / 8;
  file.write("RIFF", 4);
  Put32(file, 36 + dataBytes);
  file.write("WAVEfmt ", 8);
  Put32(file, 16);
  Put16(file, 1);  // PCM
  Put16(file, kAudioChannels);
  Put32(file, kAudioSampleRate);
  Put32(file, kAudioSampleRate * kBlock);
  Put16(file, kBlock);
  Put16(file, kBits);
  file.write("data", 4);
  Put32(file, dataBytes);
}

void WavFile::Write(const float* frames, int count) {
  if (!file.is_open() || failed) return;
  constexpr std::uint32_t kFrameBytes = kAudioChannels * 2;
  if (count < 0 || std::uint64_t(framesWritten) + std::uint64_t(count) >
                       std::uint64_t(kMaxDataBytes / kFrameBytes)) {
    failed = true;
    return;
  }
  std::array<char, 512> bytes{};  // 128 stereo frames of 16 bits at a time
  std::size_t used = 0;
  for (int i = 0; i < count * kAudioChannels; ++i) {
    const float x = std::clamp(frames[i], -1.0f, 1.0f);
    const auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lrint(x * 32767.0f)));
    bytes[used++] = static_cast<char>(v & 0xff);
    bytes[used++] = static_cast<char>(v >> 8);
    if (used == bytes.size()) {
      file.write(bytes.data(), static_cast<std::streamsize>(used));
      used = 0;
    }
  }
  file.write(bytes.data(), static_cast<std::streamsize>(used));
  framesWritten += static_cast<std::uint32_t>(count);
  failed = !file;
}

bool WavFile::Close() {
  if (!file.is_open()) return !failed;
  file.seekp(0);
  WriteHeader(framesWritten * kAudioChannels * 2);
  file.flush();
  failed = failed || !file;
  file.close();
  failed = failed || !file;
  return !failed;
}

}  // namespace quobble
