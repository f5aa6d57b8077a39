// The fixed UI texts and names: every text id and name id that a screen or a rule asks for by number.
#include "tools/content/ContentBuilder.hpp"
#include "tools/content/ContentIds.hpp"

namespace rvd::content {
namespace {

struct Text {
  int id;
  const char* english;
};

// UI texts by id. Grouped by where they show; an id may serve several screens, so each text is
// worded to read well in all of them (464 "Monster" closes "Attack(Monster)", "Taming (Monster)"
// and "Monster (Soul Piece)" alike).
constexpr Text kUiTexts[] = {
    // neutral words
    {1, "None"},
    {41, "None"},
    {250, "s"},
    {383, "Complete"},
    {542, "Unlocked"},
    // stat and ability names
    {14, "HP"},
    {16, "Attack Speed"},
    {109, "Item Drop"},
    {114, "Search"},
    {161, "Attack"},
    {163, "Gold Gain"},
    {266, "Critical Chance"},
    {274, "Critical Damage"},
    {299, "Double Attack"},
    {301, "Evasion"},
    {344, "EXP Gain"},
    {464, "Monster"},
    {508, "Resistance"},
    {518, "Taming"},
    {527, "Defence"},
    {528, "HP"},
    {698, "Attack Speed"},
    {711, "Hit Chance"},
    {715, "Carry Weight"},
    {717, "Magic Hit"},
    {718, "Damage Reduction"},
    {719, "Potion Effect"},
    {870, "STR"},
    {872, "INT"},
    {873, "VIT"},
    {883, "Skill Charge"},
    {952, "Hit Chance"},
    {953, "Magic Hit"},
    {919, "Damage Cut"},
    {397, "Power"},
    // grades, elements, monster types
    {420, "Common"},
    {421, "Uncommon"},
    {422, "Rare"},
    {423, "Epic"},
    {424, "Legendary"},
    {710, "Mythic"},
    {709, "Celestial"},
    {407, "Neutral"},
    {402, "Fire"},
    {403, "Water"},
    {404, "Nature"},
    {405, "Light"},
    {406, "Dark"},
    {408, "Beast"},
    {409, "Warrior"},
    {410, "Drake"},
    {411, "Spirit"},
    {412, "Golem"},
    {413, "Fae"},
    {414, "Wraith"},
    // adventurer grades: eight metals and gems, then the three top grades; 99 and 116 mark the
    // second and third cycle
    {1018, "Adventurer Grade"},
    {1020, "Copper"},
    {1021, "Iron"},
    {1022, "Steel"},
    {1023, "Gilded"},
    {1024, "Platinum"},
    {1025, "Jade"},
    {1026, "Mithril"},
    {1027, "Crystal"},
    {99, "Elite"},
    {116, "Master"},
    // chance, speed and drop wordings
    {914, "High"},
    {915, "Medium"},
    {916, "Low"},
    {917, "Very Low"},
    {730, "Very Fast"},
    {731, "Fast"},
    {732, "Normal"},
    {733, "Slow"},
    {734, "Very Slow"},
    {1288, "Unknown"},
    {1289, "Guaranteed"},
    {1290, "Very Likely"},
    {1291, "Likely"},
    {1292, "Uncommon"},
    {1293, "Rare"},
    {1294, "Very Rare"},
    // potions and the trainer's skills
    {88, "Potion"},
    {118, "Focus"},
    {119, "Skill Boost"},
    {376, "Greater"},
    {377, "Supreme"},
    {825, "Immortal"},
    {827, "Heal"},
    {828, "Haste"},
    {829, "Damage Up"},
    {955, "Healing Potion"},
    {956, "Haste Potion"},
    {957, "Fury Potion"},
    {722, "HP Recovery"},
    {723, "Speed Up"},
    {724, "Attack Up"},
    {674, "Invincible"},
    {946, "Clears every harmful effect from your monsters"},
    {370, "Frost Prison"},
    {371, "Lullaby"},
    {716, "Cooldown"},
    {890, "Activation Chance"},
    {668, "Taming Chance"},
    // game modes and the world map
    {63, "Adventure"},
    {863, "Shadow Keep"},
    {862, "Wildwood"},
    {922, "Treasure Vault"},
    {535, "Sunken Spire"},
    {998, "Thunder Nest"},
    {534, "Golem Quarry"},
    {974, "Dragon Roost"},
    {1019, "Adventurer Trial"},
    {537, "Endless Tower"},
    {1030, "Arena"},
    {1204, "Elder Wyrm Lair"},
    {995, "World"},
    {1032, "Dungeons"},
    {1033, "Challenges"},
    {42, "Tickets"},
    {595, "Ticket purchased"},
    {34, "Repeat"},
    {43, " Place"},
    // lobby features (unlock notices, quest units)
    {19, "Craft"},
    {24, "Shop"},
    {64, "Gold Mine"},
    {78, "Trainer"},
    {80, "Equipment"},
    {86, "Monster"},
    {168, "Break"},
    {599, "Magic Shop"},
    {721, "Weapon"},
    {400, "Element Pot"},
    {342, "Collection"},
    {1285, "Mastery"},
    {857, "Secret Book"},
    {876, "Charm"},
    {487, "Soul Piece"},
    {465, "Skin"},
    // quests
    {11, "Daily Gift"},
    {15, "Attack Boost"},
    {23, "Watch Videos"},
    {60, "Play Time"},
    {113, "Repeat"},
    {227, "Boss"},
    {341, "Merge"},
    {347, "Enhance"},
    {382, "Trainer Level"},
    {470, "Free"},
    {479, "Bonus"},
    {492, "Defeat Monsters"},
    {493, "Clear Stages"},
    {544, "Upgrade"},
    {573, "Stage"},
    {806, "Watch a Video"},
    {949, "Draw"},
    {1034, "Points"},
    // the hero screen's team-boost notice: "<boost> for every monster in your team"
    {525, "Defence Boost"},
    {143, "HP Boost"},
    {875, "for every monster in your team"},
    // events and shop notices
    {103, "Event"},
    {175, "Double Drops"},
    {245, "Double Gold"},
    {269, "Thank you"},
    {268, "for your support!"},
    // system messages
    {214, "Your bag is full"},
    {218, "Not enough items"},
    {912, "Not ready yet. Please wait a little."},
    {923, "Sign in to the game services to continue"},
    // currency words (ability name suffixes)
    {ids::kTextGoldWord, "Gold"},
    {ids::kTextGemWord, "Gems"},
    {ids::kTextBossCoinWord, "Boss Coins"},
};

constexpr Text kChapterNames[] = {
    {1, "Verdant Meadow"},   {2, "Ember Hills"},    {3, "Misty Lake"},      {4, "Sunlit Ruins"},
    {5, "Gloomwood"},        {6, "Thornwild Forest"}, {7, "Ashen Canyon"},  {8, "Frozen Coast"},
    {9, "Crystal Plateau"},  {10, "Haunted Marsh"}, {11, "Primeval Jungle"}, {12, "Molten Peak"},
    {13, "Abyssal Trench"},  {14, "Sky Sanctum"},   {15, "Eclipse Citadel"},
};

}  // namespace

void ContentBuilder::add_ui_texts() {
  for (const Text& t : kUiTexts) text_.set(t.id, t.english);
}

void ContentBuilder::add_fixed_names() {
  names_.set(ids::kNameUnknown, "Unknown");
  for (const Text& c : kChapterNames) names_.set(ids::kNameChapterBase + c.id, c.english);
  names_.set(ids::kNameTrainerSkill1, "Healing Wave");
  names_.set(ids::kNameTrainerSkill2, "Battle Cry");
  names_.set(ids::kNameTrainerSkill3, "Tailwind");
  names_.set(ids::kNameTrainerSkill4, "Stone Skin");
  names_.set(ids::kNameTrainerSkill5, "Focus Aura");
  names_.set(ids::kNameTrainerSkill6, "Sanctuary");
  names_.set(ids::kNameTrainerSkill7, "Purifying Light");
  names_.set(ids::kNameTrainerEffect4, "Defence Up");
  names_.set(ids::kNameTrainerEffect5, "Skill Charge Up");
  names_.set(ids::kNameFastQuest, "Quick Quest");
}

}  // namespace rvd::content
