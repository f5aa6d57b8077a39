/*
 * Turns the finished result panel into text lines by reading its labels, active flags and a few
 * counters, without changing the panel. The helpers build the item and experience parts, and
 * after_frame decides when they are due. It is called once per frame on the same object: shown_
 * lets the result out once and saves_ counts the saves already reported. Neither is reset, so
 * another battle needs a new ResultWatch.
 */
#include "battle/results/ResultWatch.hpp"

#include <cstddef>
#include <iterator>
#include <utility>

#include "battle/GameScript_Adv_MMS.hpp"
#include "battle/hud/UI_Mon_Lobby.hpp"
#include "battle/results/Result_UI_Equipmnet.hpp"
#include "battle/results/Result_UI_Material.hpp"
#include "engine/core/SceneObject.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

namespace {

// A missing label reads as empty text, which the callers treat the same as a label left blank.
std::string text_of(const eng::Ref<eng::ui::Label>& label) { return label ? label->text : std::string(); }

bool shown(const eng::Obj& o) { return o && o->active_self(); }

/// A drop cell: its number, rarity and whether it is new, its level or its soul count.
std::string drop_text(const eng::Ref<Result_UI_Equipmnet>& cell) {
  if (!cell) return "";
  // Each part brings its own leading space, so blank parts leave no gap: number 12, no rarity
  // name, new, level 5 gives " no.12 new Lv.5".
  std::string s = " " + text_of(cell->Label_No);
  if (const std::string rare = text_of(cell->Label_Rare); !rare.empty()) s += " " + rare;
  if (shown(cell->OB_NEW)) s += " new";
  if (const std::string level = text_of(cell->Label_Set_Level); !level.empty()) s += " " + level;
  if (const std::string souls = text_of(cell->Label_Get_Soul_Numb); !souls.empty()) s += " " + souls;
  return s;
}

std::string items_line(const GameScript_Adv_MMS& m) {
  // The rows are paired with OB_GETITEMS by position, so both must keep the same order. Gold has
  // no amount here because the stars line already gives it.
  const std::pair<const char*, std::string> cells[GameScript_Adv_MMS::kResultItemCells] = {
      {"gold", ""},
      {"rubies", " " + text_of(m.Label_Get_Ruby)},
      {"boss coins", " " + text_of(m.Label_Get_BCoin)},
      {"stones", " " + text_of(m.Label_Get_ExpStone)},
      {"monster", drop_text(m.OB_GETEQ_MONSTER)},
      {"equipment", drop_text(m.OB_GETEQ_EQ1)},
      {"equipment", drop_text(m.OB_GETEQ_EQ2)},
      {"souls", drop_text(m.OB_GETEQ_MONSTER_SOUL)},
  };
  std::string s;
  // Stops at the shorter of the two lists. Hidden cells are skipped and the comma depends on s, so
  // gold and a ruby label of "5" give " gold, rubies 5".
  for (std::size_t j = 0; j < m.OB_GETITEMS.size() && j < std::size(cells); ++j)
    if (shown(m.OB_GETITEMS[j])) s += (s.empty() ? " " : ", ") + std::string(cells[j].first) + cells[j].second;
  for (const eng::Ref<Result_UI_Material>& cell : m.OB_GETMATS)
    if (cell && shown(cell.object()))
      s += (s.empty() ? " material " : ", material ") + int_text(cell->Index_Mat) + " " + text_of(cell->Label_Numb);
  return s.empty() ? " none" : s;
}

/// The trainer card's experience as it shows it: "trainer 150000 / 200 +50" (experience now, the
/// experience its level needs, and the shown gain), or "trainer MAX LEVEL".
std::string exp_text(const eng::Ref<UI_Mon_Lobby>& card) {
  if (!card) return " trainer none";
  std::string s = " trainer " + text_of(card->Label_Exp);
  if (const std::string plus = text_of(card->Label_Exp_Plus); !plus.empty()) s += " " + plus;
  return s;
}

}  // namespace

std::vector<std::string> ResultWatch::after_frame(const GameScript_Adv_MMS* m, const std::string& prefix) {
  std::vector<std::string> out;
  if (!m || !m->GameEnd) return out;
  if (!shown_) {
    // Set before the branch, so a game over is also reported just once.
    shown_ = true;
    if (m->State_UI == GameScript_Adv_MMS::kStateCleared) {
      int stars = 0;
      for (const eng::Obj& star : m->OB_STAR_CLEAR) stars += shown(star) ? 1 : 0;
      const std::string bonus = text_of(m->Label_Get_Gold_Plus_Passive);
      out.push_back(prefix + " result stars " + int_text(stars) + " gold " + text_of(m->Label_Get_Gold) + " bonus " +
                    (bonus.empty() ? "none" : bonus));
      out.push_back(prefix + " result items" + items_line(*m));
      out.push_back(prefix + " result exp" + exp_text(m->Result_UI_Trainer) + ", party +" + int_text(m->exp_monster()) +
                    " each");
    } else {
      out.push_back(prefix + " result game over");
    }
  }
  // A loop rather than a single test, so saves made between two calls each get a line: from saves_
  // 0 and a count of 2, it writes save 1 and save 2.
  while (saves_ < m->result_saves()) {
    ++saves_;
    out.push_back(prefix + " save " + int_text(saves_) + (saves_ == 1 ? " (result)" : " (potions refilled)"));
  }
  return out;
}

}  // namespace rvd
