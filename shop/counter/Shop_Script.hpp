#pragma once
// Shop_Script: the shop counter, the lobby shop's page of everyday goods: the stat reset, the free
// gift and the gem and ruby videos on their cooldowns, the cooldowns of the lobby's gold pots, the
// gold packs, the magic shop's purchase and its two resets, and the seven days of the check-in. It
// also holds the pack grants and the level passes (Shop_Script_packs.cpp). Everything is spent and
// granted through the lobby wallet, each purchase or reward ending with one commit; the cooldowns
// are slots of the countdown owner (DataStreamManager).
//
// Sources: Shop_Script.cpp (the start, the stat reset, the timed rewards, the gold packs, the magic
// shop and the check-in's days), Shop_Script_packs.cpp (the pack grants and the level passes).
#include <array>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class Shop_Script : public eng::Component {
 public:
  /// The lobby's shop counter; set when it is created. It exists only in the lobby scene.
  static eng::Ref<Shop_Script> instance;

  /// Countdown slots: the free gift, the gem video, the ruby video, the magic shop's reset.
  static constexpr int kSlotFreeGift = 15;
  static constexpr int kSlotGemVideo = 16;
  static constexpr int kSlotRubyVideo = 17;
  static constexpr int kSlotMagicShopReset = 18;
  /// The lobby pots' slots, and the slot of a pot on the short cycle.
  static constexpr int kFirstPotSlot = 6;
  static constexpr int kLastPotSlot = 10;
  static constexpr int kSlotShortPot = 14;
  /// Seconds each slot cools after its reward.
  static constexpr float kShortPotSeconds = 300;
  static constexpr float kFreeGiftSeconds = 900;
  static constexpr float kVideoSeconds = 1200;
  static constexpr float kMagicShopResetSeconds = 7200;
  /// What the two videos pay.
  static constexpr int kGemVideoGems = 15;
  static constexpr int kRubyVideoRubies = 10;
  /// The four gold packs.
  static constexpr int kGoldPacks = 4;
  /// Days of the check-in's cycle.
  static constexpr int kCheckInDays = 7;
  /// Faces the wallet cannot pay, and the videos dimmed together.
  static constexpr float kDimmedAlpha = 0.5f;
  static constexpr float kVideosOffAlpha = 0.3f;

  // ---- editor values -----------------------------------------------------------------------------
  // The magic shop's rows (UI_BTNS_MAGICSHOPS) come with the rows themselves.
  /// The gold packs' buttons, their gem prices and their gold.
  std::array<eng::Ref<eng::ui::Sprite>, kGoldPacks> Sprite_Btn_Buy_Gold;
  std::array<eng::Ref<eng::ui::Label>, kGoldPacks> Label_Buy_Gold;
  std::array<eng::Ref<eng::ui::Label>, kGoldPacks> Value_Buy_Gold;
  /// Entry 0 the button, entry 1 its waiting twin shown while the slot cools.
  std::array<eng::Obj, 2> BTN_BUY_FREE_15;
  std::array<eng::Obj, 2> BTN_BUY_ADS_GEM_16;
  std::array<eng::Obj, 2> BTN_BUY_ADS_RUBY_17;
  /// The remaining cooldown of slots 15, 16 and 17, "MM:SS".
  eng::Ref<eng::ui::Label> LABEL_TIME_FREE_15;
  eng::Ref<eng::ui::Label> LABEL_TIME_ADS_GEM_16;
  eng::Ref<eng::ui::Label> LABEL_TIME_ADS_RUBY_17;
  eng::Ref<eng::ui::Label> Label_Price_Stat_Reset;
  eng::Ref<eng::ui::Sprite> Sprite_Alpha_Stat_Reset;
  /// Entry 0 the stat reset, entry 1 its disabled twin shown while no point is placed.
  std::array<eng::Obj, 2> BTN_RESET_STAT;
  /// The shop's video buttons, dimmed together.
  std::vector<eng::Ref<eng::ui::Sprite>> Sprite_Alpha_Video_On;
  /// The magic shop's free reset (entry 0), offered only while its slot is idle, and its waiting
  /// twin (entry 1) with the slot's countdown, "HH:MM:SS" as the draw counter shows its slots.
  std::array<eng::Obj, 2> free_reset_button;
  eng::Ref<eng::ui::Label> free_reset_countdown;

  void on_created() override;
  /// The time buttons, the level passes, the gold packs and the stat reset.
  void on_start() override;
  /// The countdown labels.
  void on_frame() override;

  // ---- stat reset --------------------------------------------------------------------------------
  /// Gives back every placed stat point for the reset's gold, with its notice.
  void toreset_stat();
  void Setui_Reset_Stat();

  // ---- timed rewards -----------------------------------------------------------------------------
  /// The free gift, at once.
  void tofree_gift();
  /// The gem (16) or ruby (17) video, paid through the rewarded offer of that number.
  void tofree_video(int numb_);
  /// The reward of cooldown slot `index_` with its cooldown (pots 6..10 and 14 only cool), then for
  /// any slot the commit and the redraws.
  void tofree_end(int index_);
  /// One entry of the gift table, with its notice.
  void Get_Random_Gift();
  /// Each timed button shown while its slot is idle, its waiting twin while it cools.
  void Check_Time_Btn();
  /// Writes the countdowns of slots 15, 16 and 17 (and of the free reset while it cools).
  void Check_Time_Stream();
  void All_Deactive_Video_Ads();
  void All_Active_Video_Ads();

  // ---- gold packs --------------------------------------------------------------------------------
  void SetUI_GoldShop();
  /// Gold pack `numb_` 0..3 for its gems (which earn mileage).
  void tobuy_goldpack(int numb_);

  // ---- magic shop --------------------------------------------------------------------------------
  /// Magic-shop good `numb` for its price; it stays bought until the next daily or shop reset.
  void tobuy_ms2(int numb);
  /// The free reset (while its slot is idle) and the reset for gems; both renew the day's goods.
  void toreset_magicshop();
  void toreset_magicshop_gem();
  /// The six slots of the shop's stock: not bought, the drawn good, one each.
  void reset_Magicshop_Data();
  /// Redraws the magic shop's rows.
  void SetUI_MagicShop_OnOff();

  // ---- the check-in's days -----------------------------------------------------------------------
  /// Pays day `index_` 0..6 of the check-in with its notice (another index pays nothing), clears
  /// the check-in's wait, commits and redraws the check-in panel.
  void Get_Day_7(int index_);

  // ---- pack grants and level passes (Shop_Script_packs.cpp) ----------------------------------------
  /// The level passes' redraw.
  void Check_GoalPack_UI();

 private:
  /// Starts cooldown slot `slot` for `seconds`.
  static void start_cooldown(int slot, float seconds);
  /// Whether cooldown slot `slot` is cooling.
  static bool cooling(int slot);
  /// The steps both magic-shop resets share once paid.
  void reset_magicshop();
};

}  // namespace rvd
