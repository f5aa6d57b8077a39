#pragma once
// EffectManager: the feedback hub of the lobby and battle scenes. Screens call it to tell the
// player something: a system message, a reward toast, an item or draw result popup, a battle toast,
// the level-up popup, a tutorial page, the power-change notice, or one of its two sounds.
//
// Every popup is a copy of an editor-set template, chosen by list and index. The hub makes the copy
// and hands it its content at once, before the copy's first frame: by name ("SetLabelMessage",
// "SetEquipment", ...) in the order each operation gives, or by direct call for three popups. The
// copy then lives on its own and closes itself. Five kinds of popup have a slot: a new one of that
// kind destroys the one still shown (reward toasts share one slot, system messages have another,
// so one of each can be on screen). A popup destroyed through a slot does not run its close; when
// it held the input gate and the popup that replaces it does not, the hub opens the gate itself,
// so the game is never left locked with no popup open.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Template.hpp"
#include "feedback/DrawResultsPopup.hpp"
#include "feedback/ItemGainPopup.hpp"
#include "feedback/RewardListPopup.hpp"

namespace rvd {

class EffectManager : public eng::Component {
 public:
  /// The hub of the current scene; set when it starts.
  static eng::Ref<EffectManager> instance;

  /// Seconds of game time between a power change and its notice.
  static constexpr float kPowerNoticeDelay = 0.5f;

  // ---- editor values --------------------------------------------------------------------------
  /// Plays the hub's two sounds.
  eng::Ref<eng::AudioSource> Audio_This;
  std::vector<eng::SoundRef> AudioSound_;       ///< clips of `AudioPlay`
  std::vector<eng::SoundRef> SFX_Button_Click;  ///< clips of `AudioPlay_Click`
  /// System-message styles: 1 plain notices, 2 errors, 4 saved, 9 a granted product, 10 sign-in and
  /// not-ready notices (at least 11 entries).
  eng::TemplateList SystemMessageOb;
  eng::TemplateList SMSG_Material;                   ///< material toast: 0 one line, 1 full
  eng::TemplateList SMSG_Material_3;                 ///< three-material toast, by style
  eng::TemplateList SMSG_Gem;                        ///< gem toast: 0 one line, 1 full
  eng::TemplateList SMSG_Gold;                       ///< gold toast: 0 one line, 1 full
  eng::TemplateRef SMSG_Get_Items_4 = nullptr;       ///< four-item reward popup
  eng::TemplateList SystemMessageOb_Ruby;            ///< ruby toast, by colour number
  eng::TemplateRef SMSG_Sp = nullptr;                ///< stat-point reset toast
  eng::TemplateRef UIEF_UPGRADE = nullptr;           ///< upgrade result effect
  eng::TemplateList SMSG_IAP;                        ///< granted-goods popup, by shop product number
  eng::TemplateRef SMSG_LVUP = nullptr;              ///< player level-up popup
  eng::TemplateList SMSG_TUTO;                       ///< lobby tutorial pages
  eng::TemplateRef SMSG_IAP_ADS = nullptr;           ///< shop offer popup
  eng::TemplateList SMSG_TUTO_INGAME;                ///< battle tutorial pages
  eng::TemplateRef SMSG_GETEQ_1X = nullptr;          ///< single draw result card
  eng::TemplateRef SMSG_GETEQ_11X = nullptr;         ///< eleven-card draw result
  eng::TemplateRef SMSG_GETEQ_55X = nullptr;         ///< fifty-five-card draw result
  eng::TemplateRef SMSG_GETMON_ADVANCE = nullptr;    ///< monster grade-advance result
  eng::TemplateRef OB_GET_Offline_Reward = nullptr;  ///< offline gold reward popup

  // ---- slots --------------------------------------------------------------------------------
  /// The reward toast now shown (material, three-material, gem, gold, ruby and offline gold share it).
  eng::Obj UI_ON_EXIST;
  /// The system message now shown.
  eng::Obj UI_ON_EXIST_TEXT;

