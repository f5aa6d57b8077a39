#pragma once
// The values the scenes set on their components in the editor: item counts, stage counts, collection
// sizes, level passes, unlock levels, language switches and the other limits that the shipped tables
// must agree with. Every scene builder takes them from here (and copies them onto the services with
// `editor::apply`), and the content generator and the content test read the same numbers, so a table
// and its limit cannot drift apart.
//
// The unlock levels are spread one feature per level over the first thirty levels, so that every
// level-up up to 30 opens something and shows its tutorial (two fields at the same level would hide
// the later tutorial).

#include <array>
#include <memory>
#include <string_view>

namespace rvd::editor {

// ---- Item counts (DataBaseScript.MAX_EQ_INDEX) ----------------------------------------------------

/// Monsters: five elements of 25 each (index = 25 x (element - 1) + slot).
inline constexpr int kMonsterCount = 125;
/// Items per equipment kind (weapons, armour, jewellery, magic books, pets, honors): seven rarities
/// of five elements each (index = 5 x (rarity - 1) + element).
inline constexpr int kEquipmentCount = 35;
/// Trainer skins: ten per star 1 to 7.
inline constexpr int kSkinCount = 70;
/// Charms: six per rarity band, dropped by the adventure chapters.
inline constexpr int kCharmCount = 60;
/// Sword souls, bought with rubies and boss coins.
inline constexpr int kSwordSoulCount = 20;
/// Secret books: the draw reaches book 9 + 6 = 15; the merge leads on to 20.
inline constexpr int kSecretBookCount = 20;
/// Adventurer grades: three cycles of eleven names.
inline constexpr int kAdventurerGradeCount = 33;
/// Artifacts (their table is carried; no kind count reads it).
inline constexpr int kArtifactCount = 10;

/// `MAX_EQ_INDEX`: number of items of each kind 0 to 19.
inline constexpr std::array<int, 20> MAX_EQ_INDEX = {
    kMonsterCount,    kEquipmentCount, kSkinCount,      kEquipmentCount,  kEquipmentCount,
    kEquipmentCount,  kEquipmentCount, kEquipmentCount, kEquipmentCount,  kEquipmentCount,
    kEquipmentCount,  kEquipmentCount, kEquipmentCount, kCharmCount,      kEquipmentCount,
    kEquipmentCount,  kEquipmentCount, kSwordSoulCount, kSecretBookCount, kAdventurerGradeCount};

/// Highest material number; every number 1 to it has a row (the save array holds 200).
inline constexpr int kMaterialCount = 172;
/// Monster skills of `refSkill` (eight per element).
inline constexpr int kMonsterSkillCount = 40;
/// Status conditions, rows 1 to 50.
inline constexpr int kConditionCount = 50;

// ---- Stage counts (DataBaseScript.MAX_MODE_*, MAX_CHAPTER) ---------------------------------------

/// Adventure chapters of ten stages; chapter names exist for 1 to 15.
inline constexpr int MAX_CHAPTER = 15;
inline constexpr int kStagesPerChapter = 10;
inline constexpr int MAX_MODE_1_STAGE = MAX_CHAPTER * kStagesPerChapter;
inline constexpr int MAX_MODE_2_DARKCASTLE = 60;
inline constexpr int MAX_MODE_3_BEAST = 60;
inline constexpr int MAX_MODE_4_CHEST = 30;
inline constexpr int MAX_MODE_5_NAZARIC = 100;
inline constexpr int MAX_MODE_6_BONG = 30;
inline constexpr int MAX_MODE_7_GOLEM = 30;
inline constexpr int MAX_MODE_8_DRAGON = 30;
/// One trial per adventurer grade: clearing trial n grants grade n.
inline constexpr int MAX_MODE_9_ADV = kAdventurerGradeCount;
inline constexpr int MAX_MODE_10_UNLIMITTOWER = 100;
/// Arena opponents; the arena draws a row among keys 1 to this count.
inline constexpr int MAX_MODE_11_ARENA = 50;
inline constexpr int MAX_MODE_12_ELDERDRAGON = 30;

/// Stage count of game mode 1 to 12 (entry 0 unused), in `Get_Max_Stage_Dungeon` order.
inline constexpr std::array<int, 13> kModeStageCount = {
    0,  MAX_MODE_1_STAGE, MAX_MODE_2_DARKCASTLE, MAX_MODE_3_BEAST,         MAX_MODE_4_CHEST,
    MAX_MODE_5_NAZARIC, MAX_MODE_6_BONG,        MAX_MODE_7_GOLEM,         MAX_MODE_8_DRAGON,
    MAX_MODE_9_ADV,     MAX_MODE_10_UNLIMITTOWER, MAX_MODE_11_ARENA,      MAX_MODE_12_ELDERDRAGON};

// ---- Collections and other table sizes (DataBaseScript) ------------------------------------------

/// Monster collection: one entry per monster (kills).
inline constexpr int MAX_MONCL_INDEX = kMonsterCount;
/// Equipment collections 1 to 3: entry n asks for item n of each of the collection's four kinds.
inline constexpr int MAX_EQCL_INDEX = kEquipmentCount;
inline constexpr int MAX_EQCL2_INDEX = kEquipmentCount;
inline constexpr int MAX_EQCL3_INDEX = kEquipmentCount;
/// Material collection entries.
inline constexpr int MAX_MATCL_INDEX = 32;
/// Skin collection entries (sets of two to six skins).
inline constexpr int MAX_SKINCL_INDEX = 21;
/// Hero collection: one entry per skin (spare copies).
inline constexpr int MAX_HEROCL_INDEX = kSkinCount;
/// Monster-soul collection: one entry per monster (spare copies).
inline constexpr int MAX_MONSOUL_CL_INDEX = kMonsterCount;
/// Trainer passive skills of `refSkillPassive`.
inline constexpr int MAX_P_SKILL_INDEX = 26;
/// Magic-shop goods (one purchase each per day).
inline constexpr int MAX_MAGICSHOP_INDEX = 20;
/// The hero's level cap.
inline constexpr int MAX_HERO_LV = 100;
/// Steps of the fast-quest chain (`FastQuest.MAX_INDEX_QUEST`).
inline constexpr int MAX_INDEX_QUEST = 99;

/// Hero levels of the five tiers of level passes 1 and 2 and the ten steps of passes 3 and 4
/// (entries beyond them stay 0, as the passes read only their own tiers).
inline constexpr std::array<int, 20> GOAL_LV_1 = {5, 10, 15, 20, 25};
inline constexpr std::array<int, 20> GOAL_LV_2 = {30, 40, 50, 60, 70};
inline constexpr std::array<int, 20> GOAL_LV_3 = {3, 6, 9, 12, 15, 18, 21, 24, 27, 30};
inline constexpr std::array<int, 20> GOAL_LV_4 = {35, 40, 45, 50, 55, 60, 65, 70, 75, 80};

// ---- Unlock levels (Unlock_Lv_Manager) -------------------------------------------------------------

inline constexpr int LV_Skill_On = 0;
inline constexpr int LV_Trainer_Skill_On = 1;
inline constexpr int LV_AutoSkill_On = 2;
inline constexpr int LV_Potion_On = 2;           // tutorial 2 (potion shop)
inline constexpr int LV_AutoPotion_On = 3;
inline constexpr int LV_SPD_UP = 2;
inline constexpr int LV_SPD_UP_2X = 10;
inline constexpr int LV_0_Equipment_BTN = 3;     // tutorial 3; equipment drops from level 2, charms from 3
inline constexpr int LV_1_Trainer_BTN = 5;       // tutorial 5
inline constexpr int LV_2_Monster_BTN = 1;       // tutorial 1, right after the first tamed monster
inline constexpr int LV_3_CRAFT_BTN = 7;         // tutorial 7 and the crafting starter gift
inline constexpr int LV_4_Shop_BTN = 6;          // tutorial 6 and the box gift; level gifts from 7 on
inline constexpr int LV_5_Mine_BTN = 9;          // tutorial 9
inline constexpr int LV_8_Quets_BTN = 11;        // tutorial 11
inline constexpr int LV_9_Book_BTN = 4;
inline constexpr int LV_10_Event_BTN = 10;       // events show from level 10 on
inline constexpr int LV_11_Bag_BTN = 0;
inline constexpr int LV_12_Potion_BTN = 2;
inline constexpr int LV_13_Collection_BTN = 12;
inline constexpr int LV_14_Rank = 5;
inline constexpr int LV_15_Pro = 5;
inline constexpr int Tap_1_0_Training_Manual = 15;
inline constexpr int Tap_1_1_Skin = 0;
inline constexpr int Tap_1_2_Merge = 0;
inline constexpr int Tap_1_3_Trainer_Skill = 13; // tutorial 13
inline constexpr int Tap_2_1_MagicCircle = 0;
inline constexpr int Tap_2_2_Passive = 0;
inline constexpr int Tap_2_3_Elemental_Reinforce = 0;
inline constexpr int Tap_2_4_Monster_Summon = 8; // tutorial 8; the crafting gift brings souls for it
inline constexpr int LV_LVUP_ITEM_On = 0;
inline constexpr int LV_Weapon_On = 0;
inline constexpr int LV_NEXT_BTN_On = 0;
inline constexpr int LV_TAME_GIVEUP_BTN_On = 6;
inline constexpr int LV_AutoMove_On = 0;
inline constexpr int LV_BTN_BREAK = 0;
inline constexpr int Tap_MagicShop = 16;         // tutorial 17
inline constexpr int Tap_Secretbook = 11;
inline constexpr int Tap_Charm = 4;              // tutorial 4
inline constexpr int LV_REVIEW = 12;

/// `LV_UNLOCK_MODE`: the hero level at which each game mode opens (index = mode). The dungeons open
/// in the order of their tutorials, two levels apart.
inline constexpr std::array<int, 50> LV_UNLOCK_MODE = {
    0,   // (no mode 0)
    0,   // 1 adventure
    10,  // 2 Shadow Keep, tutorial 10
    15,  // 3 Wildwood, tutorial 16
    12,  // 4 Treasure Vault, tutorial 12
    24,  // 5 Sunken Spire, tutorial 22
    26,  // 6 Thunder Nest, tutorial 23
    18,  // 7 Golem Quarry, tutorial 19
    22,  // 8 Dragon Roost, tutorial 21
    14,  // 9 adventurer trial, tutorial 14
    28,  // 10 endless tower, tutorial 24
    20,  // 11 arena, tutorial 20
    30,  // 12 Elder Wyrm Lair, tutorial 25
};

/// `UNLOCK_LV_SKILL`: levels read through `Get_Unlock_Skill_Lv`.
inline constexpr std::array<int, 5> UNLOCK_LV_SKILL = {1, 5, 10, 20, 30};

// ---- First partner (Script_Select_Mon.Selected_Monster_Index) -------------------------------------

/// The monster of each of the five element areas (entry 0 unused): the first monster of each
/// element block; area a also gives weapon a.
inline constexpr std::array<int, 6> Selected_Monster_Index = {0, 1, 26, 51, 76, 101};

// ---- Battle scenery and effects ---------------------------------------------------------------------

/// Background variants (`Bg_Sprite_Objects.OB_BG`): one per adventure chapter.
inline constexpr int kBattleBackgroundCount = 15;
/// Weather variants: 0 clear, 1 rain, 2 snow, 3 falling leaves, 4 embers, 5 fog.
inline constexpr int kBattleWeatherCount = 6;
/// Obstacle variants: 0 none, 1 rocks, 2 logs, 3 crystals.
inline constexpr int kBattleObstacleCount = 4;
/// Battle music clips (`InGameBgm.BGM_ALL`): 0 adventure, 1 adventure boss, 2 to 11 one per dungeon
/// (the stage vector gives the mode number, and mode 12 plays 8).
inline constexpr int kBattleMusicCount = 12;
/// Slash effects of player monsters (`FX_SLASH_MONSTER`): melee and ranged of each element.
inline constexpr int kMonsterSlashCount = 10;

// ---- Language and server switches (DataTableManager) ----------------------------------------------

/// Language switches: every text and name ships in all ten languages, so each player reads their own.
inline constexpr bool EN = true;
inline constexpr bool KR = true;
inline constexpr bool JP = true;
inline constexpr bool CN = true;
inline constexpr bool CHA2 = true;
inline constexpr bool FRANCE = true;
inline constexpr bool SPAIN = true;
inline constexpr bool GER = true;
inline constexpr bool POR = true;
inline constexpr bool RUA = true;
/// Take the adventure stage table from the shipped file, not from a published sheet.
inline constexpr bool Bool_Server = false;
/// Document id of that sheet; unused while `Bool_Server` is off.
inline constexpr std::string_view URL_GSHEET_STAGE_WAVE = "";

// ---- App globals (Global_GameData) and fonts (FontManager) ---------------------------------------

/// The build's version text, stored in "VERSION" at every launch.
inline constexpr std::string_view kVersion = "1.0.0";
/// The store id the coupon client sends.
inline constexpr std::string_view APPID = "com.rividudo.game";
inline constexpr std::string_view URL_FACEBOOK = "https://rividudo.example/community";
inline constexpr std::string_view URL_COMMU = URL_FACEBOOK;
inline constexpr std::string_view URL_REVIEW_Android = "https://store.example/apps/details?id=com.rividudo.game";
inline constexpr std::string_view URL_REVIEW_Ios = "https://store.example/app/id";
inline constexpr std::string_view URL_MOREGAMES_Android = "https://store.example/apps/developer?id=rividudo";
inline constexpr std::string_view URL_MOREGAMES_Ios = URL_FACEBOOK;
inline constexpr std::string_view URL_YOUTUBE = "https://video.example/@rividudo";
inline constexpr std::string_view URL_YOUTUBE_THIS_GAME = "https://video.example/playlist?list=rividudo";
/// The intro's remote sheet: the published sheet's id, and the spreadsheet service's scheme and host.
/// No host is set, so the intro's sheet request fails at once, as without network: no events and
/// no promotion until a sheet is published.
inline constexpr std::string_view URL_GSHEET = "rividudo-intro-sheet";
inline constexpr std::string_view kSheetHost = "";
/// The coupon endpoint's address and the secret it shares. Neither has a value in the sources: the
/// program sets them from its environment, and until one is set a redemption sends nothing.
inline constexpr std::string_view kCouponUrl = "";
inline constexpr std::string_view kCouponSecret = "";
/// The UI fonts, one per language id 0 to 9; the font maps use entries 0 to 4.
inline constexpr std::array<std::string_view, 10> Font_UI = {
    "UI_Latin", "UI_Korean", "UI_Japanese", "UI_ChineseSimplified", "UI_ChineseTraditional",
    "UI_Latin", "UI_Latin", "UI_Latin", "UI_Latin", "UI_Cyrillic"};
/// The debug overlay is drawn in test builds only.
inline constexpr bool TestMode = false;

// ---- Consent screen (Policy_Main) ---------------------------------------------------------------

/// The privacy page the GDPR panel links to, the same for both phone platforms. The page of the
/// maker's other games is URL_MOREGAMES_Android.
inline constexpr std::string_view URL_GDPR_ANDROID = "https://rividudo.example/privacy";
inline constexpr std::string_view URL_GDPR_IOS = URL_GDPR_ANDROID;

// ---- Game services (GPC_SaveLoad, SocialManager, the local services) ------------------------------
// The ids and the name go into the local services' file names, so they are unreserved characters
// (letters, digits, '-', '_', '.'); the build checks it.

/// The cloud saved game's name.
inline constexpr std::string_view String_Name = "My_Saved_Game";
/// Behave as signed in without a sign-in (developer builds).
inline constexpr bool Dummy_Server = false;
/// `A_Rank`: the leaderboard ids of the fifteen slots (team power, the stage boards of modes 1 to
/// 8 and 10, arena points, adventurer grade, player level, VIP points and books, mode 12).
inline constexpr std::array<std::string_view, 15> A_Rank = {
    "rvd.team_power",   "rvd.stage_mode_1",   "rvd.stage_mode_2",    "rvd.stage_mode_3",   "rvd.stage_mode_4",
    "rvd.stage_mode_5", "rvd.stage_mode_6",   "rvd.stage_mode_7",    "rvd.stage_mode_8",   "rvd.stage_mode_10",
    "rvd.arena_points", "rvd.adventurer_grade", "rvd.player_level", "rvd.vip_and_books", "rvd.stage_mode_12"};
/// `A_Achieve`: the achievement ids of the levels 5, 10, 15, 25 and 50.
inline constexpr std::array<std::string_view, 5> A_Achieve = {"rvd.level_5", "rvd.level_10", "rvd.level_15",
                                                              "rvd.level_25", "rvd.level_50"};
/// What the local services answer in place of the platform: a sign-in succeeds, as this player.
inline constexpr bool kServicesSignInSucceeds = true;
inline constexpr std::string_view kServicesUserName = "Player";
inline constexpr std::string_view kServicesUserId = "local-player";

}  // namespace rvd::editor

