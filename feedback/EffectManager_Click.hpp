#pragma once
// EffectManager_Click: the scene's player of button and result sounds. Every button and every
// popup's close plays click 0 here; refused actions play error 0; purchases, sales, crafting,
// claims, upgrades, equipping and item gains have their own lists; the battle's egg and fruit
// throws play the throw clip. Every operation is silent while "effectoff" is set.
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "feedback/sound/SoundPlayer.hpp"

namespace rvd {

class EffectManager_Click : public SourcedSoundPlayer<EffectManager_Click> {
 public:
  std::vector<eng::SoundRef> SFX_Button_Click;    ///< clips of `AudioPlay_Click`; 0 the standard click
  std::vector<eng::SoundRef> SFX_Button_Error;    ///< clips of `AudioPlay_Error`; 0 a refused action
  std::vector<eng::SoundRef> SFX_Button_Buy;      ///< clips of `AudioPlay_Buy`
  std::vector<eng::SoundRef> SFX_Button_Sell;     ///< clips of `AudioPlay_Sell`; 0 a break-down
  std::vector<eng::SoundRef> SFX_Button_Craft;    ///< clips of `AudioPlay_Craft`
  std::vector<eng::SoundRef> AudioSound_Success;  ///< clips of `AudioPlay_Success`; 0 claims and grants
  std::vector<eng::SoundRef> AudioSound_Fail;     ///< clips of `AudioPlay_Fail`
  std::vector<eng::SoundRef> AudioSound_Upgrade;  ///< clips of `AudioPlay_Upgrade`; 0 and 1 in use
  std::vector<eng::SoundRef> AudioSound_Equip;    ///< clips of `AudioPlay_Equip`; 0 and 1 in use
  std::vector<eng::SoundRef> AudioSound_Item;     ///< clips of `AudioPlay_Get_Item`; 0 to 2 in use
  eng::SoundRef AudioSound_Throw;                 ///< the clip of `AudioPlay_Throw`
  eng::SoundRef AudioSound_ITEM_UP_Success;       ///< the clip of `AudioPlay_Item_Up_Success`
  eng::SoundRef AudioSound_ITEM_UP_Fail;          ///< the clip of `AudioPlay_Item_Up_Fail`

  // Each plays clip `AN` of its list once, or its single clip, unless "effectoff" is set.
  void AudioPlay_Click(int AN);
  void AudioPlay_Error(int AN);
  void AudioPlay_Buy(int AN);
  void AudioPlay_Sell(int AN);
  void AudioPlay_Craft(int AN);
  void AudioPlay_Success(int AN);
  void AudioPlay_Fail(int AN);
  void AudioPlay_Upgrade(int AN);
  void AudioPlay_Equip(int AN);
  void AudioPlay_Get_Item(int AN);
  void AudioPlay_Throw();
  void AudioPlay_Item_Up_Success();
  void AudioPlay_Item_Up_Fail();
};

}  // namespace rvd
