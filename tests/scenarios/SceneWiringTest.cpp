// Every reference the scene sets, or a component finds on its creation, is
// there once the assembled scene has come alive and the director has sent in
// its runner: a table of component types and the references each must hold.
// The next missing link fails here instead of in a player's eye. References
// a component may go without (a shine on a button with no picture, the
// distance bar's optional mask) are left out.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "camera_fx/ParticleLogic_Foot.h"
#include "camera_fx/VFXManager.h"
#include "camera_fx/VFX_WaveDistanceEmitter.h"
#include "core/NewBestManager.h"
#include "diagnostics/DebugLogic.h"
#include "diagnostics/FPSDisplay.h"
#include "localization/MultilanguageAdapter.h"
#include "platform/anim/BoneFollower.h"
#include "platform/anim/SkeletonGhost.h"
#include "powerups/PowerupManager.h"
#include "runner/RunnerAnimationLogic.h"
#include "runner/RunnerPhysicsLogic.h"
#include "runner/RunnerSpaceLogic.h"
#include "runner/RunnerSpaceTriggerLogic.h"
#include "skins/SkinManager.h"
#include "terrain/BlockManager.h"
#include "tests/scenarios/GameFixture.h"
#include "ui/ButtonLogic.h"
#include "ui/Menu_AudioButtonLogic.h"
#include "ui/Menu_LanguageButtonLogic.h"
#include "ui/Menu_PauseButtonLogic.h"
#include "ui/Menu_PowerupButtonLogic.h"
#include "ui/Menu_PowerupTextFit.h"
#include "ui/Menu_RecordTransferLogic.h"
#include "ui/Menu_SettingsButtonLogic.h"
#include "ui/Menu_SkinButtonLogic.h"
#include "ui/Menu_SkinCarousel.h"
#include "ui/Menu_SkinPanelFit.h"
#include "ui/Menu_SkinSelectButton.h"
#include "ui/UIDistanceDisplay.h"
#include "ui/UIHeartLogic.h"
#include "ui/UIManager.h"
#include "ui/UITurnScreenLogic.h"

