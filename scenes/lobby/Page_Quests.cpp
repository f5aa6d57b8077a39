/*
 * Builds the widgets of the lobby's quest page and hands them to the components that run them.
 * build_quests_page adds one Quest_Script, looks up two page groups of the hub and fills their
 * pages, with one row function per page. Each row function makes a numbered object, adds the row's
 * component to it, fills in its widgets through RowKit, ties its buttons to its claim methods and
 * appends it to the matching list of the Quest_Script. The hub's page groups must hold their pages
 * beforehand, since none are created here. The fast-quest panel stands apart, under one of the
 * hub's master objects, and joins none of those lists.
 */
#include "scenes/lobby/Page_Quests.hpp"

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "collection/views/UI_EQ.hpp"
#include "data/texts/Language_Set_Csv_mix.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/ui/TouchArea.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "lobby/quests/FastQuest.hpp"
#include "lobby/quests/Quest_Script.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/kit/SceneButton.hpp"
#include "scenes/kit/TemplateKit.hpp"

namespace rvd::scene {

namespace {

namespace n = names::lobby;
using L = Lobby_Main;

/// The quest page's tabs and the presents' own tabs.
constexpr int kTabPresents = 0;
constexpr int kTabDaily = 1;
constexpr int kTabDungeon = 2;
constexpr int kTabRepeat = 3;
// These two index the pages of the presents' own group, so 0 here is a different page from
// kTabPresents, which indexes the quest page's group. The numbers must follow the order of the
// pages in each group.
constexpr int kPresentsGifts = 0;
constexpr int kPresentsLevels = 1;
/// The level rows' icons, one per reward form.
constexpr int kRewardForms = 3;
/// The gift rows are named "Bonus" and their number.
constexpr int kTextGiftName = 479;

/// The pages of the hub's page group `name`.
L::PageGroup& group(L& lobby, std::string_view name) {
  // The rows of kPageGroupRows and the entries of Page_Groups run in parallel, so the row where
  // the name matches is also the index of the group. An unknown name throws while the scene is
  // being built, rather than leaving rows without a page.
  for (std::size_t row = 0; row < L::kPageGroups; ++row)
    if (L::kPageGroupRows[row].name == name) return lobby.Page_Groups[row];
  throw std::logic_error("the lobby has no page group " + std::string(name));
}

// An index outside the group throws from at(), so a group with too few pages stops the build.
eng::Obj page(L::PageGroup& g, int p) { return g.pages.at(static_cast<std::size_t>(p)); }

/// A row's part: a plain object, a label, a bar or a sprite under the row.
struct RowKit {
  eng::SceneBuilder& b;
  // The row's own name goes into the name of each part, which keeps the same part, such as the
  // claim button, distinct from row to row.
  std::string row;
  eng::Obj root;

