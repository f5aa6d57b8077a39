#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

/// One cell of an item grid: a material with its count, or an equipment item or an artifact with
/// its number, its frame and glow tinted by rarity. The object that owns the cell sends it one of
/// the three messages with the item. A missing array entry reads 0; a label the scene leaves unset
/// is skipped.
class Item_Mat : public eng::Component {
 public:
  // ---- settings -----------------------------------------------------------------------------
  std::vector<eng::Ref<eng::ui::Sprite>> Sprite_Frame;  ///< the frame parts, tinted by rarity
  eng::Ref<eng::ui::Sprite> Sprite_Glow;                ///< the glow behind the icon
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Material;       ///< the item's icon
  eng::Ref<eng::ui::Label> Label_Numb;                  ///< "x" and the count, for materials
  eng::Ref<eng::ui::Label> Label_No;                    ///< "no." and the index, for the others

  /// Receives "SetUI_Mat" {material, count}: the material's colour; the glow hidden when that is
  /// gray or white; "x<count>" in white; icon "m<material>".
  void SetUI_Mat(eng::Shared<int> data_);
  /// Receives "SetUI_Equipment" {index, kind}: the item's icon and rarity colour, no count,
  /// "no.<index>".
  void SetUI_Equipment(eng::Shared<int> data_);
  /// Receives "SetUI_Artipact" {index}: the artifact's rarity colour, icon "arti_<index>", no count,
  /// "no.<index>".
  void SetUI_Artipact(eng::Shared<int> data_);

  const eng::MessageMap* message_map() const override;

 private:
  /// The frame parts and the glow take `color`.
  void tint(eng::Color color);
  /// The count emptied and the number written: an item that is not a material.
  void numbered(int index_);
};

}  // namespace rvd
