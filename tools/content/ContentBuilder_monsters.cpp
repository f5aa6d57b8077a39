// Monsters, their skills and the status conditions.
//
// Each element has a block of 25 monsters, laid out the same way in every block: slot 1 is the
// element's first partner, slots 2 to 11 are the common wild monsters of the early chapters, 12 to
// 21 the strong ones of the middle and late game, 22 and 23 the rarity-6 monsters that whole level
// passes pay for, 24 and 25 the rarity-7 crowns of the element.
#include <array>
#include <string>

#include "scenes/kit/EditorValues.hpp"
#include "tools/content/ContentBuilder.hpp"
#include "tools/content/ContentIds.hpp"

namespace rvd::content {
namespace {

/// Rarity of each block slot 1 to 25 (index 0 unused).
constexpr std::array<int, 26> kSlotRarity = {0, 3, 1, 3, 3, 2, 1, 5, 2, 3, 2, 3, 4, 3,
                                             4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 7, 7};

struct MonsterSeed {
  const char* name;
  int type;
};

// Monster types: 0 beast, 1 warrior, 2 drake, 3 spirit, 4 golem, 5 fae, 6 wraith.
constexpr MonsterSeed kSeeds[5][25] = {
    {// fire
     {"Emberkit", 0}, {"Cinderbug", 5}, {"Flickerfox", 0}, {"Blazehorn", 0}, {"Ashmole", 0},
     {"Spark Vole", 0}, {"Lava Maw", 2}, {"Coalback", 4}, {"Ember Owl", 5}, {"Scorch Lizard", 2},
     {"Kilnhog", 0}, {"Firebrand Ape", 1}, {"Smolder Imp", 6}, {"Flarewing", 5}, {"Inferno Boar", 0},
     {"Lavashell Tortoise", 4}, {"Cindermane Lion", 0}, {"Sunscald Drake", 2}, {"Magma Colossus", 4},
     {"Pyreclaw Knight", 1}, {"Ember Sovereign", 1}, {"Caldera Drake", 2}, {"Hellfire Wyrm", 2},
     {"Solar Tyrant", 2}, {"Ashen Phoenix", 5}},
    {// water
     {"Bubblit", 3}, {"Puddlepup", 0}, {"Ripplefin", 0}, {"Shellkin", 4}, {"Tidecrab", 0},
     {"Dewdrop Slime", 3}, {"Maelstrom Eel", 2}, {"Coral Hog", 0}, {"Frostpaw", 0},
     {"Brineback Turtle", 4}, {"Mist Owl", 5}, {"Glacier Ape", 1}, {"Driftseal", 0},
     {"Wavecrest Ray", 5}, {"Abyss Angler", 6}, {"Tidal Serpent", 2}, {"Icefang Wolf", 0},
     {"Kraken Whelp", 6}, {"Hailstorm Golem", 4}, {"Tsunamaw", 2}, {"Deepsea Warden", 1},
     {"Leviathan Calf", 2}, {"Aurora Whale", 3}, {"Tempest Hydra", 2}, {"Ocean Empress", 3}},
    {// nature
     {"Budling", 5}, {"Leafhopper", 0}, {"Mossbun", 0}, {"Thornpig", 0}, {"Acornut", 4},
     {"Petalfly", 5}, {"Vinelash Drake", 2}, {"Mushcap", 3}, {"Barkbear", 0}, {"Dew Beetle", 0},
     {"Pollen Sprite", 5}, {"Oakenhorn", 0}, {"Fernfox", 0}, {"Bramblewolf", 0}, {"Glade Stag", 0},
     {"Root Giant", 4}, {"Willow Nymph", 3}, {"Canopy Drake", 2}, {"Boulder Bark", 4},
     {"Verdant Lion", 0}, {"Bloom Queen", 5}, {"Elder Grove", 4}, {"Wildheart Behemoth", 0},
     {"Worldroot Titan", 4}, {"Gaia Serpent", 2}},
    {// light
     {"Glintlet", 3}, {"Shinebug", 5}, {"Halo Chick", 5}, {"Prism Pup", 0}, {"Lumen Moth", 5},
     {"Candlewisp", 3}, {"Radiant Ram", 0}, {"Dawnhare", 0}, {"Brightshell", 4}, {"Goldmane Colt", 0},
     {"Beacon Owl", 5}, {"Sol Lynx", 0}, {"Glowfin", 0}, {"Seraph Hawk", 5}, {"Gilded Lion", 0},
     {"Daybreak Knight", 1}, {"Crystal Stag", 0}, {"Starfall Drake", 2}, {"Zenith Golem", 4},
     {"Sunblade Tiger", 0}, {"Sunward Paladin", 1}, {"Solaris Griffin", 5}, {"Celestine Dragon", 2},
     {"Dawn Archon", 1}, {"Radiant Colossus", 4}},
    {// dark
     {"Shadepup", 0}, {"Gloomling", 6}, {"Nightbat", 5}, {"Murkfrog", 0}, {"Duskrat", 0},
     {"Hollow Wisp", 6}, {"Nightmare Hound", 0}, {"Grave Moth", 5}, {"Shadow Cat", 0}, {"Bonewing", 6},
     {"Hex Owl", 5}, {"Void Strider", 1}, {"Crypt Spider", 0}, {"Umbral Fox", 0}, {"Dreadhorn", 0},
     {"Phantom Knight", 1}, {"Night Widow", 6}, {"Eclipse Drake", 2}, {"Obsidian Golem", 4},
     {"Wraith Lord", 6}, {"Abyssal Fiend", 6}, {"Netherwyrm", 2}, {"Midnight Chimera", 0},
     {"Void Sovereign", 6}, {"Eternal Night", 3}},
};

/// Level-1 attack, HP and defence of each rarity 1 to 7. The common wild monsters of rarity 1 and 2
/// are weak on purpose: they stand in the first stages, where a boss has five times the HP of its
/// kind and the player has one monster and no potions yet. From rarity 3 on each grade is about a
/// third stronger than the one below.
constexpr std::array<int, 8> kBaseAttack = {0, 12, 18, 30, 42, 58, 78, 104};
constexpr std::array<int, 8> kBaseHp = {0, 120, 180, 300, 420, 580, 780, 1040};
constexpr std::array<int, 8> kBaseDefence = {0, 4, 6, 10, 15, 22, 32, 45};

struct TypeShape {
  float attack, hp, defence;  // multipliers on the rarity's base
  float range;                // attack range; below 4 is melee
  float interval;             // seconds between normal attacks
  float move;                 // walking speed
};
constexpr TypeShape kTypes[7] = {
    {1.00f, 1.00f, 1.00f, 2.8f, 1.0f, 2.4f},  // beast: the all-rounder
    {1.15f, 0.95f, 1.10f, 2.5f, 1.1f, 2.2f},  // warrior: hits hard up close (every other one shoots)
    {1.20f, 1.15f, 1.00f, 5.5f, 1.4f, 1.8f},  // drake: strong and slow, breathes from range
    {1.10f, 0.80f, 0.80f, 6.5f, 1.2f, 2.0f},  // spirit: fragile long-range caster
    {0.80f, 1.40f, 1.50f, 2.2f, 1.5f, 1.5f},  // golem: the wall
    {0.95f, 0.85f, 0.80f, 6.0f, 0.8f, 2.8f},  // fae: quick ranged pecks
    {1.10f, 0.90f, 0.90f, 5.0f, 1.0f, 2.2f},  // wraith: mid-range curses
};

/// Skill damage in percent of attack, by rarity.
constexpr std::array<int, 8> kSkillValue = {0, 150, 170, 200, 240, 280, 330, 400};

/// Each element's eight skills, weakest first: name and the condition it inflicts (0 none).
struct SkillSeed {
  const char* name;
  int condition;
  bool area;
};
constexpr SkillSeed kSkills[5][8] = {
    {{"Ember Toss", 0, false}, {"Flame Burst", 3, true}, {"Scorching Fang", 3, false},
     {"Blaze Rush", 16, false}, {"Magma Wave", 6, true}, {"Inferno Pillar", 3, true},
     {"Solar Flare", 15, true}, {"Phoenix Dive", 1, true}},
    {{"Bubble Shot", 0, false}, {"Tide Slam", 10, true}, {"Frost Bite", 2, false},
     {"Hail Barrage", 10, true}, {"Whirlpool", 6, true}, {"Glacial Spike", 2, false},
     {"Tsunami", 21, true}, {"Abyssal Surge", 2, true}},
    {{"Leaf Dart", 0, false}, {"Thorn Volley", 8, true}, {"Spore Cloud", 8, true},
     {"Root Snare", 13, false}, {"Bramble Charge", 6, false}, {"Petal Storm", 9, true},
     {"Sap Drain", 22, false}, {"Gaia Quake", 13, true}},
    {{"Glint Shot", 0, false}, {"Radiant Beam", 4, false}, {"Prism Lance", 11, false},
     {"Halo Burst", 5, true}, {"Sun Strike", 14, false}, {"Dawn Nova", 4, true},
     {"Heaven Edge", 17, true}, {"Starfall", 1, true}},
    {{"Shade Claw", 0, false}, {"Night Fang", 7, false}, {"Hex Bolt", 9, false},
     {"Gloom Pulse", 15, true}, {"Blinding Mist", 11, true}, {"Soul Rend", 7, true},
     {"Life Siphon", 22, false}, {"Oblivion", 18, true}},
};

/// The condition a monster's normal attacks may inflict, by element (from rarity 3 on).
constexpr std::array<int, 6> kNormalAttackCondition = {0, 3, 10, 8, 4, 7};

/// Skill tier 1 to 8 of a monster: one tier per rarity, rarity 4 splitting over tiers 4 and 5.
int skill_tier(int rare, int slot) {
  switch (rare) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 3;
    case 4: return slot % 2 == 0 ? 4 : 5;
    case 5: return 6;
    case 6: return 7;
    default: return 8;
  }
}

int skill_index(int element, int tier) { return 8 * (element - 1) + tier; }

/// Rarity of skill tier 1 to 8.
constexpr std::array<int, 9> kTierRarity = {0, 1, 2, 3, 4, 4, 5, 6, 7};

/// Duration in seconds of each condition 1 to 50 (debuffs short, buffs longer).
float condition_duration(int c);

/// The taming key: three to five fruit throws of fruits 1 and 2 (three of each are in stock), spelled
/// from the monster index so that every monster has its own order.
int taming_key(int m) {
  const int length = 3 + m % 3;
  int ones = 0, twos = 0, key = 0;
  for (int i = 0; i < length; ++i) {
    int fruit = ((m >> i) & 1) + 1;
    if (fruit == 1 && ones == 3) fruit = 2;
    if (fruit == 2 && twos == 3) fruit = 1;
    (fruit == 1 ? ones : twos)++;
    key = key * 10 + fruit;
  }
  return key;
}

/// A small per-monster variation (-4 % to +4 %) so that monsters of one rarity and type differ.
float variation(int m) { return 1.0f + 0.02f * static_cast<float>((m * 7) % 5 - 2); }

struct ConditionSeed {
  const char* name;
  const char* info;
};

// Conditions by number: 1 to 25 harm, 26 to 49 help; 50 is the quiet blessing of the lobby.
constexpr ConditionSeed kConditions[51] = {
    {"", ""},
    {"Stun", "Can neither move nor attack nor use skills"},
    {"Freeze", "Frozen in place and takes extra damage from hits"},
    {"Burn", "Flames burn away a share of current HP every second"},
    {"Shock", "Takes extra damage from every hit"},
    {"Paralysis", "Moves and attacks slower and takes extra damage from hits"},
    {"Knockback", "Is thrown back and stops for a moment"},
    {"Bleed", "Loses HP every second and takes extra damage from hits"},
    {"Poison", "Poison eats away a share of current HP every second"},
    {"Venom", "Venom eats away a large share of current HP every second"},
    {"Slow", "Moves and attacks at half speed"},
    {"Blind", "Cannot move and charges skills at half speed"},
    {"Curse", "A dark mark without further harm"},
    {"Sleep", "Cannot act and takes heavy extra damage from hits"},
    {"Marked", "Takes extra damage from every hit"},
    {"Armor Break", "Defence is halved"},
    {"Weaken", "Deals less damage with normal attacks"},
    {"Dispel", "Loses every helpful effect"},
    {"Seal", "Cannot receive helpful effects"},
    {"Gloom", "A heavy shadow without further harm"},
    {"Dread", "A shiver of fear without further harm"},
    {"Drain Focus", "Loses part of the skill gauge"},
    {"Life Steal", "Its attacker drinks back part of its own HP"},
    {"Taunt", "Goaded by the foe without further harm"},
    {"Healing Glow", "Glows after a trainer heal"},
    {"Dazed", "Dizzy from a thrown fruit"},
    {"Haste", "Moves faster"},
    {"Frenzy", "Attacks faster"},
    {"Iron Wall", "Defence is raised"},
    {"Might", "Deals more damage with normal attacks"},
    {"Immortal", "Every hit is blocked"},
    {"Focus", "Normal attacks strike critically more often"},
    {"Cleanse", "Every harmful effect is removed"},
    {"Immunity", "Harmful effects are refused"},
    {"Blessing", "A gentle light without further effect"},
    {"Valor", "A brave heart without further effect"},
    {"Aura", "A shining aura without further effect"},
    {"Vigor", "Fresh strength without further effect"},
    {"Mend", "Heals a share of maximum HP at once"},
    {"Restore", "Heals an amount of HP at once"},
    {"Spirit Link", "Bound to its allies without further effect"},
    {"Guardian", "Watched over without further effect"},
    {"Tailwind", "Carried by the wind without further effect"},
    {"Radiance", "Bathed in light without further effect"},
    {"Resolve", "Steady and calm without further effect"},
    {"Warding", "Warded without further effect"},
    {"Inspiration", "Inspired without further effect"},
    {"Harmony", "In tune with its trainer without further effect"},
    {"Fortune", "Lucky without further effect"},
    {"Rally", "Rallied without further effect"},
    {"Serenity", "At peace without further effect"},
};

float condition_duration(int c) {
  switch (c) {
    case 1: case 13: return 2.0f;
    case 2: case 6: return 1.5f;
    case 3: case 7: case 8: return 5.0f;
    case 9: return 4.0f;
    case 17: case 32: case 38: case 39: return 0.1f;
    default: return c <= 25 ? 3.0f : 8.0f;
  }
}

}  // namespace

