/*
 * Carries out the enable and upgrade steps of the collection and proficiency rows. A handler
 * fetches the managers and the table row, works out the price from the current level, compares
 * every cost with what the player has, and only then pays and writes the flag or level. A shared
 * tail commits, plays the sound, redraws and starts the effect. That order matters: a return
 * before the first payment leaves the record untouched, and the redraw has to follow the write
 * because rows draw from the record. Row lists are indexed by entry number throughout.
 */
#include "collection/collections/Lobby_Collection.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "collection/collections/RowLook.hpp"
#include "data/record/GameData.hpp"
#include "data/tables/DataTableManager.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/AbilityIndex.hpp"
#include "rules/DB_Equipment_Manager.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Numbers.hpp"
#include "rules/RuleInputs.hpp"

namespace rvd {

eng::Ref<Lobby_Collection> Lobby_Collection::instance;

namespace {

namespace look = collection_look;

constexpr int kMaterialSlots = 5;

/// The row at position `index` of a list; nullptr for a position outside it or an empty one.
template <class Row>
Row* row_at(const std::vector<eng::Ref<Row>>& rows, int index) {
  // The sign is tested before the cast, so a negative index is turned away as itself and not as a
  // huge unsigned value.
  return index >= 0 && static_cast<std::size_t>(index) < rows.size() ? rows[static_cast<std::size_t>(index)].get()
                                                                      : nullptr;
}

/// Whether the record has entry `n` of both of a kind's arrays, so that a paid step can land.
bool has_entry(const std::vector<bool>& flags, const std::vector<std::int32_t>& levels, int n) {
  // Handlers that write the record directly ask this before paying. Both arrays must reach the
  // entry: with 10 flags and 8 levels, entry 8 is refused even for an enable, which writes just
  // the flag.
  return n >= 0 && static_cast<std::size_t>(n) < flags.size() && static_cast<std::size_t>(n) < levels.size();
}

// Has no range test of its own, so callers must have passed has_entry for the same entry first.
// The addition saturates, so a level at the int maximum stays there.
void raise(std::vector<std::int32_t>& levels, int n) {
  std::int32_t& l = levels[static_cast<std::size_t>(n)];
  l = add_saturating_int(l, 1);
}

/// Row `n` of equipment set 1..3; nullptr for another set or a missing row.
const RefEqCollectLayout* eq_row(int set, int n) {
  // The three sets live in separate tables that share one row layout, so one pointer type serves
  // them all.
  switch (set) {
    case 1:
      return rule_row(&DataTableManager::refEqCollect, n);
    case 2:
      return rule_row(&DataTableManager::refEq2Collect, n);
    case 3:
      return rule_row(&DataTableManager::refEq3Collect, n);
    default:
      return nullptr;
  }
}

/// A material entry's slots as (material, count) pairs.
struct MaterialSlots {
  // The two arrays run in parallel: count[k] is the amount of material index[k].
  std::array<int, kMaterialSlots> index;
  std::array<int, kMaterialSlots> count;
};
// Both lists must name the columns in the same order, since the handlers match a material to its
// amount by position alone. The result is a copy, so a caller may scale the counts without
// touching the table.
MaterialSlots slots_of(const RefMatCollect& r) {
  return {{r.S_SCO_M1_INDEX, r.S_SCO_M2_INDEX, r.S_SCO_M3_INDEX, r.S_SCO_M4_INDEX, r.S_SCO_M5_INDEX},
          {r.S_SCO_M1_NUM, r.S_SCO_M2_NUM, r.S_SCO_M3_NUM, r.S_SCO_M4_NUM, r.S_SCO_M5_NUM}};
}

/// The row record of a hero (7) or monster-soul (8) entry, and the item kind its copies are of.
const RefCollectLayout* copies_row(int type, int n) {
  if (type == Lobby_Collection::kHero) return rule_row(&DataTableManager::refHeroCollect, n);
  if (type == Lobby_Collection::kMonsterSoul) return rule_row(&DataTableManager::refMonsoulCollect, n);
  return nullptr;
}
// Treats every type but kHero as monster souls, as do the two helpers below. Callers therefore
// test copies_row first, which yields nullptr for a type that is neither.
int copies_kind(int type) { return type == Lobby_Collection::kHero ? EquipmentType::Skin : EquipmentType::Monster; }
// Returns the record's own array by reference, so an assignment through it changes the save data.
std::vector<bool>& copies_flags(GameData& g, int type) {
  return type == Lobby_Collection::kHero ? g.Skin_Break_COLLECTION : g.Mon_Break_COLLECTION;
}
std::vector<std::int32_t>& copies_levels(GameData& g, int type) {
  return type == Lobby_Collection::kHero ? g.Skin_Break_COLLECTION_LV : g.Mon_Break_COLLECTION_LV;
}

void sound(bool upgrade) {
  EffectManager_Click* click = EffectManager_Click::instance.get();
  if (!click) return;
  if (upgrade) click->AudioPlay_Upgrade(0);
  else click->AudioPlay_Equip(0);
}

}  // namespace

// Rows reach the controller through this reference, and a press before it is set does nothing in a
// row that tests it, as the proficiency row does.
void Lobby_Collection::on_created() { instance = this; }

// ---- redraws -----------------------------------------------------------------------------------

void Lobby_Collection::SetUI_This() {
  const DB_Equipment_Manager* pro = DB_Equipment_Manager::instance.get();
  for (int k = 0; k < kProficiencyKinds; ++k) {
    // Without the equipment manager the total counts as 0, so the label reads a gray "+0%" instead
    // of keeping an old figure.
    const int bonus = pro ? pro->Get_Data_Eq_Pro_Data_All(k)[ability::AttackPercent] : 0;
    const eng::Ref<eng::ui::Label>& label = Label_Pro_Damup_Total[static_cast<std::size_t>(k)];
    set_text(label, "+" + int_text(bonus) + "%");
    set_color(label, bonus > 0 ? look::kGreen : look::kGray);
  }
}

void Lobby_Collection::SetUI_Pro(int type) {
  // The order of the lists is the kind number: position 0 monsters, 1 weapons, 2 trainer skins.
  // The range test comes before the array is indexed.
  const std::array<const std::vector<eng::Ref<BTN_WpPro>>*, kProficiencyKinds> lists = {
      &UIOB_PRO_0_MONSTER, &UIOB_PRO_1_WP, &UIOB_PRO_2_SKIN};
  if (type < 0 || type >= kProficiencyKinds) return;
  const auto& rows = *lists[static_cast<std::size_t>(type)];
  // Starts at 1 because position n holds entry n and position 0 is passed over here; empty
  // positions are skipped too.
  for (std::size_t i = 1; i < rows.size(); ++i)
    if (BTN_WpPro* row = rows[i].get()) row->SETUI();
}

// Plays the effect without redrawing, so the caller redraws first, as toupgrade_eq_pro does
// through SetUI_Pro. A kind outside 0 to 2 leaves the pointer null and nothing happens.
void Lobby_Collection::Upgrade_Pro_UI_In_UIOB(int type, int index, int ef_num) {
  BTN_WpPro* row = nullptr;
  if (type == 0) row = row_at(UIOB_PRO_0_MONSTER, index);
  if (type == 1) row = row_at(UIOB_PRO_1_WP, index);
  if (type == 2) row = row_at(UIOB_PRO_2_SKIN, index);
  if (row) row->UIEF_ON(ef_num);
}

void Lobby_Collection::SetUI_UIOB(int type, int index) {
  CollectionRow* row = nullptr;
  switch (type) {
    case kMonster:
      row = row_at(UIOB_MON_1_MONCL, index);
      break;
    case kEquipmentSet1:
      row = row_at(UIOB_EQ_1_CL, index);
      break;
    case kEquipmentSet1 + 1:
      row = row_at(UIOB_EQ_2_CL, index);
      break;
    case kEquipmentSet1 + 2:
      row = row_at(UIOB_EQ_3_CL, index);
      break;
    case kMaterial:
      row = row_at(UIOB_MATERIAL_5_MATCL, index);
      break;
    case kSkin:
      // A skin row derives from the plain component and not from CollectionRow, so it cannot share
      // the common pointer and is redrawn here on its own.
      if (BTN_SkinCollect* skin = row_at(UIOB_SKIN_6_SKINCL, index)) skin->SETUI();
      return;
    case kHero:
      row = row_at(UIOB_7_HERO_CL, index);
      break;
    case kMonsterSoul:
      row = row_at(UIOB_8_MONSOUL_CL, index);
      break;
    default:
      return;
  }
  if (row) row->SETUI();
}

void Lobby_Collection::Upgrade_UI_In_UIOB(int type, int index, int ef_num) {
  // The redraw comes first, so the effect plays over a row that already shows the new state. A
  // skin row gets this redraw too, although the switch below then leaves without an effect.
  SetUI_UIOB(type, index);
  CollectionRow* row = nullptr;
  switch (type) {
    case kMonster:
      row = row_at(UIOB_MON_1_MONCL, index);
      break;
    case kEquipmentSet1:
      row = row_at(UIOB_EQ_1_CL, index);
      break;
    case kEquipmentSet1 + 1:
      row = row_at(UIOB_EQ_2_CL, index);
      break;
    case kEquipmentSet1 + 2:
      row = row_at(UIOB_EQ_3_CL, index);
      break;
    case kMaterial:
      row = row_at(UIOB_MATERIAL_5_MATCL, index);
      break;
    case kHero:
      row = row_at(UIOB_7_HERO_CL, index);
      break;
    case kMonsterSoul:
      row = row_at(UIOB_8_MONSOUL_CL, index);
      break;
    default:
      return;  // the skin rows play no effect
  }
  if (row) row->UIEF_ON(ef_num);
}

// Translates a set number into a collection kind, set 1 to 3 becoming kind 2 to 4. The range test
// keeps set 0 from landing on the monster kind and set 4 from landing on materials.
void Lobby_Collection::Upgrade_UI_In_UIOB_EQ_Collection(int eq_collection_type, int index, int ef_num) {
  if (eq_collection_type >= 1 && eq_collection_type <= 3)
    Upgrade_UI_In_UIOB(eq_collection_type + 1, index, ef_num);
}

// Walks the list from position 0, unlike SetUI_Pro, and relies on the null test to skip empty
// positions.
void Lobby_Collection::SetUI_Colletion(int type) {
  const std::vector<eng::Ref<BTN_HeroCollect>>* rows = type == kHero          ? &UIOB_7_HERO_CL
                                                       : type == kMonsterSoul ? &UIOB_8_MONSOUL_CL
                                                                              : nullptr;
  if (!rows) return;
  for (const auto& r : *rows)
    if (BTN_HeroCollect* row = r.get()) row->SETUI();
}

// ---- the common tail ---------------------------------------------------------------------------

void Lobby_Collection::finish(Step step, int type, int index) {
  // The step must already be in the record at this point, since this call is what commits it.
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->SAVE_DATA_POWER_Change();
  sound(step == Step::Upgrade);
  // Equipment kinds are turned back into set numbers here and into kinds again by the callee: kind
  // 3 becomes set 2, which becomes kind 3, so the same row is reached.
  if (type >= kEquipmentSet1 && type <= kEquipmentSet1 + 2)
    Upgrade_UI_In_UIOB_EQ_Collection(type - 1, index, kStepEffect);
  else
    Upgrade_UI_In_UIOB(type, index, kStepEffect);
}

void Lobby_Collection::finish_copies(Step step, int type, int index) {
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->SAVE_DATA_POWER_Change();
  // Paying with copies lowers a stock that other entries may draw on, so their shown amounts and
  // buttons would be stale without this. The stepped row is drawn once more below, together with
  // its effect.
  SetUI_Colletion(type);
  sound(step == Step::Upgrade);
  Upgrade_UI_In_UIOB(type, index, kStepEffect);
}

// ---- monsters ----------------------------------------------------------------------------------

void Lobby_Collection::toenable_mon_collection(int index_numb) {
  Lobby_Main* lobby = Lobby_Main::instance.get();
  const RefMonCollect* r = rule_row(&DataTableManager::refMonCollect, index_numb);
  GameData& g = player_record();
  // These tests all precede the payment. Once the kills are taken there is no path that gives them
  // back, so anything that could stop the step has to stop it here.
  if (!lobby || !r || !has_entry(g.MONSTER_COLLECTION, g.MONSTER_COLLECTION_LV, index_numb)) return;
  // The enabling price is the table's own count, unscaled. With 50 kills asked, 50 pass and 49 do
  // not.
  if (lobby->Now_Kill_Mon(r->S_SCO_MON_INDEX) < r->S_SCO_MON_NUM) return;
  lobby->Minus_Kill_Mon(r->S_SCO_MON_INDEX, r->S_SCO_MON_NUM);
  g.MONSTER_COLLECTION[static_cast<std::size_t>(index_numb)] = true;
  finish(Step::Enable, kMonster, index_numb);
}

void Lobby_Collection::toupgrade_mon_collection(int index_numb) {
  Lobby_Main* lobby = Lobby_Main::instance.get();
  const DataBaseScript* db = look::rules();
  const RefMonCollect* r = rule_row(&DataTableManager::refMonCollect, index_numb);
  GameData& g = player_record();
  if (!lobby || !db || !r || !has_entry(g.MONSTER_COLLECTION, g.MONSTER_COLLECTION_LV, index_numb)) return;
  // Read before the raise, so the step is priced by the level being left and not by the one being
  // reached. Under the x (level + 1) rule, a base of 20 kills at level 2 costs 60.
  const int level = g.MONSTER_COLLECTION_LV[static_cast<std::size_t>(index_numb)];
  const int material_need = db->Get_Data_Need_Material_Collection_upgrade(r->S_SCO_MAT_NUM, level);
  const int kill_need = db->Get_Data_Need_Item_Collection_upgrade(r->S_SCO_MON_NUM, level);
  // Both costs are compared before either is taken; paying the kills first and then failing on the
  // material would lose them for nothing.
  if (lobby->Now_Material(r->S_SCO_MAT_INDEX) < material_need) return;
  if (lobby->Now_Kill_Mon(r->S_SCO_MON_INDEX) < kill_need) return;
  lobby->Minus_Kill_Mon(r->S_SCO_MON_INDEX, kill_need);
  lobby->Minus_Material(r->S_SCO_MAT_INDEX, material_need);
  raise(g.MONSTER_COLLECTION_LV, index_numb);
  finish(Step::Upgrade, kMonster, index_numb);
}

// ---- equipment sets ----------------------------------------------------------------------------

void Lobby_Collection::toenable_eq_collection(int eq_collection_type, int SCL_Numb) {
  DataBaseScript* db = DataBaseScript::instance.get();
  DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  // The table row is fetched only to prove that the entry exists; its contents are read through
  // the database calls below. An unknown set number also ends here, since eq_row has no table for
  // it.
  if (!db || !qel || !eq_row(eq_collection_type, SCL_Numb)) return;
  const auto kinds = db->Get_EqCollection_Data_Eq_Type(eq_collection_type);
  const auto items = db->Get_EqCollection_Need_Eq_Index_Data(eq_collection_type, SCL_Numb);
  const auto counts = db->Get_EqCollection_Need_Eq_Numb_Data(eq_collection_type, SCL_Numb);
  // The three lists are parallel by slot. This loop only compares, and payment waits for the
  // second loop, so a shortage in the last slot cannot leave the earlier ones already spent.
  for (std::size_t i = 0; i < kinds.size(); ++i)
    if (qel->Get_Equipment_Have(kinds[i], items[i]) < counts[i]) return;
  for (std::size_t i = 0; i < kinds.size(); ++i) qel->ToMinus_Equipment_Have(kinds[i], items[i], counts[i]);
  // The database object writes the flag for equipment sets, where the other enable handlers set it
  // in the record themselves.
  db->toBool_EqCollection_On(eq_collection_type, SCL_Numb);
  finish(Step::Enable, eq_collection_type + 1, SCL_Numb);
}

void Lobby_Collection::toupgrade_eq_collection(int eq_collection_type, int SCL_Numb) {
  DataBaseScript* db = DataBaseScript::instance.get();
  DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!db || !qel || !eq_row(eq_collection_type, SCL_Numb)) return;
  const int level = db->Get_Level_EqCollection(eq_collection_type, SCL_Numb);
  const auto kinds = db->Get_EqCollection_Data_Eq_Type(eq_collection_type);
  const auto items = db->Get_EqCollection_Need_Eq_Index_Data(eq_collection_type, SCL_Numb);
  const auto counts = db->Get_EqCollection_Need_Eq_Numb_Data(eq_collection_type, SCL_Numb);
  // Holds each slot's scaled price from the checking loop, so the paying loop takes exactly the
  // amounts that were compared.
  std::array<int, DataBaseScript::kEqCollectionSlots> need{};
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    need[i] = db->Get_Data_Need_Item_Collection_upgrade(counts[i], level);
    if (qel->Get_Equipment_Have(kinds[i], items[i]) < need[i]) return;
  }
  for (std::size_t i = 0; i < kinds.size(); ++i) qel->ToMinus_Equipment_Have(kinds[i], items[i], need[i]);
  db->toLevelup_EqCollection(eq_collection_type, SCL_Numb);
  finish(Step::Upgrade, eq_collection_type + 1, SCL_Numb);
}

