#pragma once
// Btn_Skill_Orbs: one skill-orb row of the hero screen's passive-skill panel. It shows what the
// orb's first grade costs: three materials, each as held "/" needed (red while short, else green)
// in frames of the material's grade colour, and the gold; the upgrade button is bright only while
// every material and the gold are held, as the save record holds them. The row hands its skill's
// number to its upgrade button ("SetNum"), whose action the scene binds. It draws itself when first
// shown, at every later showing and on the message "SetUI".
#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class Btn_Skill_Orbs : public eng::Component {
 public:
  /// Alpha of the upgrade button while anything is short.
  static constexpr float kShortAlpha = 0.5f;
  /// The materials an orb's grade costs.
  static constexpr std::size_t kMaterials = 3;

  /// The skill and the orb of the row.
  int Skill_Index = 1;
  int Orbs_Index = 1;
  eng::Ref<eng::ui::Sprite> Sprite_Orbs;
  eng::Obj FX_GLOW_ORBS;
  /// Per material: held "/" needed; its icon; its frame and the frame's background.
  std::array<eng::Ref<eng::ui::Label>, kMaterials> Label_Mat;
  std::array<eng::Ref<eng::ui::Sprite>, kMaterials> Sprite_Mat;
  std::array<eng::Ref<eng::ui::Sprite>, kMaterials> Sprite_Frame;
  std::array<eng::Ref<eng::ui::Sprite>, kMaterials> Sprite_Frame_Bg;
  /// The gold, with thousands separators.
  eng::Ref<eng::ui::Label> Label_Price_Gold;
  /// The upgrade button's body.
  eng::Ref<eng::ui::Sprite> Sprite_Btn_Upgrade;
  eng::Obj Btn_Upgrade;
  eng::Obj Btn_Gedtted;

  /// Redraws the row from the rules and the record.
  void SetUI();

  void on_start() override;
  void on_enabled() override;
  const eng::MessageMap* message_map() const override;

 private:
  std::array<int, kMaterials> Need_index_Mat{};
  std::array<int, kMaterials> Need_Have_Mat{};
  std::array<int, kMaterials> Now_Have_Mat{};
  double Value_Need_Gold = 0;
  double Value_Now_Gold = 0;
  int Now_Rare = 1;
  bool StartBool = false;
};

}  // namespace rvd
