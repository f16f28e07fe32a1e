// Fuzzes the skeleton reader: any text is either refused, or gives a
// skeleton that every one of its animations, looping, poses without a fault.
// (World transforms may still overflow to infinity through a long chain of
// large scales: that draws nothing, and is no fault.)

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Log.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quobble;
  Log::SetEcho(false);
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<SkeletonData> skeletonData = SkeletonJson::Parse(text, "fuzz.json");
  if (!skeletonData) return 0;
  Skeleton skeleton(*skeletonData);
  AnimationState state;
  state.Prepare(skeleton);
  for (const Animation& animation : skeletonData->animations) {
    state.SetAnimation(0, &animation, true);
    for (int frame = 0; frame < 4; ++frame) {
      state.Update(0.37f);
      skeleton.SetToSetupPose();
      state.Apply(skeleton);
      skeleton.UpdateWorldTransform();
    }
  }
  return 0;
}