// ---- materials ---------------------------------------------------------------------------------

void Lobby_Collection::toenable_mat_collection(int SCL_Numb) {
  Lobby_Main* lobby = Lobby_Main::instance.get();
  const RefMatCollect* r = rule_row(&DataTableManager::refMatCollect, SCL_Numb);
  GameData& g = player_record();
  if (!lobby || !r || !has_entry(g.MATERIAL_COLLECTION, g.MATERIAL_COLLECTION_LV, SCL_Numb)) return;
  const MaterialSlots s = slots_of(*r);
  // A slot without a material is never paid and never blocks, whatever its count column says.
  for (std::size_t k = 0; k < s.index.size(); ++k)
    if (s.index[k] != 0 && lobby->Now_Material(s.index[k]) < s.count[k]) return;
  for (std::size_t k = 0; k < s.index.size(); ++k)
    if (s.index[k] != 0) lobby->Minus_Material(s.index[k], s.count[k]);
  // Sets the flag alone; the level is left as the record has it, and the first upgrade is priced
  // from that.
  g.MATERIAL_COLLECTION[static_cast<std::size_t>(SCL_Numb)] = true;
  finish(Step::Enable, kMaterial, SCL_Numb);
}

void Lobby_Collection::toupgrade_mat_collection(int SCL_Numb) {
  Lobby_Main* lobby = Lobby_Main::instance.get();
  const DataBaseScript* db = look::rules();
  const RefMatCollect* r = rule_row(&DataTableManager::refMatCollect, SCL_Numb);
  GameData& g = player_record();
  if (!lobby || !db || !r || !has_entry(g.MATERIAL_COLLECTION, g.MATERIAL_COLLECTION_LV, SCL_Numb)) return;
  const int level = g.MATERIAL_COLLECTION_LV[static_cast<std::size_t>(SCL_Numb)];
  // A local copy whose counts are overwritten with the scaled price, so the paying loop below
  // charges what was checked. Under the x (1 + level²) rule, a base of 10 at level 3 becomes 100.
  // Slots without a material are scaled as well, but their result is not used.
  MaterialSlots s = slots_of(*r);
  for (std::size_t k = 0; k < s.index.size(); ++k) {
    s.count[k] = db->Get_Data_Need_Material_MatCL_upgrade(s.count[k], level);
    if (s.index[k] != 0 && lobby->Now_Material(s.index[k]) < s.count[k]) return;
  }
  for (std::size_t k = 0; k < s.index.size(); ++k)
    if (s.index[k] != 0) lobby->Minus_Material(s.index[k], s.count[k]);
  raise(g.MATERIAL_COLLECTION_LV, SCL_Numb);
  finish(Step::Upgrade, kMaterial, SCL_Numb);
}

