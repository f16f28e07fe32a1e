#include "app/SceneAssembly.h"
#include "core/ComfortManager.h"
#include "core/HapticsManager.h"

namespace quobble {
namespace {

// Pulses and pauses in ms, and the strength of the pulses.
Vibration Pattern(std::initializer_list<std::uint16_t> steps, float strength) {
  Vibration v;
  for (std::uint16_t ms : steps) v.steps[std::size_t(v.count++)] = ms;
  v.strength = strength;
  return v;
}

// The moments' vibrations: a crush is one firm thump, a close call a light
// tick, the last heart a heavy double beat that trails off.
void AssembleHaptics(Scene& scene, RunSummary& summary) {
  SceneObject& object = scene.CreateObject("HapticsManager");
  object.SetActive(false);
  auto* haptics = object.AddComponent<HapticsManager>();
  haptics->crushed = Pattern({90}, 1.0f);
  haptics->closeCall = Pattern({25}, 0.35f);
  haptics->lastHeartLost = Pattern({140, 90, 140, 90, 320}, 1.0f);
  object.SetActive(true);
  summary.Add("vibrations", [&scene] { return scene.haptics.Count(); });
}

}  // namespace

// The comfort settings, before anything that shakes or flashes reads them;
// the vibrations, which the settings switch.
void AssembleComfort(Scene& scene, const Options& options, RunSummary& summary) {
  SceneObject& object = scene.CreateObject("ComfortManager");
  auto* comfort = object.AddComponent<ComfortManager>();
  comfort->forceReducedMotion = options.reducedMotion;
  summary.Add("reduced_motion", [comfort] { return comfort->ReducedMotion(); });
  AssembleHaptics(scene, summary);
}

}  // namespace quobble
