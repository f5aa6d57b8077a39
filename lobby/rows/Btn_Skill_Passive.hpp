#pragma once
// Btn_Skill_Passive: one passive-skill row of the hero screen's passive-skill panel. It shows the
// skill's name with its grade in the grade's colour, the ability it raises and by how much, and its
// price in boss coins; an owned skill shows the maximum look. A skill not owned hands its number to
// its buy button ("SetNum"), whose action the scene binds. The row draws itself when first shown,
// at every later showing and on the message "SetUI".
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class Btn_Skill_Passive : public eng::Component {
 public:
  /// Alpha of the buy button while the boss coins are short.
  static constexpr float kShortAlpha = 0.4f;

  /// The passive skill of the row (a row of the passive-skill table).
  int Numb = 0;
  eng::Ref<eng::ui::Label> Label_Name;
  eng::Ref<eng::ui::Label> Label_Infor;
  /// The ability's raise: green when owned, grey when not.
  eng::Ref<eng::ui::Label> Label_Value;
  eng::Ref<eng::ui::Label> Label_BuyPrice;
  /// "sk_p_" and the skill; the grade's round frame; the buy button's body.
  eng::Ref<eng::ui::Sprite> Sprite_Skill_Icon;
  eng::Ref<eng::ui::Sprite> Sprite_Round_Color;
  eng::Ref<eng::ui::Sprite> Sprite_Upgrade;
  eng::Obj Btn_Buy;
  eng::Obj Btn_Max;

  /// Redraws the row from the table, the record and the wallet.
  void SetUI();
  /// Lights the buy button while the boss coins cover the price.
  void CheckBtn();

  void on_start() override;
  void on_enabled() override;
  const eng::MessageMap* message_map() const override;

 private:
  double Value_Need = 0;
  double Value_Now = 0;
  std::string f_string;
  std::string b_string;
  bool StartBool = false;
};

}  // namespace rvd
