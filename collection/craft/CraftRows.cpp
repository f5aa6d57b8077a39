// The two craft rows' drawing: what the recipe asks against the record's amounts and the wallet's
// gold, and the dimming of the ×1 and ×11 buttons.
#include <cstddef>
#include <string>

#include "collection/craft/Btn_Eq_Craft.hpp"
#include "collection/craft/Btn_Material_Craft.hpp"
#include "collection/craft/HeldMaterial.hpp"
#include "collection/craft/UI_Craft_Manager.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/DataBaseScript.hpp"

namespace rvd {

namespace {

constexpr eng::Color kRed{1, 0, 0, 1};
constexpr eng::Color kGreen{0, 1, 0, 1};
// The alpha of a button whose price is not covered.
constexpr float kDimmed = 0.35f;

double wallet_gold() {
  const Lobby_Main* lobby = Lobby_Main::instance.get();
  // Without a lobby the wallet reads as empty, so a row with a gold price shows it in red and dims
  // both buttons.
  return lobby ? lobby->Now_Gold() : 0;
}
void set_alpha(const eng::Ref<eng::ui::Sprite>& s, float a) {
  // Takes the sprite's present colour and replaces only the alpha, so its tint survives repeated
  // dimming and brightening. A missing sprite is skipped.
  if (const eng::ui::Sprite* sprite = s.get()) set_color(s, eng::Color{sprite->color.r, sprite->color.g, sprite->color.b, a});
}
/// Bright when every amount covers `times` its need, the products taken in double.
bool covers(double held, double need, double times) { return held >= need * times; }

}  // namespace

// ---- equipment rows ----------------------------------------------------------------------------

void Btn_Eq_Craft::on_start() {
  StartBool = true;
  SetUI();
}
void Btn_Eq_Craft::on_enabled() {
  StartBool = true;
  SetUI();
}

// Copies the recipe and the player's amounts into the fields, draws from them, and lets CheckBtn
// judge the same values. Without the rules it returns early and the row keeps its last picture.
void Btn_Eq_Craft::SetUI() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  const auto recipe = db->GetData_Craft_Equipment(EQ_TYPE, Craft_Rare);
  // The recipe is laid out as material, count, material, count, gold: {4, 10, 7, 5, 2000} asks for
  // 10 of material 4, 5 of material 7 and 2000 gold.
  Need_Mat_Index = {recipe[0], recipe[2]};
  Value_Need = {recipe[1], recipe[3]};
  Value_Need_Gold = recipe[4];
  Value_Now_Gold = wallet_gold();
  for (std::size_t i = 0; i < 2; ++i) {
    // An index outside the record reads as 0 held, so the row still draws.
    Value_Now[i] = held_material(Need_Mat_Index[i]);
    set_sprite(Sprite_Need_Mat[i], "m" + std::to_string(Need_Mat_Index[i]));
    set_text(Label_Craft_Need_Mat[i],
             db->Get_String_Number_Gold(Value_Now[i]) + "/" + db->Get_String_Number_Gold(Value_Need[i]));
    // Holding exactly the need is enough and shows green, in step with the test in covers.
    set_color(Label_Craft_Need_Mat[i], Value_Now[i] < Value_Need[i] ? kRed : kGreen);
  }
  set_sprite(Sprite_Icon, "eq_icon_" + std::to_string(EQ_TYPE));
  set_text(Label_Craft_Price, db->Get_String_Number_Gold(Value_Need_Gold));
  set_color(Label_Craft_Price, Value_Need_Gold <= Value_Now_Gold ? kGreen : kRed);
  const eng::Color rare = db->Get_Color_Star(Craft_Rare);
  set_text(Label_Rare_Next_Item, db->Get_String_Rare_Name(Craft_Rare));
  set_color(Label_Rare_Next_Item, rare);
  for (const auto& s : Sprite_Color_Next_Item) set_color(s, rare);
  // Comes last because it compares the fields filled above.
  CheckBtn();
}

