// The autoplay's visit of the monster panel on every lobby entry, once the hero's level unlocks its
// button: the panel opened on its team page by that button; after a battle that brought a monster,
// the automatic team choice; on the summon tab, each row whose pieces reach the need (its label,
// pieces " / " need) summoned; back on the team tab, the leader levelled up with stones when the
// stones the currency bar shows cover the price on the level-up button; then the team as the
// panel's cards read it, each filled card tapped for its monster's name. The panel is closed again
// by its button.
#include <cstddef>
#include <exception>
#include <functional>
#include <string>

#include "app/autoplay/Autoplay.hpp"
#include "data/record/DataManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Label.hpp"
#include "feedback/InputGate.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/Unlock_Lv_Manager.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/lobby/Page_Currency.hpp"
#include "scenes/lobby/Page_Hub.hpp"
#include "scenes/lobby/Page_Monsters.hpp"
#include "scenes/lobby/Page_World.hpp"

namespace rvd::autoplay {

namespace {

namespace n = names::lobby;

constexpr int kTeamTab = 0;
constexpr int kSummonTab = 4;
constexpr int kTeamSlots = 4;

/// A whole number a label shows ("1,250"); false when it reads otherwise.
bool read_number(std::string text, long& value) {
  std::erase(text, ',');
  try {
    std::size_t used = 0;
    value = std::stol(text, &used);
    return used == text.size();
  } catch (const std::exception&) {
    return false;
  }
}

/// The two numbers of a label "a / b"; false when it reads otherwise.
bool read_pair(const std::string& text, long& a, long& b) {
  const std::size_t slash = text.find(" / ");
  return slash != std::string::npos && read_number(text.substr(0, slash), a) && read_number(text.substr(slash + 3), b);
}

/// Whether team card `slot` of the panel shows a monster.
bool card_filled(const eng::Engine& e, int slot) {
  const eng::Obj face = find_child(e.find_by_name(n::kMonTeamCard(slot)), "OB_ACTIVE");
  return face && face->active_in_tree();
}

/// The level team card `slot` reads.
std::string card_level(const eng::Engine& e, int slot) {
  const eng::Obj level = find_child(find_child(e.find_by_name(n::kMonTeamCard(slot)), "OB_ACTIVE"), "Label_Lv");
  const eng::ui::Label* l = level ? level->find<eng::ui::Label>() : nullptr;
  return l ? l->text : std::string("?");
}

}  // namespace

void Autoplay::plan_team() {
  then([this] {
    if (const BarPress p = press_bar(Lobby_Main::kPageMonster, &Unlock_Lv_Manager::LV_2_Monster_BTN); p != BarPress::Pressed)
      return p == BarPress::Locked;
    const std::string button = n::kBtnBot(Lobby_Main::kPageMonster);
    const FollowUps queue = follow_ups();
    // The team choice after a battle that brought a monster (or a copy of one).
    // It stands on the team tab, under the picked slot's detail; a panel that shows no such button
    // (nothing picked) is written down instead of waited on.
    if (battle_over_ && monster_copies() != monsters_before_) {
      queue([this] { return tap(n::group_tab("UI_STATE_2_MONSTER", kTeamTab), false, false); });
      queue([this] {
        if (!input_gate_open()) return false;
        const eng::Obj button = e_.find_by_name(n::kBtnMonAutoSelect);
        if (!button) {
          write("team: no auto-select button shows");
          return true;
        }
        press(std::string(n::kBtnMonAutoSelect), button);
        return true;
      });
    }
    queue([this] {
      // A summon tab whose lock cover shows takes no tap.
      if (e_.find_by_name(n::kLockMonsterTap(kSummonTab))) return true;
      return tap(n::group_tab("UI_STATE_2_MONSTER", kSummonTab), false, false);
    });
    summon_from_ = 1;
    queue([this] { return summon_next(); });
    queue([this] { return tap(n::group_tab("UI_STATE_2_MONSTER", kTeamTab), false, false); });
    queue([this] { return tap(n::kMonTeamCard(0), false, false); });
    queue([this] {
      if (!input_gate_open()) return false;
      long price = 0;
      long stones = 0;
      if (!e_.find_by_name(n::kBtnMonLvup) || !read_number(label_text(n::kLabelMonPriceLvup), price) ||
          !read_number(label_text(n::kLabelMExpStone), stones) || stones < price)
        return true;
      return tap(std::string(n::kBtnMonLvup), false, false);
    });
    team_line_.clear();
    for (int slot = 0; slot < kTeamSlots; ++slot) {
      queue([this, slot] {
        if (!card_filled(e_, slot)) return true;
        return tap(n::kMonTeamCard(slot), false, false);
      });
      queue([this, slot] {
        if (!input_gate_open()) return false;
        std::string entry = "slot " + std::to_string(slot + 1) + " ";
        entry += card_filled(e_, slot) ? label_text(n::kLabelMonName) + " " + card_level(e_, slot) : std::string("empty");
        team_line_ += (team_line_.empty() ? "" : ", ") + entry;
        return true;
      });
    }
    queue([this] {
      write("team: " + team_line_);
      return true;
    });
    queue(close_bar(button));
    return true;
  });
}

bool Autoplay::summon_next() {
  if (!input_gate_open()) return false;
  // Each row is looked at once a visit, so a summon that pays nothing never repeats.
  for (int m = summon_from_; m <= editor::MAX_EQ_INDEX[0]; ++m) {
    const eng::Obj row = e_.find_by_name(n::kLabelMonFragmentNumb(m));
    if (!row) continue;
    long pieces = 0;
    long need = 0;
    if (!read_pair(label_text(n::kLabelMonFragmentNumb(m)), pieces, need) || pieces < need) continue;
    if (!tap(n::kBtnMonSummon(m), false, false)) return false;
    summon_from_ = m + 1;
    // Another row may allow a summon too; looked at after the card of this one.
    steps_.insert(steps_.begin() + 1, Step{think(), [this] { return summon_next(); }});
    return true;
  }
  return true;
}

}  // namespace rvd::autoplay
