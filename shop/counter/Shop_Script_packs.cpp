// The shop counter's pack grants, the three fixed coupon grants and the level passes.
#include <array>
#include <cstddef>
#include <string>

#include "data/clock/DataStreamManager.hpp"
#include "data/record/DataManager.hpp"
#include "feedback/EffectManager.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "feedback/InputGate.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "lobby/quests/Check_7.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleInputs.hpp"
#include "shop/counter/Shop_Script.hpp"

namespace rvd {

namespace {

GameData& record() { return DataManager::Instance()->gameData; }

void play_success() {
  if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Success(0);
}

/// How a pack tells the player what came.
enum class Notice { Gems, Pack, Message };

/// A pack's VIP points, gems and notice; its other goods are granted by number.
struct Pack {
  int vip;
  int gems;
  Notice notice;
};
constexpr std::array<Pack, Shop_Script::kPacks> kPackTable = {{
    {2, 220, Notice::Gems},    {5, 600, Notice::Gems},    {20, 2600, Notice::Gems},  {50, 10000, Notice::Gems},
    {10, 0, Notice::Message},  {50, 1000, Notice::Gems},  {30, 6000, Notice::Gems},  {10, 0, Notice::Pack},
    {1, 100, Notice::Pack},    {20, 2000, Notice::Pack},  {20, 2000, Notice::Pack},  {20, 2000, Notice::Pack},
    {5, 500, Notice::Pack},    {20, 2000, Notice::Pack},  {10, 1000, Notice::Gems},  {10, 1000, Notice::Pack},
    {10, 0, Notice::Pack},     {10, 0, Notice::Pack},     {10, 0, Notice::Pack},
}};

/// Pack 4's message: these two texts joined by a space, in the granted-product style.
constexpr int kPack4FirstText = 269;
constexpr int kPack4SecondText = 268;
constexpr int kGrantedStyle = 9;

/// Item kinds the packs grant.
constexpr int kSkinKind = 2;
constexpr int kSwordSoulKind = 17;
/// The monster of packs and coupons: monster 106 at level 5.
constexpr int kGiftMonster = 106;
constexpr int kGiftMonsterLevel = 5;
/// The four box materials of packs 12 and 15.
constexpr std::array<int, 4> kBoxMaterials = {157, 158, 159, 160};

/// The goods of pack `n` besides its gems.
void grant_goods(Lobby_Main& lobby, int n) {
  switch (n) {
    case 7: lobby.toGet_Equipments_in_Lobby(kSwordSoulKind, 17); break;
    case 8:
      lobby.Plus_Material(151, 55);
      lobby.toGet_Monster_in_Lobby(kGiftMonster, kGiftMonsterLevel);
      break;
    case 9:
      lobby.Plus_Gold(2'000'000);
      lobby.Plus_Material(106, 5);
      break;
    case 10:
      lobby.Plus_Ruby(1000);
      lobby.Plus_Material(101, 5);
      break;
    case 11:
      lobby.Plus_Material(152, 220);
      lobby.toGet_Equipments_in_Lobby(kSkinKind, 41);
      break;
    case 12:
      for (const int m : kBoxMaterials) lobby.Plus_Material(m, 55);
      break;
    case 13:
      lobby.toGet_Equipments_in_Lobby(kSwordSoulKind, 6);
      lobby.toGet_Equipments_in_Lobby(kSwordSoulKind, 7);
      break;
    case 15:
      for (const int m : kBoxMaterials) lobby.Plus_Material(m, 110);
      break;
    case 16: lobby.toGet_Equipments_in_Lobby(kSwordSoulKind, 18); break;
    default: break;
  }
}

/// The coupon that puts every countdown at this many seconds.
constexpr float kFixedTimeSeconds = 20;
/// The skin of the apology coupon.
constexpr std::size_t kSorrySkin = 61;

/// Pass 1 and 2 rewards by tier: gems, gold, material 152; one of the pass's own material.
constexpr std::array<int, Shop_Script::kGoalPackTiers> kTierGems = {200, 300, 400, 500, 1000};
constexpr std::array<int, Shop_Script::kGoalPackTiers> kTierGold = {10'000, 50'000, 100'000, 200'000, 500'000};
constexpr int kTierBoxMaterial = 152;
/// Material 152 per tier step: 11 at tier 0, 22 at tier 1 ...
constexpr int kTierBoxStep = 11;
constexpr int kPass1Material = 102;
constexpr int kPass2Material = 103;
/// The four-item notice's kinds: gems, gold, then two materials.
constexpr std::array<int, 4> kTierKinds = {2, 1, 0, 0};

/// Whether `tier` has a claimed flag in `flags`.
template <class Flags>
bool in_flags(const Flags& flags, int tier) {
  return tier >= 0 && static_cast<std::size_t>(tier) < flags.size();
}

/// True when a tier 0 .. tiers - 1 whose level `levels` gives is reached and not yet in `claimed`.
template <class Levels, class Flags>
bool unclaimed_reached(const Levels& levels, const Flags& claimed, int tiers) {
  const int level = record().playerLevel;
  for (int t = 0; t < tiers; ++t) {
    const auto i = static_cast<std::size_t>(t);
    if (i < levels.size() && i < claimed.size() && level >= levels[i] && !claimed[i]) return true;
  }
  return false;
}

}  // namespace

// ---- pack grants ----------------------------------------------------------------------------------

void Shop_Script::BuySuccess(int itemnum) {
  Lobby_Main* lobby = Lobby_Main::instance.get();
  EffectManager* hub = EffectManager::instance.get();
  if (itemnum >= 0 && itemnum < kPacks) {
    const Pack& pack = kPackTable[static_cast<std::size_t>(itemnum)];
    if (lobby) grant_goods(*lobby, itemnum);
    if (hub) {
      switch (pack.notice) {
        case Notice::Gems: hub->UIPOPUP_GET_GEM_FULL(pack.gems); break;
        case Notice::Pack: hub->SystemMessage_IAP_Buy(itemnum); break;
        case Notice::Message:
          hub->SystemMessage(rule_text(kPack4FirstText) + " " + rule_text(kPack4SecondText), kGrantedStyle);
          break;
      }
    }
    if (lobby) {
      lobby->Plus_Vip_IAP(pack.vip);
      lobby->Plus_Gem(pack.gems);
    }
  }
  if (lobby) lobby->SAVE_DATA();
  play_success();
  DataManager::Instance()->SaveData_Cloud(0);
}

void Shop_Script::Coupon_Fix_Time() {
  if (DataStreamManager* countdowns = DataStreamManager::instance.get()) {
    countdowns->TimeBuff.fill(kFixedTimeSeconds);
    countdowns->BuffBool.fill(true);
    countdowns->Save_Time_Data_no_Save();
  }
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->SAVE_DATA();
  if (Check_7* check_in = Check_7::instance.get()) check_in->GetReward_Coupon();
}

void Shop_Script::Coupon_Heva() {
  Lobby_Main* lobby = Lobby_Main::instance.get();
  if (lobby) {
    lobby->Plus_Material(151, 11);
    lobby->toGet_Monster_in_Lobby(kGiftMonster, kGiftMonsterLevel);
  }
  if (EffectManager* hub = EffectManager::instance.get()) hub->SystemMessage_IAP_Buy(0);
  if (lobby) {
    lobby->Plus_Gem(100);
    lobby->SAVE_DATA();
  }
  play_success();
}

void Shop_Script::Coupon_Sorry() {
  GameData& g = record();
  if (!g.Skin_Bool[kSorrySkin]) g.Skin_Bool[kSorrySkin] = true;
  else g.Skin_Have[kSorrySkin] += 1;
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->SAVE_DATA();
  play_success();
}

// ---- level passes 1 and 2 -------------------------------------------------------------------------

void Shop_Script::Check_GoalPack_UI() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (db) {
    const GameData& g = record();
    for (std::size_t t = 0; t < kGoalPackTiers; ++t) {
      const bool reached = g.playerLevel >= db->GOAL_LV_1[t];
      show(BTN_GOALPACK_GET[t], reached && !g.GOALPACK_END[t]);
      show(BTN_GOALPACK_GET_END[t], reached && g.GOALPACK_END[t]);
      show(BTN_GOALPACK_LOCKED[t], !reached);
      if (eng::ui::Sprite* face = SPRITE_BTN_GOALPACK_GET[t].get()) face->color.a = 1.0f;
      const bool reached2 = g.playerLevel >= db->GOAL_LV_2[t];
      show(BTN_GOALPACK2_GET[t], reached2 && !g.GOALPACK2_END[t]);
      show(BTN_GOALPACK2_GET_END[t], reached2 && g.GOALPACK2_END[t]);
      show(BTN_GOALPACK2_LOCKED[t], !reached2);
      if (eng::ui::Sprite* face = SPRITE_BTN_GOALPACK2_GET[t].get()) face->color.a = 1.0f;
    }
  }
  for (const auto* rows : {&Invens_Goalpack_3, &Invens_Goalpack_4})
    for (const eng::Ref<Btn_Lvpacks_Pass>& row : *rows)
      if (row) row->SetUI();
}

void Shop_Script::get_reward_goalpack(int numb_) { claim_goal_pack(1, numb_); }

void Shop_Script::get_reward_goalpack2(int numb_) { claim_goal_pack(2, numb_); }

void Shop_Script::claim_goal_pack(int pass, int numb_) {
  GameData& g = record();
  auto& claimed = pass == 1 ? g.GOALPACK_END : g.GOALPACK2_END;
  // A tier without a claimed flag would mark nothing; the claim changes nothing at all then.
  if (!in_flags(claimed, numb_)) return;
  claimed[static_cast<std::size_t>(numb_)] = true;

  // Tiers past the last one pay nothing.
  const bool paid = numb_ < kGoalPackTiers;
  const auto t = static_cast<std::size_t>(paid ? numb_ : 0);
  const std::array<int, 4> indexes = {0, 0, kTierBoxMaterial, pass == 1 ? kPass1Material : kPass2Material};
  const std::array<int, 4> counts = paid ? std::array<int, 4>{kTierGems[t], kTierGold[t], kTierBoxStep * (numb_ + 1), 1}
                                         : std::array<int, 4>{0, 0, 0, 0};
  goal_pack_item_type->assign(kTierKinds.begin(), kTierKinds.end());
  goal_pack_item_index->assign(indexes.begin(), indexes.end());
  goal_pack_item_numb->assign(counts.begin(), counts.end());

  Lobby_Main* lobby = Lobby_Main::instance.get();
  if (lobby && paid) {
    lobby->Plus_Gem(counts[0]);
    lobby->Plus_Gold(counts[1]);
    lobby->Plus_Material(indexes[2], counts[2]);
    lobby->Plus_Material(indexes[3], counts[3]);
  }
  if (lobby) lobby->SAVE_DATA();
  Check_GoalPack_UI();
  if (EffectManager* hub = EffectManager::instance.get())
    hub->UIPOPUP_GET_ITEM_4_FULL(goal_pack_item_type, goal_pack_item_index, goal_pack_item_numb);
  play_success();
}

// ---- level passes 3 and 4 -------------------------------------------------------------------------

void Shop_Script::get_reward_goalpack3(int numb_, bool bool_free_) { claim_ladder(3, numb_, bool_free_); }

void Shop_Script::get_reward_goalpack4(int numb_, bool bool_free_) { claim_ladder(4, numb_, bool_free_); }

void Shop_Script::claim_ladder(int pass, int numb_, bool bool_free_) {
  if (!input_gate_open()) return;
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  GameData& g = record();
  auto& claimed = pass == 3 ? (bool_free_ ? g.GOALPACK_3_FREE_END : g.GOALPACK_3_END)
                            : (bool_free_ ? g.GOALPACK_4_FREE_END : g.GOALPACK_4_END);
  if (!in_flags(claimed, numb_)) return;
  const std::array<int, 3> reward = db->Get_LVPACK_GET_ITEM_One(pass, numb_, bool_free_);
  claimed[static_cast<std::size_t>(numb_)] = true;
  Lobby_Main* lobby = Lobby_Main::instance.get();
  if (lobby) {
    lobby->Plus_Eq_Items_Lobby(reward[0], reward[1], reward[2], true);
    lobby->SAVE_DATA();
  }
  Check_GoalPack_UI();
  play_success();
}

// ---- red dots -------------------------------------------------------------------------------------

bool Shop_Script::Check_Goal_Pack_Exist() const {
  const DataBaseScript* db = DataBaseScript::instance.get();
  return db && unclaimed_reached(db->GOAL_LV_1, record().GOALPACK_END, kGoalPackTiers);
}

bool Shop_Script::Check_Goal_Pack2_Exist() const {
  const DataBaseScript* db = DataBaseScript::instance.get();
  return db && unclaimed_reached(db->GOAL_LV_2, record().GOALPACK2_END, kGoalPackTiers);
}

bool Shop_Script::Check_Goal_Pack3_Exist_Buy() const {
  const DataBaseScript* db = DataBaseScript::instance.get();
  return db && unclaimed_reached(db->GOAL_LV_3, record().GOALPACK_3_END, kLadderTiers);
}

bool Shop_Script::Check_Goal_Pack3_Exist_Free() const {
  const DataBaseScript* db = DataBaseScript::instance.get();
  return db && unclaimed_reached(db->GOAL_LV_3, record().GOALPACK_3_FREE_END, kLadderTiers);
}

bool Shop_Script::Check_Goal_Pack4_Exist_Buy() const {
  const DataBaseScript* db = DataBaseScript::instance.get();
  return db && unclaimed_reached(db->GOAL_LV_4, record().GOALPACK_4_END, kLadderTiers);
}

bool Shop_Script::Check_Goal_Pack4_Exist_Free() const {
  const DataBaseScript* db = DataBaseScript::instance.get();
  return db && unclaimed_reached(db->GOAL_LV_4, record().GOALPACK_4_FREE_END, kLadderTiers);
}

}  // namespace rvd