void ContentBuilder::define_monsters() {
  monsters_.assign(editor::kMonsterCount + 1, MonsterInfo{});
  for (int e = 1; e <= 5; ++e)
    for (int slot = 1; slot <= 25; ++slot) {
      const MonsterSeed& seed = kSeeds[e - 1][slot - 1];
      monsters_[static_cast<std::size_t>(monster_index(e, slot))] = {seed.name, kSlotRarity[slot], e, seed.type};
    }
}

CsvTable ContentBuilder::monster_table() {
  CsvTable table("csv_Rividudo",
                 {text_col("MM_NAME"), int_col("MM_NAME_INT"), int_col("MM_RARE"), int_col("MM_TYPE"),
                  int_col("MM_ELE"), float_col("MM_AT_RANGE"), int_col("MM_DAM"), int_col("MM_HP"),
                  int_col("MM_DEF"), float_col("MM_AS"), float_col("MM_MS"), int_col("MM_SKILL_INDEX"),
                  int_col("MM_SKILL_VALUE"), float_col("MM_SKILL_COLDTIME"), int_col("MM_SKILL_SP_INDEX"),
                  int_col("MM_M_SP_INDEX"), int_col("MM_M_SP_PERSENT"), int_col("MM_M_SLASH"),
                  int_col("MM_TAM_KEY")});
  for (int m = 1; m <= editor::kMonsterCount; ++m) {
    const MonsterInfo& mon = monster(m);
    const int slot = (m - 1) % 25 + 1;
    const TypeShape& shape = kTypes[mon.type];
    float range = shape.range;
    if (mon.type == 1 && m % 2 == 0) range = 4.5f;  // the bow-carrying warriors
    const bool melee = range < 4.0f;
    const float v = variation(m);
    const int tier = skill_tier(mon.rare, slot);
    const int skill = skill_index(mon.element, tier);
    const int normal_condition = mon.rare >= 3 ? kNormalAttackCondition[static_cast<std::size_t>(mon.element)] : 0;
    const int normal_chance = mon.rare >= 3 ? 5 + 2 * (mon.rare - 3) : 0;
    names_.set(ids::kNameMonsterBase + m, mon.name);
    table.row(m)
        .t(mon.name)
        .i(ids::kNameMonsterBase + m)
        .i(mon.rare)
        .i(mon.type)
        .i(mon.element)
        .f(range)
        .i(static_cast<int>(static_cast<float>(kBaseAttack[static_cast<std::size_t>(mon.rare)]) * shape.attack * v))
        .i(static_cast<int>(static_cast<float>(kBaseHp[static_cast<std::size_t>(mon.rare)]) * shape.hp / v))
        .i(static_cast<int>(static_cast<float>(kBaseDefence[static_cast<std::size_t>(mon.rare)]) * shape.defence))
        .f(shape.interval)
        .f(shape.move)
        .i(skill)
        .i(kSkillValue[static_cast<std::size_t>(mon.rare)])
        .f(12.0f - 0.5f * static_cast<float>(mon.rare - 1))
        .i(kSkills[mon.element - 1][tier - 1].condition)
        .i(normal_condition)
        .i(normal_chance)
        .i(2 * (mon.element - 1) + (melee ? 0 : 1))
        .i(taming_key(m));
  }
  return table;
}

