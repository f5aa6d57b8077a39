#pragma once
// IEquipmentView: a cell that draws one item of any kind by its kind (`EquipmentType`) and index,
// or a monster as the taming picture. The battle's drop preview finds it on its icons and the taming
// phase on its picture card, which the collection's item view implements; it works on hidden panels
// too, unlike a by-name message.

namespace rvd {

class IEquipmentView {
 public:
  virtual ~IEquipmentView() = default;
  /// Draws item `eq_index` of kind `eq_type`.
  virtual void SetEquipments(int eq_type, int eq_index) = 0;
  /// Draws monster `MON_INDEX_` as the picture of the monster the battle offers to tame.
  virtual void SetMonster_InGame_Tame(int MON_INDEX_) = 0;
};

}  // namespace rvd
