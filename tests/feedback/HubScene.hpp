#pragma once
// A scene holding what the feedback hub stands on: the state component with the input gate, the
// table owner (texts 214, 397, 912 and 923 read "t<n>"), the rules service for number formats,
// and the hub and click player as the game's scenes add them (the hub with the catalogue's
// templates, its clips "sfx_button", "sfx_back" and "sfx_click"). Tests replace the templates they
// need; `recorders()` fills every list with copies that note what they are sent.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "MessageRecorder.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "feedback/EffectManager.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "rules/DataBaseScript.hpp"
#include "scenes/kit/FeedbackTemplates.hpp"
#include "shell/flow/State_Manager.hpp"
#include "support/ScreenDriver.hpp"

namespace rvd::testing {

using eng::testing::kFrame;

class HubScene : public ::testing::Test {
 protected:
  HubScene() : engine(config()) {}

  /// Builds the scene and runs its first frame, in which the hub and the click player start.
  void SetUp() override {
    engine.scenes().define("Hub", [this](eng::SceneBuilder& b) {
      const eng::Obj managers = b.object("managers");
      state = &b.add<State_Manager>(managers);
      b.add<DataTableManager>(managers);
      b.add<DataBaseScript>(managers);
      hub = &FeedbackTemplates::add_hub(b, b.object("hub"));
      click = &FeedbackTemplates::add_click_player(b, b.object("click"));
    });
    engine.scenes().load_now("Hub");
    engine.step(kFrame);
  }

  static eng::Config config() {
    eng::Config c = eng::testing::config();
    c.assets_dir = RVD_SOURCE_DIR "/tests/feedback/fixtures/hub";
    return c;
  }

  /// Fills every template list of the hub with recording copies named after their list and entry
  /// ("SystemMessageOb[4]", "SMSG_LVUP"); lists get `entries` entries.
  void recorders(int entries = 11) {
    const auto list = [&](eng::TemplateList& l, const std::string& name) {
      l.clear();
      for (int i = 0; i < entries; ++i) l.push_back(&recorder(name + "[" + std::to_string(i) + "]"));
    };
    const auto one = [&](eng::TemplateRef& t, const std::string& name) { t = &recorder(name); };
    EffectManager& h = *hub;
    list(h.SystemMessageOb, "SystemMessageOb");
    list(h.SMSG_Material, "SMSG_Material");
    list(h.SMSG_Material_3, "SMSG_Material_3");
    list(h.SMSG_Gem, "SMSG_Gem");
    list(h.SMSG_Gold, "SMSG_Gold");
    one(h.SMSG_Get_Items_4, "SMSG_Get_Items_4");
    list(h.SystemMessageOb_Ruby, "SystemMessageOb_Ruby");
    one(h.SMSG_Sp, "SMSG_Sp");
    one(h.UIEF_UPGRADE, "UIEF_UPGRADE");
    list(h.SMSG_IAP, "SMSG_IAP");
    one(h.SMSG_LVUP, "SMSG_LVUP");
    list(h.SMSG_TUTO, "SMSG_TUTO");
    one(h.SMSG_IAP_ADS, "SMSG_IAP_ADS");
    list(h.SMSG_TUTO_INGAME, "SMSG_TUTO_INGAME");
    one(h.SMSG_GETEQ_1X, "SMSG_GETEQ_1X");
    one(h.SMSG_GETEQ_11X, "SMSG_GETEQ_11X");
    one(h.SMSG_GETMON_ADVANCE, "SMSG_GETMON_ADVANCE");
    one(h.OB_GET_Offline_Reward, "OB_GET_Offline_Reward");
    one(h.SMSG_POWER_UPDOWN, "SMSG_POWER_UPDOWN");
    list(h.SMSG_INGAME_GET_EQ, "SMSG_INGAME_GET_EQ");
    one(h.SMSG_INGAME_DISCOVER_MON, "SMSG_INGAME_DISCOVER_MON");
    one(h.SMSG_INGAME_FAIL, "SMSG_INGAME_FAIL");
    h.SMSG_GETEQ_55X = &direct_recorder<Recorder55>("SMSG_GETEQ_55X");
    h.SMSG_GET_ITEMS = &direct_recorder<RecorderGetItems>("SMSG_GET_ITEMS");
    h.SMSG_SELECTMAP_GET_ITEM = &direct_recorder<RecorderRewardList>("SMSG_SELECTMAP_GET_ITEM");
  }

  /// A template whose copy, named `name`, notes its making and every message it gets in `notes`.
  const eng::Template& recorder(const std::string& name) { return direct_recorder<MessageRecorder>(name); }

  template <class R>
  const eng::Template& direct_recorder(const std::string& name) {
    templates.push_back({name, {}, {}, {1, 1, 1}, [this, name](eng::SceneBuilder& b) {
                           const eng::Obj o = b.object(name);
                           b.add<R>(o).notes = &notes;
                           return o;
                         }});
    return templates.back();
  }

  /// Number of living objects called `name`.
  int living(const std::string& name) const {
    int n = 0;
    for (const auto& o : engine.objects())
      if (o->alive() && o->name() == name) ++n;
    return n;
  }

  bool gate() const { return State_Manager::instance->UI_ACTIVE; }

  eng::Engine engine;

  ScreenDriver screen{engine};  ///< Taps and the back key, as a player gives them.
  State_Manager* state = nullptr;
  EffectManager* hub = nullptr;
  EffectManager_Click* click = nullptr;
  /// What the recording copies noted, in order: "+<name>" when made, then each message.
  std::vector<std::string> notes;
  /// Templates made by the test (stable addresses).
  std::deque<eng::Template> templates;
};

}  // namespace rvd::testing
