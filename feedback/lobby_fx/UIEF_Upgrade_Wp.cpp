/*
 * Plays a weapon upgrade's result as timed stages, run by two routines that share State_This. A
 * stage change goes through stage(), which stores the number and lets SETUI switch the objects.
 * toplus and tosuccess leave the level and its gain in PLUS_NOW and PLUS_PLUS; tocheck_btn adds
 * them up, so both messages must arrive before it runs.
 */
#include "feedback/lobby_fx/UIEF_Upgrade_Wp.hpp"

#include <string>

#include "data/tables/DataTableManager.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/io/DebugLog.hpp"
#include "feedback/InputGate.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Numbers.hpp"
#include "rules/RuleInputs.hpp"

namespace rvd {

namespace {

std::string plus_text(int n) { return "+" + int_text(n); }

void show_all(const std::vector<eng::Obj>& objects) {
  for (const eng::Obj& o : objects)
    if (o) o->set_active(true);
}

}  // namespace

void UIEF_Upgrade_Wp::on_enabled() { start_routine(first_show(), "UIEF_Upgrade_Wp"); }

void UIEF_Upgrade_Wp::stage(int n) {
  State_This = n;
  SETUI();
}

// With the default waits the stages begin at 0, 0.5, 2.5 and 3.5 seconds after enabling.
eng::Routine UIEF_Upgrade_Wp::first_show() {
  stage(0);
  co_await eng::seconds(WaitTime_Start);
  stage(1);
  co_await eng::seconds(WaitTime);
  stage(2);
  co_await eng::seconds(WaitTime_2);
  stage(3);
}

eng::Routine UIEF_Upgrade_Wp::second_show() {
  stage(4);
  co_await eng::seconds(WaitTime_3);
  stage(5);
}

// Hiding everything first lets one object serve several stages. A stage number outside the list
// leaves all of them hidden.
void UIEF_Upgrade_Wp::SETUI() {
  for (const eng::Obj& o : UI_STATE_OB)
    if (o) o->set_active(false);
  if (State_This >= 0 && static_cast<std::size_t>(State_This) < UI_STATE_OB.size())
    if (const eng::Obj& shown = UI_STATE_OB[static_cast<std::size_t>(State_This)]) shown->set_active(true);
}

void UIEF_Upgrade_Wp::toplus(int plus_) {
  PLUS_NOW = plus_;
  set_text(Label_Plus, plus_text(PLUS_NOW));
}

// Only switches objects on: the list of the other outcome is left as it was. The gain is kept for
// tocheck_btn.
void UIEF_Upgrade_Wp::tosuccess(bool success_) {
  show_all(success_ ? OB_SUCCESS : OB_FAIL);
  PLUS_PLUS = success_ ? 1 : 0;
}

void UIEF_Upgrade_Wp::toweapon(int wp_index_) {
  const Ref1Weapon* row = rule_row(&DataTableManager::ref1Weapon, wp_index_);
  const DataBaseScript* rules = DataBaseScript::instance.get();
  if (row && rules) {
    const eng::Color frame = rules->Get_Color_Star(row->EQ_RARE);
    for (std::size_t i = 0; i < 2 && i < Sprite_Frame.size(); ++i)
      if (eng::ui::Sprite* s = Sprite_Frame[i].get()) s->color = frame;
  } else {
    eng::log().error("UIEF_Upgrade_Wp: no weapon row " + std::to_string(wp_index_) + " to colour the frames");
  }
  // Runs even when the table row is missing, so only the frame colour is lost. Index 12 selects
  // the sprite wp_12.
  if (eng::ui::Sprite* icon = Sprite_Icon_WP.get()) {
    icon->sprite_name = "wp_" + int_text(wp_index_);
    icon->object().set_active(true);
  }
  if (eng::ui::Sprite* second = Sprite_Icon_SD.get()) second->object().set_active(false);
}

// From level 4, a success writes +4 and +5, a failure +4 and +4. The texts are set before the
// second show starts, so its stages appear with the right levels.
void UIEF_Upgrade_Wp::tocheck_btn() {
  if (eng::ui::Label* before = Label_Plus.get()) before->object().set_active(false);
  // A level at the top of the int range must not wrap to a negative one.
  const int after = add_saturating_int(PLUS_NOW, PLUS_PLUS);
  set_text(Label_Plus_Next, plus_text(after));
  set_text(Label_Plus_SUCCESS, plus_text(PLUS_NOW));
  set_text(Label_Plus_Next_SUCCESS, plus_text(after));
  start_routine(second_show(), "UIEF_Upgrade_Wp");
}

void UIEF_Upgrade_Wp::toend() {
  // Comes before the lobby check, so the input is given back even in a scene without a lobby.
  open_input_gate();
  // The upgrade ran over the lobby's main layer; closing returns the lobby to it.
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) {
    lobby->UI_STATE_MASTER = Lobby_Main::kMasterNormal;
    lobby->SetUI_ONOFF();
  }
  eng::destroy(obj());
}

const eng::MessageMap* UIEF_Upgrade_Wp::message_map() const {
  static const auto m = eng::MessageMap::of<UIEF_Upgrade_Wp>()
                            .on("toplus", &UIEF_Upgrade_Wp::toplus)
                            .on("tosuccess", &UIEF_Upgrade_Wp::tosuccess)
                            .on("toweapon", &UIEF_Upgrade_Wp::toweapon)
                            .done();
  return &m;
}

}  // namespace rvd
