#include "app/SceneAssembly.h"
#include "core/GameManager.h"
#include "core/InputManager.h"
#include "core/TimeManager.h"

namespace quobble {
namespace {

// Difficulty over a stage (normalised timer 0..1): an easy first third, a
// steady climb, and a last stretch near the top before the next stage resets it.
AnimationCurve AuthoredDifficultyCurve() {
  return AnimationCurve{{0.0f, 0.05f}, {0.3f, 0.25f}, {0.7f, 0.7f}, {1.0f, 0.95f}};
}

}  // namespace

void AssembleDirector(Scene& scene, const Options& /*options*/, RunSummary& summary) {
  scene.CreateObject("TimeManager").AddComponent<TimeManager>();
  scene.CreateObject("InputManager").AddComponent<InputManager>();

  SceneObject& directorObject = scene.CreateObject("GameManager");
  GameManager* director = directorObject.AddComponent<GameManager>();
  director->DifficultyCurve = AuthoredDifficultyCurve();
  // A scene without a runner template has no runner to send in.
  director->canSpawnRunner = director->RunnerTemplate != nullptr;

  summary.Add("state", [director] { return GameStateName(director->CurrentGameState()); });
  summary.Add("runs", [director] { return director->currentPlayerSave.runs; });
  summary.Add("save_failed", [director] { return director->SaveFailed(); });
}

}  // namespace quobble