// Reads only the amounts SetUI stored, not the record or the wallet, so a call on its own judges
// by the last draw.
void Btn_Eq_Craft::CheckBtn() {
  auto pays = [this](double times) {
    // Every need is scaled by the number of crafts, and one shortfall dims the button: a need of
    // 10 at 11 crafts asks for 110.
    return covers(Value_Now[0], Value_Need[0], times) && covers(Value_Now[1], Value_Need[1], times) &&
           covers(Value_Now_Gold, Value_Need_Gold, times);
  };
  set_alpha(Sprite_Btn_Craft, pays(1) ? 1.0f : kDimmed);
  // The batch size comes from the manager, so the dimming follows that constant if it changes.
  set_alpha(Sprite_Btn_Craft_11x, pays(UI_Craft_Manager::kBatch) ? 1.0f : kDimmed);
}

void Btn_Eq_Craft::tocraft_eq() {
  // Only the kind and rarity are passed on, not the amounts shown. Without a manager the press
  // does nothing.
  if (UI_Craft_Manager* m = UI_Craft_Manager::instance.get()) m->tocraft_eq(EQ_TYPE, Craft_Rare);
}
void Btn_Eq_Craft::tocraft_eq_11x() {
  if (UI_Craft_Manager* m = UI_Craft_Manager::instance.get()) m->tocraft_eq_11x(EQ_TYPE, Craft_Rare);
}

// ---- material rows -----------------------------------------------------------------------------

void Btn_Material_Craft::on_start() {
  StartBool = true;
  SetUI();
}
void Btn_Material_Craft::on_enabled() {
  StartBool = true;
  SetUI();
}

// Works like the equipment row, with one source material in place of two; the amounts are stored
// before CheckBtn compares them.
void Btn_Material_Craft::SetUI() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  // The row's recipe number is also the number of the material it makes, so the recipe itself
  // lists only source, count and gold.
  End_Mat_Index = Craft_Index;
  const auto recipe = db->GetData_Craft_Material(Craft_Index);
  Need_Mat_Index = recipe[0];
  Value_Need = recipe[1];
  Value_Need_Gold = recipe[2];
  Value_Now_Gold = wallet_gold();
  Value_Now = held_material(Need_Mat_Index);
  Value_End_Now = held_material(End_Mat_Index);
  set_sprite(Sprite_Need_Mat, "m" + std::to_string(Need_Mat_Index));
  set_sprite(Sprite_End_Mat, "m" + std::to_string(End_Mat_Index));
  set_text(Label_Craft_Price, db->Get_String_Number_Gold(Value_Need_Gold));
  set_color(Label_Craft_Price, Value_Need_Gold <= Value_Now_Gold ? kGreen : kRed);
  set_text(Label_Craft_Need_Mat, std::to_string(Value_Now) + "/" + std::to_string(Value_Need));
  set_color(Label_Craft_Need_Mat, Value_Now < Value_Need ? kRed : kGreen);
  // The leading 1 is fixed text; only the held amount in brackets changes.
  set_text(Label_Craft_End_Mat, "1(" + std::to_string(Value_End_Now) + ")");
  const eng::Color colour = db->Get_Color_Material(End_Mat_Index);
  for (const auto& s : Sprite_Color_Next) set_color(s, colour);
  CheckBtn();
}

void Btn_Material_Craft::CheckBtn() {
  auto pays = [this](double times) {
    // With 50 held and a need of 5, a single craft is covered, but 11 ask for 55 and that button
    // dims.
    return covers(Value_Now, Value_Need, times) && covers(Value_Now_Gold, Value_Need_Gold, times);
  };
  set_alpha(Sprite_Btn_Craft, pays(1) ? 1.0f : kDimmed);
  set_alpha(Sprite_Btn_Craft_11x, pays(UI_Craft_Manager::kBatch) ? 1.0f : kDimmed);
}

void Btn_Material_Craft::tocraft_material() {
  // The manager gets the recipe number alone and the press is dropped when there is none.
  if (UI_Craft_Manager* m = UI_Craft_Manager::instance.get()) m->tocraft_material(Craft_Index);
}
void Btn_Material_Craft::tocraft_material_11x() {
  if (UI_Craft_Manager* m = UI_Craft_Manager::instance.get()) m->tocraft_material_11x(Craft_Index);
}

}  // namespace rvd