  // ---- editor values (continued) --------------------------------------------------------------
  eng::TemplateRef SMSG_POWER_UPDOWN = nullptr;         ///< team-power change notice
  eng::TemplateRef SMSG_GET_ITEMS = nullptr;            ///< one-item reward popup
  eng::TemplateRef SMSG_SELECTMAP_GET_ITEM = nullptr;   ///< reward list of a swept stage
  eng::TemplateList SMSG_INGAME_GET_EQ;                 ///< battle loot toast: 0 a monster, 1 any other kind
  eng::TemplateRef SMSG_INGAME_DISCOVER_MON = nullptr;  ///< a newly discovered monster
  eng::TemplateRef SMSG_INGAME_FAIL = nullptr;          ///< a failed taming

  // ---- system messages ------------------------------------------------------------------------
  /// Replaces the system message on screen by style `ui_index_` showing `S_M_String`.
  void SystemMessage(std::string S_M_String, int ui_index_);
  /// "Sign in first" (text 923, style 10).
  void SYS_MSG_NEED_LOGIN();
  /// "Not ready yet" (text 912, style 10).
  void SYS_MSG_NEED_WAIT();
  /// "Inventory full" (text 214, style 2).
  void SYS_MSG_INVEN_FULL();

  // ---- reward toasts (one shared slot) --------------------------------------------------------
  /// Material toast `ui_index_` with its text and the icon "m" + `mat_index_`.
  void SystemMessage_Get_Material(std::string S_M_String, int mat_index_, int ui_index_);
  /// "+" + `getnumb_` of material `mat_index_`, one line / full.
  void UIPOPUP_GET_MATERIAL_LINE(int mat_index_, int getnumb_);
  void UIPOPUP_GET_MATERIAL_FULL(int mat_index_, int getnumb_);
  /// Three-material toast `ui_index_` with {index, count} x 3.
  void SystemMessage_Get_Material_3(eng::Shared<int> getdata_, int ui_index_);
  void UIPOPUP_GET_MATERIAL_3_LINE(int mat1_index_, int mat1_numb, int mat2_index, int mat2_numb,
                                   int mat3_index, int mat3_numb);
  /// Gem toast `ui_index_` with its text; "+" + `getnumb_`, one line / full.
  void SystemMessage_Gems(std::string S_M_String, int ui_index_);
  void UIPOPUP_GET_GEM_LINE(int getnumb_);
  void UIPOPUP_GET_GEM_FULL(int getnumb_);
  /// Gold toast `ui_index_` with its text; "+" + `getnumb_`, one line / full.
  void SystemMessage_Golds(std::string S_M_String, int ui_index_);
  void UIPOPUP_GET_GOLD_LINE(int getnumb_);
  void UIPOPUP_GET_GOLD_FULL(int getnumb_);
  /// Ruby toast of colour `colornum` with its text.
  void SystemMessage_Ruby(std::string S_M_String, int colornum);
  /// The offline gold reward popup.
  void SystemMessage_GET_OfflineReward(double getgold_);

