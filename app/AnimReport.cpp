/*
 * Prints what the runner's skeleton holds and checks it against what the animation records and
 * skins ask for. RunAnimReport creates sample objects from the director's templates, reads their
 * logic components and passes them to a Report, one section at a time. The sections write to the
 * stream as they go and collect whatever is absent in one shared list. Finish must therefore run
 * last: it prints that list and derives the return value from it.
 */
#include "app/AnimReport.h"

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "platform/Scene.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonDataAsset.h"
#include "runner/RunnerAnimationLogic.h"
#include "runner/RunnerDeathAnimationLogic.h"

namespace quobble {
namespace {

// The loops below cast 0 to 4 to SurfaceType, so this must match that enum; a surface beyond the
// count would go unchecked.
constexpr int kSurfaceCount = 5;
constexpr float kFarAway = -1000.0f;  // world y of the report's sample objects

std::string Seconds(float s) {
  char text[32];
  std::snprintf(text, sizeof(text), "%.2f s", double(s));
  return text;
}

// Holds references to the skeleton data and the stream, so both must outlive it. Only the list of
// missing things is its own.
class Report {
 public:
  Report(const SkeletonData& skeleton, std::ostream& stream) : data(skeleton), out(stream) {}

  // A named animation: its duration, or a missing line.
  std::string Named(const std::string& name, const std::string& usedBy) {
    // The lookup has a side effect: an unknown name is also recorded for Finish. Nothing removes
    // duplicates, so a name used by two records is listed twice.
    if (const Animation* a = data.FindAnimation(name))
      return name + " (" + Seconds(a->duration) + ")";
    missing.push_back("animation \"" + name + "\" named by " + usedBy);
    return name + " (MISSING)";
  }
  void Missing(std::string what) { missing.push_back(std::move(what)); }

  void Animations();
  void Loops(const RunnerAnimationLogic& logic);
  void Seams(const RunnerAnimationLogic& logic);
  void Poses(const RunnerAnimationLogic& logic);
  void Overlays(const RunnerAnimationLogic& logic);
  void Deaths(const RunnerDeathAnimationLogic* death);
  void Skins(const Scene& scene);
  int Finish();