CsvTable ContentBuilder::skill_table() {
  CsvTable table("csv_skill", {text_col("S_NAME_STRING"), int_col("S_NAME"), int_col("S_INFOR"), int_col("S_RARE"),
                               int_col("S_TYPE"), int_col("PRICE_BUY"), int_col("PRICE_UPGRADE"),
                               int_col("DAMAGE_VALUE"), int_col("DAMAGE_STATIC_VALUE"), int_col("S_COOLTIME"),
                               int_col("SP_INDEX"), int_col("SP_VALUE"), int_col("SP_TIME"), text_col("S_ETC")});
  for (int e = 1; e <= 5; ++e)
    for (int tier = 1; tier <= 8; ++tier) {
      const int s = skill_index(e, tier);
      const SkillSeed& seed = kSkills[e - 1][tier - 1];
      const int rare = kTierRarity[static_cast<std::size_t>(tier)];
      std::string info = seed.area ? "Hits every foe in a wide area" : "Strikes one foe with great force";
      if (seed.condition > 0) info += std::string(" and may inflict ") + kConditions[seed.condition].name;
      names_.set(ids::kNameSkillBase + s, seed.name);
      names_.set(ids::kNameSkillInfoBase + s, info);
      table.row(s)
          .t(seed.name)
          .i(ids::kNameSkillBase + s)
          .i(ids::kNameSkillInfoBase + s)
          .i(rare)
          .i(seed.area ? 1 : 0)
          .i(0)
          .i(0)
          .i(kSkillValue[static_cast<std::size_t>(rare)])
          .i(0)
          .i(12 - (rare - 1) / 2)
          .i(seed.condition)
          .i(0)
          .i(seed.condition > 0 ? static_cast<int>(condition_duration(seed.condition) + 0.5f) : 0)
          .t(seed.area ? "area" : "single");
    }
  return table;
}