// ---- Their copy onto the services -------------------------------------------------------------------
// The services keep these values in public fields with defaults of their own; the scene builders set
// them with the functions below on every service they create, before it wakes.

namespace rvd {

class DataBaseScript;
class DataTableManager;
class FontManager;
class GPC_SaveLoad;
class Global_GameData;
class Policy_Main;
class LocalGameServices;
class SocialManager;
class Unlock_Lv_Manager;

namespace editor {

/// Sets every limit the content fixes on a rules service (item counts, stage counts, collection
/// sizes, chapters, level passes, hero level cap). Limits the content leaves open keep their defaults.
void apply(DataBaseScript& rules);
/// Sets every unlock level and the mode and skill unlock lists on an unlock manager.
void apply(Unlock_Lv_Manager& unlock);
/// Sets the language switches, the server switch and the sheet id on a table owner. Call it before
/// the owner wakes: the tables load then, and the server switch decides where the stages come from.
void apply(DataTableManager& tables);
/// Sets the version text, the store id and the link addresses.
void apply(Global_GameData& globals);
/// Sets the ten UI fonts.
void apply(FontManager& fonts);
/// Sets the consent screen's privacy page and the page of the maker's other games.
void apply(Policy_Main& consent);
/// Sets the saved game's name.
void apply(GPC_SaveLoad& services);
/// Sets the leaderboard and achievement ids and the dummy-server switch.
void apply(SocialManager& social);
/// The local game services with their sign-in settings.
std::shared_ptr<LocalGameServices> local_services();

}  // namespace editor
}  // namespace rvd
