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
#include "engine/core/MessageMap.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "lobby/rows/Btn_Lvpacks_Pass.hpp"
#include "lobby/rows/Btn_Shop_MagicShop2.hpp"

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

  /// Tiers of passes 1 and 2, and of passes 3 and 4.
  static constexpr int kGoalPackTiers = 5;
  static constexpr int kLadderTiers = 10;
  /// Packs of the grant table, 0..18.
  static constexpr int kPacks = 19;

  // ---- editor values -----------------------------------------------------------------------------
  /// The magic shop's rows.
  std::vector<eng::Ref<Btn_Shop_MagicShop2>> UI_BTNS_MAGICSHOPS;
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
  /// Passes 1 and 2, per tier: the claim button, the claimed mark, the locked mark and the claim
  /// button's face.
  std::array<eng::Obj, kGoalPackTiers> BTN_GOALPACK_GET;
  std::array<eng::Obj, kGoalPackTiers> BTN_GOALPACK_GET_END;
  std::array<eng::Obj, kGoalPackTiers> BTN_GOALPACK_LOCKED;
  std::array<eng::Ref<eng::ui::Sprite>, kGoalPackTiers> SPRITE_BTN_GOALPACK_GET;
  std::array<eng::Obj, kGoalPackTiers> BTN_GOALPACK2_GET;
  std::array<eng::Obj, kGoalPackTiers> BTN_GOALPACK2_GET_END;
  std::array<eng::Obj, kGoalPackTiers> BTN_GOALPACK2_LOCKED;
  std::array<eng::Ref<eng::ui::Sprite>, kGoalPackTiers> SPRITE_BTN_GOALPACK2_GET;
  /// The tier rows of passes 3 and 4.
  std::vector<eng::Ref<Btn_Lvpacks_Pass>> Invens_Goalpack_3;
  std::vector<eng::Ref<Btn_Lvpacks_Pass>> Invens_Goalpack_4;
  /// The four rewards of the last pass 1 or 2 claim (kinds, indexes, counts), as the four-item
  /// notice shows them.
  eng::Shared<int> goal_pack_item_type = eng::make_shared_array<int>({0, 0, 0, 0});
  eng::Shared<int> goal_pack_item_index = eng::make_shared_array<int>({0, 0, 0, 0});
  eng::Shared<int> goal_pack_item_numb = eng::make_shared_array<int>({0, 0, 0, 0});

  /// Pack `itemnum` 0..18 of the grant table with its notice, its VIP points and gems; then, for
  /// any number, the commit, the success sound and a cloud save.
  void BuySuccess(int itemnum);
  /// Every cooldown slot ends 20 s from now (an idle one starts), committed; then the check-in's
  /// current day is claimed without its wait.
  void Coupon_Fix_Time();
  /// 11 of material 151, monster 106 at level 5, 100 gems, with pack notice 0.
  void Coupon_Heva();
  /// Trainer skin 61 straight into the record (owned, or one more copy), with no new-item mark.
  void Coupon_Sorry();
  /// Passes 1 and 2: per tier its locked mark below its level, else its claim button until it is
  /// claimed, then its claimed mark; then every row of passes 3 and 4 redraws.
  void Check_GoalPack_UI();
  /// The red-dot tests: whether a tier whose level the hero has reached is still unclaimed.
  bool Check_Goal_Pack_Exist() const;
  bool Check_Goal_Pack2_Exist() const;
  bool Check_Goal_Pack3_Exist_Buy() const;
  bool Check_Goal_Pack3_Exist_Free() const;
  bool Check_Goal_Pack4_Exist_Buy() const;
  bool Check_Goal_Pack4_Exist_Free() const;
  /// The claim button of tier `numb_` of pass 1 or 2 (shown only for a reached, unclaimed tier):
  /// the tier marked, its four rewards with their notice.
  void get_reward_goalpack(int numb_);
  void get_reward_goalpack2(int numb_);
  /// A claim of tier `numb_` of pass 3 or 4 on the free or the pass track, while the input gate is
  /// open: the track marked, its reward with its notice.
  void get_reward_goalpack3(int numb_, bool bool_free_);
  void get_reward_goalpack4(int numb_, bool bool_free_);

 private:
  /// Starts cooldown slot `slot` for `seconds`.
  static void start_cooldown(int slot, float seconds);
  /// Whether cooldown slot `slot` is cooling.
  static bool cooling(int slot);
  /// The steps both magic-shop resets share once paid.
  void reset_magicshop();
  /// The claim of a pass 1 or 2 tier; `pass` 1 or 2.
  void claim_goal_pack(int pass, int numb_);
  /// The claim of a pass 3 or 4 tier; `pass` 3 or 4.
  void claim_ladder(int pass, int numb_, bool bool_free_);
};

}  // namespace rvd
