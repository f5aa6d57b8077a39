// The editor values' copy onto the services, and compile-time checks that the values fit the save
// record and agree with each other: a value that breaks one fails the build instead of a player's game.
#include "scenes/kit/EditorValues.hpp"

#include <cstddef>
#include <string>

#include "data/tables/DataTableManager.hpp"
#include "data/texts/FontManager.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Unlock_Lv_Manager.hpp"
#include "shell/globals/Global_GameData.hpp"
#include "shell/launch/Policy_Main.hpp"

namespace rvd::editor {
namespace {

// Lengths of the save-record arrays that bound each count.
constexpr int kSaveMonsterSlots = 500;   // Eq_0_Mon_*, Mon_Soul, Eq_13_*, MONSTER_COLLECTION
// Item numbers start at 1 and are used directly as indexes, so an array of 200 entries has room
// for numbers 1 to 199.
constexpr int kSaveItemSlots = 200;      // kinds 1-12, 14-17, Material_Have, Skin_*
constexpr int kSaveGradeSlots = 100;     // Eq_18_Tb_Bool, Bool_Advanturer
constexpr int kSaveChapterSlots = 100;   // Reward_Dungeon_1_Star_*
constexpr int kSaveStageSlots = 1000;    // Star_Dungeon_1
constexpr int kSaveFastQuestSlots = 100; // Fast_Quest
constexpr int kSaveShopSlots = 100;      // Oneday_Shop_Buyed
constexpr int kSavePassiveSlots = 200;   // Skill_Passive
constexpr int kSaveLevelQuestSlots = 500;// Quest_LV_Quest_End_Level
// This is a count of texts, not an array length, so a chapter count equal to it still passes where
// the slot limits above need a strictly smaller number.
constexpr int kChapterNames = 15;        // chapter name texts exist for chapters 1 to 15

// Walks the kinds 0 to 19 and compares each count with the length of the save array that kind
// uses. Being constexpr, it runs in the static_assert below and costs nothing in the running game.
constexpr bool counts_fit() {
  for (std::size_t kind = 0; kind < MAX_EQ_INDEX.size(); ++kind) {
    const int n = MAX_EQ_INDEX[kind];
    // Kinds 0 and 13 are measured against 500 slots, 18 and 19 against 100, the rest against 200.
    // The 33 adventurer grades of kind 19 are therefore checked against 100. A new kind falls into
    // the 200 group unless it is named here.
    const int limit = (kind == 0 || kind == 13) ? kSaveMonsterSlots
                      : (kind == 18 || kind == 19) ? kSaveGradeSlots
                                                   : kSaveItemSlots;
    // A count equal to the limit fails too: item n sits at index n, so 200 items would need index
    // 200, one past the end. A count of 0 also fails, so no kind may be empty.
    if (n < 1 || n >= limit) return false;
  }
  return true;
}

// Checks one level pass: the first `tiers` entries must lie within 1 to the hero level cap and
// rise strictly. `tiers` may be at most 20; a larger value would read past the array, which a
// constant expression rejects at compile time.
constexpr bool ascending(const std::array<int, 20>& levels, int tiers) {
  for (int i = 0; i < tiers; ++i) {
    if (levels[i] < 1 || levels[i] > MAX_HERO_LV) return false;
    // The first entry has no predecessor, hence the guard on i. Equal neighbours fail as well: 5,
    // 10, 10 stops at the third entry.
    if (i > 0 && levels[i] <= levels[i - 1]) return false;
  }
  // A level left behind the last tier would be ignored by its pass, so a tier added to the array
  // without raising the count passed in the assert fails here.
  for (int i = tiers; i < 20; ++i)
    if (levels[i] != 0) return false;
  return true;
}

// The levels that open a tutorial, in the order the level-up looks them up.
constexpr std::array<int, 23> kTutorialLevels = {
    LV_2_Monster_BTN,   LV_Potion_On,      LV_0_Equipment_BTN, Tap_Charm,          LV_1_Trainer_BTN,
    LV_4_Shop_BTN,      LV_3_CRAFT_BTN,    Tap_2_4_Monster_Summon, LV_5_Mine_BTN, LV_UNLOCK_MODE[2],
    LV_8_Quets_BTN,     LV_UNLOCK_MODE[4], Tap_1_3_Trainer_Skill, LV_UNLOCK_MODE[9], LV_UNLOCK_MODE[3],
    Tap_MagicShop,      LV_UNLOCK_MODE[7], LV_UNLOCK_MODE[11], LV_UNLOCK_MODE[8], LV_UNLOCK_MODE[5],
    LV_UNLOCK_MODE[6],  LV_UNLOCK_MODE[10], LV_UNLOCK_MODE[12]};

// Takes only the levels in the list above, so features without a tutorial may share a level:
// LV_9_Book_BTN and Tap_Charm are both 4, and only the latter is listed. A new tutorial is covered
// only once its level is added to that list.
constexpr bool tutorials_distinct() {
  for (std::size_t i = 0; i < kTutorialLevels.size(); ++i) {
    if (kTutorialLevels[i] < 1 || kTutorialLevels[i] > MAX_HERO_LV) return false;
    // Comparing with the earlier entries alone is enough, since each pair is met once, when its
    // later member is reached.
    for (std::size_t j = 0; j < i; ++j)
      if (kTutorialLevels[i] == kTutorialLevels[j]) return false;
  }
  return true;
}

static_assert(counts_fit(), "an item count does not fit its save arrays");
static_assert(kMaterialCount < kSaveItemSlots, "materials must stay below the save array length");
// With 15 chapters the first condition holds with equality, so a sixteenth chapter needs its name
// text and a higher kChapterNames first.
static_assert(MAX_CHAPTER <= kChapterNames && MAX_CHAPTER < kSaveChapterSlots);
static_assert(MAX_MODE_1_STAGE < kSaveStageSlots);
// The trial count is currently defined as the grade count, so this matters once the trials get a
// number of their own: a trial 34 would grant a grade that has no row.
static_assert(MAX_MODE_9_ADV <= kAdventurerGradeCount, "trial n grants adventurer grade n");
static_assert(MAX_INDEX_QUEST < kSaveFastQuestSlots);
static_assert(MAX_MAGICSHOP_INDEX < kSaveShopSlots);
static_assert(MAX_P_SKILL_INDEX < kSavePassiveSlots);
static_assert(MAX_HERO_LV < kSaveLevelQuestSlots);
static_assert(MAX_MONCL_INDEX < kSaveMonsterSlots && MAX_MONSOUL_CL_INDEX < kSaveMonsterSlots);
static_assert(MAX_EQCL_INDEX < kSaveItemSlots && MAX_HEROCL_INDEX < kSaveItemSlots);
static_assert(MAX_MATCL_INDEX < kSaveMonsterSlots);
// The second argument is the number of tiers each pass reads, 5 for passes 1 and 2 and 10 for
// passes 3 and 4. Change it together with the array.
static_assert(ascending(GOAL_LV_1, 5) && ascending(GOAL_LV_2, 5));
static_assert(ascending(GOAL_LV_3, 10) && ascending(GOAL_LV_4, 10));
static_assert(tutorials_distinct(), "two tutorial unlocks share a level, so one tutorial never shows");
static_assert(LV_4_Shop_BTN < LV_3_CRAFT_BTN, "the per-level box gift starts before the crafting gift");
// Equality is allowed: charms unlocked at level 3 are just in time for the drop, while 4 would
// break the build.
static_assert(LV_0_Equipment_BTN <= 3, "the tutorial charm drop at level 3 needs charms unlocked");
// Mode 11 plays clip 11, and clips count from 0, so at least 12 are needed.
static_assert(kBattleMusicCount > 11, "dungeon stages play the clip of their mode number");

}  // namespace

// In each assignment the left side is the service's field and the right side the constant of the
// same name in this namespace. Nothing checks that the list is complete: a limit added to the
// header but not here leaves the service on its default. MAX_INDEX_QUEST is checked above but not
// set here, as it belongs to FastQuest.
void apply(DataBaseScript& rules) {
  rules.MAX_HERO_LV = MAX_HERO_LV;
  rules.MAX_EQ_INDEX = MAX_EQ_INDEX;
  rules.MAX_MONCL_INDEX = MAX_MONCL_INDEX;
  rules.MAX_EQCL_INDEX = MAX_EQCL_INDEX;
  rules.MAX_EQCL2_INDEX = MAX_EQCL2_INDEX;
  rules.MAX_EQCL3_INDEX = MAX_EQCL3_INDEX;
  rules.MAX_MATCL_INDEX = MAX_MATCL_INDEX;
  rules.MAX_SKINCL_INDEX = MAX_SKINCL_INDEX;
  rules.MAX_HEROCL_INDEX = MAX_HEROCL_INDEX;
  rules.MAX_MONSOUL_CL_INDEX = MAX_MONSOUL_CL_INDEX;
  rules.MAX_P_SKILL_INDEX = MAX_P_SKILL_INDEX;
  rules.MAX_MAGICSHOP_INDEX = MAX_MAGICSHOP_INDEX;
  rules.MAX_CHAPTER = MAX_CHAPTER;
  rules.MAX_MODE_1_STAGE = MAX_MODE_1_STAGE;
  rules.MAX_MODE_2_DARKCASTLE = MAX_MODE_2_DARKCASTLE;
  rules.MAX_MODE_3_BEAST = MAX_MODE_3_BEAST;
  rules.MAX_MODE_4_CHEST = MAX_MODE_4_CHEST;
  rules.MAX_MODE_5_NAZARIC = MAX_MODE_5_NAZARIC;
  rules.MAX_MODE_6_BONG = MAX_MODE_6_BONG;
  rules.MAX_MODE_7_GOLEM = MAX_MODE_7_GOLEM;
  rules.MAX_MODE_8_DRAGON = MAX_MODE_8_DRAGON;
  rules.MAX_MODE_9_ADV = MAX_MODE_9_ADV;
  rules.MAX_MODE_10_UNLIMITTOWER = MAX_MODE_10_UNLIMITTOWER;
  rules.MAX_MODE_11_ARENA = MAX_MODE_11_ARENA;
  rules.MAX_MODE_12_ELDERDRAGON = MAX_MODE_12_ELDERDRAGON;
  // All twenty entries are copied, including the zeros behind the last tier.
  rules.GOAL_LV_1 = GOAL_LV_1;
  rules.GOAL_LV_2 = GOAL_LV_2;
  rules.GOAL_LV_3 = GOAL_LV_3;
  rules.GOAL_LV_4 = GOAL_LV_4;
}

void apply(Unlock_Lv_Manager& unlock) {
  unlock.LV_Skill_On = LV_Skill_On;
  unlock.LV_Trainer_Skill_On = LV_Trainer_Skill_On;
  unlock.LV_AutoSkill_On = LV_AutoSkill_On;
  unlock.LV_Potion_On = LV_Potion_On;
  unlock.LV_AutoPotion_On = LV_AutoPotion_On;
  unlock.LV_SPD_UP = LV_SPD_UP;
  unlock.LV_SPD_UP_2X = LV_SPD_UP_2X;
  unlock.LV_0_Equipment_BTN = LV_0_Equipment_BTN;
  unlock.LV_1_Trainer_BTN = LV_1_Trainer_BTN;
  unlock.LV_2_Monster_BTN = LV_2_Monster_BTN;
  unlock.LV_3_CRAFT_BTN = LV_3_CRAFT_BTN;
  unlock.LV_4_Shop_BTN = LV_4_Shop_BTN;
  unlock.LV_5_Mine_BTN = LV_5_Mine_BTN;
  unlock.LV_8_Quets_BTN = LV_8_Quets_BTN;
  unlock.LV_9_Book_BTN = LV_9_Book_BTN;
  unlock.LV_10_Event_BTN = LV_10_Event_BTN;
  unlock.LV_11_Bag_BTN = LV_11_Bag_BTN;
  unlock.LV_12_Potion_BTN = LV_12_Potion_BTN;
  unlock.LV_13_Collection_BTN = LV_13_Collection_BTN;
  unlock.LV_14_Rank = LV_14_Rank;
  unlock.LV_15_Pro = LV_15_Pro;
  unlock.Tap_1_0_Training_Manual = Tap_1_0_Training_Manual;
  unlock.Tap_1_1_Skin = Tap_1_1_Skin;
  unlock.Tap_1_2_Merge = Tap_1_2_Merge;
  unlock.Tap_1_3_Trainer_Skill = Tap_1_3_Trainer_Skill;
  unlock.Tap_2_1_MagicCircle = Tap_2_1_MagicCircle;
  unlock.Tap_2_2_Passive = Tap_2_2_Passive;
  unlock.Tap_2_3_Elemental_Reinforce = Tap_2_3_Elemental_Reinforce;
  unlock.Tap_2_4_Monster_Summon = Tap_2_4_Monster_Summon;
  unlock.LV_LVUP_ITEM_On = LV_LVUP_ITEM_On;
  unlock.LV_Weapon_On = LV_Weapon_On;
  unlock.LV_NEXT_BTN_On = LV_NEXT_BTN_On;
  unlock.LV_TAME_GIVEUP_BTN_On = LV_TAME_GIVEUP_BTN_On;
  unlock.LV_AutoMove_On = LV_AutoMove_On;
  // The header lists values for indexes 0 to 12 only; the language fills entries 13 to 49 with 0.
  unlock.LV_UNLOCK_MODE = LV_UNLOCK_MODE;
  unlock.LV_BTN_BREAK = LV_BTN_BREAK;
  unlock.Tap_MagicShop = Tap_MagicShop;
  unlock.Tap_Secretbook = Tap_Secretbook;
  unlock.Tap_Charm = Tap_Charm;
  unlock.UNLOCK_LV_SKILL = UNLOCK_LV_SKILL;
  unlock.LV_REVIEW = LV_REVIEW;
}

void apply(DataTableManager& tables) {
  tables.EN = EN;
  tables.KR = KR;
  tables.JP = JP;
  tables.CN = CN;
  tables.CHA2 = CHA2;
  tables.FRANCE = FRANCE;
  tables.SPAIN = SPAIN;
  tables.GER = GER;
  tables.POR = POR;
  tables.RUA = RUA;
  tables.Bool_Server = Bool_Server;
  // The constant is a string_view, so a std::string is built from it to give the service
  // characters of its own.
  tables.URL_GSHEET_STAGE_WAVE = std::string(URL_GSHEET_STAGE_WAVE);
}

// URL_COMMU and URL_MOREGAMES_Ios are defined as URL_FACEBOOK, so editing that one constant
// changes three of the links set here.
void apply(Global_GameData& globals) {
  globals.Version = std::string(kVersion);
  globals.APPID = std::string(APPID);
  globals.URL_FACEBOOK = std::string(URL_FACEBOOK);
  globals.URL_COMMU = std::string(URL_COMMU);
  globals.URL_REVIEW_Android = std::string(URL_REVIEW_Android);
  globals.URL_REVIEW_Ios = std::string(URL_REVIEW_Ios);
  globals.URL_MOREGAMES_Android = std::string(URL_MOREGAMES_Android);
  globals.URL_MOREGAMES_Ios = std::string(URL_MOREGAMES_Ios);
  globals.URL_YOUTUBE = std::string(URL_YOUTUBE);
  globals.URL_YOUTUBE_THIS_GAME = std::string(URL_YOUTUBE_THIS_GAME);
}

// assign replaces whatever the list held, so a repeated call leaves ten fonts rather than twenty.
// The order is kept, as the position of a font is its language id.
void apply(FontManager& fonts) { fonts.Font_UI.assign(Font_UI.begin(), Font_UI.end()); }

void apply(Policy_Main& consent) {
  consent.URL_GDPR_ANDROID = std::string(URL_GDPR_ANDROID);
  consent.URL_GDPR_IOS = std::string(URL_GDPR_IOS);
  // The consent screen has a single field for this page, so it gets the Android link on both
  // platforms, unlike the globals, which hold one link for each.
  consent.URL_MOREGAMES = std::string(URL_MOREGAMES_Android);
}

}  // namespace rvd::editor
