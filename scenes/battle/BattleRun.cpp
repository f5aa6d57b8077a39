#include "scenes/battle/BattleRun.hpp"

#include <charconv>
#include <exception>
#include <filesystem>
#include <initializer_list>
#include <utility>

#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/GameScript_Adv_MMS.hpp"
#include "battle/hud/UI_Tuto_Popup_inBattle.hpp"
#include "data/tables/Map_Csv_Manager.hpp"
#include "engine/core/Config.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/testing/TestConfig.hpp"
#include "engine/ui/Events.hpp"
#include "scenes/SceneRegistry.hpp"
#include "scenes/launch/Page_SelectMon.hpp"

namespace rvd {

namespace {

constexpr const char* kPartnerScene = "3_SelectMon";

}  // namespace

eng::Config BattleRun::memory_config(std::uint64_t seed) {
  eng::Config c = eng::testing::config();
  c.seed = seed;
  c.assets_dir = std::filesystem::path(RVD_SOURCE_DIR) / "assets";
  return c;
}

BattleRun::BattleRun(eng::Engine& e) : e_(e) {
  SceneRegistry::define_all(e_.scenes());
  managers_ = Managers::load_alone(e_, Managers::kCarried);
  watch_.follow_units(e_);
  e_.step(kFrame);
}

bool BattleRun::has_stage(int mode, int stage, std::string& why) const {
  if (!managers_.stages) {
    why = "no stage vectors";
    return false;
  }
  try {
    managers_.stages->Get_Map_Csv_Datas(mode, stage, 0);
  } catch (const std::exception& ex) {
    why = ex.what();
    return false;
  }
  return true;
}

void BattleRun::choose_first_partner(int area) {
  e_.scenes().load_now(kPartnerScene);
  e_.step(kFrame);
  e_.ui().click(e_.find_by_name(names::launch::kBtnArea(area)));
  e_.step(kFrame);
  e_.ui().click(e_.find_by_name(names::launch::kBtnGo));
  e_.step(kFrame);
}

void BattleRun::open(int mode, int stage) {
  e_.prefs().set_int("MODE", mode);
  e_.prefs().set_int("STAGE_NUMB", stage);
  e_.scenes().load_now(kBattleScene);
  tutorial_closed_ = false;
  seen_loads_ = e_.scenes().load_count();
  seen_log_ = e_.log().written();
  start_failure_.clear();
}

std::vector<std::string> BattleRun::step() {
  e_.step(kFrame);
  std::vector<std::string> lines;
  if (e_.scenes().load_count() != seen_loads_) {
    // The next run of a series: its loading scene, then the battle with a fresh watch.
    seen_loads_ = e_.scenes().load_count();
    lines.push_back("scene " + e_.scenes().active_name());
    watch_ = BattleWatch{};
    watch_.follow_units(e_);
    tutorial_closed_ = false;
  }
  note_start_failure();
  for (std::string& line : watch_.after_frame(e_)) lines.push_back(std::move(line));
  if (!ended()) close_tutorial();
  return lines;
}

bool BattleRun::ended() const {
  const GameScript_Adv_MMS* manager = GameScript_Adv_MMS::instance.get();
  return manager && manager->GameEnd;
}

bool BattleRun::finished() const {
  const GameScript_Adv_MMS* manager = GameScript_Adv_MMS::instance.get();
  if (!manager || !manager->result_finished()) return false;
  return manager->State_UI != GameScript_Adv_MMS::kStateCleared || !manager->repeat_pending();
}

std::string BattleRun::hash_line() const {
  char buf[17];
  const auto end = std::to_chars(buf, buf + sizeof buf, BattleWatch::state_hash(e_), 16).ptr;
  return "hash " + std::string(16 - static_cast<std::size_t>(end - buf), '0') + std::string(buf, end);
}

void BattleRun::note_start_failure() {
  const eng::DebugLog& log = e_.log();
  const std::uint64_t fresh = log.written() - seen_log_;
  seen_log_ = log.written();
  if (!start_failure_.empty() || fresh == 0) return;
  // The engine catches what a start throws and logs it as "<Type> on_start: <reason>"; the
  // manager and the controller are the start of the battle, and nothing of it runs without them.
  // Their names are read only when an error line came, as the frames of a battle mostly log none.
  std::vector<std::string> failed;
  const auto& lines = log.lines();
  const std::size_t from = fresh < lines.size() ? lines.size() - static_cast<std::size_t>(fresh) : 0;
  for (std::size_t i = from; i < lines.size(); ++i) {
    if (lines[i].level != eng::Level::Error) continue;
    if (failed.empty())
      for (const eng::Component* c : std::initializer_list<const eng::Component*>{
               GameScript_Adv_MMS::instance.get(), GameScript_Adv_Battle::instance.get()})
        if (c) failed.push_back(c->type_name() + " on_start: ");
    for (const std::string& prefix : failed)
      if (lines[i].text.starts_with(prefix)) {
        start_failure_ = lines[i].text;
        return;
      }
  }
}

void BattleRun::close_tutorial() {
  // A battle shows its tutorial only in the start state of the first levels, once; looking for it
  // is a walk over every component, so it stops once the popup is closed.
  const GameScript_Adv_MMS* manager = GameScript_Adv_MMS::instance.get();
  if (tutorial_closed_ || !manager || manager->State_UI != GameScript_Adv_MMS::kStateStart ||
      !manager->Check_Tutorial_Exist())
    return;
  // The popup found once is kept while it lives and stays shown: the search walks every component.
  const UI_Tuto_Popup_inBattle* popup = tutorial_popup_.get();
  if (!popup || !popup->object().active_in_tree()) {
    tutorial_popup_ = e_.find_first<UI_Tuto_Popup_inBattle>();
    popup = tutorial_popup_.get();
  }
  if (!popup || !popup->started()) return;
  const bool more = popup->BTN_NEXT && popup->BTN_NEXT->active_in_tree();
  e_.ui().click(more ? popup->BTN_NEXT : popup->BTN_END);
  tutorial_closed_ = !more;
}

}  // namespace rvd
