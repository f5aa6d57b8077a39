#pragma once
// Database_Etc: the drop-chance wording and colour of the repeat-battle drop list, a small scene
// component without fields of its own.

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

class Database_Etc : public eng::Component {
 public:
  /// The component of the scene; set when it is created.
  static eng::Ref<Database_Etc> instance;

  /// Drop text type of a drop chance in percent: 1 above 99, 2 above 25, 3 above 10, 4 above 5,
  /// 5 above 1, 6 at 1 or below (a value that is not a number gives 1).
  int Get_Drop_Text_Type(float drop_persent_) const;
  /// The wording of a drop chance: language text 1288 + type ("" when the table has none).
  std::string Get_String_Drop_Persent_Text(float drop_persent_) const;
  /// The colour of that wording, by drop text type.
  eng::Color Get_Color_Drop_Persent_Text(float drop_persent_) const;

  void on_created() override;
};

}  // namespace rvd
