/*
 * Turns spare skin copies into new skins in two steps that share one selection per mode: a fill
 * writes skin numbers into the mode's slot array and sets its flag, and the matching merge reads
 * both. The three merges run in the same order: ready checks, spend takes the copies,
 * grant_of_star adds the results, finish saves, then popup and reset follow. The star is read from
 * the selected tab when needed and is not stored with the selection, so a tab change has to clear
 * the slots. SetUI_Skin_Mix draws slots and flags, SetUI_Tap the parts that depend on the star.
 */
#include "collection/craft/Lobby_Skin_Merge.hpp"

#include <cmath>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "data/record/DataManager.hpp"
#include "data/record/GameData.hpp"
#include "data/record/TrackingManager.hpp"
#include "data/store/SettingsKeys.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/core/MessageMap.hpp"
#include "feedback/EffectManager.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "feedback/InputGate.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"

namespace rvd {

eng::Ref<Lobby_Skin_Merge> Lobby_Skin_Merge::instance;

namespace {

constexpr eng::Color kGray{0.5f, 0.5f, 0.5f, 1};
constexpr eng::Color kGreen{0, 1, 0, 1};
// Alpha of a merge button while its mode has no full selection; a ready one gets 1.
constexpr float kDimmedButton = 0.3f;

// Returns a reference, so spend changes the record itself and not a copy.
GameData& record() { return DataManager::Instance()->gameData; }

// Without the table the star reads 0, which matches no tab because star() starts at 1.
int skin_star(int skin) {
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  return qel ? qel->Get_Rare_by_trainer_index(skin) : 0;
}
int skin_count() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  return db ? db->max_item_index(EquipmentType::Skin) : 0;
}
// A skin number outside the list counts as 0 spares, so fill skips it and ready refuses it.
int spares_of(int skin) {
  const auto& have = record().Skin_Have;
  return skin >= 0 && static_cast<std::size_t>(skin) < have.size() ? have[static_cast<std::size_t>(skin)] : 0;
}
void click_sound() {
  if (EffectManager_Click* c = EffectManager_Click::instance.get()) c->AudioPlay_Click(0);
}
// Keeps the sprite's present red, green and blue and replaces only the alpha; an empty handle is
// skipped.
void set_alpha(const eng::Ref<eng::ui::Sprite>& s, float a) {
  if (const eng::ui::Sprite* sprite = s.get()) set_color(s, eng::Color{sprite->color.r, sprite->color.g, sprite->color.b, a});
}
std::string percent_text(float p) {
  // A whole value prints without decimals, so 35 gives "35%". Otherwise std::to_string writes six
  // decimals and the trailing zeros are cut: 12.5 becomes "12.500000", then "12.5%".
  if (std::floor(p) == p) return std::to_string(static_cast<int>(p)) + "%";
  std::string s = std::to_string(p);
  while (!s.empty() && s.back() == '0') s.pop_back();
  return s + "%";
}

}  // namespace

void Lobby_Skin_Merge::on_created() { instance = this; }

void Lobby_Skin_Merge::on_start() {
  // Tab 0 means star 1. The slots are still zero from their initialisers, so the first draw shows
  // an empty selection.
  State_UI_SKIN_2_star = 0;
  SetUI_Skin_Mix();
  SetUI_Tap();
}

// ---- fills -------------------------------------------------------------------------------------

template <std::size_t N>
void Lobby_Skin_Merge::fill(std::array<int, N>& slots, bool& can_mix) {
  // A closed gate leaves the previous selection and its flag untouched.
  if (!input_gate_open()) return;
  slots.fill(0);
  std::size_t next = 0;
  // Walks the skins upwards from 1 and puts one slot per spare copy until N are filled. With 3
  // spares of skin 3 and 2 of skin 5, both of the chosen star, the 4x slots become 3, 3, 3, 5 and
  // the second spare of skin 5 stays out. Nothing is taken from the record here.
  const int s = star();
  for (int k = 1; k <= skin_count() && next < N; ++k) {
    if (skin_star(k) != s) continue;
    for (int c = 0; c < spares_of(k) && next < N; ++c) slots[next++] = k;
  }
  // Set before the redraw, which reads this same flag through the member. A partial fill stays
  // visible, but its flag is false and the merge will not run.
  can_mix = next == N;
  SetUI_Skin_Mix();
  click_sound();
  if (!can_mix) {
    const DataTableManager* texts = DataTableManager::Instance.get();
    if (EffectManager* hub = EffectManager::instance.get())
      hub->SystemMessage(texts ? texts->GetLanguageData(kTextTooFew) : std::string(), kTooFewStyle);
  }
}

