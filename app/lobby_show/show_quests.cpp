// rividudo lobby --show quests: every quest row as the quest screen draws it (name, progress and
// target, reward, whether it can be claimed now) and the current fast quest.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/lobby_show/Shows.hpp"
#include "app/log_lines.hpp"
#include "data/record/DataManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Label.hpp"
#include "lobby/quests/FastQuest.hpp"
#include "lobby/quests/Quest_Script.hpp"
#include "rules/DataBaseScript.hpp"
#include "scenes/lobby/Page_Quests.hpp"

namespace rvd::app::lobby_show {

namespace {

namespace n = names::lobby;

/// The text of the label `part` of row `row`; "-" when the row has none.
std::string part_text(const eng::Engine& e, const std::string& row, std::string_view part) {
  // Takes the first living object of that name whose label has text; a match without a label, or
  // with an empty one, is passed over and the search goes on. The whole object list is walked for
  // each part, which is affordable for a command that prints once.
  for (const auto& o : e.objects())
    if (o->alive() && o->name() == n::quest_part(row, part))
      if (const eng::ui::Label* l = o->find<eng::ui::Label>(); l && !l->text.empty()) return printable(l->text);
  return "-";
}

// Claimed wins over reached, so a quest whose reward was taken while its target is still met reads
// "claimed", not "claimable".
const char* state(bool taken, bool reached) { return taken ? "claimed" : reached ? "claimable" : "not reached"; }

void row(const char* family, int number, const std::string& name, const std::string& value, const std::string& reward,
         const char* claim) {
  std::printf("%s %d: %s, %s, reward %s, %s\n", family, number, name.c_str(), value.c_str(), reward.c_str(), claim);
}

}  // namespace

int show_quests(eng::Engine& e, const Words&) {
  Quest_Script* quests = Quest_Script::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  // Without the quest screen or the rules this still counts as success: one line on standard
  // output and exit code 0.
  if (!quests || !db) {
    std::printf("quests: none\n");
    return 0;
  }
  quests->SetUI_ONOFF();  // the rows of tabs not yet opened draw too
  const GameData& g = DataManager::Instance()->gameData;
  // An index past the end reads as not claimed, so a record with a shorter list prints normally
  // instead of being read out of bounds.
  const auto flag = [](const std::vector<bool>& a, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < a.size() && a[static_cast<std::size_t>(i)];
  };
  for (int q = 1; q <= n::kQuestGifts; ++q) {
    const std::string r = n::kQuestGift(q);
    const DataBaseScript::QuestRecord d = db->Quest_Data_Gift(q);
    // The reward comes from the rules' record, not from a label: d[2] and d[3] joined by a colon,
    // then d[4] as the amount. With d = {10, 12, 1, 5, 3} the row shows "1:5 x3", and since 12 >=
    // 10 it is claimable unless its flag is set.
    row("gift", q, part_text(e, r, n::kPartName), part_text(e, r, n::kPartValue),
        std::to_string(d[2]) + ":" + std::to_string(d[3]) + " x" + std::to_string(d[4]),
        state(flag(g.Quest_Gift, q), d[1] >= d[0]));
  }
  // The level is the row's number, the index of its claimed flag and the target itself, so the
  // flag list is indexed by level and not by the row's position.
  for (int l = n::kQuestLevelStep; l <= n::kQuestLastLevel; l += n::kQuestLevelStep) {
    const std::string r = n::kQuestLevel(l);
    row("level", l, part_text(e, r, n::kPartName), part_text(e, r, n::kPartValue), part_text(e, r, n::kPartRewardNumb),
        state(flag(g.Quest_LV_Quest_End_Level, l), g.playerLevel >= l));
  }
  for (int q = 1; q <= n::kQuestDailies; ++q) {
    const std::string r = n::kQuestDaily(q);
    // The reward has two sources: the material's index from the rules and the amount from the
    // row's label, which gives "x-" when that label has no text.
    row("daily", q, part_text(e, r, n::kPartName), part_text(e, r, n::kPartValue),
        "m" + std::to_string(db->Quest_Get_Mat_Index_Daily(q)) + " x" + part_text(e, r, n::kPartGetGem),
        state(flag(g.Quest_Daily_End, q), db->Quest_Bool_Daily(q)));
  }
  for (int q = 1; q <= n::kQuestDungeons; ++q) {
    const std::string r = n::kQuestDungeon(q);
    // This kind has no claimed flag; it counts as claimed once its recorded level reaches the
    // rules' maximum. The size check comes first, so a quest the record has no entry for is simply
    // not ended.
    const bool ended = q < static_cast<int>(g.QuestLv_Normal.size()) && g.QuestLv_Normal[static_cast<std::size_t>(q)] >= db->Quest_Normal_Max_Level(q);
    row("dungeon", q, part_text(e, r, n::kPartName), part_text(e, r, n::kPartValue),
        part_text(e, r, n::kPartGetGem) + " gems", state(ended, db->Quest_Bool_Normal(q)));
  }
  for (int q = 1; q <= n::kQuestRepeats; ++q) {
    const std::string r = n::kQuestRepeat(q);
    // A repeat quest is passed as never taken, so it reads either "claimable" or "not reached".
    row("repeat", q, part_text(e, r, n::kPartName), part_text(e, r, n::kPartValue),
        part_text(e, r, n::kPartGetGem) + " gems", state(false, db->Quest_Bool(q)));
  }
  const FastQuest* fast = FastQuest::instance.get();
  // A missing fast quest component prints the same line as a finished chain.
  if (!fast || fast->Bool_All_Clear) {
    std::printf("fast quest: the chain is finished\n");
    return 0;
  }
  const auto label = [](const eng::Ref<eng::ui::Label>& l) { return l ? printable(l->text) : std::string("-"); };
  // Whether it can be claimed is read from the reward button being active, not worked out from the
  // rules; a missing button reads as "not reached".
  std::printf("fast quest %d: %s, reward %s, %s\n", fast->now_quest, label(fast->Label_Quest_Name).c_str(),
              label(fast->Label_Quest_Reward).c_str(),
              fast->BTN_REWARD_ON && fast->BTN_REWARD_ON->active_self() ? "claimable" : "not reached");
  return 0;
}

}  // namespace rvd::app::lobby_show
