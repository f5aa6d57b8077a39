// Colours of the rules service: frames by grade, element, item kind, adventurer grade and chance
// band, the fixed palette of the screens, and the colour tags that label texts embed.
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"

namespace rvd {
namespace {

using eng::Color;

const Color kWhite = Color::rgb255(255, 255, 255);
const Color kRed = Color::rgb255(255, 0, 0);
const Color kGreen = Color::rgb255(0, 255, 0);
const Color kCyan = Color::rgb255(0, 255, 255);
const Color kMagenta = Color::rgb255(255, 0, 255);
// Unlike the pure primaries above, this yellow has 235 of green and 4 of blue, so a colour built
// as 255, 255, 0 does not compare equal to it.
const Color kYellow = Color::rgb255(255, 235, 4);
/// Exactly half of full on each channel (not 128 / 255).
const Color kStandardGray{0.5f, 0.5f, 0.5f, 1.0f};
/// The top grades' frame (grade 7, and 11 shares it).
const Color kLegendOrange = Color::rgb255(255, 164, 0);
// Darker than kLegendOrange and kept apart from it: this one serves chance band 2 and
// Get_Color_Orange, so a change shows in both.
const Color kOrange = Color::rgb255(199, 119, 0);

}  // namespace

// ---- colour tags -------------------------------------------------------------------------------

std::string DataBaseScript::Get_String_Color_Parts_Red() const { return "[FF0000]"; }
std::string DataBaseScript::Get_String_Color_Parts_Red_Low() const { return "[FF6262]"; }
std::string DataBaseScript::Get_String_Color_Parts_Orange() const { return "[FF6F00]"; }
// The potion text in Get_String_Potion_Value_Data writes this same tag as a literal and closes it
// with [-]; a change here does not reach that text. Like its siblings, this returns the opening
// tag alone, so the caller adds the [-].
std::string DataBaseScript::Get_String_Color_Parts_Green() const { return "[99FF66]"; }
std::string DataBaseScript::Get_String_Color_Parts_Blue() const { return "[00D5FF]"; }
std::string DataBaseScript::Get_String_Color_Parts_Pupple() const { return "[C700FF]"; }
std::string DataBaseScript::Get_String_Color_Parts_White() const { return "[FFFFFF]"; }

// ---- by grade, element and item ----------------------------------------------------------------

eng::Color DataBaseScript::Get_Color_By_Star(int rare_) const {
  switch (rare_) {
    case 1:
      return kWhite;
    case 2:
      return kGreen;
    case 3:
      return Color::rgb255(0, 160, 255);
    case 4:
      return kRed;
    case 5:
      return kMagenta;
    case 6:
      return kYellow;
    case 7:
    case 11:
      return kLegendOrange;
    default:
      // Grades 8 to 10, zero, negatives and anything above 11 end here. They look the same as
      // grade 1, so the colour alone cannot reveal an unknown grade.
      return kWhite;
  }
}

// Forwards to the grade table instead of keeping its own, so star and grade colours cannot drift
// apart.
eng::Color DataBaseScript::Get_Color_Star(int star_numb_) const { return Get_Color_By_Star(star_numb_); }

eng::Color DataBaseScript::Get_Color_Elemental_By_Numb(int numb_) const {
  switch (numb_) {
    case 1:
      return Color::rgb255(255, 100, 0);
    case 2:
      // Equal to the blue of grade 3 but written out separately; changing one leaves the other as
      // it is.
      return Color::rgb255(0, 160, 255);
    case 3:
      return Color::rgb255(0, 255, 12);
    case 4:
      return Color::rgb255(255, 248, 0);
    case 5:
      return Color::rgb255(201, 0, 170);
    default:
      return kWhite;  // element 0 and anything unknown
  }
}

eng::Color DataBaseScript::Get_Color_Monster(int index_) const {
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  // Without the QEL instance the element is taken as 0, which the element table turns into white,
  // so the lookup never goes through a null pointer.
  return Get_Color_Elemental_By_Numb(qel ? qel->Get_Elemental_by_mon_index(index_) : 0);
}

eng::Color DataBaseScript::Get_Color_Material(int mat_index_) const {
  // Zero and negative indexes mean no material and stop before the rarity lookup. Gray keeps them
  // distinct from a grade 1 material, which is white.
  if (mat_index_ <= 0) return kStandardGray;
  return Get_Color_By_Star(Get_Rare_Material(mat_index_));
}

eng::Color DataBaseScript::Get_Color_By_Item_Type(int item_type_, int item_index_) const {
  // The item index matters for type 0 alone, where the material's rarity picks the colour; the
  // other types have one fixed colour each and ignore it.
  switch (item_type_) {
    case 0:
      return Get_Color_Material(item_index_);
    case 1:
      return kYellow;  // gold
    case 2:
      return kCyan;  // gem
    case 3:
      return kRed;  // ruby
    case 4:
      return kMagenta;  // boss coin
    case 5:
      return kGreen;  // experience stone
    default:
      return kWhite;
  }
}

eng::Color DataBaseScript::Get_Color_Advanturer_Grade(int index_) const {
  // The cases are positions returned by adventurer_grade_position, not the raw index.
  switch (adventurer_grade_position(index_)) {
    case 1:
      return Color::rgb255(217, 144, 127);
    case 2:
      return Color::rgb255(115, 115, 115);
    case 3:
      return Color::rgb255(140, 140, 148);
    case 4:
      return Color::rgb255(217, 184, 140);
    case 5:
      return Color::rgb255(154, 179, 196);
    case 6:
      return Color::rgb255(103, 176, 135);
    case 7:
      return Color::rgb255(206, 206, 206);
    case 8:
      return Color::rgb255(121, 154, 181);
    case 9:
      // Positions 9 to 11 borrow grades 5 to 7, giving magenta, yellow and the legend orange, so
      // recolouring those grades recolours these positions too.
      return Get_Color_By_Star(5);
    case 10:
      return Get_Color_By_Star(6);
    case 11:
      return Get_Color_By_Star(7);
    default:
      return kWhite;  // 0 or negative
  }
}

eng::Color DataBaseScript::Get_Color_Wolrd(int /*map_numb*/, int world_type_) const {
  // The world type alone decides; two maps of the same type get the same colour.
  switch (world_type_) {
    case 1:
      return kYellow;
    case 2:
      return kCyan;
    default:
      return kWhite;  // type 0 and anything unknown
  }
}

// ---- chance bands ------------------------------------------------------------------------------

eng::Color DataBaseScript::Get_Color_Persent_Name(float persent_) const {
  switch (Get_Numb_Persent_Name_int(persent_)) {
    case 1:
      return kRed;
    case 2:
      return kOrange;
    case 3:
      return kWhite;
    case 4:
      return kGreen;
    case 5:
      return kCyan;
    default:
      return kMagenta;
  }
}

std::string DataBaseScript::Get_String_Color_Persent_Name(float persent_) const {
  // Uses the same band number as Get_Color_Persent_Name, so a change to the bands must be matched
  // in both switches. Only bands 1 and 3 have identical shades: band 2 is orange there but light
  // red FF6262 here, and band 5 is full cyan there but 00D5FF here.
  switch (Get_Numb_Persent_Name_int(persent_)) {
    case 1:
      return Get_String_Color_Parts_Red();
    case 2:
      return Get_String_Color_Parts_Red_Low();
    case 3:
      return Get_String_Color_Parts_White();
    case 4:
      return Get_String_Color_Parts_Green();
    case 5:
      return Get_String_Color_Parts_Blue();
    default:
      return Get_String_Color_Parts_Pupple();
  }
}

// ---- the fixed palette -------------------------------------------------------------------------

eng::Color DataBaseScript::Get_Color_Orange() const { return kOrange; }
eng::Color DataBaseScript::Get_Color_Brown() const { return Color::rgb255(181, 112, 82); }
eng::Color DataBaseScript::Get_Color_Gray() const { return Color::rgb255(109, 109, 109); }
// A separate shade from kGreen, which grade 2 and chance band 4 use.
eng::Color DataBaseScript::Get_Color_Green() const { return Color::rgb255(0, 219, 74); }
eng::Color DataBaseScript::Get_Color_Green_Dark() const { return Color::rgb255(32, 131, 0); }
eng::Color DataBaseScript::Get_Color_Gray_Dark() const { return Color::rgb255(68, 68, 68); }
eng::Color DataBaseScript::Get_Color_Gray_Text() const { return Color::rgb255(193, 193, 193); }
eng::Color DataBaseScript::Get_Color_Btn_On() const { return kLegendOrange; }
// The same gray that Get_Color_Material gives an index of zero or below.
eng::Color DataBaseScript::Get_Color_Btn_Off() const { return kStandardGray; }

}  // namespace rvd
