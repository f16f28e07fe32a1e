#pragma once
// Plays a score (see Score.h) as one endless stereo stream, a block at a time
// and in order, on the main thread: the notes of the section playing start on
// their steps, ring through their release wherever the music has gone since,
// and are placed in the field by their instrument's pan (constant power) and
// sent to a shared room (StereoRoom) for width.
//
// The game asks for sections and an intensity; the sequencer carries the
// change out on the grid: a section change or an intensity change at the next
// bar line of the section playing (a sting at the next beat), so the music
// never jumps off its beat. At a change of section the notes still held let
// go, and their releases ring on into the new section. A section that ends plays again, or its
// "then". The same requests at the same frames give the same samples, however the stream is cut
// into blocks.

#include <cstdint>
#include <vector>

#include "platform/audio/NoteRenderer.h"
#include "platform/audio/Score.h"
#include "platform/audio/StereoRoom.h"

namespace quobble {

class MusicSequencer {
 public:
  // Starts on the score's first section. `score` must have a section.
  explicit MusicSequencer(Score score);
  MusicSequencer(const MusicSequencer&) = delete;
  MusicSequencer& operator=(const MusicSequencer&) = delete;

  const Score& GetScore() const { return score; }

  enum class Quantum : std::uint8_t { Bar, Beat };
  // `section` (an index of the score's) starts from its first bar at the next
  // bar line (or beat) of what is playing; the section playing, asked again,
  // plays on. A later request replaces one not yet carried out.
  void Request(int section, Quantum quantum = Quantum::Bar);
  // Tracks of an intensity up to `level` (clamped to 0..kMaxIntensity) play
  // from the next bar line on.
  void SetIntensity(int level);

  int Playing() const { return current; }  // the section at the stream's end
  int Pending() const { return pending; }  // the section asked for and not yet begun, or -1
  int Intensity() const { return intensity; }
  std::uint64_t FramesRendered() const { return rendered; }

  // Writes the next `frames` interleaved stereo frames to `out`.
  void Render(float* out, int frames);

 private:
  struct Timing {
    std::vector<std::uint64_t> starts;  // frame of each note of the section, in note order
    std::vector<std::uint32_t> order;   // notes by start frame
    std::uint64_t length = 0;           // frames
  };
  struct Voice {
    NoteRenderer note;
    float left;
    float right;
    float send;
  };
  static constexpr int kBlock = 512;     // frames rendered in one piece at most
  static constexpr int kMaxVoices = 64;  // notes sounding at once; later ones wait for a free one

  std::uint64_t BarFrame(std::uint64_t bar) const;
  std::uint64_t NextLine(Quantum quantum) const;
  std::uint64_t FramesToNextEvent() const;
  void CarryOutChanges();
  void StartSection(int section);
  void StartNotes();
  void RenderVoices(float* out, int frames);

  Score score;
  std::vector<Timing> timings;  // one a section
  double barFrames = 0.0;
  double beatFrames = 0.0;
  int current = 0;
  std::uint64_t position = 0;  // frames into the current section
  std::size_t cursor = 0;      // next note of `order` to start
  int pending = -1;            // section asked for, or -1
  Quantum pendingQuantum = Quantum::Bar;
  int intensity = 0;
  int pendingIntensity = 0;
  std::uint32_t seed = 1;  // of the next note's noise
  std::uint64_t rendered = 0;
  std::vector<Voice> voices;
  std::vector<float> send;  // one block of the room's input
  StereoRoom room;
};

}  // namespace quobble
