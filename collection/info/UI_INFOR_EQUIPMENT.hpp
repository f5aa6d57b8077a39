#pragma once
// UI_INFOR_EQUIPMENT: the lobby's equipment information panel, a read-only picture of the player's
// standing: the adventurer grade, team power, the bonus table per element (twice: on the panel and
// on its detail), the 26 ability totals with the special stats, the worn skin and team, the
// equipped item of every kind with the pet's level, and the stat pages turned by their arrows.
// Every figure comes from the rules over the record; the lobby redraws it when it opens and after
// every wallet change.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class UI_Equipment_Lobby;

class UI_INFOR_EQUIPMENT : public eng::Component {
 public:
  static eng::Ref<UI_INFOR_EQUIPMENT> instance;
  /// Language text of the adventurer caption.
  static constexpr int kAdventurerCaptionText = 1018;
  /// Elements 1..5 and abilities 1..26 the panel draws.
  static constexpr int kElements = 5;
  static constexpr int kAbilities = 26;

  using Labels = std::vector<eng::Ref<eng::ui::Label>>;

  /// Equipped-item cells by kind 1..19.
  std::vector<eng::Ref<UI_Equipment_Lobby>> Lobby_UI_Equipment;
  eng::Ref<eng::ui::Label> Label_Pet_Level;
  eng::Ref<eng::ui::Sprite> Sprite_Skin_Icon;
  eng::Ref<eng::ui::Label> Label_Advanturer;
  eng::Ref<eng::ui::Label> LABEL_POWER;
  eng::Ref<eng::ui::Label> Label_Infor_Power;
  /// The element table, by element 1..5, and its second copy.
  Labels Label_Elemental_ATK, Label_Elemental_HP, Label_Elemental_DEF, Label_Elemental_AS;
  Labels Label_Infor_Elemental_ATK, Label_Infor_Elemental_HP, Label_Infor_Elemental_DEF, Label_Infor_Elemental_AS;
  eng::Ref<eng::ui::Sprite> Sprite_Infor_Skin;
  /// The team, one sprite per slot 0..3.
  std::vector<eng::Ref<eng::ui::Sprite>> Sprite_Infor_Mon;
  /// Ability names and totals by ability 1..26.
  Labels Label_Infor_Abup_Names, Label_Infor_Abup_Value;
  eng::Ref<eng::ui::Label> LABEL_WEIGHT, LABEL_REDUCTION, LABEL_ACCURACY, LABEL_EVADE, LABEL_POTION_UP,
      LABEL_GET_ITEM, LABEL_GET_GOLD, LABEL_REGIST, LABEL_MAGIC_HIT, LABEL_SKILL_COLDTIME, Label_GetExp,
      Label_Cri_Per, Label_Cri_Dam, Label_Double_Per;
  /// The stat pages, one shown at a time.
  std::vector<eng::Obj> UI_STAT_INFOR;

  /// The full redraw, in its order.
  void SetUI_Change();
  void SetUI();
  void SetUI_Lobby_Equipment_Datas();
  void SetUI_Lobby_Sp_Datas();
  void SetUI_Skin_Monster();
  void SetUI_Equipments();
  /// Counts the stat pages and shows page numb_stat_infor alone.
  void SetUI_Stat_Infor();
  /// The next and the previous stat page; nothing past either end. They act with the gate shut.
  void toright_stat_infor();
  void toleft_stat_infor();

  /// The stat page shown.
  int stat_page() const { return numb_stat_infor; }
  /// Team power as last drawn.
  int power() const { return Power; }

  void on_created() override;
  void on_start() override;

 private:
  int Equiped_Skin = 1;
  std::array<int, 4> Equiped_Mon{};
  std::array<int, 20> Get_Equipment_Index{};
  std::array<int, 20> Get_Equipment_Plus{};
  int Pet_Level = 0;
  int Power = 0;
  std::array<int, 6> ELE_DAMUP_PER{}, ELE_HPUP_PER{}, ELE_DAMUP_PLUS{}, ELE_HPUP_PLUS{}, ELE_DEFUP_PER{},
      ELE_DEFUP_PLUS{}, ELE_ASUP_PER{};
  std::array<std::string, 6> String_Damup_Per, String_Hpup_Per, String_Defup_Per, String_Asup_Per,
      String_Damup_Plus, String_Hpup_Plus, String_Defup_Plus;
  std::array<float, 50> Ability_Sp_Value{};
  int numb_stat_infor = 0;
  int max_stat_infor = 2;
};

}  // namespace rvd
