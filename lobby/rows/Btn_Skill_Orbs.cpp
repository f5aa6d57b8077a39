/*
 * Draws the cost of one skill orb and compares it with what the save record holds. SetUI walks the
 * three materials, then the gold, and gathers the result in a single flag that sets the button's
 * brightness. Nothing is spent here: the row only sends its skill number to the button.
 */
#include "lobby/rows/Btn_Skill_Orbs.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "data/record/GameData.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

namespace {

const eng::Color kGreen{0, 1, 0, 1};
const eng::Color kRed{1, 0, 0, 1};

/// The whole part of material `index` in the record; 0 outside it.
int material_held(const GameData& d, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= d.Material_Have.size()) return 0;
  // Fractions are dropped before comparing, so 2.9 held counts as 2 and is short of a need of 3.
  // The saturating conversion keeps a large amount within int.
  return saturate_to_int(static_cast<std::int64_t>(std::trunc(d.Material_Have[static_cast<std::size_t>(index)])));
}

}  // namespace

void Btn_Skill_Orbs::on_start() {
  SetUI();
  StartBool = true;
}

void Btn_Skill_Orbs::on_enabled() {
  if (StartBool) SetUI();
}

void Btn_Skill_Orbs::SetUI() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  for (const auto& bg : Sprite_Frame_Bg)
    if (eng::ui::Sprite* s = bg.get()) s->color.a = 1.0f;
  show(Btn_Upgrade, true);
  show(Btn_Gedtted, false);
  eng::send(Btn_Upgrade, "SetNum", Skill_Index);

  Now_Rare = 1;
  const std::array<int, 7> cost = db->GetData_Skill_Orbs_Material(Skill_Index, Orbs_Index, Now_Rare);
  const GameData& d = player_record();
  bool enough = true;
  for (std::size_t i = 0; i < kMaterials; ++i) {
    Need_index_Mat[i] = cost[i];
    // The cost array holds three material indices, then their three counts, then the gold:
    // material 1 reads entries 1 and 4, and the gold is entry 6.
    Need_Have_Mat[i] = cost[i + kMaterials];
    Now_Have_Mat[i] = material_held(d, Need_index_Mat[i]);
    set_sprite(Sprite_Mat[i], "m" + int_text(Need_index_Mat[i]));
    set_text(Label_Mat[i], int_text(Now_Have_Mat[i]) + "/" + int_text(Need_Have_Mat[i]));
    const bool short_of = Now_Have_Mat[i] < Need_Have_Mat[i];
    set_color(Label_Mat[i], short_of ? kRed : kGreen);
    // Once one material is short the flag stays false, whatever the later ones hold.
    enough = enough && !short_of;
    const eng::Color grade = db->Get_Color_Material(Need_index_Mat[i]);
    set_color(Sprite_Frame[i], grade);
    set_color(Sprite_Frame_Bg[i], grade);
  }
  Value_Need_Gold = cost[6];
  Value_Now_Gold = d.gold;
  set_text(Label_Price_Gold, db->Get_String_Number_Gold(Value_Need_Gold));
  enough = enough && Value_Now_Gold >= Value_Need_Gold;
  if (eng::ui::Sprite* body = Sprite_Btn_Upgrade.get()) body->color.a = enough ? 1.0f : kShortAlpha;
  set_color(Sprite_Orbs, db->Get_Color_Gray());
  show(FX_GLOW_ORBS, false);
}

const eng::MessageMap* Btn_Skill_Orbs::message_map() const {
  // Built on the first call and kept for the program's life, so the returned pointer stays valid.
  static const auto m = eng::MessageMap::of<Btn_Skill_Orbs>().on("SetUI", &Btn_Skill_Orbs::SetUI).done();
  return &m;
}

}  // namespace rvd
