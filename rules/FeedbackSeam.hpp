#pragma once
// The feedback operations that the wallet, the level-up and the sign-in gate call, named as the
// feedback hub (`EffectManager`) and the button-sound player (`EffectManager_Click`) name them.
// Until those two components are in the tree, each call writes one debug-log line naming the
// operation and its arguments ("EffectManager.SystemMessage_LVUP(4)") and shows or plays nothing;
// switching to the components changes only FeedbackSeam.cpp.
#include <string>

namespace rvd {

namespace hub {
/// The need-login system message.
void SYS_MSG_NEED_LOGIN();
/// The team-power change notice: the new power and the change.
void LOBBY_POWER_CHANGE_POPUP(int power, int up_power);
/// The full material, gold and gem reward toasts.
void UIPOPUP_GET_MATERIAL_FULL(int mat_index_, int getnumb_);
void UIPOPUP_GET_GOLD_FULL(int getnumb_);
void UIPOPUP_GET_GEM_FULL(int getnumb_);
/// The single result card of one item, marked new when `bool_new_`.
void UIPOPUP_GETEQ_1X(int eq_type_, int eq_index, bool bool_new_);
/// The one-item popup of a reward given as kind, index and count.
void MAKE_POPUP_ITEMS(int eq_type_, int eq_index, int eq_numb);
/// The level-up popup of the old level `now_lv_`.
void SystemMessage_LVUP(int now_lv_);
/// Lobby tutorial template `numb_`.
void SystemMessage_Tuto_View(int numb_);
/// Hub sound `AN`.
void AudioPlay(int AN);
}  // namespace hub

namespace click {
/// The button sounds: click, success, upgrade and equip clip `AN`.
void AudioPlay_Click(int AN);
void AudioPlay_Success(int AN);
void AudioPlay_Upgrade(int AN);
void AudioPlay_Equip(int AN);
}  // namespace click

}  // namespace rvd
