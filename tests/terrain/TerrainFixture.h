#pragma once
// A scene with the pool and the level root, and helpers that build blocks and
// patterns from outlines the way the pattern files do.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Level.h"
#include "core/ObjectPool.h"
#include "platform/Scene.h"
#include "terrain/Block.h"
#include "terrain/BlockManager.h"
#include "terrain/BlockPattern.h"
#include "terrain/PatternBuilder.h"
#include "terrain/PatternData.h"

namespace quobble {

class TerrainFixture : public ::testing::Test {
 protected:
  TerrainFixture() {
    scene.CreateObject("Level").AddComponent<Level>();
    pool = scene.CreateObject("ObjectPool").AddComponent<ObjectPool>();
  }

  // A flat-row pattern: floor[i] and ceiling[i] are surface heights, or pairs.
  static PatternData Rows(const std::string& name, std::vector<std::pair<float, float>> floor,
                          std::vector<std::pair<float, float>> ceiling,
                          VisualDifficulty rating = VisualDifficulty::Medium) {
    PatternData data;
    data.name = name;
    data.rating = rating;
    for (auto [l, r] : floor)
      data.floor.push_back({{-0.5f, l}, {0.5f, r}, {0.5f, -6}, {-0.5f, -6}});
    for (auto [l, r] : ceiling)
      data.ceiling.push_back({{-0.5f, l}, {0.5f, r}, {0.5f, 9}, {-0.5f, 9}});
    return data;
  }
  // Flat columns at floor height 0 with the given clearances.
  static PatternData Gaps(const std::string& name, std::vector<float> gaps,
                          VisualDifficulty rating = VisualDifficulty::Medium) {
    std::vector<std::pair<float, float>> floor(gaps.size(), {0.0f, 0.0f});
    std::vector<std::pair<float, float>> ceiling;
    for (float g : gaps) ceiling.push_back({g, g});
    return Rows(name, floor, ceiling, rating);
  }

  BlockPattern& Instance(const PatternData& data, Vec3 at = {}) {
    const ObjectTemplate* t = scene.FindTemplate(data.name);
    if (!t)
      t = &scene.AddTemplate(ObjectTemplate(
          data.name, [data](SceneObject& root) { PatternBuilder::Build(data, root); }));
    return *pool->Spawn(t, at, 0.0f, Level::Root())->GetComponent<BlockPattern>();
  }
  void Frame(float dt = 1.0f / 60.0f) { scene.Frame(dt); }

  // A terrain manager over a two-column menu pattern: the owner of the
  // ceiling offset that every pattern's ceiling row follows.
  BlockManager& AddTerrainManager() {
    SceneObject& object = scene.CreateObject("BlockManager");
    object.SetActive(false);
    auto* manager = object.AddComponent<BlockManager>();
    manager->authoredLibrary = {Gaps(BlockManager::pattern_menu, {3, 3})};
    object.SetActive(true);
    return *manager;
  }

  Scene scene;
  ObjectPool* pool = nullptr;
};

}  // namespace quobble