// ---- heroes and monster souls ------------------------------------------------------------------

void Lobby_Collection::enable_copies(int type, int index_numb) {
  DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  const RefCollectLayout* r = copies_row(type, index_numb);
  GameData& g = player_record();
  // The order of the tests counts: a type other than hero or monster soul gives a null row and
  // stops here, before copies_flags and copies_levels would take it for monster souls.
  if (!qel || !r || !has_entry(copies_flags(g, type), copies_levels(g, type), index_numb)) return;
  const int kind = copies_kind(type);
  if (qel->Get_Equipment_Have(kind, r->S_SCO_MON_INDEX) < r->S_SCO_MON_NUM) return;
  qel->ToMinus_Equipment_Have(kind, r->S_SCO_MON_INDEX, r->S_SCO_MON_NUM);
  // The array is chosen by type again, matching the one has_entry has just measured, so the index
  // is within range.
  copies_flags(g, type)[static_cast<std::size_t>(index_numb)] = true;
  finish_copies(Step::Enable, type, index_numb);
}

void Lobby_Collection::upgrade_copies(int type, int index_numb) {
  Lobby_Main* lobby = Lobby_Main::instance.get();
  const DataBaseScript* db = look::rules();
  DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  const RefCollectLayout* r = copies_row(type, index_numb);
  GameData& g = player_record();
  // The lobby is required here but not for an enable, because an upgrade also takes a material and
  // that is held and paid through the lobby.
  if (!lobby || !db || !qel || !r || !has_entry(copies_flags(g, type), copies_levels(g, type), index_numb)) return;
  const int kind = copies_kind(type);
  const int level = copies_levels(g, type)[static_cast<std::size_t>(index_numb)];
  const int material_need = db->Get_Data_Need_Material_Collection_upgrade(r->S_SCO_MAT_NUM, level);
  const int copy_need = db->Get_Data_Need_Item_Collection_upgrade(r->S_SCO_MON_NUM, level);
  // Material and copies are both tested before either is paid, so a refusal costs nothing.
  if (lobby->Now_Material(r->S_SCO_MAT_INDEX) < material_need) return;
  if (qel->Get_Equipment_Have(kind, r->S_SCO_MON_INDEX) < copy_need) return;
  qel->ToMinus_Equipment_Have(kind, r->S_SCO_MON_INDEX, copy_need);
  lobby->Minus_Material(r->S_SCO_MAT_INDEX, material_need);
  // Raised after both prices were computed and paid; the tail then redraws the whole kind, and
  // each row works from the new record.
  raise(copies_levels(g, type), index_numb);
  finish_copies(Step::Upgrade, type, index_numb);
}

