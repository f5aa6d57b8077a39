/*
 * Draws one material cell. Start and enable both run SetUI, which reads the held amount afresh, so
 * the cell shows the record as it was at the last draw.
 */
#include "collection/craft/Btn_Material.hpp"

#include <string>

#include "collection/craft/HeldMaterial.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"

namespace rvd {

namespace {
constexpr eng::Color kWhite{1, 1, 1, 1};
constexpr eng::Color kRed{1, 0, 0, 1};
constexpr float kNoneHeld = 0.35f;
}  // namespace

void Btn_Material::on_start() {
  StartBool = true;
  SetUI();
}
void Btn_Material::on_enabled() {
  StartBool = true;
  SetUI();
}

void Btn_Material::SetUI() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  // Numb 3 with Plus_Numb 10 shows material 13.
  Final_Index = Numb + Plus_Numb;
  set_text(Label_no, "no." + std::to_string(Final_Index));
  set_sprite(Sprite_Icon, "m" + std::to_string(Final_Index));
  const eng::Color colour = db->Get_Color_Material(Final_Index);
  for (const auto& f : Sprite_Frame) set_color(f, colour);
  const int held = held_material(Final_Index);
  set_text(Label_num, "x" + std::to_string(held));
  // A negative amount is treated like none held.
  set_color(Label_num, held < 1 ? kRed : kWhite);
  // This must follow the loop, which would otherwise paint the first frame again without the
  // dimming.
  set_color(Sprite_Frame[0], eng::Color{colour.r, colour.g, colour.b, held < 1 ? kNoneHeld : 1.0f});
}

}  // namespace rvd
