/*
 * Fires once until OnEnable clears the flag; only an exit line with a pattern set calls
 * ExitPostgame.
 */
#include "terrain/PostgameTrigger.h"

#include "terrain/BlockPattern_Postgame.h"

namespace quobble {

void PostgameTrigger::OnRunnerEnter() {
  if (didTrigger) return;
  didTrigger = true;
  if (!entrance && myPostgameBlockPattern) myPostgameBlockPattern->ExitPostgame();
}

}  // namespace quobble
