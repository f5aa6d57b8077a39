/*
 * Compares the hero's level with each mode's unlock level and draws the locks and dots from the
 * result. Check_Unlock does it in one pass: it resets the special buttons and flags, locks or
 * opens the mode buttons, gathers the flags, shows the dots, and last opens the special buttons
 * the level allows. The flags stay afterwards, so red answers from the latest pass and not from
 * the current record.
 */
#include "lobby/map/Unlock_Map_Select.hpp"

#include <cstddef>
#include <string>

#include "data/record/DataManager.hpp"
#include "data/record/GameData.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleInputs.hpp"
#include "rules/Unlock_Lv_Manager.hpp"

namespace rvd {

namespace {

constexpr int kFirstDungeon = 2;
constexpr int kTrialMode = 9;
constexpr int kFirstGrade = 1;
/// The modes a ticket lights, in the order they are looked at (10 and 11 never get a dot).
constexpr int kTicketModes[] = {2, 3, 4, 5, 6, 7, 8};
constexpr int kElderDragonMode = 12;

const eng::Color kGray{0.5f, 0.5f, 0.5f, 1};
const eng::Color kWhite{1, 1, 1, 1};

// Null for an index outside the list, so a scene list shorter than the lock list is skipped
// instead of read past its end.
template <class T>
const T* entry(const std::vector<T>& list, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}

// Keeps cover, touch and tint in step, so that a covered button cannot be pressed.
void lock_button(const eng::Obj& cover, const eng::Ref<eng::ui::TouchArea>& collider,
                 const eng::Ref<eng::ui::Sprite>& icon, bool open) {
  show(cover, !open);
  if (eng::ui::TouchArea* a = collider.get()) a->set_enabled(open);
  set_color(icon, open ? kWhite : kGray);
}

}  // namespace

eng::Ref<Unlock_Map_Select> Unlock_Map_Select::instance;

void Unlock_Map_Select::on_created() { instance = this; }

void Unlock_Map_Select::on_start() { Check_Unlock(); }

// A mode outside 0 to 99 gives false.
bool Unlock_Map_Select::red(int mode) const {
  return mode >= 0 && mode < kRedFlags && Bool_RedOn_Map_Mode[static_cast<std::size_t>(mode)];
}

void Unlock_Map_Select::Check_Unlock() {
  const Unlock_Lv_Manager* unlock = Unlock_Lv_Manager::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  const GameData& g = DataManager::Instance()->gameData;
  // Without the unlock table each level reads 0, which leaves the modes open to a hero of level 0
  // or more.
  const auto level_of = [unlock](int mode) { return unlock ? record_entry(unlock->LV_UNLOCK_MODE, mode) : 0; };

  nowlv_ = g.playerLevel;
  Unlock_Lv_Sp_1 = level_of(kFirstDungeon);
  Unlock_Lv_Sp_2 = level_of(kTrialMode);
  lock_button(OB_LOCK_Sp1_Btn, Collider_Sp1_Btn, Sprite_Icon_Sp1_Btn, false);
  set_text(Label_Lv_Sp1, "Lv." + std::to_string(Unlock_Lv_Sp_1));
  lock_button(OB_LOCK_Sp2_Btn, Collider_Sp2_Btn, Sprite_Icon_Sp2_Btn, false);
  set_text(Label_Lv_Sp2, "Lv." + std::to_string(Unlock_Lv_Sp_2));
  // Flags from the last pass must go first, since the code below only sets them: a mode whose last
  // ticket was spent would otherwise stay lit.
  Bool_RedOn_Map_Mode = {};
  Bool_Sp_Dungeon_Redon = Bool_Sp2_Dungeon_Redon = false;

  for (int i = kFirstDungeon; i < static_cast<int>(OB_LOCK_BTN_Map_Mode.size()); ++i) {
    unlock_lv_ins = level_of(i);
    if (const auto* label = entry(Label_Unlock_Lv_Mode, i)) set_text(*label, "Lv." + std::to_string(unlock_lv_ins));
    const bool open = nowlv_ >= unlock_lv_ins;
    // Empty references stand in where the scene gives a mode no collider or icon, so its cover is
    // still drawn.
    static const eng::Ref<eng::ui::TouchArea> kNoCollider;
    static const eng::Ref<eng::ui::Sprite> kNoIcon;
    const auto* collider = entry(Collider_BTN_Map_Mode, i);
    const auto* icon = entry(Sprite_Map_Mode_Icon_Gray, i);
    lock_button(OB_LOCK_BTN_Map_Mode[static_cast<std::size_t>(i)], collider ? *collider : kNoCollider,
                icon ? *icon : kNoIcon, open);
  }

  // Needs both the level and a ticket: at level 30, a mode opening at 20 lights with 1 ticket left
  // and stays dark with 0. It also lights the dungeon group's dot.
  const auto light_on_ticket = [&](int m) {
    if (nowlv_ >= level_of(m) && db && db->Now_Dungeon_Ticket(m) > 0) {
      Bool_RedOn_Map_Mode[static_cast<std::size_t>(m)] = true;
      Bool_Sp_Dungeon_Redon = true;
    }
  };
  for (const int m : kTicketModes) light_on_ticket(m);
  // The trial goes by its first grade instead of tickets, and lights its own special button, not
  // the group's.
  if (nowlv_ >= level_of(kTrialMode) && !record_entry(g.Bool_Advanturer, kFirstGrade)) {
    Bool_RedOn_Map_Mode[kTrialMode] = true;
    Bool_Sp2_Dungeon_Redon = true;
  }
  light_on_ticket(kElderDragonMode);

  show(RedIcon_Sp_Dungeon, Bool_Sp_Dungeon_Redon);
  show(RedIcon_Sp2_Dungeon, Bool_Sp2_Dungeon_Redon);
  // Bounded by both the scene's list and the flag array, whichever is shorter.
  for (int i = kFirstDungeon; i < static_cast<int>(RedIcon_Map_Mode.size()) && i < kRedFlags; ++i)
    show(RedIcon_Map_Mode[static_cast<std::size_t>(i)], Bool_RedOn_Map_Mode[static_cast<std::size_t>(i)]);

  if (nowlv_ >= Unlock_Lv_Sp_1) lock_button(OB_LOCK_Sp1_Btn, Collider_Sp1_Btn, Sprite_Icon_Sp1_Btn, true);
  if (nowlv_ >= Unlock_Lv_Sp_2) lock_button(OB_LOCK_Sp2_Btn, Collider_Sp2_Btn, Sprite_Icon_Sp2_Btn, true);
}

}  // namespace rvd
