// Materials, account abilities, trainer passive skills, the magic shop and the fast-quest chain.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "scenes/kit/EditorValues.hpp"
#include "tools/content/ContentBuilder.hpp"
#include "tools/content/ContentIds.hpp"

namespace rvd::content {
namespace {

// Where a material comes from (carried in ITEM_DROP_TYPE, with the game mode in ITEM_DROP_1).
enum Source { kCraftOnly = 0, kAdventure = 1, kDungeon = 2, kBreak = 3, kReward = 4, kShop = 5 };

struct Material {
  std::string name;
  int rare = 1;
  int source = kCraftOnly;
  int mode = 0;
  int craft_from = 0;  // 0: cannot be crafted
  int craft_count = 0;
  int craft_gold = 0;
  int family = 0;      // remark number: the material's family
};

constexpr const char* kStoneTier[6] = {"", "Rough", "Polished", "Refined", "Radiant", "Perfect"};
// The upgrade-stone families 11 to 60, five tiers each, with the base material the first tier is
// refined from.
struct StoneFamily {
  const char* name;
  int base;
};
constexpr StoneFamily kStoneFamilies[10] = {
    {"Blade", 5}, {"Plate", 1}, {"Bulwark", 1}, {"Crest", 1}, {"Grip", 5},
    {"Plume", 2}, {"Stride", 3}, {"Buckle", 2}, {"Chime", 4}, {"Gleam", 3},
};
constexpr const char* kRoman[8] = {"", "I", "II", "III", "IV", "V", "VI", "VII"};
constexpr const char* kElementName[6] = {"", "Fire", "Water", "Nature", "Light", "Dark"};
constexpr const char* kGemName[6] = {"", "Garnet", "Aquamarine", "Peridot", "Topaz", "Onyx"};
constexpr const char* kGemTier[6] = {"", "Chipped", "Flawed", "Clear", "Flawless", "Royal"};

/// 5^k and 4^k for the crafting gold of a tier.
constexpr int pow_int(int base, int k) { return k <= 0 ? 1 : base * pow_int(base, k - 1); }

/// A seven-tier family (mastery materials, badges, ribbons): tier t from five of tier t - 1.
void seven_tiers(std::vector<Material>& out, int first, const std::string& name, int source, int mode, int family) {
  for (int t = 1; t <= 7; ++t) {
    Material& m = out[static_cast<std::size_t>(first + t - 1)];
    m.name = name + " " + kRoman[t];
    m.rare = t;
    m.source = source;
    m.mode = mode;
    m.family = family;
    if (t > 1) {
      m.craft_from = first + t - 2;
      m.craft_count = 5;
      m.craft_gold = 1000 * pow_int(4, t - 2);
    }
  }
}

std::vector<Material> define_materials() {
  std::vector<Material> m(editor::kMaterialCount + 1);
  auto set = [&](int index, const char* name, int rare, int source, int mode, int family) {
    Material& x = m[static_cast<std::size_t>(index)];
    x.name = name;
    x.rare = rare;
    x.source = source;
    x.mode = mode;
    x.family = family;
  };
  // 1-10: crafting basics and monster parts, dropped in the adventure.
  set(1, "Iron Ore", 1, kAdventure, 1, 1);
  set(2, "Soft Leather", 1, kAdventure, 1, 1);
  set(3, "Silk Thread", 1, kAdventure, 1, 1);
  set(4, "Raw Gem", 1, kAdventure, 1, 1);
  set(5, "Hard Steel", 1, kAdventure, 1, 1);
  set(6, "Forge Flux", 2, kAdventure, 1, 1);
  set(7, "Monster Bone", 1, kAdventure, 1, 2);
  set(8, "Sharp Fang", 2, kAdventure, 1, 2);
  set(9, "Glossy Scale", 2, kAdventure, 1, 2);
  set(10, "Tough Claw", 3, kAdventure, 1, 2);
  // 11-60: ten upgrade-stone families of five tiers; tier t has rarity t and is refined from five
  // of the tier below (the first tier from ten of its base material).
  for (int f = 0; f < 10; ++f)
    for (int t = 1; t <= 5; ++t) {
      Material& x = m[static_cast<std::size_t>(11 + 5 * f + t - 1)];
      x.name = std::string(kStoneTier[t]) + " " + kStoneFamilies[f].name + " Stone";
      x.rare = t;
      x.source = kAdventure;
      x.mode = 1;
      x.family = 3;
      x.craft_from = t == 1 ? kStoneFamilies[f].base : 11 + 5 * f + t - 2;
      x.craft_count = t == 1 ? 10 : 5;
      x.craft_gold = t == 1 ? 500 : 2000 * pow_int(5, t - 2);
    }
  // 61-95: mastery and collection materials, seven tiers each.
  seven_tiers(m, 61, "Weapon Mastery Scroll", kDungeon, 6, 4);
  seven_tiers(m, 68, "Outfit Mastery Thread", kDungeon, 7, 4);
  seven_tiers(m, 75, "Monster Mastery Treat", kDungeon, 8, 4);
  seven_tiers(m, 82, "Hunter Badge", kAdventure, 1, 5);
  seven_tiers(m, 89, "Wardrobe Ribbon", kAdventure, 1, 5);
  for (int e = 1; e <= 5; ++e) {
    Material& x = m[static_cast<std::size_t>(95 + e)];
    x.name = std::string(kElementName[e]) + " Soul Lantern";
    x.rare = 3;
    x.source = kAdventure;
    x.mode = 1;
    x.family = 5;
  }
  // 101-110: treasures from packs, passes and the deepest dungeons.
  set(101, "Golden Feather", 4, kReward, 0, 6);
  set(102, "Traveler Token", 3, kReward, 0, 6);
  set(103, "Champion Token", 4, kReward, 0, 6);
  set(104, "Star Fragment", 5, kDungeon, 12, 6);
  set(105, "Moon Fragment", 5, kDungeon, 12, 6);
  set(106, "Sun Fragment", 5, kDungeon, 12, 6);
  set(107, "Dragon Heartscale", 6, kDungeon, 12, 6);
  set(108, "Phoenix Plume", 6, kDungeon, 12, 6);
  set(109, "World Seed", 7, kDungeon, 12, 6);
  set(110, "Heart of the Ancients", 7, kDungeon, 12, 6);
  // 111-120: element essences from broken monsters, and the greater ones the element abilities ask
  // for from their tenth level.
  for (int e = 1; e <= 5; ++e) {
    Material& lesser = m[static_cast<std::size_t>(110 + e)];
    lesser.name = std::string(kElementName[e]) + " Essence";
    lesser.rare = 2;
    lesser.source = kBreak;
    lesser.family = 7;
    Material& greater = m[static_cast<std::size_t>(115 + e)];
    greater.name = std::string("Greater ") + kElementName[e] + " Essence";
    greater.rare = 4;
    greater.source = kShop;
    greater.family = 7;
    greater.craft_from = 110 + e;
    greater.craft_count = 10;
    greater.craft_gold = 20000;
  }
  // 121-145: element gems of five tiers, found in the tower.
  for (int e = 1; e <= 5; ++e)
    for (int t = 1; t <= 5; ++t) {
      Material& x = m[static_cast<std::size_t>(121 + 5 * (e - 1) + t - 1)];
      x.name = std::string(kGemTier[t]) + " " + kGemName[e];
      x.rare = t;
      x.source = kDungeon;
      x.mode = 10;
      x.family = 8;
      x.craft_from = t == 1 ? 110 + e : 121 + 5 * (e - 1) + t - 2;
      x.craft_count = t == 1 ? 3 : 5;
      x.craft_gold = t == 1 ? 1000 : 5000 * pow_int(4, t - 2);
    }
  // 146-150: book dust (broken secret books), skill scrolls (trainer skills), secret pages (secret-book
  // draws), lucky coins and the ancient coins of the sunken spire.
  set(146, "Book Dust", 3, kBreak, 0, 9);
  set(147, "Skill Scroll", 3, kAdventure, 1, 9);
  set(148, "Secret Page", 4, kDungeon, 9, 9);
  set(149, "Lucky Coin", 2, kAdventure, 1, 9);
  set(150, "Ancient Coin", 4, kDungeon, 5, 9);
  // 151-161: draw boxes.
  set(151, "Outfit Box", 2, kReward, 0, 10);
  set(152, "Premium Outfit Box", 4, kReward, 0, 10);
  set(153, "Weapon Box", 2, kReward, 0, 10);
  set(154, "Premium Weapon Box", 4, kReward, 0, 10);
  set(155, "Armor Box", 2, kReward, 0, 10);
  set(156, "Premium Armor Box", 4, kReward, 0, 10);
  set(157, "Pet Box", 3, kReward, 0, 10);
  set(158, "Ring Box", 3, kReward, 0, 10);
  set(159, "Necklace Box", 3, kReward, 0, 10);
  set(160, "Earring Box", 3, kReward, 0, 10);
  set(161, "Monster Egg Box", 4, kReward, 0, 10);
  // 162-170: dungeon trophies; 171, 172: honor of the tower and the arena.
  set(162, "Shadow Keep Sigil", 3, kDungeon, 2, 11);
  set(163, "Wildwood Horn", 3, kDungeon, 3, 11);
  set(164, "Vault Key", 3, kDungeon, 4, 11);
  set(165, "Spire Shell", 4, kDungeon, 5, 11);
  set(166, "Thunder Feather", 4, kDungeon, 6, 11);
  set(167, "Golem Core", 4, kDungeon, 7, 11);
  set(168, "Dragon Fang", 5, kDungeon, 8, 11);
  set(169, "Trial Crest", 4, kDungeon, 9, 11);
  set(170, "Elder Wyrm Scale", 6, kDungeon, 12, 11);
  set(171, "Tower Emblem", 4, kDungeon, 10, 12);
  set(172, "Arena Medal", 4, kDungeon, 11, 12);
  return m;
}

}  // namespace

CsvTable ContentBuilder::material_table() {
  CsvTable table("csv_Material", {text_col("ITEM_NAME"), int_col("ITEM_NAME_INT"), int_col("ITEM_RARE"),
                                  int_col("ITEM_DROP_TYPE"), int_col("ITEM_DROP_1"), int_col("ITEM_DROP_2"),
                                  int_col("ITEM_CRAFT_INDEX"), int_col("ITEM_CRAFT_NUMB"), int_col("ITEM_CRAFT_GOLD"),
                                  int_col("ITEM_ETC")});
  const std::vector<Material> materials = define_materials();
  for (int i = 1; i <= editor::kMaterialCount; ++i) {
    const Material& m = materials[static_cast<std::size_t>(i)];
    const int name_id = names_.set(ids::kNameMaterialBase + i, m.name);
    table.row(i)
        .t(m.name)
        .i(name_id)
        .i(m.rare)
        .i(m.source)
        .i(m.mode)
        .i(0)
        .i(m.craft_from)
        .i(m.craft_count)
        .i(m.craft_gold)
        .i(m.family);
  }
  return table;
}

CsvTable ContentBuilder::ability_table() {
  CsvTable table("csv_ability",
                 {text_col("ITEM_NAME"), text_col("ITEM_INFOR"), int_col("ITEM_NAME_1"), int_col("ITEM_NAME_2"),
                  int_col("ITEM_INFOR_1"), int_col("ITEM_INFOR_2"), int_col("ITEM_PERSENT_TXT_ON"),
                  int_col("ITEM_UP_VAL"), int_col("ITME_MAX_LV"), int_col("ITME_UPGRADE_ITEM_TYPE"),
                  int_col("ITME_UPGRADE_ITEM_ETC"), int_col("ITME_BUY_PRICE"), int_col("ITME_DEFAULT_VAL")});
  struct Row {
    int name, suffix, info, info_suffix;
    bool percent;
    int up, max_lv, currency, material, price;
  };
  auto add = [&](int n, const Row& r) {
    std::string name = text_.at(r.name);
    if (r.suffix > 0) name += "(" + text_.at(r.suffix) + ")";
    std::string info = text_.at(r.info);
    if (r.info_suffix > 0) info += "(" + text_.at(r.info_suffix) + ")";
    table.row(n)
        .t(name)
        .t(info)
        .i(r.name)
        .i(r.suffix)
        .i(r.info)
        .i(r.info_suffix)
        .i(r.percent ? 1 : 0)
        .i(r.up)
        .i(r.max_lv)
        .i(r.currency)
        .i(r.material)
        .i(r.price)
        .i(0);
  };
  using namespace ids;
  const int stat_point = text_.set(kTextAbilityBase + 1, "Stat Point");
  const int stat_info = text_.set(kTextAbilityInfoBase + 1, "Each level grants one stat point");
  add(1, {stat_point, kTextGoldWord, stat_info, 0, false, 1, 50, 1, 0, 5000});
  add(2, {stat_point, kTextGemWord, stat_info, 0, false, 1, 30, 2, 0, 100});
  add(3, {text_.set(kTextAbilityBase + 3, "Trainer Attack"), kTextGoldWord,
          text_.set(kTextAbilityInfoBase + 3, "Raises the attack of every monster"), 0, false, 1, 100, 1, 0, 5000});
  add(4, {text_.set(kTextAbilityBase + 4, "Trainer Vitality"), kTextGoldWord,
          text_.set(kTextAbilityInfoBase + 4, "Raises the HP of every monster"), 0, false, 25, 100, 1, 0, 5000});
  add(5, {text_.set(kTextAbilityBase + 5, "Potion Mastery"), kTextGoldWord,
          text_.set(kTextAbilityInfoBase + 5, "Raises the healing of every potion"), 0, false, 1, 100, 1, 0, 5000});
  // Element abilities 11 to 40, paid in the element's essence (the greater one from level 10 on).
  struct ElementRow {
    int first, name;
    const char* info;
    int up, max_lv;
  };
  static constexpr ElementRow kElementRows[6] = {
      {11, kTextAttack, "Raises the attack in percent of monsters of one element", 1, 30},
      {16, kTextHp, "Raises the HP in percent of monsters of one element", 1, 30},
      {21, kTextCriticalDamage, "Raises the critical damage of monsters of one element", 2, 30},
      {26, kTextCriticalChance, "Raises the critical chance of monsters of one element", 1, 20},
      {31, kTextAttackSpeed, "Raises the attack speed of monsters of one element", 1, 20},
      {36, kTextResistance, "Raises the resistance of monsters of one element", 1, 20},
  };
  for (const ElementRow& g : kElementRows) {
    const int info = text_.set(kTextAbilityInfoBase + g.first, g.info);
    for (int e = 1; e <= 5; ++e)
      add(g.first + e - 1, {g.name, kTextElementBase + e, info, kTextElementBase + e, true, g.up, g.max_lv, 0, 110 + e, 1});
  }
  // Element training 51 to 75, five per element, paid in boss coins.
  struct TrainingRow {
    int name;
    const char* info;
    bool percent;
    int up;
  };
  static constexpr TrainingRow kTraining[5] = {
      {kTextAttack, "Trains the attack of monsters of one element", true, 1},
      {kTextDefence, "Trains the defence of monsters of one element", false, 5},
      {kTextHp, "Trains the HP of monsters of one element", true, 1},
      {kTextAttackSpeed, "Trains the attack speed of monsters of one element", true, 1},
      {kTextSkillCharge, "Trains the skill charge of monsters of one element", true, 1},
  };
  for (int e = 1; e <= 5; ++e)
    for (int k = 0; k < 5; ++k) {
      const int info = text_.set(kTextAbilityInfoBase + 51 + k, kTraining[k].info);
      add(5 * e + 46 + k, {kTraining[k].name, kTextElementBase + e, info, kTextElementBase + e, kTraining[k].percent,
                           kTraining[k].up, 20, 4, 0, 10});
    }
  return table;
}

CsvTable ContentBuilder::passive_skill_table() {
  CsvTable table("csv_skillPassive", {text_col("S_NAME_STRING"), int_col("S_NAME"), int_col("S_INFOR"),
                                      int_col("S_RARE"), int_col("PRICE_BUY"), int_col("SP_INDEX"),
                                      int_col("SP_VALUE"), text_col("S_ETC")});
  struct Passive {
    const char* name;
    int ability, value, rare, price;
  };
  // Ability indexes 1 to 20 only: the passive-skill sums keep those.
  static constexpr Passive kPassives[26] = {
      {"Sharpened Claws", 1, 20, 1, 200},  {"Thick Hide", 5, 200, 1, 200},    {"Sturdy Shell", 3, 10, 1, 200},
      {"Gold Sense", 10, 5, 1, 300},       {"Keen Nose", 11, 3, 1, 300},      {"Steady Aim", 8, 3, 2, 600},
      {"Light Step", 7, 2, 2, 600},        {"Iron Will", 14, 3, 2, 600},      {"Pack Mule", 13, 20, 2, 600},
      {"Herbalist", 12, 20, 2, 800},       {"Battle Rhythm", 17, 3, 3, 1500}, {"Focused Mind", 16, 3, 3, 1500},
      {"Piercing Gaze", 15, 3, 3, 1500},   {"Hardened Body", 9, 20, 3, 1500}, {"Berserk Blood", 2, 3, 3, 2000},
      {"Vital Spring", 6, 3, 3, 2000},     {"Stone Guard", 4, 3, 4, 4000},    {"Lucky Strike", 18, 3, 4, 4000},
      {"Savage Blow", 19, 10, 4, 4000},    {"Twin Fang", 20, 2, 4, 4000},     {"Master Hunter", 1, 100, 5, 8000},
      {"Titan Vigor", 5, 1000, 5, 8000},   {"Fortune Finder", 10, 15, 5, 8000}, {"Treasure Nose", 11, 8, 5, 8000},
      {"War Chant", 2, 8, 6, 15000},       {"Eternal Guard", 6, 8, 6, 15000},
  };
  static_assert(sizeof kPassives / sizeof kPassives[0] == editor::MAX_P_SKILL_INDEX);
  for (int k = 1; k <= editor::MAX_P_SKILL_INDEX; ++k) {
    const Passive& p = kPassives[k - 1];
    const int name_id = names_.set(ids::kNamePassiveBase + k, p.name);
    const int info_id = names_.set(ids::kNamePassiveInfoBase + k, "A lasting gift learned by the trainer");
    table.row(k).t(p.name).i(name_id).i(info_id).i(p.rare).i(p.price).i(p.ability).i(p.value).t("");
  }
  return table;
}

CsvTable ContentBuilder::magic_shop_table() {
  CsvTable table("csv_Magicshop", {text_col("MS_NAME"), int_col("MS_NAME_INT"), int_col("MS_ITEM_TYPE"),
                                   int_col("MS_ITEM_INDEX"), int_col("MS_ITEM_NUMB"), int_col("MS_BUY_TYPE"),
                                   int_col("MS_BUY_INDEX"), int_col("MS_BUY_PRICE"), int_col("MS_ETC")});
  struct Good {
    int soul;   // 0 a material, 1 soul pieces of a monster
    int index, count;
    int currency, material, price;
  };
  // Paid in the magic shop's own currencies: rubies, boss coins, skill scrolls, tower emblems, arena
  // medals and ancient coins.
  static constexpr Good kGoods[20] = {
      {0, 116, 3, 0, 171, 30},  {0, 117, 3, 0, 171, 30},  {0, 118, 3, 0, 172, 30},   {0, 119, 3, 0, 172, 30},
      {0, 120, 3, 0, 150, 30},  {0, 147, 20, 3, 0, 500},  {0, 148, 10, 3, 0, 800},   {0, 146, 50, 4, 0, 300},
      {0, 152, 1, 3, 0, 1000},  {0, 154, 1, 3, 0, 1000},  {0, 156, 1, 3, 0, 1000},   {0, 161, 1, 4, 0, 1500},
      {1, 18, 10, 4, 0, 2000},  {1, 43, 10, 4, 0, 2000},  {1, 68, 10, 4, 0, 2000},   {1, 93, 10, 0, 171, 50},
      {1, 118, 10, 0, 172, 50}, {1, 23, 5, 3, 0, 3000},   {1, 123, 5, 0, 150, 100},  {0, 104, 1, 0, 147, 100},
  };
  static_assert(sizeof kGoods / sizeof kGoods[0] == editor::MAX_MAGICSHOP_INDEX);
  for (int n = 1; n <= editor::MAX_MAGICSHOP_INDEX; ++n) {
    const Good& g = kGoods[n - 1];
    const int name_id = g.soul ? ids::kNameMonsterBase + g.index : ids::kNameMaterialBase + g.index;
    std::string name = names_.at(name_id);
    if (g.soul) name += " Soul Pieces";
    table.row(n).t(name).i(name_id).i(g.soul).i(g.index).i(g.count).i(g.currency).i(g.material).i(g.price).i(n);
  }
  return table;
}

CsvTable ContentBuilder::fast_quest_table() {
  CsvTable table("csv_Fastquest", {text_col("Q_NAME_STRING"), int_col("Q_NAME"), int_col("Q_QUEST_TYPE_1"),
                                   int_col("Q_QUEST_TYPE_2"), int_col("Q_QUEST_VALUE"), int_col("Q_REWARD_TYPE_1"),
                                   int_col("Q_REWARD_TYPE_2"), int_col("Q_REWARD_VALUE"), text_col("Q_ETC")});
  // The chain walks the player through the game in rounds of nine steps: three adventure stages, a
  // kill count, a trainer level, a boss count, a stat, a draw and a dungeon. Every target rises with
  // the round; rewards are gold, gems and boss coins.
  enum Goal { kKill = 1, kBoss = 2, kDraw = 3, kVideo = 4, kStage = 5, kLevel = 6, kStat = 7 };
  enum Reward { kGold = 1, kGem = 2, kBossCoin = 4 };
  for (int n = 1; n <= editor::MAX_INDEX_QUEST; ++n) {
    const int step = (n - 1) % 9, round = (n - 1) / 9;
    // Stage goals climb evenly to the last adventure stage.
    const int stage = 1 + (n - 1) * (editor::MAX_MODE_1_STAGE - 1) / (editor::MAX_INDEX_QUEST - 1);
    int goal = kStage, arg = 1, target = stage, reward = kGold, amount = 0;
    const int gold = 500 * pow_int(3, round) / pow_int(2, round);  // 1.5 x per round
    switch (step) {
      case 0: case 4: case 7: amount = gold; break;
      case 1: goal = kKill; arg = 0; target = 20 * (round + 1); reward = kGem; amount = 20; break;
      case 2: goal = kLevel; arg = 0; target = 2 + 4 * round; reward = kGem; amount = 50; break;
      case 3: goal = kBoss; arg = 0; target = 3 + 2 * round; reward = kBossCoin; amount = 50 * (round + 1); break;
      case 5: goal = kStat; arg = round % 4; target = 1 + round; reward = kGem; amount = 30; break;
      case 6: goal = kDraw; arg = 0; target = round < 5 ? 1 : 11; amount = gold; break;
      default:
        // The dungeon step: watch a video in the first rounds, then Shadow Keep and Wildwood by turns
        // (they open at levels 10 and 15).
        if (round < 2) {
          goal = kVideo;
          arg = 0;
          target = 1;
        } else {
          arg = round % 2 == 0 ? 2 : 3;
          target = std::max(1, 5 * ((round - 2) / 2));
        }
        reward = kGem;
        amount = 100;
        break;
    }
    table.row(n)
        .t("Quick Quest " + std::to_string(n))
        .i(ids::kNameFastQuest)
        .i(goal)
        .i(arg)
        .i(target)
        .i(reward)
        .i(0)
        .i(amount)
        .t("");
  }
  return table;
}

}  // namespace rvd::content
