#pragma once
// UI_Craft_Manager: carries out the lobby's crafts. Equipment crafting pays two materials and gold
// for one random item of a kind and rarity (or eleven times as much for eleven items, each its own
// draw); material crafting pays a source material and gold for one, or eleven, of a material. Every
// amount goes through the lobby wallet. A request that the wallet cannot pay stops silently.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

class UI_Craft_Manager : public eng::Component {
 public:
  /// The manager of the lobby scene; set when it is created, and how the rows reach it.
  static eng::Ref<UI_Craft_Manager> instance;
  /// Items a ×11 craft makes, and the factor of its counts and price.
  static constexpr int kBatch = 11;
  /// Rarities above this one need a signed-in player.
  static constexpr int kLastOpenRarity = 3;

  void on_created() override;

  /// Crafts one item of kind `eq_type_` and rarity `eq_rare_`.
  void tocraft_eq(int eq_type_, int eq_rare_);
  /// Crafts eleven items of that kind and rarity, each drawn on its own.
  void tocraft_eq_11x(int eq_type_, int eq_rare_);
  /// Crafts one, or eleven, of material `index_`.
  void tocraft_material(int index_);
  void tocraft_material_11x(int index_);

 private:
  void craft_eq(int eq_type_, int eq_rare_, int times);
  void craft_material(int index_, int times);

  // The numbers of the last request.
  int need_mat_1_index = 1;
  int need_mat_1_numb = 1;
  int need_mat_2_index = 1;
  int need_mat_2_numb = 1;
  double now_mat_1_numb = 1;
  double now_mat_2_numb = 1;
  double need_gold_ = 0;  ///< wide enough for the ×11 price of rarity 7 (5,500,000,000)
  double now_gold_ = 0;
  int need_mat_index = 0;
  int need_mat_numb = 0;
  double now_mat_numb = 0;
};

}  // namespace rvd
