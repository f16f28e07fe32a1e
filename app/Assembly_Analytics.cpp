#include "analytics/AnalyticsManager.h"
#include "app/SceneAssembly.h"

namespace quobble {

// Events go to the data folder's "analytics.jsonl", one line each.
void AssembleAnalytics(Scene& scene, const Options& /*options*/, RunSummary& /*summary*/) {
  scene.CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
}

}  // namespace quobble