// Each wrapper pairs a slot array with the flag of the same mode; the array's size gives N, the
// number of copies needed.
void Lobby_Skin_Merge::to_into_skinmix() { fill(Index_Skin_Mix_4x_Array, Can_Mix_Skin_4x); }
void Lobby_Skin_Merge::to_into_skinmix_44x() { fill(Index_Skin_Mix_44x_Array, Can_Mix_Skin_44x); }
void Lobby_Skin_Merge::to_into_skinmix_20x() { fill(Index_Skin_Mix_20x_Array, Can_Mix_Skin_20x); }

// ---- merges ------------------------------------------------------------------------------------

template <std::size_t N>
bool Lobby_Skin_Merge::ready(const std::array<int, N>& slots, bool can_mix) {
  // The cheap checks come first, so a merge without a full selection never reaches the sign-in
  // request below.
  if (!input_gate_open() || !can_mix) return false;
  DataBaseScript* db = DataBaseScript::instance.get();
  // grant_of_star and finish use both objects without a check of their own, so a merge may only go
  // on once this line has passed.
  if (!db || !Lobby_Main::instance) return false;
  // The selection stays as it is for the player to merge once signed in.
  if (star() >= kFirstSignInStar && !db->Check_Bool_Social_Pass(true)) return false;
  // Copies spent elsewhere since the fill: the merge is refused, nothing is spent.
  std::map<int, int> wanted;
  // Copies are counted per skin because one skin can fill several slots: 3, 3, 3, 5 needs three
  // spares of skin 3 and one of skin 5. Checking slot by slot for at least one spare would let a
  // single copy pass three times.
  for (const int k : slots) ++wanted[k];
  for (const auto& [skin, count] : wanted)
    if (skin < 1 || spares_of(skin) < count) {
      // The stale selection is cleared, so the player has to fill again from the copies now held.
      toreset_skin_mix();
      return false;
    }
  return true;
}

template <std::size_t N>
void Lobby_Skin_Merge::spend(const std::array<int, N>& slots) {
  // Takes one copy per slot without checking index or count, so it relies on ready having just
  // returned true for the same array. It must also run before the reset, which turns the slots
  // into zeros.
  for (const int k : slots) --record().Skin_Have[static_cast<std::size_t>(k)];
}

// The skin is chosen by the rules for the given star and handed to the lobby as equipment; the
// number is returned for the popup.
int Lobby_Skin_Merge::grant_of_star(int star_) {
  const int skin = DataBaseScript::instance->Get_Index_Skin_By_Star(star_);
  Lobby_Main::instance->toGet_Equipments_in_Lobby(EquipmentType::Skin, skin);
  return skin;
}

// Called after spend and the grants, so the save holds both the lost copies and the new skins.
// `results` is the number of skins granted and goes only to the tracking.
void Lobby_Skin_Merge::finish(int results) {
  if (TrackingManager* tracking = TrackingManager::instance.get()) tracking->TRK_MERGE_SKIN(results);
  Lobby_Main::instance->SAVE_DATA();
  settings::GETSKIN_IN.set(1);
}

