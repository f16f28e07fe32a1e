// The UI manager's texts in the world: the exclamation after a smash, the
// line that follows the runner, the statistic rows under the menu terrain and
// the next-skin badge. Every element comes from the object pool as a child of
// the world canvas and goes back to it.

#include <cmath>

#include "core/GameManager.h"
#include "core/ObjectPool.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIText.h"
#include "skins/SkinManager.h"
#include "ui/Menu_PowerupButtonLogic.h"
#include "ui/TextColorLogic.h"
#include "ui/UILogic.h"
#include "ui/UILogic_Stat.h"
#include "ui/UIManager.h"
#include "ui/UI_SkinUnlockIngame.h"

namespace quobble {
namespace {

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr float kActionTextSize = 20.0f;  // font size, canvas units per em (× the template's scale)
const Vec3 kActionTextDrop{0.0f, -0.25f, 0.0f};  // world units under the runner
const Vec3 kStatRowOffset{0.0f, -0.25f, -1.0f};  // world units from the pattern's origin
constexpr float kStatRowClearance = 24.0f;       // canvas units a row keeps from what covers it

void SetTextLook(SceneObject& object, const std::string& text, float textSize, Color color) {
  UIText* t = object.GetComponentInChildren<UIText>(true);
  if (!t) return;
  t->SetText(text);
  t->fontSize = textSize;
  t->color = color;
}

}  // namespace

void UIManager::SpawnActionText(const std::string& text, float time_fadeIn, float time_hold,
                                float time_fadeOut) {
  const GameManager* director = GameManager::Instance();
  const SceneObject* runner = director ? director->MainRunner() : nullptr;
  if (!runner) return;
  SceneObject* obj = SpawnTextOutline(text, kActionTextSize, kWhite, kBlack,
                                      runner->transform.Position() + kActionTextDrop);
  if (obj) StartRoutine(actionTextLifetimeRoutine(obj, time_fadeIn, time_hold, time_fadeOut));
}

void UIManager::SpawnFollowerText(SceneObject* followObject, const std::string& text, Vec3 offset,
                                  float time_fadeIn, float time_hold, float time_fadeOut) {
  SceneObject* obj = SpawnTextFollower(followObject, text, kActionTextSize, kBlack, offset);
  if (obj) StartRoutine(actionTextLifetimeRoutine(obj, time_fadeIn, time_hold, time_fadeOut));
}

SceneObject* UIManager::SpawnTextOutline(const std::string& text, float textSize, Color textColor,
                                         Color outlineColor, Vec3 pos) {
  ObjectPool* pool = ObjectPool::Instance();
  SceneObject* obj = pool ? pool->Spawn(TextOutline, Vec3{}, 0.0f, WorldCanvas()) : nullptr;
  if (!obj) return nullptr;
  obj->transform.SetPosition(pos);
  SetTextLook(*obj, text, textSize, textColor);
  if (UIText* t = obj->GetComponentInChildren<UIText>(true)) t->outlineColor = outlineColor;
  return obj;
}

SceneObject* UIManager::SpawnTextFollower(SceneObject* followObject, const std::string& text,
                                          float textSize, Color textColor, Vec3 offset) {
  if (!followObject) return nullptr;
  ObjectPool* pool = ObjectPool::Instance();
  SceneObject* obj = pool ? pool->Spawn(TextFollower, followObject->transform.Position() + offset,
                                        0.0f, WorldCanvas())
                          : nullptr;
  if (!obj) return nullptr;
  SetTextLook(*obj, text, textSize, textColor);
  if (UILogic* logic = obj->GetComponent<UILogic>()) {
    logic->offset = offset;
    logic->AttachedObject = followObject;
  }
  return obj;
}

void UIManager::setAlpha(UIText* textInstance, UIText* outlineInstance, float alpha) {
  if (textInstance) textInstance->color.a = alpha;
  if (outlineInstance) outlineInstance->outlineColor.a = alpha;
}

// Fades in over time_fadeIn real seconds, holds time_hold game seconds, fades
// out over time_fadeOut real seconds, then goes back to the pool: a slowed
// game lengthens only the hold.
Routine UIManager::actionTextLifetimeRoutine(SceneObject* obj, float time_fadeIn, float time_hold,
                                             float time_fadeOut) {
  if (!obj) co_return;
  UIText* text = obj->GetComponentInChildren<UIText>(true);
  UIText* outline = text && text->outlineWidth > 0.0f ? text : nullptr;
  for (float t = 0.0f; t < time_fadeIn; t += GetTime().unscaledDeltaTime) {
    setAlpha(text, outline, t / time_fadeIn);
    co_await NextFrame{};
  }
  setAlpha(text, outline, 1.0f);
  co_await WaitSeconds{time_hold};
  for (float t = time_fadeOut; t > 0.0f; t -= GetTime().unscaledDeltaTime) {
    setAlpha(text, outline, t / time_fadeOut);
    co_await NextFrame{};
  }
  setAlpha(text, outline, 0.0f);
  if (ObjectPool* pool = ObjectPool::Instance()) pool->AddObjectToPool(obj);
}

bool UIManager::MenuCovers(const UIRect& lines) const {
  const RectTransform* left = LeftBlock ? LeftBlock->GetComponent<RectTransform>() : nullptr;
  if (!left || !left->laidOut) return false;
  // Rows keep a little clear of what covers them: a row moves a few pixels a
  // frame, and the layout measured is the last frame's.
  const float gap = kStatRowClearance * std::hypot(left->toScreen.ex.x, left->toScreen.ex.y);
  const auto crosses = [&](const UIRect& r) { return lines.Overlaps(r.Grown(gap)); };
  for (const SceneObject* panel : {LeftBlock, RightBlock}) {
    const RectTransform* rt = panel ? panel->GetComponent<RectTransform>() : nullptr;
    if (rt && rt->laidOut && panel->ActiveInHierarchy() && crosses(rt->ScreenBounds())) return true;
  }
  const UIText* prompt = StartGameText ? StartGameText->GetComponent<UIText>() : nullptr;
  const UIText* name = powerupButtonRoller ? powerupButtonRoller->powerupNameText : nullptr;
  const UIText* desc = powerupButtonRoller ? powerupButtonRoller->powerupDescText : nullptr;
  UIRect block;
  for (const UIText* t : {prompt, name, desc})
    if (t && t->IsActiveAndEnabled() && t->ScreenBlock(block) && crosses(block)) return true;
  const UIRect safe = UIScreen::From(GetScene().screen).safeArea;
  return lines.min.x < safe.min.x + gap || lines.max.x > safe.max.x - gap ||
         lines.min.y < safe.min.y || lines.max.y > safe.max.y;
}

void UIManager::BlockManagerSpawnedMenuBlock(SceneObject* bpMenu) {
  ObjectPool* pool = ObjectPool::Instance();
  if (!bpMenu || !pool || statList.empty()) return;
  SceneObject* row = pool->Spawn(StatText, Vec3{}, 0.0f, WorldCanvas());
  UILogic_Stat* logic = row ? row->GetComponent<UILogic_Stat>() : nullptr;
  if (!logic) return;
  logic->offset = kStatRowOffset;
  logic->AttachedObject = bpMenu;
  logic->GetTransform().SetPosition(bpMenu->transform.Position() + kStatRowOffset);
  if (currentStatIndex >= int(statList.size())) currentStatIndex = 0;
  logic->SetStat(statList[std::size_t(currentStatIndex)]);
  currentStatIndex = (currentStatIndex + 1) % int(statList.size());
}

void UIManager::SpawnNextSkinUnlock() {
  const GameManager* director = GameManager::Instance();
  const SkinManager* skins = SkinManager::Instance();
  ObjectPool* pool = ObjectPool::Instance();
  if (!director || !skins || !pool) return;
  const std::string id =
      skins->GetNextUnlockID(director->currentPlayerSave.getStat(stat::dist_totalIngame));
  const SkinData* data = id.empty() ? nullptr : skins->GetSkinData(id);
  SceneObject* runner = director->MainRunner();
  if (!data || !runner) return;
  SceneObject* badge =
      pool->Spawn(NextSkinUnlockObject, runner->transform.Position(), 0.0f, WorldCanvas());
  UI_SkinUnlockIngame* logic = badge ? badge->GetComponent<UI_SkinUnlockIngame>() : nullptr;
  if (!logic) return;
  logic->SetData(*data);
  logic->AttachedObject = runner;
}

}  // namespace quobble
