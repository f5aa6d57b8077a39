// Sprite names built from fixed prefixes and the numbers of the tables, and the names of the star
// messages and button sprites.
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Numbers.hpp"

namespace rvd {
namespace {

/// Attack ranges below this count as melee, in world units.
constexpr float kMeleeRangeLimit = 4.0f;

// The comparison is strict, so a range of exactly 4.0 already counts as ranged.
bool melee(float at_range) { return at_range < kMeleeRangeLimit; }

}  // namespace

// Only type 0 uses `item_index`: type 0 with index 12 gives "m12", while types 1 to 5 have one
// fixed icon each whatever the index. An unknown type gives an empty name, so callers must cope
// with that.
std::string DataBaseScript::Get_Item_Sprite_Name(int item_type, int item_index) const {
  switch (item_type) {
    case 0:
      return "m" + int_text(item_index);
    case 1:
      return "Icon_Gold";
    case 2:
      return "Icon_Gem";
    case 3:
      return "Icon_Ruby";
    case 4:
      return "Icon_Bcoin";
    case 5:
      return "Icon_ExpStone";
    default:
      return "";
  }
}

std::string DataBaseScript::Get_Sprite_Monster_Soul(int mon_index) const {
  // The rarity comes from a service that may be absent; without it the name falls back to rarity
  // 0, "Icon_Soul_0".
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  return "Icon_Soul_" + int_text(qel ? qel->Get_Rare_by_mon_index(mon_index) : 0);
}

std::string DataBaseScript::Get_Sprite_Name_Sp(int index_) const { return "sp_icon_" + int_text(index_); }

std::string DataBaseScript::Get_Sprite_Name_Elemental(int ele_) const { return "ele_" + int_text(ele_); }

std::string DataBaseScript::Get_Sprite_Name_Icon_Monster_Type(int mm_type_, float at_range_) const {
  // Type 1 alone has two icons, split by range: 3.5 gives the suffix "_1_0" and 4.0 gives "_1_1".
  // Other types ignore the range.
  if (mm_type_ == 1) return melee(at_range_) ? "Icon_mm_type_1_0" : "Icon_mm_type_1_1";
  return "Icon_mm_type_" + int_text(mm_type_);
}

// Uses the same limit as the type 1 icon above, so the two always agree on what is melee.
std::string DataBaseScript::Get_Sprite_Name_Icon_Monster_Attack_Range(float at_range_) const {
  return melee(at_range_) ? "Icon_w_Atk_Melee" : "Icon_w_Atk_Range";
}

// The rarity goes into the name unchecked, so the caller must pass one that has a sprite.
std::string DataBaseScript::Get_String_Sprite_Bg_By_Rare(int rare_) const {
  return "Flame_bg_" + int_text(rare_);
}

std::string DataBaseScript::Get_String_Sprite_Star_Name_By_Rare(int rare_) const {
  return "star_full_" + int_text(rare_);
}

std::string DataBaseScript::Get_Sprite_Key(int mode_) const { return "Key_" + int_text(mode_); }

std::string DataBaseScript::Get_Sprite_Potion(int index_) const { return "po" + int_text(index_); }

std::string DataBaseScript::Get_Sprite_Egg(int index_) const { return "Egg_" + int_text(index_); }

std::string DataBaseScript::Get_Sprite_Egg_Normal(int index_) const { return "Egg_n_" + int_text(index_); }

std::string DataBaseScript::Get_String_Btn_On_Off(bool bool_on_) const {
  return bool_on_ ? "Btn_On" : "Btn_Off";
}

// These are the same two names that game speeds 0 and 1 give below.
std::string DataBaseScript::Get_String_Btn_Tap_On_Off(bool bool_on_) const {
  return bool_on_ ? "Btn_Green_On" : "Btn_Gray_Off";
}

std::string DataBaseScript::Get_String_Btn_Tap_GameSpeed(int numb_) const {
  switch (numb_) {
    case 0:
      return "Btn_Gray_Off";
    case 1:
      return "Btn_Green_On";
    case 2:
      return "Btn_Blue_On";
    default:
      return "";
  }
}

// Rarities 3 to 5 have their own message; every other value, below or above, shares the plain
// "SetStar" instead of an empty name.
std::string DataBaseScript::Get_String_Star_Send(int rare_) const {
  switch (rare_) {
    case 3:
      return "SetStar_Rare";
    case 4:
      return "SetStar_Unique";
    case 5:
      return "SetStar_Legend";
    default:
      return "SetStar";
  }
}

}  // namespace rvd
