#pragma once
// BTN_WpPro: one proficiency row: a monster, weapon or trainer skin, the experience it has
// gathered in battle towards its next level and the material that level costs. An item that is
// not owned shows as a black silhouette with a lock, and its bonus line the bonus level 1 gives.
#include "collection/collections/SingleItemRow.hpp"
#include "engine/core/Obj.hpp"

namespace rvd {

class BTN_WpPro : public SingleItemRow {
 public:
  /// The columns of a proficiency row as DB_Equipment_Manager::Get_Pro_Csv_Data gives them.
  enum ProColumn : int { kProRare = 0, kProItem, kProExpBase, kProMatIndex, kProMatBase, kProSpIndex, kProSpValue };
  /// The upgrade button's alpha while the next level is not covered.
  static constexpr float kDimmedUpgrade = 0.6f;

  int Numb = 1;       ///< the entry shown (the item's index), with Plus_Numb
  int Plus_Numb = 0;
  /// 0 monsters, 1 weapons, 2 trainer skins.
  int Eq_Type = 1;
  int Eq_Index = 0;           ///< the item
  float Now_wp_pro_exp = 0;   ///< its experience
  int Now_Need_Exp = 0;       ///< experience the next level asks for
  eng::Obj BTN_LOCKED;        ///< shown while the item is not owned
  bool Bool_Can_Upgrade = false;  ///< both costs of the next level are covered

  void SETUI() override;
  /// The upgrade button: the controller's step for the entry, when the last draw found it covered.
  void toupgrade_eq();
  /// Proficiency has no enabling step.
  void toenable_eq() {}
  /// Shows entry `index` instead and redraws.
  void Change_Wp_Index(int index);

  /// The entry of the last draw.
  int entry() const { return SCL_Numb; }

 private:
  int SCL_Numb = 0;
};

}  // namespace rvd
