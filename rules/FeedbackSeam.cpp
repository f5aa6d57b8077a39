/*
 * Turns each feedback call into a line of text instead of a visible or audible effect. The hub and
 * click functions join component name, operation and arguments into one string and hand it to
 * record, which writes it to the engine's debug log as an info line. Nothing is stored or
 * returned, so a caller cannot tell whether a line was written.
 */
#include "rules/FeedbackSeam.hpp"

#include <string>

#include "engine/core/Engine.hpp"
#include "rules/Numbers.hpp"

namespace rvd {
namespace {

// Spells the bool as a word, so UIPOPUP_GETEQ_1X(3, 7, true) ends in "true" and not in 1.
std::string flag(bool b) { return b ? "true" : "false"; }

/// One line per call, "<component>.<operation>(<arguments>)", while the component is not built.
void record(const std::string& call) {
  // The log is reached only through a current engine; without one the line is dropped, so rules
  // can call these functions with no engine running.
  if (eng::has_current()) eng::log().info(call);
}

}  // namespace

namespace hub {
void SYS_MSG_NEED_LOGIN() { record("EffectManager.SYS_MSG_NEED_LOGIN()"); }
void LOBBY_POWER_CHANGE_POPUP(int power, int up_power) {
  record("EffectManager.LOBBY_POWER_CHANGE_POPUP(" + int_text(power) + ", " + int_text(up_power) + ")");
}
void UIPOPUP_GET_MATERIAL_FULL(int mat_index_, int getnumb_) {
  record("EffectManager.UIPOPUP_GET_MATERIAL_FULL(" + int_text(mat_index_) + ", " + int_text(getnumb_) + ")");
}
void UIPOPUP_GET_GOLD_FULL(int getnumb_) { record("EffectManager.UIPOPUP_GET_GOLD_FULL(" + int_text(getnumb_) + ")"); }
void UIPOPUP_GET_GEM_FULL(int getnumb_) { record("EffectManager.UIPOPUP_GET_GEM_FULL(" + int_text(getnumb_) + ")"); }
void UIPOPUP_GETEQ_1X(int eq_type_, int eq_index, bool bool_new_) {
  record("EffectManager.UIPOPUP_GETEQ_1X(" + int_text(eq_type_) + ", " + int_text(eq_index) + ", " + flag(bool_new_) +
         ")");
}
void MAKE_POPUP_ITEMS(int eq_type_, int eq_index, int eq_numb) {
  record("EffectManager.MAKE_POPUP_ITEMS(" + int_text(eq_type_) + ", " + int_text(eq_index) + ", " + int_text(eq_numb) +
         ")");
}
void SystemMessage_LVUP(int now_lv_) { record("EffectManager.SystemMessage_LVUP(" + int_text(now_lv_) + ")"); }
void SystemMessage_Tuto_View(int numb_) { record("EffectManager.SystemMessage_Tuto_View(" + int_text(numb_) + ")"); }
void AudioPlay(int AN) { record("EffectManager.AudioPlay(" + int_text(AN) + ")"); }
}  // namespace hub

namespace click {
void AudioPlay_Click(int AN) { record("EffectManager_Click.AudioPlay_Click(" + int_text(AN) + ")"); }
void AudioPlay_Success(int AN) { record("EffectManager_Click.AudioPlay_Success(" + int_text(AN) + ")"); }
void AudioPlay_Upgrade(int AN) { record("EffectManager_Click.AudioPlay_Upgrade(" + int_text(AN) + ")"); }
void AudioPlay_Equip(int AN) { record("EffectManager_Click.AudioPlay_Equip(" + int_text(AN) + ")"); }
}  // namespace click

}  // namespace rvd
