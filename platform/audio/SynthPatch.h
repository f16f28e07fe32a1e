#pragma once
// The sound of one instrument or one layer of a sound effect, as authored in
// the content's JSON (every key optional, defaults below):
//
//   "wave": "sine" | "square" | "saw" | "triangle" | "noise"
//   "wave2", "mix2" (0..1), "detune2" (semitones): a second oscillator
//   "attack", "decay", "sustain", "release": the envelope (s, level 0..1)
//   "filter": "none" | "lowpass" | "highpass" | "bandpass",
//   "cutoff", "cutoffEnd" (Hz, swept exponentially over the sound), "resonance" (0..1)
//   "pitchDrop" (semitones above the note at the start), "pitchDropTime" (s)
//   "vibrato" (semitones), "vibratoRate" (Hz); "tremolo" (0..1), "tremoloRate" (Hz)
//   "drive" (0 = clean; soft saturation for weight), "volume" (linear)

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/audio/Envelope.h"
#include "platform/audio/Oscillator.h"
#include "platform/audio/SynthFilter.h"

namespace quobble {

struct SynthPatch {
  Waveform wave = Waveform::Sine;
  Waveform wave2 = Waveform::Sine;
  float mix2 = 0.0f;
  float detune2 = 0.0f;  // semitones
  Envelope envelope;
  FilterMode filter = FilterMode::None;
  float cutoff = 8000.0f;       // Hz
  float cutoffEnd = 0.0f;       // Hz; 0 = no sweep
  float resonance = 0.0f;       // 0..1
  float pitchDrop = 0.0f;       // semitones
  float pitchDropTime = 0.05f;  // s
  float vibrato = 0.0f;         // semitones
  float vibratoRate = 5.0f;     // Hz
  float tremolo = 0.0f;         // 0..1
  float tremoloRate = 8.0f;     // Hz
  float drive = 0.0f;
  float volume = 1.0f;
};

// Reads a patch over the defaults. False with a message on a wrong type or an
// unknown wave or filter name; the patch then holds what was read so far.
bool ReadPatch(const nlohmann::json& in, SynthPatch& patch, std::string& error);

// Frequency in Hz of a note name ("A4", "C#3", "Bb2"); false if it is not one.
bool NoteFrequency(const std::string& name, float& hz);

}  // namespace quobble