namespace quobble {
namespace {

// The reference a component holds in its field `Member`, as an address.
template <auto Member>
const void* Ref(const auto& component) {
  const auto& value = component.*Member;
  if constexpr (requires { value.get(); })
    return value.get();  // a shared asset
  else
    return value;
}

// Where a component type falls short: the references missing, by object.
struct Findings {
  std::vector<std::string> missing;  // "Type::reference on object"
  std::vector<std::string> absent;   // types with no live component at all
};

using Row = std::function<void(const Scene&, Findings&)>;

// Every live component of type T holds each of `references`.
template <typename T>
Row Holds(const char* type,
          std::vector<std::pair<const char*, const void* (*)(const T&)>> references) {
  return [type, references](const Scene& scene, Findings& findings) {
    int live = 0;
    for (const Component* c : scene.LiveComponents()) {
      const T* t = dynamic_cast<const T*>(c);
      if (!t) continue;
      ++live;
      for (const auto& [name, get] : references)
        if (!get(*t))
          findings.missing.push_back(std::string(type) + "::" + name + " on " + c->Object().Name());
    }
    if (live == 0) findings.absent.push_back(type);
  };
}

std::vector<Row> Managers() {
  return {
      Holds<GameManager>("GameManager",
                         {{"RunnerTemplate", Ref<&GameManager::RunnerTemplate>},
                          {"RunnerSpaceTemplate", Ref<&GameManager::RunnerSpaceTemplate>},
                          {"DeathTemplate", Ref<&GameManager::DeathTemplate>},
                          {"SkinTemplate", Ref<&GameManager::SkinTemplate>}}),
      Holds<NewBestManager>("NewBestManager",
                            {{"FlagTemplate", Ref<&NewBestManager::FlagTemplate>}}),
      Holds<BlockManager>(
          "BlockManager",
          {{"shakeParticleTemplate", Ref<&BlockManager::shakeParticleTemplate>},
           {"postgameMedalTemplate", Ref<&BlockManager::postgameMedalTemplate>},
           {"postgameCollectedTemplate", Ref<&BlockManager::postgameCollectedTemplate>}}),
      Holds<PowerupManager>("PowerupManager",
                            {{"killmarkerTemplate", Ref<&PowerupManager::killmarkerTemplate>},
                             {"jammedUpTemplate", Ref<&PowerupManager::jammedUpTemplate>},
                             {"stickyGearsTemplate", Ref<&PowerupManager::stickyGearsTemplate>}}),
      Holds<VFXManager>("VFXManager", {{"VFX_Death", Ref<&VFXManager::VFX_Death>},
                                       {"VFX_Revive", Ref<&VFXManager::VFX_Revive>},
                                       {"VFX_CollectSkin", Ref<&VFXManager::VFX_CollectSkin>},
                                       {"VFX_CollectMedal", Ref<&VFXManager::VFX_CollectMedal>},
                                       {"VFX_Pose", Ref<&VFXManager::VFX_Pose>},
                                       {"VFX_SkinSwap", Ref<&VFXManager::VFX_SkinSwap>},
                                       {"VFX_ConfettiCannon", Ref<&VFXManager::VFX_ConfettiCannon>},
                                       {"VFX_Impact", Ref<&VFXManager::VFX_Impact>}}),
      Holds<SkinManager>("SkinManager",
                         {{"skeletonDataAsset", Ref<&SkinManager::skeletonDataAsset>},
                          {"skeletonData", Ref<&SkinManager::skeletonData>},
                          {"defaultSkin", Ref<&SkinManager::defaultSkin>}}),
      Holds<DebugLogic>("DebugLogic", {{"panel", Ref<&DebugLogic::panel>},
                                       {"button_invincible", Ref<&DebugLogic::button_invincible>},
                                       {"button_smash", Ref<&DebugLogic::button_smash>},
                                       {"button_poweruproll", Ref<&DebugLogic::button_poweruproll>},
                                       {"button_instantkill", Ref<&DebugLogic::button_instantkill>},
                                       {"button_fps", Ref<&DebugLogic::button_fps>},
                                       {"fpsObject", Ref<&DebugLogic::fpsObject>}}),
  };
}

Row Screens() {
  using U = UIManager;
  return Holds<U>("UIManager", {{"TitleObject", Ref<&U::TitleObject>},
                                {"titleText_main", Ref<&U::titleText_main>},
                                {"titleText_x", Ref<&U::titleText_x>},
                                {"titleRedImage", Ref<&U::titleRedImage>},
                                {"StartGameText", Ref<&U::StartGameText>},
                                {"GoText", Ref<&U::GoText>},
                                {"LeftBlock", Ref<&U::LeftBlock>},
                                {"leftBlock", Ref<&U::leftBlock>},
                                {"LeftBlockSubPanel_Skin", Ref<&U::LeftBlockSubPanel_Skin>},
                                {"leftBlock_SubSkin", Ref<&U::leftBlock_SubSkin>},
                                {"RightBlock", Ref<&U::RightBlock>},
                                {"rightBlock", Ref<&U::rightBlock>},
                                {"SkinBlock", Ref<&U::SkinBlock>},
                                {"skinBlock", Ref<&U::skinBlock>},
                                {"ingameBlock", Ref<&U::ingameBlock>},
                                {"pauseButton", Ref<&U::pauseButton>},
                                {"distanceDisplay", Ref<&U::distanceDisplay>},
                                {"heartDisplay", Ref<&U::heartDisplay>},
                                {"holdButtons", Ref<&U::holdButtons>},
                                {"leftButton", Ref<&U::leftButton>},
                                {"rightButton", Ref<&U::rightButton>},
                                {"powerupImage", Ref<&U::powerupImage>},
                                {"powerupImage2", Ref<&U::powerupImage2>},
                                {"skinPanel", Ref<&U::skinPanel>},
                                {"skinCurrency", Ref<&U::skinCurrency>},
                                {"skinCurrencySCL", Ref<&U::skinCurrencySCL>},
                                {"skinAmount", Ref<&U::skinAmount>},
                                {"skinRunDistance", Ref<&U::skinRunDistance>},
                                {"skinBackButton", Ref<&U::skinBackButton>},
                                {"skinSelectCheckmark", Ref<&U::skinSelectCheckmark>},
                                {"worldCanvas", Ref<&U::worldCanvas>},
                                {"StatText", Ref<&U::StatText>},
                                {"TextOutline", Ref<&U::TextOutline>},
                                {"TextFollower", Ref<&U::TextFollower>},
                                {"NextSkinUnlockObject", Ref<&U::NextSkinUnlockObject>},
                                {"powerupButtonRoller", Ref<&U::powerupButtonRoller>},
                                {"skinButtonLogic", Ref<&U::skinButtonLogic>},
                                {"skinCarousel", Ref<&U::skinCarousel>},
                                {"skinObjectTemplate", Ref<&U::skinObjectTemplate>}});
}

std::vector<Row> MenuAndHud() {
  using D = UIDistanceDisplay;
  using P = Menu_PowerupButtonLogic;
  using S = Menu_SettingsButtonLogic;
  using C = Menu_SkinSelectButton;
  return {
      Holds<D>("UIDistanceDisplay", {{"ref_start", Ref<&D::ref_start>},
                                     {"ref_end", Ref<&D::ref_end>},
                                     {"mark_current", Ref<&D::mark_current>},
                                     {"mark_best", Ref<&D::mark_best>},
                                     {"mark_unlock", Ref<&D::mark_unlock>},
                                     {"text_current", Ref<&D::text_current>},
                                     {"text_best", Ref<&D::text_best>},
                                     {"text_skin", Ref<&D::text_skin>},
                                     {"dist_start", Ref<&D::dist_start>},
                                     {"dist_end", Ref<&D::dist_end>},
                                     {"dist_best", Ref<&D::dist_best>},
                                     {"dist_skin", Ref<&D::dist_skin>},
                                     {"dist_current", Ref<&D::dist_current>},
                                     {"burst_best", Ref<&D::burst_best>}}),
      Holds<UIHeartLogic>("UIHeartLogic", {{"backImage", Ref<&UIHeartLogic::backImage>},
                                           {"foreImage", Ref<&UIHeartLogic::foreImage>}}),
      Holds<ButtonLogic>("ButtonLogic", {{"myText", Ref<&ButtonLogic::myText>},
                                         {"myImage", Ref<&ButtonLogic::myImage>}}),
      Holds<Menu_PauseButtonLogic>(
          "Menu_PauseButtonLogic",
          {{"image", Ref<&Menu_PauseButtonLogic::image>},
           {"tapAnywhereButton", Ref<&Menu_PauseButtonLogic::tapAnywhereButton>},
           {"endRunButton", Ref<&Menu_PauseButtonLogic::endRunButton>}}),
      Holds<Menu_LanguageButtonLogic>(
          "Menu_LanguageButtonLogic",
          {{"rowButton", Ref<&Menu_LanguageButtonLogic::rowButton>},
           {"previousButton", Ref<&Menu_LanguageButtonLogic::previousButton>},
           {"nextButton", Ref<&Menu_LanguageButtonLogic::nextButton>},
           {"nameText", Ref<&Menu_LanguageButtonLogic::nameText>}}),
      Holds<UITurnScreenLogic>("UITurnScreenLogic", {{"cover", Ref<&UITurnScreenLogic::cover>},
                                                     {"text", Ref<&UITurnScreenLogic::text>}}),
      Holds<Menu_AudioButtonLogic>("Menu_AudioButtonLogic",
                                   {{"image", Ref<&Menu_AudioButtonLogic::image>}}),
      Holds<S>("Menu_SettingsButtonLogic", {{"panel", Ref<&S::panel>},
                                            {"closeButton", Ref<&S::closeButton>},
                                            {"shadeButton", Ref<&S::shadeButton>},
                                            {"motionToggle", Ref<&S::motionToggle>},
                                            {"flashingToggle", Ref<&S::flashingToggle>},
                                            {"vibrationToggle", Ref<&S::vibrationToggle>},
                                            {"motionCheck", Ref<&S::motionCheck>},
                                            {"flashingCheck", Ref<&S::flashingCheck>},
                                            {"vibrationCheck", Ref<&S::vibrationCheck>},
                                            {"motionText", Ref<&S::motionText>},
                                            {"flashingText", Ref<&S::flashingText>},
                                            {"vibrationText", Ref<&S::vibrationText>}}),
      Holds<Menu_RecordTransferLogic>(
          "Menu_RecordTransferLogic",
          {{"buttons", Ref<&Menu_RecordTransferLogic::buttons>},
           {"exportButton", Ref<&Menu_RecordTransferLogic::exportButton>},
           {"importButton", Ref<&Menu_RecordTransferLogic::importButton>},
           {"exportText", Ref<&Menu_RecordTransferLogic::exportText>},
           {"importText", Ref<&Menu_RecordTransferLogic::importText>},
           {"refusedText", Ref<&Menu_RecordTransferLogic::refusedText>}}),
      Holds<P>("Menu_PowerupButtonLogic", {{"powerupImage", Ref<&P::powerupImage>},
                                           {"powerupImage2", Ref<&P::powerupImage2>},
                                           {"dualPowerupObject", Ref<&P::dualPowerupObject>},
                                           {"dualPowerupFrame", Ref<&P::dualPowerupFrame>},
                                           {"powText", Ref<&P::powText>},
                                           {"powerupNameText", Ref<&P::powerupNameText>},
                                           {"powerupDescText", Ref<&P::powerupDescText>}}),
      Holds<Menu_PowerupTextFit>("Menu_PowerupTextFit",
                                 {{"block", Ref<&Menu_PowerupTextFit::block>},
                                  {"button", Ref<&Menu_PowerupTextFit::button>},
                                  {"prompt", Ref<&Menu_PowerupTextFit::prompt>},
                                  {"name", Ref<&Menu_PowerupTextFit::name>},
                                  {"desc", Ref<&Menu_PowerupTextFit::desc>}}),
      Holds<Menu_SkinButtonLogic>("Menu_SkinButtonLogic",
                                  {{"mySkeletonView", Ref<&Menu_SkinButtonLogic::mySkeletonView>},
                                   {"skinAmount", Ref<&Menu_SkinButtonLogic::skinAmount>}}),
      Holds<Menu_SkinPanelFit>("Menu_SkinPanelFit",
                               {{"container", Ref<&Menu_SkinPanelFit::container>},
                                {"carousel", Ref<&Menu_SkinPanelFit::carousel>},
                                {"block", Ref<&Menu_SkinPanelFit::block>}}),
      Holds<Menu_SkinCarousel>("Menu_SkinCarousel",
                               {{"content", Ref<&Menu_SkinCarousel::content>}}),
      Holds<C>("Menu_SkinSelectButton", {{"skinImage", Ref<&C::skinImage>},
                                         {"bgImage", Ref<&C::bgImage>},
                                         {"reference_text", Ref<&C::reference_text>},
                                         {"text_text", Ref<&C::text_text>},
                                         {"reference_currency", Ref<&C::reference_currency>},
                                         {"text_currency", Ref<&C::text_currency>},
                                         {"reference_lock", Ref<&C::reference_lock>},
                                         {"checkmarkTransform", Ref<&C::checkmarkTransform>}}),
      Holds<MultilanguageAdapter>("MultilanguageAdapter",
                                  {{"myText", Ref<&MultilanguageAdapter::myText>}}),
      Holds<FPSDisplay>("FPSDisplay", {{"fpsText", Ref<&FPSDisplay::fpsText>}}),
  };
}

// The runner the director sent in, its sensor and its figure.
std::vector<Row> Runner() {
  using A = RunnerAnimationLogic;
  using L = RunnerSpaceLogic;
  return {
      Holds<A>(
          "RunnerAnimationLogic",
          {{"mySpaceLogic", Ref<&A::mySpaceLogic>}, {"myPhysicsLogic", Ref<&A::myPhysicsLogic>},
           {"myAnimation", Ref<&A::myAnimation>},   {"ghost", Ref<&A::ghost>},
           {"pls_left", Ref<&A::pls_left>},         {"pls_right", Ref<&A::pls_right>},
           {"waveEmitter", Ref<&A::waveEmitter>},   {"ref_Head", Ref<&A::ref_Head>},
           {"ref_Torso", Ref<&A::ref_Torso>},       {"ref_Hip", Ref<&A::ref_Hip>},
           {"ref_RLeg", Ref<&A::ref_RLeg>},         {"ref_RArm", Ref<&A::ref_RArm>},
           {"ref_LLeg", Ref<&A::ref_LLeg>},         {"ref_LArm", Ref<&A::ref_LArm>},
           {"tr_Head", Ref<&A::tr_Head>},           {"tr_Torso", Ref<&A::tr_Torso>},
           {"tr_RLeg", Ref<&A::tr_RLeg>},           {"tr_RArm", Ref<&A::tr_RArm>},
           {"tr_LLeg", Ref<&A::tr_LLeg>},           {"tr_LArm", Ref<&A::tr_LArm>}}),
      Holds<L>("RunnerSpaceLogic", {{"attachedObject", Ref<&L::attachedObject>},
                                    {"attachedRPL", Ref<&L::attachedRPL>},
                                    {"Air1Q", Ref<&L::Air1Q>},
                                    {"Air4Q", Ref<&L::Air4Q>},
                                    {"Ground1Q", Ref<&L::Ground1Q>},
                                    {"Ground4Q", Ref<&L::Ground4Q>}}),
      Holds<RunnerSpaceTriggerLogic>("RunnerSpaceTriggerLogic",
                                     {{"myRSL", Ref<&RunnerSpaceTriggerLogic::myRSL>}}),
      Holds<ParticleLogic_Foot>("ParticleLogic_Foot",
                                {{"emitterTemplate", Ref<&ParticleLogic_Foot::emitterTemplate>},
                                 {"ps_footSmoke", Ref<&ParticleLogic_Foot::ps_footSmoke>}}),
      Holds<SkeletonGhost>("SkeletonGhost", {{"skeleton", Ref<&SkeletonGhost::skeleton>}}),
      Holds<BoneFollower>("BoneFollower", {{"skeleton", Ref<&BoneFollower::skeleton>}}),
  };
}

class SceneWiringTest : public GameFixture {};

TEST_F(SceneWiringTest, EveryReferenceTheSceneSetsOrACreationFindsIsThere) {
  WriteRecord(R"({"playedTutorial":true})");
  options.debug = true;  // the overlay's own references too
  Build();
  ASSERT_TRUE(RunUntil(
      [] {
        const Menu_SkinCarousel* carousel = Menu_SkinCarousel::Current();
        return GameManager::Instance()->MainRunner() && carousel && carousel->Count() > 0;
      },
      120))
      << "the runner is sent in and the carousel built in the first frames";
  std::vector<Row> rows = Managers();
  rows.push_back(Screens());
  for (std::vector<Row> more : {MenuAndHud(), Runner()})
    rows.insert(rows.end(), more.begin(), more.end());
  Findings findings;
  for (const Row& row : rows) row(*scene, findings);
  EXPECT_TRUE(findings.absent.empty()) << ::testing::PrintToString(findings.absent);
  EXPECT_TRUE(findings.missing.empty()) << ::testing::PrintToString(findings.missing);
}

}  // namespace
}  // namespace quobble
