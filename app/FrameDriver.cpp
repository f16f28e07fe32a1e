#include "app/FrameDriver.h"

#include "core/GameManager.h"
#include "platform/Scene.h"

namespace quobble {

FrameDriver::FrameDriver(const Options& options) : startPending(options.start) {
  // The bot draws from its own generator, seeded apart from the game's.
  if (options.autoplay) bot.emplace(options.seed * 2654435761u + 1u);
  if (!options.inputScript.empty()) script = InputScript::Load(options.inputScript);
}

void FrameDriver::BeforeFrame(Scene& scene) {
  if (startPending) {
    GameManager* director = GameManager::Instance();
    if (director && director->MainRunner() && director->CurrentGameState() == GameState::InMenu) {
      director->StartGame();
      startPending = false;
    }
  }
  if (bot) bot->Drive(scene);
  if (script) script->Apply(frame, scene.screen, scene.input);
  ++frame;
}

}  // namespace quobble