void Lobby_Skin_Merge::tomix_skin() {
  if (!ready(Index_Skin_Mix_4x_Array, Can_Mix_Skin_4x)) return;
  spend(Index_Skin_Mix_4x_Array);
  const int s = star();
  // The roll is added to the star: at star 2, a roll of 1 grants a star-3 skin and a roll of 0 a
  // star-2 skin.
  const int skin = grant_of_star(s + DataBaseScript::instance->Get_Skin_Mix_Success(s));
  finish(1);
  if (EffectManager* hub = EffectManager::instance.get()) hub->UIPOPUP_GETEQ_1X(EquipmentType::Skin, skin, false);
  // Without this reset the flag would stay true and the slots would still name copies that are
  // already spent.
  toreset_skin_mix();
  click_sound();
}

void Lobby_Skin_Merge::tomix_skin_44x() {
  if (!ready(Index_Skin_Mix_44x_Array, Can_Mix_Skin_44x)) return;
  spend(Index_Skin_Mix_44x_Array);
  const int s = star();
  std::vector<int> skins;
  // The success roll sits inside the loop, so the eleven results can mix both stars. 44 copies for
  // 11 results keeps the 4x price of four copies per skin.
  for (int i = 0; i < kResults44x; ++i) skins.push_back(grant_of_star(s + DataBaseScript::instance->Get_Skin_Mix_Success(s)));
  finish(kResults44x);
  if (EffectManager* hub = EffectManager::instance.get())
    hub->UIPOPUP_GETEQ_11X(eng::make_shared_array(std::vector<int>(kResults44x, EquipmentType::Skin)),
                           eng::make_shared_array(std::move(skins)),
                           eng::make_shared_array(std::vector<bool>(kResults44x, false)));
  toreset_skin_mix();
  click_sound();
}

void Lobby_Skin_Merge::tomix_skin_20x() {
  if (!ready(Index_Skin_Mix_20x_Array, Can_Mix_Skin_20x)) return;
  spend(Index_Skin_Mix_20x_Array);
  // No success roll here: the next star is certain, so 20 copies of star 4 give one star-5 skin.
  const int skin = grant_of_star(star() + 1);
  finish(1);
  if (EffectManager* hub = EffectManager::instance.get()) hub->UIPOPUP_GETEQ_1X(EquipmentType::Skin, skin, false);
  toreset_skin_mix();
  click_sound();
}

// ---- tabs and redraws --------------------------------------------------------------------------

void Lobby_Skin_Merge::select_skin_top_2_skin_star(int numb) {
  // Valid tabs are 0 to 5; other numbers change nothing.
  if (numb < 0 || numb >= kStarTabs) return;
  State_UI_SKIN_2_star = numb;
  SetUI_Tap();
  click_sound();
  // The slots still hold skins of the former star, while a merge takes its result star from the
  // new tab. Kept, four star-1 copies could be merged as if they were star 3.
  toreset_skin_mix();
  // SetUI_Tap has just hidden the buttons of the two other modes, so from star 4 the lobby is
  // moved to the page that remains.
  if (star() >= kFirstTwentyOnlyStar)
    if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->select_tap_1_2(kTwentyPage);
}

void Lobby_Skin_Merge::toreset_skin_mix() {
  Index_Skin_Mix_4x_Array.fill(0);
  Index_Skin_Mix_44x_Array.fill(0);
  Index_Skin_Mix_20x_Array.fill(0);
  // Slots and flags are cleared together, since a true flag over zeroed slots would break what the
  // merges expect.
  Can_Mix_Skin_4x = Can_Mix_Skin_44x = Can_Mix_Skin_20x = false;
  SetUI_Skin_Mix();
}

