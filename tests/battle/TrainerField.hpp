#pragma once
// A bare battle field with the game's rules behind it, for the trainer skills' catalogue, the pet and
// the enemy trainer: the carried managers (record, tables, rules) and a fixture scene that the test
// fills. The battle controller of the fixture gives `InBattle`, which the test switches. Noting
// components write what their object hears into `notes`, as "Name Message(args)" lines.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "FxScene.hpp"
#include "battle/BattleMessages.hpp"
#include "battle/GameScript_Adv_Battle.hpp"
#include "data/record/DataManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "rules/ConditionPacket.hpp"
#include "scenes/Managers.hpp"

namespace rvd::trainer_testing {

using fx_testing::numbers;

using eng::testing::kFrame;
using Notes = std::vector<std::string>;

/// Notes its object's creation ("+Name@x") and the set-up messages it hears.
class Noter : public eng::Component {
 public:
  Notes* notes = nullptr;
  void note(const std::string& s) const { notes->push_back(object().name() + " " + s); }

  void on_created() override {
    notes->push_back("+" + object().name() + "@" + numbers(std::vector<float>{transform().position().x}));
  }
  void SET_DAMAGE(eng::Shared<float> p) { note("SET_DAMAGE(" + numbers(*p) + ")"); }
  void Set_Depth(int d) { note("Set_Depth(" + std::to_string(d) + ")"); }
  void Set_Bool_Player(bool v) { note(std::string("Set_Bool_Player(") + (v ? "true" : "false") + ")"); }
  void Set_Skill_Data(float v) { note("Set_Skill_Data(" + numbers(std::vector<float>{v}) + ")"); }
  const eng::MessageMap* message_map() const override {
    static const auto m = eng::MessageMap::of<Noter>()
                              .on(msg::SET_DAMAGE, &Noter::SET_DAMAGE)
                              .on("Set_Depth", &Noter::Set_Depth)
                              .on("Set_Bool_Player", &Noter::Set_Bool_Player)
                              .on("Set_Skill_Data", &Noter::Set_Skill_Data)
                              .done();
    return &m;
  }
};

/// A unit as the trainer skills reach it: by name. It notes the heals and packets it hears and keeps
/// the packets.
class SkillTarget : public eng::Component {
 public:
  Notes* notes = nullptr;
  std::vector<ConditionPacket> packets;
  std::vector<int> heals;

  void GetHeal_by_Trainer_Skill(int hp) {
    heals.push_back(hp);
    note("GetHeal_by_Trainer_Skill(" + std::to_string(hp) + ")");
  }
  void Condition_Hit(eng::Shared<float> p) {
    packets.push_back(condition_packet_of(p));
    note("Condition_Hit(" + numbers(*p) + ")");
  }
  const eng::MessageMap* message_map() const override {
    static const auto m = eng::MessageMap::of<SkillTarget>()
                              .on(msg::GetHeal_by_Trainer_Skill, &SkillTarget::GetHeal_by_Trainer_Skill)
                              .on(msg::Condition_Hit, &SkillTarget::Condition_Hit)
                              .done();
    return &m;
  }

 private:
  void note(const std::string& s) {
    if (notes) notes->push_back(object().name() + " " + s);
  }
};

class TrainerField : public ::testing::Test {
 protected:
  TrainerField() : engine(config()) {
    managers = Managers::load_alone(engine, Managers::kCarried);
    engine.step(kFrame);  // the record owner starts: a new game
    record().playerLevel = 4;
  }

  static eng::Config config() {
    eng::Config c = eng::testing::config();
    c.assets_dir = RVD_SOURCE_DIR "/assets";
    return c;
  }

  GameData& record() { return DataManager::Instance()->gameData; }

  /// Loads a fresh fixture scene with the battle controller ("Battle") and what `fill` adds, and
  /// runs its first frame; the fight is off until the test switches `InBattle` on.
  void open(const std::function<void(eng::SceneBuilder&)>& fill) {
    engine.scenes().define("Fixture", [fill](eng::SceneBuilder& b) {
      b.add<GameScript_Adv_Battle>(b.object("Battle"));
      fill(b);
    });
    engine.scenes().load_now("Fixture");
    notes.clear();
    engine.step(kFrame);
  }

  GameScript_Adv_Battle& battle() { return *GameScript_Adv_Battle::instance; }
  void frames(int n) { engine.run_frames(n, kFrame); }

  /// A template called `name` whose copy carries a Noter.
  const eng::Template& noting(const std::string& name) {
    templates.push_back({name, {}, {}, {1, 1, 1}, [this, name](eng::SceneBuilder& b) {
                           const eng::Obj o = b.object(name);
                           b.add<Noter>(o).notes = &notes;
                           return o;
                         }});
    return templates.back();
  }
  /// `n` noting templates called "<name>_<i>".
  eng::TemplateList notings(const std::string& name, int n) {
    eng::TemplateList out;
    for (int i = 0; i < n; ++i) out.push_back(&noting(name + "_" + std::to_string(i)));
    return out;
  }
  /// Notes whose text contains `part`.
  int count(const std::string& part) const {
    int n = 0;
    for (const std::string& s : notes) n += s.find(part) != std::string::npos ? 1 : 0;
    return n;
  }

  eng::Engine engine;
  Managers managers;
  Notes notes;
  std::deque<eng::Template> templates;
};

}  // namespace rvd::trainer_testing