CsvTable ContentBuilder::condition_table() {
  CsvTable table("csv_Condition",
                 {text_col("NAME"), int_col("NAME_INT"), int_col("INFOR_INT"), float_col("Duration_Time"),
                  float_col("ATK"), float_col("DEF"), float_col("AS"), float_col("MS"), float_col("SKILL_SPD"),
                  float_col("ADDED_DAM_HIT"), float_col("ADDED_DAM_DOT"), int_col("ETC_Value"),
                  text_col("String_Etc")});
  for (int c = 1; c <= editor::kConditionCount; ++c) {
    const ConditionSeed& seed = kConditions[c];
    text_.set(ids::kTextConditionBase + c, seed.name);
    text_.set(ids::kTextConditionInfoBase + c, seed.info);
    // The factors the battle applies (carried in the table for the designers' overview).
    float atk = 1, def = 1, as = 1, ms = 1, skill = 1;
    switch (c) {
      case 1: case 2: case 13: as = 0; ms = 0; skill = 0; break;
      case 5: as = 0.75f; ms = 0.75f; break;
      case 6: as = 0; ms = 0; break;
      case 10: as = 0.5f; ms = 0.5f; break;
      case 11: ms = 0; skill = 0.5f; break;
      case 15: def = 0.5f; break;
      case 16: atk = 0.7f; break;
      case 26: ms = 1.3f; break;
      case 27: as = 1.5f; break;
      case 28: def = 1.5f; break;
      case 29: atk = 1.3f; break;
      default: break;
    }
    // Extra damage on each hit taken, as a share of that hit; damage over time as a share of
    // current HP per second. Conditions without such a rule keep the neutral 1.
    float hit = 1, dot = 1;
    switch (c) {
      case 2: hit = 0.2f; break;
      case 4: hit = 0.3f; break;
      case 5: hit = 0.2f; break;
      case 7: hit = 0.1f; dot = 0.02f; break;
      case 11: hit = 0.15f; break;
      case 13: hit = 0.5f; break;
      case 14: hit = 0.3f; break;
      case 3: dot = 0.03f; break;
      case 8: dot = 0.02f; break;
      case 9: dot = 0.04f; break;
      default: break;
    }
    // 21: skill gauge cut in percent; 22: life steal in percent of maximum HP; 38: heal in percent
    // of maximum HP; 39: heal in percent of the caster's damage.
    int etc = 0;
    if (c == 21) etc = 30;
    if (c == 22) etc = 10;
    if (c == 38) etc = 20;
    if (c == 39) etc = 50;
    table.row(c)
        .t(seed.name)
        .i(ids::kTextConditionBase + c)
        .i(ids::kTextConditionInfoBase + c)
        .f(condition_duration(c))
        .f(atk)
        .f(def)
        .f(as)
        .f(ms)
        .f(skill)
        .f(hit)
        .f(dot)
        .i(etc)
        .t(c <= 25 ? "debuff" : "buff");
  }
  return table;
}

}  // namespace rvd::content