  // ---- popups without a slot ------------------------------------------------------------------
  /// Stat-point reset toast.
  void SystemMessage_Sp_Reset(std::string S_M_String);
  /// One-item popup: `eq_numb` of item `eq_index` of kind `eq_type_` in its first cell.
  void MAKE_POPUP_ITEMS(int eq_type_, int eq_index, int eq_numb);
  /// Four-item reward popup; the arrays go by reference and the popup draws on the counts.
  void UIPOPUP_GET_ITEM_4_FULL(eng::Shared<int> gettype_, eng::Shared<int> getindex_,
                               eng::Shared<int> getnumb_);
  /// Single draw result card; marked new when `bool_new_`.
  void UIPOPUP_GETEQ_1X(int eq_type_, int eq_index, bool bool_new_);
  /// Eleven draw result cards: kinds, then "new" flags, then indexes (which fill the cards).
  void UIPOPUP_GETEQ_11X(eng::Shared<int> item_type, eng::Shared<int> eq_index, eng::Shared<bool> bool_new_);
  /// Fifty-five draw result cards.
  void UIPOPUP_GETEQ_55X(eng::Shared<int> item_type, eng::Shared<int> eq_index, eng::Shared<bool> bool_new_);
  /// A monster's grade advance to `final_grade_`.
  void UIPOPUP_GET_MONSTER_ADVANCE(int mon_index, int final_grade_);
  /// The reward list of a swept stage, one card per entry whose flag is set.
  void UIPOPUP_SELECTMAP_GET_REWARDS(eng::Shared<int> eq_type_, eng::Shared<int> eq_index_,
                                     eng::Shared<int> eq_numb_, eng::Shared<bool> Bool_On_);
  /// Granted-goods popup of shop product `numb_`.
  void SystemMessage_IAP_Buy(int numb_);
  /// The level-up popup of level `now_lv_`.
  void SystemMessage_LVUP(int now_lv_);
  /// Lobby tutorial page `numb_`.
  void SystemMessage_Tuto_View(int numb_);
  /// The shop offer popup.
  void SystemMessage_IAP_ADS_View();
  /// Battle tutorial page `numb_`.
  void SystemMessage_Tuto_View_InGame(int numb_);
  /// The upgrade result effect: "+" level, success, and the shield or weapon shown.
  void Make_UIEF_Upgrade(int plus_, bool success_, int item_type, int item_index_);

  // ---- battle toasts --------------------------------------------------------------------------
  /// Loot toast of item `eq_index` of kind `eq_type_` (the monster template for kind 0).
  void INGAME_GETEQ_POPUP(int eq_type_, int eq_index);
  /// A newly discovered monster.
  void INGAME_DISCOVER_MON_POPUP(int eq_index);
  /// A failed taming.
  void INGAME_FAIL_POPUP();

  // ---- lobby ----------------------------------------------------------------------------------
  /// Notice of the team's power `power` changed by `up_power`, half a second of game time later;
  /// nothing while the setting "popup_power" is non-zero.
  void LOBBY_POWER_CHANGE_POPUP(int power, int up_power);

  // ---- sounds ---------------------------------------------------------------------------------
  /// Plays `AudioSound_`[`AN`] once unless "effectoff" is set.
  void AudioPlay(int AN);
  /// Plays `SFX_Button_Click`[`AN`] once unless "effectoff" is set.
  void AudioPlay_Click(int AN);

  void on_start() override;

 private:
  using Fill = std::function<void(eng::Obj)>;

  /// A copy of `t` at its own placement (nothing for an unset template).
  eng::Obj make(eng::TemplateRef t);
  /// Destroys the popup in `slot`, makes a copy of `t` into it and hands it its content with `fill`.
  void show_in_slot(eng::Obj& slot, eng::TemplateRef t, const Fill& fill);
  /// A label toast of `t` in `slot` showing `text`.
  void label_in_slot(eng::Obj& slot, eng::TemplateRef t, std::string text);
  /// Material toast `t` in the reward slot.
  void material_toast(eng::TemplateRef t, std::string text, int mat_index_);
  /// The notice text of a power change.
  std::string power_notice(int power, int up_power) const;
  /// Waits, then shows the notice of {power, change}.
  eng::Routine show_power_change(eng::Shared<int> power_);

  eng::Obj INS_OB_LOBBYPOPUP;                    ///< the power-change notice now shown
  eng::Ref<ItemGainPopup> INS_SCRIPT_GET_ITEMS;  ///< the last one-item popup
  eng::Obj INS_OB_INGAMEPOPUP;                   ///< the battle loot toast now shown
  eng::Obj INS_OB_INGAMEPOPUP_DISCOVER;          ///< the discovered-monster toast now shown
  eng::Ref<DrawResultsPopup> Script_Ins_55x;     ///< the last fifty-five-card popup
  eng::Ref<RewardListPopup> Script_Reward_Pass;  ///< the last swept-stage reward list
};

}  // namespace rvd