// The four public handlers only fix the type, which selects the table, the item kind and the
// record arrays for the shared code above.
void Lobby_Collection::toenable_hero_collection(int index_numb) { enable_copies(kHero, index_numb); }
void Lobby_Collection::toupgrade_hero_collection(int index_numb) { upgrade_copies(kHero, index_numb); }
void Lobby_Collection::toenable_monsoul_collection(int index_numb) { enable_copies(kMonsterSoul, index_numb); }
void Lobby_Collection::toupgrade_monsoul_collection(int index_numb) { upgrade_copies(kMonsterSoul, index_numb); }

// ---- proficiency -------------------------------------------------------------------------------

void Lobby_Collection::toupgrade_eq_pro(int eq_type, int index_slot) {
  Lobby_Main* lobby = Lobby_Main::instance.get();
  DB_Equipment_Manager* pro = DB_Equipment_Manager::instance.get();
  if (!lobby || !pro || eq_type < 0 || eq_type >= kProficiencyKinds) return;
  const auto csv = pro->Get_Pro_Csv_Data(eq_type, index_slot);
  // Uses the row class's column names, so the price checked here comes from the same columns the
  // row displays.
  const int exp_base = csv[BTN_WpPro::kProExpBase];
  const int material = csv[BTN_WpPro::kProMatIndex];
  const int material_base = csv[BTN_WpPro::kProMatBase];
  const auto now = pro->Get_Now_Pro_Data(eq_type, index_slot);
  // Level and experience arrive together as floats; the level is cut to an int for the price
  // formulas, while experience keeps its fraction for the comparison below.
  const int level = trunc_to_int(now[0]);
  const float exp = now[1];
  const int material_need = pro->Get_Data_Need_Material_WpSd_Pro_upgrade(material_base, level);
  const int exp_need = pro->Get_Data_Need_Exp_WpSd_Pro_upgrade(exp_base, level);
  // Having exactly the needed amount is enough for both costs. This repeats the row's own test on
  // current values, so a row drawn before the material was spent elsewhere cannot overspend.
  if (lobby->Now_Material(material) < material_need || exp < static_cast<float>(exp_need)) return;
  lobby->Minus_Material(material, material_need);
  // Only the material is paid explicitly. The experience is used up by the level-up itself, so it
  // must not be deducted here as well.
  pro->toLvup_Pro(eq_type, index_slot);
  // Has its own tail because proficiency kinds overlap the collection kinds in number: passing
  // kind 1, weapons, to finish would redraw a monster collection row. The order is the same, with
  // the commit first and the effect last, after the kind's rows are redrawn.
  lobby->SAVE_DATA_POWER_Change();
  SetUI_Pro(eq_type);
  sound(true);
  Upgrade_Pro_UI_In_UIOB(eq_type, index_slot, kStepEffect);
}

}  // namespace rvd
