#pragma once
// A scene with the pool, the level root, a director on a fresh record and the
// powerup manager with its marker and attachment templates, as the game
// assembles them (without the game's art).

#include <filesystem>
#include <string>

#include "camera_fx/VFX_BlockAttachmentLogic.h"
#include "core/GameManager.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "powerups/PowerupManager.h"
#include "terrain/KillMarkerLogic.h"
#include "tests/TestFolder.h"
#include "tests/terrain/TerrainFixture.h"

namespace quobble {

class PowerupFixture : public TerrainFixture {
 protected:
  using attachType = PowerupManager::attachType;

  PowerupFixture() {
    dataFolder = FreshTestFolder("powerups");
    scene.files.SetDataFolder(dataFolder);
  }
  ~PowerupFixture() override { std::filesystem::remove_all(dataFolder); }

  void AddDirector() {
    SceneObject& object = scene.CreateObject("Director");
    object.SetActive(false);
    director = object.AddComponent<GameManager>();
    object.SetActive(true);
  }

  // The manager; it rolls once the director is initialized.
  void AddManager() {
    const ObjectTemplate& marker =
        scene.AddTemplate(ObjectTemplate("KillMarker", [](SceneObject& root) {
          root.AddComponent<KillMarkerLogic>()->spriteRenderer =
              root.AddComponent<SpriteRenderer>();
        }));
    SceneObject& object = scene.CreateObject("PowerupManager");
    object.SetActive(false);
    manager = object.AddComponent<PowerupManager>();
    manager->killmarkerTemplate = &marker;
    manager->mark_flat = "flat";
    manager->mark_slopeUp2Q = "up2";
    manager->mark_slopeUp4Q = "up4";
    manager->mark_slopeDown2Q = "down2";
    manager->mark_slopeDown4Q = "down4";
    manager->stickyGearsTemplate = &Attachment("StickyGears", attachType::stickygears);
    manager->jammedUpTemplate = &Attachment("JammedUp", attachType::jammedup);
    manager->rollSpeedCurve = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    object.SetActive(true);
  }

  const ObjectTemplate& Attachment(const std::string& name, attachType type) {
    return scene.AddTemplate(ObjectTemplate(name, [type](SceneObject& root) {
      auto* ps = root.AddComponent<ParticleSystem>();
      ps->playOnEnable = false;
      ps->looping = true;
      auto* logic = root.AddComponent<VFX_BlockAttachmentLogic>();
      logic->attachmentType = type;
      logic->ps = ps;
    }));
  }

  // The catalogue entry with this id, single or pair.
  Powerup& Entry(const std::string& id) const {
    for (const auto* list : {&manager->PowerupList(), &manager->DualPowerupList()})
      for (const std::unique_ptr<Powerup>& p : *list)
        if (p->ID() == id) return *p;
    ADD_FAILURE() << "no powerup " << id;
    return *manager->PowerupList().front();
  }

  // Switches the entry's effects on, outside the roll.
  Powerup& Use(const std::string& id) {
    Powerup& p = Entry(id);
    p.Activate();
    return p;
  }

  void Seconds(float s) {
    for (float t = 0.0f; t < s; t += 1.0f / 60.0f) Frame();
  }

  std::filesystem::path dataFolder;
  GameManager* director = nullptr;
  PowerupManager* manager = nullptr;
};

}  // namespace quobble
