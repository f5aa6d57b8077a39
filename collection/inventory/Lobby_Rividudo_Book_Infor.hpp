#pragma once
// Lobby_Rividudo_Book_Infor: the codex page of one monster, on the book panel's monster book. It
// shows the monster's figures at level 1 and at the highest level of a chosen grade (attack, HP,
// defence with its damage reduction, skill and cooldown, the conditions of skill and normal attack,
// type, element, egg, and the bonus owning it gives); the arrows browse the monsters (back to
// grade 1 each time) and the grades 1 to the rarity. The player breaks spare copies of the monster
// into its element's material: 110 + element, per copy 10, 50, 250, 2000 or 5000 for rarity 3 to
// 7 and 1 for any other; the first copy is never broken, so the monster stays owned, in its team
// slot and in the book, and its lock is not consulted.
//
// The page keeps the spare count of its last draw and is not redrawn when another screen spends
// copies; a break takes at most the copies held when it runs, so a stale count never drives the
// copies below zero.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class Set_Star_Grade;
class UI_MOVE;

class Lobby_Rividudo_Book_Infor : public eng::Component {
 public:
  /// The codex page of the scene; set when it is created.
  static eng::Ref<Lobby_Rividudo_Book_Infor> instance;

  /// Alpha of the break buttons while there is no spare copy.
  static constexpr float kNoSpareAlpha = 0.5f;
  /// Language texts of the page: cooldown, seconds, chance, damage reduction.
  static constexpr int kCooldownText = 716;
  static constexpr int kSecondsText = 250;
  static constexpr int kChanceText = 890;
  static constexpr int kDefenceText = 919;

  /// The monster asked for (below 2 shows monster 1) and the grade shown.
  int Selected_Rividudo_Book_Index = 1;
  int Selected_Rividudo_Grade = 1;

  // ---- editor values --------------------------------------------------------------------------
  /// The monster image's animation, replayed at every draw.
  eng::Ref<UI_MOVE> UI_MOVE_MONIMG;
  /// The browse arrows, hidden at the ends of the monster list.
  eng::Obj BTN_RIGHT;
  eng::Obj BTN_LEFT;
  /// "No." and the index; the name with its glow in the element's colour; the rarity name.
  eng::Ref<eng::ui::Label> Label_No;
  eng::Ref<eng::ui::Label> Label_T_Name;
  eng::Ref<eng::ui::Sprite> Sprite_T_Name_Glow;
  eng::Ref<eng::ui::Label> Label_Rare;
  eng::Ref<Set_Star_Grade> OB_Grade_Star;
  /// The not-owned mark; the monster's image (grey when not owned) and its frames.
  eng::Obj OB_LOCK;
  eng::Ref<eng::ui::Sprite> Sprite_Rividudo;
  std::vector<eng::Ref<eng::ui::Sprite>> Frame_Rividudo;
  /// "Max\nLv." and the grade's level cap; attack and HP as "low -> [99FF66]high"; the defence.
  eng::Ref<eng::ui::Label> Label_Mon_Max_Level;
  eng::Ref<eng::ui::Label> Label_Damage;
  eng::Ref<eng::ui::Label> Label_Hp;
  eng::Ref<eng::ui::Label> Label_Defense;
  eng::Ref<eng::ui::Label> Label_Type;
  eng::Ref<eng::ui::Label> Label_Elemental;
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Elemental;
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Mon_Type;
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Mon_Attack_Type;
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Egg_This;
  /// The skill with its cooldown, and the conditions of skill and normal attack.
  eng::Ref<eng::ui::Label> Label_Skill_Name;
  eng::Ref<eng::ui::Label> Label_Skill_Coldtime;
  eng::Ref<eng::ui::Label> Label_Skill_Sp_Name;
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Skill_Sp;
  eng::Ref<eng::ui::Label> Label_Melee_Sp_Name;
  eng::Ref<eng::ui::Label> Label_Melee_Sp_Persent;
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Melee_Sp;
  /// The bonus owning the monster gives.
  eng::Ref<eng::ui::Label> Label_Owned_Effect;
  /// The spare copies: empty at 0, and always on the break row.
  eng::Ref<eng::ui::Label> Label_Mon_Have;
  eng::Ref<eng::ui::Label> Label_Mon_Have_Break;
  /// The break row: the monster's frames and icon, the material's frames and icon, the count per copy.
  std::vector<eng::Ref<eng::ui::Sprite>> Sprite_Frame_Monster_Break;
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Monster_Break;
  std::vector<eng::Ref<eng::ui::Sprite>> Sprite_Frame_Material_Break;
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Material_Break;
  eng::Ref<eng::ui::Label> Label_Break_Mat_Number;
  /// The break buttons (owned) or the break lock (not owned); the two buttons' bodies.
  eng::Obj BTN_BREAK;
  eng::Ref<eng::ui::Sprite> Sprite_Btn_Break;
  eng::Ref<eng::ui::Sprite> Sprite_Btn_Break_All;
  eng::Obj BTN_BREAK_LOCK;

  /// Draws the page for the monster and grade asked for.
  void SetUI_Enable();
  /// The left arrow beyond monster 1, the right one before the last monster.
  void Check_RightLeft_Btn();
  /// The next or previous monster at grade 1, with a click; the arrows are hidden at the ends.
  void toright_book_mm();
  void toleft_book_mm();
  /// The next or previous grade within 1 to the rarity, with a click; nothing at the ends.
  void toright_grade_mm();
  void toleft_grade_mm();
  /// Back to the monster book's tab of the shown monster's element.
  void tox_book_mm();
  /// Gated: breaks one spare copy, or all of them; with none only the break row shakes.
  void tobreak_mon();
  void tobreak_all_mon();

  /// The monster and the grade of the last draw.
  int shown_index() const { return This_Index; }
  int shown_grade() const { return Selected_Rividudo_Grade; }

  void on_created() override;
  void on_start() override;

 private:
  /// Breaks `copies` spare copies (at most those held now).
  void break_copies(int copies);
  void draw_texts();
  void draw_break_row();

  int This_Index = 1;
  int This_Rare = 1;
  int This_Type = 1;
  int This_Elemental = 1;
  float This_At_Range = 1;
  int This_Skill_Index = 1;
  float This_Skill_Cd = 1;
  int This_Skill_Sp_Index = 1;
  int This_Melee_Sp_Index = 1;
  float This_Melee_Sp_Persent = 1;
  bool Bool_Monster = false;
  int Now_Mon_Have = 1;
  int Max_Mon_Grade = 3;
  int Max_Mon_Level = 10;
  int This_Atk = 1;
  int This_Atk_Max = 1;
  int This_Hp = 1;
  int This_Hp_Max = 1;
  int This_Def = 1;
  int mm_def_persent = 1;
  std::string string_def_damdown;
  int Owned_Effect_Index = 26;
  int Owned_Effect_Value = 1;
  int break_mat_index = 1;
  int break_mat_numb = 1;
};

}  // namespace rvd