 private:
  const SkeletonData& data;
  std::ostream& out;
  std::vector<std::string> missing;
};

void Report::Animations() {
  out << "skeleton " << data.name << (data.placeholder ? " (PLACEHOLDER)" : "") << ": "
      << data.bones.size() << " bones, " << data.slots.size() << " slots, " << data.skins.size()
      << " skins, " << data.animations.size() << " animations\n";
  // A placeholder counts as missing, so the report returns 1 even if every name is found.
  if (data.placeholder) Missing("the skeleton file (a placeholder stands in)");
  out << "\nanimations (name duration loop|once events):\n";
  for (const Animation& a : data.animations) {
    out << "  " << a.name << " " << Seconds(a.duration) << " " << (a.loop ? "loop" : "once");
    for (const EventKey& e : a.events)
      out << " " << data.events[std::size_t(e.event)] << "@" << Seconds(e.time);
    out << "\n";
  }
}

void Report::Loops(const RunnerAnimationLogic& logic) {
  out << "\nrun loops (surface speed -> animation, speed factor):\n";
  // Indexed by the numeric value of speedType, so the order must follow that enum.
  const char* speeds[] = {"slow", "normal", "fast"};
  for (const LoopAnimation& l : logic.loopAnimations) {
    char factor[16];
    std::snprintf(factor, sizeof(factor), "x%.2f", double(l.animationSpeedMultiplier));
    out << "  " << SurfaceTypeName(l.surfaceType) << " " << speeds[int(l.speedType)] << " -> "
        << Named(l.animRef, "a run loop") << " " << factor << "\n";
  }
  // Coverage is checked per surface, not per speed: a surface with only a slow loop is not
  // reported.
  for (int s = 0; s < kSurfaceCount; ++s) {
    bool any = false;
    for (const LoopAnimation& l : logic.loopAnimations) any |= int(l.surfaceType) == s;
    if (!any) Missing(std::string("run loop for the surface ") + SurfaceTypeName(SurfaceType(s)));
  }
}

void Report::Seams(const RunnerAnimationLogic& logic) {
  out << "\nseams (transition -> animation):\n";
  for (int t = 0; t < kTransitionTypeCount; ++t) {
    const transitionType tt = transitionType(t);
    const TransitionAnimation* found = nullptr;
    // The first matching record wins; later ones for the same transition are not shown or checked.
    for (const TransitionAnimation& a : logic.transitionAnimations)
      if (a.tType == tt && !found) found = &a;
    out << "  " << TransitionTypeName(tt) << " -> ";
    const std::string name = TransitionTypeName(tt);
    // A transition continues when its name has the same text on both sides of the first
    // underscore, as in "flat_flat", and then needs no animation of its own. A name without an
    // underscore also passes, because npos + 1 wraps to 0 and the whole name is compared with
    // itself.
    const bool continues = tt == transitionType::flat_flat ||
                           name.substr(0, name.find('_')) == name.substr(name.find('_') + 1);
    if (found) {
      out << Named(found->animRef, std::string("the seam ") + name)
          << (found->loop ? " loop" : " once") << "\n";
    } else if (continues) {
      out << "the run loop of the surface and speed\n";
    } else {
      out << "NONE\n";
      Missing(std::string("animation for the seam ") + name);
    }
  }
}

// Walks all 5 x 3 x 3 = 45 combinations. Unlike the seams, each matching record is listed, since a
// case may have several poses; only a case with none is missing.
void Report::Poses(const RunnerAnimationLogic& logic) {
  out << "\nsmash poses (surface height width -> animations):\n";
  for (int s = 0; s < kSurfaceCount; ++s)
    for (int h = 0; h < 3; ++h)
      for (int w = 0; w < 3; ++w) {
        out << "  " << SurfaceTypeName(SurfaceType(s)) << " " << HeightTypeName(heightType(h))
            << " " << WidthTypeName(widthType(w)) << " ->";
        int count = 0;
        for (const PoseAnimation& p : logic.poseAnimations) {
          if (int(p.surfaceType) != s || int(p.heightType) != h || int(p.widthType) != w) continue;
          out << " " << Named(p.animRef, "a smash pose");
          ++count;
        }
        out << (count ? "\n" : " NONE\n");
        if (!count)
          Missing(std::string("pose for ") + SurfaceTypeName(SurfaceType(s)) + " " +
                  HeightTypeName(heightType(h)) + " " + WidthTypeName(widthType(w)));
      }
}

void Report::Overlays(const RunnerAnimationLogic& logic) {
  out << "\noverlays:\n  revive -> " << Named(logic.reviveAnimation, "the revive")
      << ", reviveDuration " << Seconds(logic.reviveDuration) << "\n  skin change -> "
      << Named(logic.swapAnimation, "the skin change") << ", swapDuration "
      << Seconds(logic.swapDuration) << "\n";
}

void Report::Deaths(const RunnerDeathAnimationLogic* death) {
  out << "\ndeath animations (surface -> animation):\n";
  for (int s = 0; s < kSurfaceCount; ++s) {
    const DeathAnimation* found = nullptr;
    // Without a death logic component nothing is found, so all five surfaces are reported as
    // missing.
    if (death)
      for (const DeathAnimation& d : death->deathAnimations)
        if (int(d.surfaceType) == s && !found) found = &d;
    out << "  " << SurfaceTypeName(SurfaceType(s)) << " -> ";
    if (found) {
      out << Named(found->animation, "a death") << "\n";
    } else {
      out << "NONE\n";
      Missing(std::string("death animation for ") + SurfaceTypeName(SurfaceType(s)));
    }
  }
}

// A skin lacks an attachment when a slot's setup or an attachment key names
// one the skin does not have, or its sprite has no picture.
void Report::Skins(const Scene& scene) {
  // One set of names per slot, indexed like data.slots. A name keyed by three animations for the
  // same slot is wanted once, so it adds at most one to a skin's count.
  std::vector<std::set<std::string>> wanted(data.slots.size());
  for (std::size_t i = 0; i < data.slots.size(); ++i)
    if (!data.slots[i].attachment.empty()) wanted[i].insert(data.slots[i].attachment);
  // Empty names are skipped here as in the setup above, because they ask for no attachment.
  for (const Animation& a : data.animations)
    for (const AttachmentTimeline& t : a.attachments)
      for (const std::string& name : t.names)
        if (!name.empty()) wanted[std::size_t(t.slot)].insert(name);
  out << "\nskins (attachments lacking):\n";
  for (const Skin& skin : data.skins) {
    int lacking = 0;
    for (std::size_t slot = 0; slot < wanted.size(); ++slot)
      for (const std::string& name : wanted[slot]) {
        const Attachment* a = skin.Find(int(slot), name);
        // The sprite name "white" is accepted without a picture file; any other needs its JSON
        // under Art/Sprites.
        const bool drawn = a && (a->sprite == "white" ||
                                 scene.resources.Exists("Art/Sprites/" + a->sprite + ".json"));
        if (drawn) continue;
        ++lacking;
        Missing("skin " + skin.name + ": " + data.slots[slot].name + "/" + name);
      }
    out << "  " << skin.name << " " << lacking << "\n";
  }
}

int Report::Finish() {
  out << "\nmissing:" << (missing.empty() ? " none\n" : "\n");
  for (const std::string& m : missing) out << "  " << m << "\n";
  // The value RunAnimReport returns: one entry in the list is enough for 1.
  return missing.empty() ? 0 : 1;
}

}  // namespace

int RunAnimReport(Scene& scene, std::ostream& out) {
  const SkeletonDataAsset* asset = scene.FindFirst<SkeletonDataAsset>();
  const GameManager* director = scene.FindFirst<GameManager>();
  // Tested before anything is created, since the report needs the skeleton data and the runner
  // template. The death template is optional.
  if (!asset || !asset->data || !director || !director->RunnerTemplate) {
    out << "no runner skeleton in the scene\n";
    return 1;
  }
  // Sample objects from the templates, far out of the way, read and removed.
  SceneObject& runner = scene.Instantiate(*director->RunnerTemplate, {0.0f, kFarAway, 0.0f}, 0.0f);
  SceneObject* death = director->DeathTemplate ? &scene.Instantiate(*director->DeathTemplate,
                                                                    {0.0f, kFarAway, 0.0f}, 0.0f)
                                               : nullptr;
  Report report(*asset->data, out);
  report.Animations();
  // Without this component its four sections are left out and a single entry is recorded, while
  // the deaths and skins are still checked.
  if (const auto* logic = runner.GetComponent<RunnerAnimationLogic>()) {
    report.Loops(*logic);
    report.Seams(*logic);
    report.Poses(*logic);
    report.Overlays(*logic);
  } else {
    report.Missing("the runner's animation logic");
  }
  report.Deaths(death ? death->GetComponent<RunnerDeathAnimationLogic>() : nullptr);
  report.Skins(scene);
  return report.Finish();
}

}  // namespace quobble
