#pragma once
// Script_Select_Mon: the first-partner choice of a new game. The player picks one of five element
// areas, each standing for one monster; the go button makes that monster the first partner (owned,
// in the book, at least level 5, in the first team slot, with the starter weapon of the area's
// number), saves, shows the waiting view for 4 s and goes on to the lobby's loading scene. Once a
// partner is stored the launch chain never comes here again.
#include <array>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class Script_Select_Mon : public eng::Component {
 public:
  /// Areas 1 to 5; 0 means none chosen.
  static constexpr int kAreas = 5;
  /// The monster level a new partner starts at, at least.
  static constexpr int kPartnerLevel = 5;
  /// Seconds of game time the waiting view shows before the scene change.
  static constexpr float kWaitSeconds = 4.0f;
  /// Alpha of the go button with no area chosen.
  static constexpr float kGoAlphaNone = 0.3f;
  /// The scene after the choice.
  static constexpr const char* kNextScene = "Loading_tolobby_main";

  /// Highlight of each area; entry 0 the look with nothing chosen.
  std::array<eng::Obj, 6> OB_SELECT_AREA;
  /// The go button's sprite.
  eng::Ref<eng::ui::Sprite> Sprite_alpha_btn_go;
  /// The go button's glow.
  eng::Obj BTN_GLOW_GO;
  /// The chosen mark of each area, numbered like OB_SELECT_AREA.
  std::array<eng::Obj, 6> OB_SELECT_Monster_Selected;
  /// The chosen monster's name on the area.
  eng::Ref<eng::ui::Label> Label_Name_Selected;
  /// 0 the choice view, 1 the waiting view.
  int State_Normal = 0;
  eng::Obj UI_0_NORMAL;  ///< The choice view.
  eng::Obj UI_1_WAIT;    ///< The waiting view.
  /// 0 the normal view, 1 the quit confirmation.
  int State_All = 0;
  eng::Obj UI_0_ALL;   ///< The normal view.
  eng::Obj UI_1_EXIT;  ///< The quit confirmation.
  /// The monster information panel.
  eng::Obj OB_POPUP_MONSTER_INFOR;
  /// The monster number of each area (settings; entries 1 to 5 are used).
  std::array<int, 6> Selected_Monster_Index{};
  /// The monster's name on the information panel.
  eng::Ref<eng::ui::Label> Label_Name;
  eng::Ref<eng::ui::Label> Label_Ele;    ///< The element's name.
  eng::Ref<eng::ui::Label> Label_Type;   ///< The type's name.
  eng::Ref<eng::ui::Label> Label_Skill;  ///< The skill's name.
  /// The name frame, tinted with the element colour.
  eng::Ref<eng::ui::Sprite> Sprite_Frame_Name;
  /// The type icon.
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Type;

  /// No area, the choice view and the normal view; draws the area view.
  void on_created() override;
  /// Sets the frame rate from the settings.
  void on_start() override;
  /// The back key flips the quit confirmation while the choice view shows; the views follow the states.
  void on_frame() override;

  /// Chooses area `area_numb_` (1 to 5), redraws and clicks; any other number is ignored.
  void Select_Area(int area_numb_);
  /// With an area chosen: success sound, the partner written into the record and saved, the
  /// waiting view, and after 4 s "Loading_tolobby_main". Nothing with no area chosen.
  void togo_area();
  /// Opens the quit confirmation (State_All 0 → 1).
  void toexit();
  /// Closes it (1 → 0).
  void tox();
  /// Quits the app.
  void toquit();
  /// Fills the information panel for monster `index_`; numbers of 0 and below do nothing.
  void SetUI_Monster(int index_);
  /// Draws the area view for the chosen area.
  void SetUI_Area();

  int selected_area() const { return Now_Selected_Elemental; }
  int selected_monster() const { return Selected_Index; }

 private:
  void show_views();
  /// Writes the partner `m` of area `a` into the record; false when either does not index the record.
  static bool write_partner(int m, int a);
  eng::Routine leaving(float wait);

  int Now_Selected_Elemental = 0;
  int Selected_Index = 0;
  int This_Monster_Elemental = 0;
  int This_Monster_Type = 0;
  int This_Monster_Skill = 0;
  float This_Monster_At_Range = 0;
};

}  // namespace rvd