  std::string name(std::string_view part) const { return n::quest_part(row, part); }
  // An empty parent means the row's root. A part meant to sit under another one must therefore be
  // made after it, or it silently lands on the root.
  eng::Obj object(std::string_view part, eng::Obj parent = {}) const { return b.object(name(part), parent ? parent : root); }
  eng::Ref<eng::ui::Label> label(std::string_view part) const { return kit::ui_label(b, name(part), root); }
  eng::Ref<eng::ui::ProgressBar> bar() const { return kit::ui_bar(b, name(n::kPartBar), root, "bar_quest"); }
  /// A button running `click`, with its sprite.
  eng::Ref<eng::ui::Sprite> button(std::string_view part, eng::Obj parent, std::function<void()> click) const {
    // The sprite goes on the same object as the click handler, so the returned reference gives the
    // row both the picture to change and, through object(), the button to show or hide.
    const eng::Obj o = scene_button(b, name(part), parent ? parent : root, std::move(click));
    eng::ui::Sprite& s = b.add<eng::ui::Sprite>(o);
    s.sprite_name = "Btn_Green_On";
    return &s;
  }
};

// Turns a row's claim method into a click handler. The handler holds the row's reference and
// resolves it at each click, so a click on a reference that has become empty does nothing.
template <class Row>
std::function<void()> on(const eng::Ref<Row>& row, void (Row::*op)()) {
  return [row, op] {
    if (Row* r = row.get()) (r->*op)();
  };
}

void dungeon_rows(eng::SceneBuilder& b, Quest_Script& quests, eng::Obj parent) {
  for (int q = 1; q <= n::kQuestDungeons; ++q) {
    // The members are filled from left to right, and the row's name and root object come from the
    // same number, so parts and root agree.
    const RowKit k{b, n::kQuestDungeon(q), b.object(n::kQuestDungeon(q), parent)};
    Btn_Quest_Normal& row = b.add<Btn_Quest_Normal>(k.root);
    const eng::Ref<Btn_Quest_Normal> ref = &row;
    row.Numb = q;
    row.Label_Name = k.label(n::kPartName);
    row.Label_Value = k.label(n::kPartValue);
    row.Label_GetGem = k.label(n::kPartGetGem);
    row.Bar_Value = k.bar();
    // The holder comes first because both claim buttons are placed under it, so switching it
    // affects the two together.
    row.Btn_Reward = k.object(n::kPartReward);
    row.Sprite_Btn_Reward = k.button(n::kPartClaim, row.Btn_Reward, on(ref, &Btn_Quest_Normal::QuestEnd));
    row.Sprite_Btn_Reward_Ads =
        k.button(n::kPartClaimVideo, row.Btn_Reward, on(ref, &Btn_Quest_Normal::QuestEnd_Video));
    row.Btn_AllClear = k.object(n::kPartAllClear);
    // Rows are appended in rising number starting at 1, so this loop adds quest 1 first and quest
    // 3 third.
    quests.Invens_Clear_Quest.push_back(ref);
  }
}

void repeat_rows(eng::SceneBuilder& b, Quest_Script& quests, eng::Obj parent) {
  for (int q = 1; q <= n::kQuestRepeats; ++q) {
    const RowKit k{b, n::kQuestRepeat(q), b.object(n::kQuestRepeat(q), parent)};
    Btn_Quest& row = b.add<Btn_Quest>(k.root);
    const eng::Ref<Btn_Quest> ref = &row;
    row.Numb = q;
    row.Label_Name = k.label(n::kPartName);
    row.Label_Value = k.label(n::kPartValue);
    row.Label_GetGem = k.label(n::kPartGetGem);
    row.Bar_Value = k.bar();
    // Unlike the dungeon and daily rows, there is no holder here: both buttons sit on the row's
    // root, and Btn_Reward and Btn_Video are the button objects themselves, so each can be
    // switched alone.
    row.Sprite_Btn_Reward = k.button(n::kPartClaim, {}, on(ref, &Btn_Quest::QuestEnd));
    row.Btn_Reward = row.Sprite_Btn_Reward.object();
    row.Sprite_Btn_Video = k.button(n::kPartClaimVideo, {}, on(ref, &Btn_Quest::QuestEnd_Video));
    row.Btn_Video = row.Sprite_Btn_Video.object();
    row.Btn_AllClear = k.object(n::kPartAllClear);
    quests.Invens_Repeat_Quest.push_back(ref);
  }
}

void daily_rows(eng::SceneBuilder& b, Quest_Script& quests, eng::Obj parent) {
  for (int q = 1; q <= n::kQuestDailies; ++q) {
    const RowKit k{b, n::kQuestDaily(q), b.object(n::kQuestDaily(q), parent)};
    Btn_Quest_Daily& row = b.add<Btn_Quest_Daily>(k.root);
    const eng::Ref<Btn_Quest_Daily> ref = &row;
    row.Numb = q;
    row.Label_Name = k.label(n::kPartName);
    row.Label_Value = k.label(n::kPartValue);
    row.Label_GetGem = k.label(n::kPartGetGem);
    row.Bar_Value = k.bar();
    row.Sprite_Icon_Reward = kit::ui_sprite(b, k.name(n::kPartIconReward), k.root, "m151");
    row.Btn_Reward = k.object(n::kPartReward);
    row.Sprite_Btn_Reward = k.button(n::kPartClaim, row.Btn_Reward, on(ref, &Btn_Quest_Daily::QuestEnd));
    row.Sprite_Btn_Reward_Ads =
        k.button(n::kPartClaimVideo, row.Btn_Reward, on(ref, &Btn_Quest_Daily::QuestEnd_Video));
    row.Btn_AllClear = k.object(n::kPartAllClear);
    quests.Invens_Daily.push_back(ref);
  }
}

/// The gift's reward cell: the item's icon, its frames, its number and its count.
UI_EQ& reward_cell(const RowKit& k) {
  const eng::Obj cell = k.object(n::kPartCell);
  UI_EQ& eq = k.b.add<UI_EQ>(cell);
  eq.Sprite_Icon_Eq = kit::ui_sprite(k.b, k.name("Sprite_Icon_Eq"), cell, "");
  eq.Sprite_Icon_Eq_Soul = kit::ui_sprite(k.b, k.name("Sprite_Icon_Eq_Soul"), cell, "");
  // The loop follows the size of the component's array, so the frames are named from 0 up to one
  // less than that size.
  for (std::size_t f = 0; f < eq.Sprite_Round_Color.size(); ++f)
    eq.Sprite_Round_Color[f] = kit::ui_sprite(k.b, k.name("Sprite_Round_Color_" + std::to_string(f)), cell, "frame");
  eq.Label_no = kit::ui_label(k.b, k.name("Label_no"), cell);
  eq.Label_Numb = kit::ui_label(k.b, k.name("Label_Numb"), cell);
  return eq;
}

void gift_rows(eng::SceneBuilder& b, Quest_Script& quests, eng::Obj parent) {
  for (int q = 1; q <= n::kQuestGifts; ++q) {
    const RowKit k{b, n::kQuestGift(q), b.object(n::kQuestGift(q), parent)};
    Btn_Quest_Gift& row = b.add<Btn_Quest_Gift>(k.root);
    const eng::Ref<Btn_Quest_Gift> ref = &row;
    row.Numb = q;
    row.Label_Name = k.label(n::kPartName);
    // The text component sits on the name label's own object and joins a table text with a suffix.
    // For row 3 the suffix is a space and 3, the space keeping the number off the word.
    Language_Set_Csv_mix& name = b.add<Language_Set_Csv_mix>(row.Label_Name.object());
    name.F_CSV = kTextGiftName;
    name.M_STRING = " " + std::to_string(q);
    row.Label_Value = k.label(n::kPartValue);
    row.Bar_Value = k.bar();
    // The cell must be complete before the row takes its address; the row then reaches the icon,
    // frames and count through it.
    row.UI_Rewards = &reward_cell(k);
    row.Btn_Reward = k.button(n::kPartClaim, {}, on(ref, &Btn_Quest_Gift::QuestEnd_Gift)).object();
    row.Btn_Rewarded = k.object(n::kPartRewarded);
    row.Btn_Locked = k.object(n::kPartLocked);
    row.UI_GETTED_REWARD = k.object(n::kPartGotReward);
    quests.Inven_Gift.push_back(ref);
  }
}

void level_rows(eng::SceneBuilder& b, Quest_Script& quests, eng::Obj parent) {
  // The loop counts levels, not rows: it starts at one step and includes the last level only if
  // that is a multiple of the step. With a step of 5 and a last level of 20, it would make rows 5,
  // 10, 15 and 20. The level is also the number in the row's name.
  for (int level = n::kQuestLevelStep; level <= n::kQuestLastLevel; level += n::kQuestLevelStep) {
    const RowKit k{b, n::kQuestLevel(level), b.object(n::kQuestLevel(level), parent)};
    Btn_Quest_Level& row = b.add<Btn_Quest_Level>(k.root);
    const eng::Ref<Btn_Quest_Level> ref = &row;
    row.Level_This = level;
    row.Label_Lv = k.label(n::kPartLv);
    row.Label_Name = k.label(n::kPartName);
    row.Label_Value = k.label(n::kPartValue);
    row.Label_Reward_numb = k.label(n::kPartRewardNumb);
    row.Bar_Value = k.bar();
    // The icons are appended to a growing list, so the position in it is the reward form, 0 to 2.
    // The frames below fill an array whose size is already set.
    for (int form = 0; form < kRewardForms; ++form)
      row.Sprite_Reward.push_back(kit::ui_sprite(b, k.name(n::kPartRewardIcon(form)), k.root, ""));
    for (std::size_t f = 0; f < row.Sprite_Flame_Reward.size(); ++f)
      row.Sprite_Flame_Reward[f] = kit::ui_sprite(b, k.name(n::kPartFrame(static_cast<int>(f))), k.root, "frame");
    row.Sprite_Get_Btn = k.button(n::kPartClaim, {}, on(ref, &Btn_Quest_Level::QuestEnd_Level));
    row.Btn_Reward = row.Sprite_Get_Btn.object();
    // The touch area is looked up on the button's object, so this has to come after the button is
    // made. Keeping it apart from the sprite lets the row handle touch and picture separately.
    row.Collider_Get_Btn = row.Btn_Reward->find<eng::ui::TouchArea>();
    row.Reward_End = k.object(n::kPartRewardEnd);
    row.Reward_Getted = k.object(n::kPartRewardGot);
    quests.Inven_Level.push_back(ref);
  }
}

/// The fast-quest panel: the open panel with the quest, its reward, the claim button and the red
/// dot; the collapsed tab.
void fast_quest_panel(eng::SceneBuilder& b, eng::Obj parent) {
  const eng::Obj root = b.object(n::kFastQuest, parent);
  FastQuest& fq = b.add<FastQuest>(root);
  const eng::Ref<FastQuest> ref = &fq;
  fq.MAX_INDEX_QUEST = editor::MAX_INDEX_QUEST;
  fq.UI_INVENS_OPEN = b.object(n::kFqOpen, root);
  fq.UI_INVENS_CLOSE = b.object(n::kFqClosed, root, false);
  fq.Label_Quest_Name = kit::ui_label(b, n::kFqLabelName, fq.UI_INVENS_OPEN);
  fq.Label_Quest_Reward = kit::ui_label(b, n::kFqLabelReward, fq.UI_INVENS_OPEN);
  fq.Sprite_Icon_Quest = kit::ui_sprite(b, n::kFqIcon, fq.UI_INVENS_OPEN, "");
  fq.OB_RED_ICON = b.object(n::kFqRedIcon, fq.UI_INVENS_OPEN, false);
  fq.BTN_REWARD_ON = scene_button(b, n::kFqBtnReward, fq.UI_INVENS_OPEN, ref, &FastQuest::toget_reward);
  fq.BTN_REWARD_OFF = b.object(n::kFqRewardOff, fq.UI_INVENS_OPEN);
  // The collapse and open buttons need lambdas because toopenclose takes the wanted state, while
  // the claim button can pass its method directly. Each button lies in the view it leaves, so the
  // visible view offers the way to the other.
  scene_button(b, n::kFqBtnCollapse, fq.UI_INVENS_OPEN, [ref] {
    if (FastQuest* f = ref.get()) f->toopenclose(FastQuest::kCollapsed);
  });
  scene_button(b, n::kFqBtnOpen, fq.UI_INVENS_CLOSE, [ref] {
    if (FastQuest* f = ref.get()) f->toopenclose(FastQuest::kOpen);
  });
}

}  // namespace

void build_quests_page(eng::SceneBuilder& b, Lobby_Main& lobby_main) {
  Quest_Script& quests = b.add<Quest_Script>(b.object(n::kQuestScript));
  L::PageGroup& tabs = group(lobby_main, "UI_STATE_8_QUEST");
  L::PageGroup& presents = group(lobby_main, "UI_STATE_8_1");
  // The presents' own tabs live on the presents' tab of the quest page.
  const eng::Obj holder = page(presents, kPresentsGifts)->parent();
  if (holder && holder->name() == "UI_STATE_8_1") {
    holder->set_parent(page(tabs, kTabPresents));
  } else {
    for (const eng::Obj& p : presents.pages) p->set_parent(page(tabs, kTabPresents));
  }
  // The group still refers to the same page objects after the move, so the rows land on the
  // presents' tab whichever branch ran.
  gift_rows(b, quests, page(presents, kPresentsGifts));
  level_rows(b, quests, page(presents, kPresentsLevels));
  daily_rows(b, quests, page(tabs, kTabDaily));
  dungeon_rows(b, quests, page(tabs, kTabDungeon));
  repeat_rows(b, quests, page(tabs, kTabRepeat));
  fast_quest_panel(b, lobby_main.UI_MASTER.at(static_cast<std::size_t>(L::kMasterNormal)));
}

}  // namespace rvd::scene
