/*
 * Turns a drop chance in percent into one of six grades, from which both the wording and its
 * colour are chosen, so the two always agree.
 */
#include "rules/Database_Etc.hpp"

#include "data/tables/DataTableManager.hpp"

namespace rvd {
namespace {

/// The drop wordings are language texts 1289 (type 1) to 1294 (type 6).
constexpr int kDropTextBase = 1288;

}  // namespace

eng::Ref<Database_Etc> Database_Etc::instance;

// An object created later takes the place of the earlier one as the shared instance.
void Database_Etc::on_created() { instance = this; }

// The rarer the drop, the higher the type: 5 gives type 5 and text 1293, 5.5 gives type 4. Only
// values above 99, or not a number, reach type 1.
int Database_Etc::Get_Drop_Text_Type(float drop_persent_) const {
  if (drop_persent_ <= 1.0f) return 6;
  if (drop_persent_ <= 5.0f) return 5;
  if (drop_persent_ <= 10.0f) return 4;
  if (drop_persent_ <= 25.0f) return 3;
  if (drop_persent_ <= 99.0f) return 2;
  return 1;
}

std::string Database_Etc::Get_String_Drop_Persent_Text(float drop_persent_) const {
  DataTableManager* t = DataTableManager::Instance.get();
  return t ? t->GetLanguageData(kDropTextBase + Get_Drop_Text_Type(drop_persent_)) : std::string();
}

eng::Color Database_Etc::Get_Color_Drop_Persent_Text(float drop_persent_) const {
  switch (Get_Drop_Text_Type(drop_persent_)) {
    case 1:
      return eng::Color::rgb255(100, 255, 88);
    case 2:
      return eng::Color::rgb255(160, 255, 160);
    case 3:
      return eng::Color::rgb255(255, 255, 255);
    case 4:
      return eng::Color::rgb255(255, 65, 65);
    case 5:
      return eng::Color::rgb255(255, 140, 140);
    // Type 6, chances of 1 or less.
    default:
      return eng::Color::rgb255(255, 0, 0);
  }
}

}  // namespace rvd
