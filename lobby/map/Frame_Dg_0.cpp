/*
 * Draws one chapter page from the save record and the rule tables. Being enabled and receiving
 * "SetUI" both lead to SetUI, which fills the stage buttons and drop cells, adds up the chapter's
 * stars, and works out the three reward tiers from that sum and the claimed flags. The claim
 * methods only pass Chapter to Select_Map; its save path sends "SetUI" back to the active chapter
 * pages, which is how a claim becomes visible here.
 */
#include "lobby/map/Frame_Dg_0.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "battle/IEquipmentView.hpp"
#include "data/record/DataManager.hpp"
#include "data/record/GameData.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/map/Btn_Dg_0.hpp"
#include "lobby/map/Select_Map.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleInputs.hpp"

namespace rvd {

namespace {

constexpr int kMostStars = 3;
constexpr float kChapterStars = static_cast<float>(Frame_Dg_0::kStages * kMostStars);
constexpr float kUnreachedAlpha = 0.4f;
constexpr int kMonsterKind = 0;

// Gives null for an index outside the list, so a scene list that is short or empty skips its step.
// The element found may itself be an empty reference, which is not tested here.
template <class T>
const T* entry(const std::vector<T>& list, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}

/// Draws item (`kind`, `index`) in the cell held by entry `i` of `cells`.
void draw_drop(const std::vector<eng::Obj>& cells, int i, int kind, int index) {
  const eng::Obj* cell = entry(cells, i);
  if (!cell || !*cell) return;
  if (IEquipmentView* view = (*cell)->find<IEquipmentView>()) view->SetEquipments(kind, index);
}

}  // namespace

void Frame_Dg_0::on_enabled() { SetUI(); }

const eng::MessageMap* Frame_Dg_0::message_map() const {
  static const auto m = eng::MessageMap::of<Frame_Dg_0>().on("SetUI", &Frame_Dg_0::SetUI).done();
  return &m;
}

void Frame_Dg_0::SetUI() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  const GameData& g = DataManager::Instance()->gameData;
  // The loop below adds to this member, so without the reset a second redraw would count the stars
  // twice.
  Now_Star = 0;
  set_text(Label_Chapter_Name,
           std::to_string(Chapter) + ". " + (db ? db->Get_String_Chapter_Name(Chapter) : std::string()));
  for (int i = 0; i < kStages; ++i) {
    // Stages are numbered across chapters: chapter 2 gives 20 - 9 + i, so 11 to 20. The scene
    // lists for stages start at entry 1, hence i + 1, while the reward lists further down start at
    // 0.
    const int s = kStages * Chapter - (kStages - 1) + i;
    if (const eng::Ref<Btn_Dg_0>* button = entry(Btns_Stage, i + 1))
      if (Btn_Dg_0* b = button->get()) b->Change_Stage(Game_Mode, s);
    if (const RefStage1* row = rule_row(&DataTableManager::refStage1, s)) {
      draw_drop(DROP_ITEM_MON, i + 1, kMonsterKind, row->DROP_MON_INDEX);
      draw_drop(DROP_ITEM_EQ1, i + 1, row->DROP_EQ1_TYPE, row->DROP_EQ1_INDEX);
      draw_drop(DROP_ITEM_EQ2, i + 1, row->DROP_EQ2_TYPE, row->DROP_EQ2_INDEX);
    }
    // A stored count outside 0 to 3 counts as its nearest end, so no reward opens on a broken count.
    Now_Star += std::clamp(record_entry(g.Star_Dungeon_1, s), 0, kMostStars);
  }

  actived_reward = {};
  getted_reward = {};
  // With 20 stars the tests are 20 >= 10, 20 >= 20 and 20 >= 30, so tiers 0 and 1 open and tier 2
  // stays shut.
  for (int k = 0; k < kTiers; ++k) actived_reward[static_cast<std::size_t>(k)] = Now_Star >= kStarsPerTier * (k + 1);
  getted_reward = {record_entry(g.Reward_Dungeon_1_Star_10, Chapter), record_entry(g.Reward_Dungeon_1_Star_20, Chapter),
                   record_entry(g.Reward_Dungeon_1_Star_30, Chapter)};
  set_bar(Bar_Star, static_cast<float>(Now_Star) / kChapterStars);

  for (int k = 0; k < kTiers; ++k) {
    const eng::Obj* claim = entry(OB_BTN_GET_REWARD, k);
    const eng::Obj* marker = entry(OB_GETED_REWARD, k);
    if (claim && *claim) {
      // Shown for the send whatever the tier's state; the end of this pass sets the final
      // visibility.
      show(*claim, true);
      eng::send(*claim, "GetNumb_", Chapter);
    }
    const auto [material, count] = db ? db->Get_Reward_Star_Clear(Chapter, k) : std::array<int, 2>{1, 1};
    Ins_Reward_Mat_Rare = db ? db->Get_Rare_Material(material) : 1;
    if (const auto* box = entry(Sprite_Get_Reward_Box, k)) set_sprite(*box, "m" + std::to_string(material));
    if (const auto* label = entry(Label_Get_Reward_Box, k)) set_text(*label, "x" + std::to_string(count));
    const eng::Color rarity = db ? db->Get_Color_By_Star(Ins_Reward_Mat_Rare) : eng::Color{};
    const auto* frame = entry(Sprite_GET_REWARD, k);
    if (frame) set_color(*frame, rarity);
    if (const auto* ring = entry(Sprite_GET_REWARD_Round, k)) set_color(*ring, rarity);
    const bool reached_k = actived_reward[static_cast<std::size_t>(k)];
    const bool claimed = getted_reward[static_cast<std::size_t>(k)];
    // This comes after set_color because the rarity colour carries an alpha of its own, which
    // would undo the dimming.
    if (frame && *frame) (*frame)->color.a = reached_k ? 1.0f : kUnreachedAlpha;
    // Below the tier's stars both marker and button stay hidden, even if the record says claimed.
    if (marker) show(*marker, reached_k && claimed);
    if (claim) show(*claim, reached_k && !claimed);
  }
}

void Frame_Dg_0::reward_star_10() {
  if (Select_Map* map = Select_Map::instance.get()) map->reward_star_10(Chapter);
}

void Frame_Dg_0::reward_star_20() {
  if (Select_Map* map = Select_Map::instance.get()) map->reward_star_20(Chapter);
}

void Frame_Dg_0::reward_star_30() {
  if (Select_Map* map = Select_Map::instance.get()) map->reward_star_30(Chapter);
}

}  // namespace rvd