void Lobby_Skin_Merge::SetUI_Tap() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  for (std::size_t t = 0; t < Sprite_Rare_Tap.size(); ++t)
    set_sprite(Sprite_Rare_Tap[t], db->Get_String_Btn_Tap_On_Off(static_cast<int>(t) == State_UI_SKIN_2_star));
  const int s = star();
  for (const auto& sp : Sprite_Color_Mix_4x) set_color(sp, db->Get_Color_Star(s));
  for (const auto& l : Label_Rare_Mix_4x) {
    set_text(l, db->Get_String_Rare_Name(s));
    set_color(l, db->Get_Color_Star(s));
  }
  // The NEXT widgets show the star a success leads to; on the last tab that is star 7.
  for (const auto& sp : Sprite_Color_Mix_4x_NEXT) set_color(sp, db->Get_Color_Star(s + 1));
  for (const auto& l : Label_Rare_Mix_4x_NEXT) {
    set_text(l, db->Get_String_Rare_Name(s + 1));
    set_color(l, db->Get_Color_Star(s + 1));
  }
  // For display only; the merges ask Get_Skin_Mix_Success for the actual roll.
  Persent_Merge = db->Get_Persent_Merge_Skin(s);
  for (const auto& l : Label_Persent_Next) set_text(l, percent_text(Persent_Merge));
  const bool all_modes = s < kFirstTwentyOnlyStar;
  show(BTN_TAPS[0], all_modes);
  show(BTN_TAPS[1], all_modes);
  show(BTN_TAPS[2], true);
}

template <std::size_t N>
void Lobby_Skin_Merge::draw_count_page(const std::array<int, N>& slots, bool can_mix, const std::array<eng::Obj, 2>& on,
                                       const std::array<eng::Ref<eng::ui::Sprite>, 2>& frames,
                                       const eng::Ref<eng::ui::Label>& label, const eng::Obj* fx, std::size_t fx_count,
                                       const eng::Ref<eng::ui::Sprite>& button) {
  const DataBaseScript* db = DataBaseScript::instance.get();
  show(on[0], true);
  show(on[1], false);
  int filled = 0;
  for (const int k : slots) filled += k > 0 ? 1 : 0;
  // Slots fill from front to back, so a last slot above 0 means the page is full. Until then the
  // frames stay gray, even with a label such as "17 / 44".
  const int last = slots[N - 1];
  for (const auto& f : frames) set_color(f, last > 0 && db ? db->Get_Color_Star(skin_star(last)) : kGray);
  set_text(label, std::to_string(filled) + " / " + std::to_string(N));
  set_color(label, can_mix ? kGreen : kGray);
  for (std::size_t i = 0; i < fx_count; ++i) show(fx[i], can_mix);
  set_alpha(button, can_mix ? 1.0f : kDimmedButton);
}

void Lobby_Skin_Merge::SetUI_Skin_Mix() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  for (std::size_t i = 0; i < kSlots4x; ++i) {
    const int k = Index_Skin_Mix_4x_Array[i];
    // An empty slot is gray with its lock shown and icon off; a filled one takes the colour of its
    // own skin's star.
    const eng::Color frame = k > 0 && db ? db->Get_Color_Star(skin_star(k)) : kGray;
    set_color(Sprite_Skin_Mix_4x_Frame_Back[i], frame);
    set_color(Sprite_Skin_Mix_4x_Frame_Round[i], frame);
    show(Ob_Skin_Mix_4x_Lock[i], k <= 0);
    if (eng::ui::Sprite* icon = Sprite_Skin_Mix_4x[i].get()) {
      icon->set_enabled(k > 0);
      if (k > 0) icon->sprite_name = "c_" + std::to_string(k);
    }
  }
  for (const auto& o : FX_ON_Skin_Mix_4x) show(o, Can_Mix_Skin_4x);
  set_alpha(Sprite_Btn_Mix_4x, Can_Mix_Skin_4x ? 1.0f : kDimmedButton);
  // The larger pages have no icon per slot, so both are drawn by the shared count routine.
  draw_count_page(Index_Skin_Mix_44x_Array, Can_Mix_Skin_44x, Ob_Skin_Mix_44x_On, Sprite_Skin_Mix_44x_Frame,
                  Label_numb_Mix_44x, FX_ON_Skin_Mix_44x.data(), FX_ON_Skin_Mix_44x.size(), Sprite_Btn_Mix_44x);
  draw_count_page(Index_Skin_Mix_20x_Array, Can_Mix_Skin_20x, Ob_Skin_Mix_20x_On, Sprite_Skin_Mix_20x_Frame,
                  Label_numb_Mix_20x, FX_ON_Skin_Mix_20x.data(), FX_ON_Skin_Mix_20x.size(), Sprite_Btn_Mix_20x);
}

}  // namespace rvd
