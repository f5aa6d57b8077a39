#pragma once
// Database_Sp: the special-ability (status condition) icon, name and description of the lobby's
// ability panels, a small scene component without fields of its own.

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

class Database_Sp : public eng::Component {
 public:
  /// The component of the scene; set when it is created.
  static eng::Ref<Database_Sp> instance;

  /// Icon sprite of a special ability: "sp_icon_" + index.
  std::string Get_Sprite_Name_Sp(int sp_index_) const;
  /// Name of the status condition `sp_index_` (as the rules service gives it); "" without one.
  std::string Get_Name_Sp(int sp_index_) const;
  /// Description of the status condition `sp_index_`; "" without one.
  std::string Get_Name_Sp_Value(int sp_index_) const;

  void on_created() override;
};

}  // namespace rvd
