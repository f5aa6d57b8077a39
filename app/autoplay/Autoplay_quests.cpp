// The autoplay's quests on every lobby entry: the fast quest's panel read (its name with the
// progress, and the reward), and each reached quest claimed with the panel's button, one after the
// other; then, once the hero's level opens the quest panel, each of its tabs with every claimable
// row claimed by the row's own buttons (plain or through the video, as the player picks), and the
// panel closed again. What each claim pays is what its popup says (popup()).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/autoplay/Autoplay.hpp"
#include "data/record/DataManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Sprite.hpp"
#include "feedback/InputGate.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Unlock_Lv_Manager.hpp"
#include "scenes/lobby/Page_Hub.hpp"
#include "scenes/lobby/Page_Quests.hpp"

namespace rvd::autoplay {

namespace {

namespace n = names::lobby;

/// A tab of the quest panel: the quest page's tab, the presents' own tab (or -1), the rows on it.
struct QuestTab {
  int tab;
  int presents;
};
constexpr std::array<QuestTab, 5> kQuestTabs = {{{0, 0}, {0, 1}, {1, -1}, {2, -1}, {3, -1}}};
/// Claims at most this many rows of a tab in a row (a repeat quest claims again while reached).
constexpr int kMaxClaims = 40;

/// The shown object `name`'s sprite, or nullptr.
const eng::ui::Sprite* sprite_of(const eng::Engine& e, const std::string& name) {
  const eng::Obj o = e.find_by_name(name);
  return o ? o->find<eng::ui::Sprite>() : nullptr;
}

/// A claim button a player would press: shown and bright (a dimmed one is below its target; a
/// grey level row's is below the hero's level).
bool claimable(const eng::Engine& e, const std::string& button) {
  const eng::ui::Sprite* s = sprite_of(e, button);
  if (!s || s->color.a < 1.0f) return false;
  const DataBaseScript* db = DataBaseScript::instance.get();
  return !db || !(s->color == db->Get_Color_Gray());
}

/// The rows' names on each tab of the quest page.
std::vector<std::string> rows_of(int tab, int presents) {
  std::vector<std::string> rows;
  if (tab == 0 && presents == 0)
    for (int q = 1; q <= n::kQuestGifts; ++q) rows.push_back(n::kQuestGift(q));
  if (tab == 0 && presents == 1)
    for (int l = n::kQuestLevelStep; l <= n::kQuestLastLevel; l += n::kQuestLevelStep) rows.push_back(n::kQuestLevel(l));
  if (tab == 1)
    for (int q = 1; q <= n::kQuestDailies; ++q) rows.push_back(n::kQuestDaily(q));
  if (tab == 2)
    for (int q = 1; q <= n::kQuestDungeons; ++q) rows.push_back(n::kQuestDungeon(q));
  if (tab == 3)
    for (int q = 1; q <= n::kQuestRepeats; ++q) rows.push_back(n::kQuestRepeat(q));
  return rows;
}

}  // namespace

void Autoplay::plan_quests() {
  then([this] { return fast_quest(); });
  then([this] { return open_quests(); });
}

bool Autoplay::fast_quest() {
  if (!e_.find_by_name(n::kFqOpen) && !e_.find_by_name(n::kFqClosed)) {
    write("quests: no fast quest");  // the chain is finished
    return true;
  }
  if (!input_gate_open()) return false;
  if (!e_.find_by_name(n::kFqOpen)) {
    // Collapsed: the player opens it to read it.
    const eng::Obj open = e_.find_by_name(n::kFqBtnOpen);
    if (!open) return false;
    press(std::string(n::kFqBtnOpen), open);
    steps_.insert(steps_.begin() + 1, Step{think(), [this] { return fast_quest(); }});
    return true;
  }
  write("quests: fast quest " + label_text(n::kFqLabelName) + ", reward " + label_text(n::kFqLabelReward));
  const eng::Obj claim = e_.find_by_name(n::kFqBtnReward);
  if (!claim) return true;
  press(std::string(n::kFqBtnReward), claim);
  // The next quest of the chain may be reached already.
  steps_.insert(steps_.begin() + 1, Step{think(), [this] { return fast_quest(); }});
  return true;
}

bool Autoplay::open_quests() {
  const DataManager* record = e_.find_first<DataManager>();
  const Unlock_Lv_Manager* unlock = e_.find_first<Unlock_Lv_Manager>();
  if (!record || !unlock || unlock->LV_8_Quets_BTN > record->gameData.playerLevel) return true;
  if (!input_gate_open()) return false;
  const std::string bar = n::kBtnBot(Lobby_Main::kPageQuest);
  const eng::Obj open = e_.find_by_name(bar);
  if (!open) return false;
  press(bar, open);
  std::vector<Step> visit;
  for (const QuestTab& t : kQuestTabs) {
    const std::string tab = n::group_tab("UI_STATE_8_QUEST", t.tab);
    visit.push_back({think(), click(tab)});
    if (t.presents >= 0) visit.push_back({think(), click(n::group_tab("UI_STATE_8_1", t.presents))});
    visit.push_back({think(), [this, t] {
                       quest_tab_ = rows_of(t.tab, t.presents);
                       return claim_quest(0);
                     }});
  }
  visit.push_back({think(), click(bar)});
  steps_.insert(steps_.begin() + 1, visit.begin(), visit.end());
  return true;
}

bool Autoplay::claim_quest(int claims) {
  if (!input_gate_open()) return false;
  if (claims >= kMaxClaims) return true;
  for (const std::string& row : quest_tab_) {
    const std::string plain = n::quest_part(row, n::kPartClaim);
    if (!claimable(e_, plain)) continue;
    const std::string video = n::quest_part(row, n::kPartClaimVideo);
    const bool by_video = e_.find_by_name(video) && random_.range(0, 2) == 1;
    const std::string& button = by_video ? video : plain;
    press(button, e_.find_by_name(button));
    steps_.insert(steps_.begin() + 1, Step{think(), [this, claims] { return claim_quest(claims + 1); }});
    return true;
  }
  return true;
}

}  // namespace rvd::autoplay
