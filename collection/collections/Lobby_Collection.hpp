#pragma once
// Lobby_Collection: the controller of the lobby's collection and proficiency panels. It holds the
// rows of every kind, performs every enable and upgrade (checks and pays the costs, writes the save
// record, commits through the wallet, plays the sound and the row's effect) and redraws rows after
// a change. Its handlers are called by the rows' buttons and do not wait for the input gate.
//
// The controller does not test whether an entry is already enabled, enabled before an upgrade, or
// below its highest level: the rows offer the enable button only while an entry is not enabled and
// the upgrade button only while it is enabled and below its top. A step whose costs are not
// covered changes nothing and shows nothing.
//
// The collection kinds (`CollectionType`): 0 every kind together (the summary only), 1 monsters
// (kills), 2 to 4 equipment sets 1 to 3, 5 materials, 6 skins (complete by ownership), 7 heroes
// (spare skin copies), 8 monster souls (spare monster copies). Proficiency kinds: 0 monsters,
// 1 weapons, 2 trainer skins.
#include <array>
#include <vector>

#include "collection/collections/BTN_EqCollect.hpp"
#include "collection/collections/BTN_HeroCollect.hpp"
#include "collection/collections/BTN_MatCollect.hpp"
#include "collection/collections/BTN_MonCollect.hpp"
#include "collection/collections/BTN_SkinCollect.hpp"
#include "collection/collections/BTN_WpPro.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"

namespace rvd {

class Lobby_Collection : public eng::Component {
 public:
  /// The panel of the lobby scene; set when it is created.
  static eng::Ref<Lobby_Collection> instance;

  enum CollectionType : int {
    kAllKinds = 0,
    kMonster = 1,
    kEquipmentSet1 = 2,  ///< sets 2 and 3 are kinds 3 and 4
    kMaterial = 5,
    kSkin = 6,
    kHero = 7,
    kMonsterSoul = 8,
  };
  /// The effect every step plays on its row.
  static constexpr int kStepEffect = 9;
  static constexpr int kProficiencyKinds = 3;

  // The rows of each kind: the element at position n is the row of entry n (an empty position is
  // skipped by the walks over a whole list).
  std::vector<eng::Ref<BTN_MonCollect>> UIOB_MON_1_MONCL;
  std::vector<eng::Ref<BTN_EqCollect>> UIOB_EQ_1_CL;
  std::vector<eng::Ref<BTN_EqCollect>> UIOB_EQ_2_CL;
  std::vector<eng::Ref<BTN_EqCollect>> UIOB_EQ_3_CL;
  std::vector<eng::Ref<BTN_MatCollect>> UIOB_MATERIAL_5_MATCL;
  std::vector<eng::Ref<BTN_SkinCollect>> UIOB_SKIN_6_SKINCL;
  std::vector<eng::Ref<BTN_HeroCollect>> UIOB_7_HERO_CL;
  std::vector<eng::Ref<BTN_HeroCollect>> UIOB_8_MONSOUL_CL;
  std::vector<eng::Ref<BTN_WpPro>> UIOB_PRO_0_MONSTER;
  std::vector<eng::Ref<BTN_WpPro>> UIOB_PRO_1_WP;
  std::vector<eng::Ref<BTN_WpPro>> UIOB_PRO_2_SKIN;
  /// The damage-percent total of each proficiency kind 0, 1, 2.
  std::array<eng::Ref<eng::ui::Label>, kProficiencyKinds> Label_Pro_Damup_Total;

  /// Redraws the three proficiency totals: "+" and the kind's damage-percent bonus and "%", gray,
  /// green above 0. The lobby's save calls it after every commit.
  void SetUI_This();
  /// Redraws every proficiency row of kind `type` 0..2.
  void SetUI_Pro(int type);
  /// Plays effect `ef_num` on proficiency row `index` of kind `type`, when that row exists.
  void Upgrade_Pro_UI_In_UIOB(int type, int index, int ef_num);
  /// Redraws row `index` of collection kind `type` 1..8; other kinds nothing.
  void SetUI_UIOB(int type, int index);
  /// SetUI_UIOB, then the row's effect `ef_num` (kinds 1 to 5, 7 and 8).
  void Upgrade_UI_In_UIOB(int type, int index, int ef_num);
  /// Upgrade_UI_In_UIOB for equipment set 1..3 (kind set + 1).
  void Upgrade_UI_In_UIOB_EQ_Collection(int eq_collection_type, int index, int ef_num);
  /// Redraws every row of the hero (7) or monster-soul (8) collection; other kinds nothing.
  void SetUI_Colletion(int type);

  /// Monster entries: enabled with kills of the monster, upgraded with kills and a material, both
  /// x (level + 1).
  void toenable_mon_collection(int index_numb);
  void toupgrade_mon_collection(int index_numb);
  /// Equipment sets 1..3: spare copies of the four listed items, x (level + 1) for an upgrade.
  void toenable_eq_collection(int eq_collection_type, int SCL_Numb);
  void toupgrade_eq_collection(int eq_collection_type, int SCL_Numb);
  /// Material entries: the five listed materials, x (1 + level²) for an upgrade.
  void toenable_mat_collection(int SCL_Numb);
  void toupgrade_mat_collection(int SCL_Numb);
  /// Hero entries: spare copies of a skin; monster-soul entries: spare copies of a monster; an
  /// upgrade adds a material, both x (level + 1). Every row of the kind is redrawn after a step,
  /// since one skin or monster can stand in several entries.
  void toenable_hero_collection(int index_numb);
  void toupgrade_hero_collection(int index_numb);
  void toenable_monsoul_collection(int index_numb);
  void toupgrade_monsoul_collection(int index_numb);
  /// Proficiency of kind `eq_type` 0..2, entry `index_slot`: experience of at least
  /// base x (1 + level³), which the level-up sets back to 0, and a material x (level + 1).
  void toupgrade_eq_pro(int eq_type, int index_slot);

  void on_created() override;
  /// The totals are drawn when the panel is first shown.
  void on_start() override { SetUI_This(); }

 private:
  /// Which step ends a handler: the sound after an enable or an upgrade.
  enum class Step { Enable, Upgrade };
  /// The common tail of a step: the commit with the power check, the sound, the row's redraw and
  /// its effect.
  void finish(Step step, int type, int index);
  /// The hero and monster-soul steps' tail: every row of the kind is redrawn too.
  void finish_copies(Step step, int type, int index);
  void enable_copies(int type, int index_numb);
  void upgrade_copies(int type, int index_numb);
};

}  // namespace rvd
