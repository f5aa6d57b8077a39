/*
 * Routes each button or result sound to the clip list or single clip that holds it and passes that
 * to the inherited `play`. The entries keep no state and test nothing themselves, neither the
 * index nor the setting.
 */
#include "feedback/EffectManager_Click.hpp"

namespace rvd {

void EffectManager_Click::AudioPlay_Click(int AN) { play(SFX_Button_Click, AN); }
void EffectManager_Click::AudioPlay_Error(int AN) { play(SFX_Button_Error, AN); }
void EffectManager_Click::AudioPlay_Buy(int AN) { play(SFX_Button_Buy, AN); }
void EffectManager_Click::AudioPlay_Sell(int AN) { play(SFX_Button_Sell, AN); }
void EffectManager_Click::AudioPlay_Craft(int AN) { play(SFX_Button_Craft, AN); }
void EffectManager_Click::AudioPlay_Success(int AN) { play(AudioSound_Success, AN); }
void EffectManager_Click::AudioPlay_Fail(int AN) { play(AudioSound_Fail, AN); }
void EffectManager_Click::AudioPlay_Upgrade(int AN) { play(AudioSound_Upgrade, AN); }
void EffectManager_Click::AudioPlay_Equip(int AN) { play(AudioSound_Equip, AN); }
void EffectManager_Click::AudioPlay_Get_Item(int AN) { play(AudioSound_Item, AN); }
// From here on each sound has one clip, not a list, so there is no index to choose.
void EffectManager_Click::AudioPlay_Throw() { play(AudioSound_Throw); }
void EffectManager_Click::AudioPlay_Item_Up_Success() { play(AudioSound_ITEM_UP_Success); }
void EffectManager_Click::AudioPlay_Item_Up_Fail() { play(AudioSound_ITEM_UP_Fail); }

}  // namespace rvd
