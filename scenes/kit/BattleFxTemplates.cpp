#include "scenes/kit/BattleFxTemplates.hpp"

#include <string>
#include <vector>

#include "battle/digits/Img_Text_Cri.hpp"
#include "battle/digits/Img_Text_Lv.hpp"
#include "battle/pickups/Item_Ob_Equipment.hpp"
#include "battle/pickups/Item_Ob_Gold.hpp"
#include "battle/pickups/Item_Ob_Items.hpp"
#include "battle/pickups/Item_Ob_Mat.hpp"
#include "battle/pickups/Item_Ob_Soul.hpp"
#include "battle/scenery/Bg_Sprite_Objects.hpp"
#include "battle/scenery/SelectOb.hpp"
#include "battle/sound/INGAME_SFX_ATTACK.hpp"
#include "battle/sound/InGameBgm.hpp"
#include "battle/sound/InGameEFManager.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/physics/Body2D.hpp"
#include "engine/physics/CircleCollider.hpp"
#include "engine/view/SpriteRenderer.hpp"
#include "feedback/widgets/Img_Text.hpp"
#include "feedback/sound/FxManager_GamePlay.hpp"
#include "feedback/timed/Des_Second.hpp"
#include "rules/ConditionPacket.hpp"
#include "scenes/kit/AttackTemplates.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/kit/TemplateKit.hpp"
#include "scenes/kit/TrainerSkillTemplates.hpp"

namespace rvd {

namespace {

using kit::list_of;
using kit::series;

// How many entries each list has: the largest index its callers pass, plus one.
constexpr int kElements = 6;      // pet and trainer slashes, elements 0 to 5
constexpr int kStatusWords = 7;   // dodge 0, resist 2, block 3, immune 5, casting block 6
constexpr int kEmotes = 3;        // 0 a monster comes out, 1 a win, 2 a loss
constexpr int kPotionKinds = 7;
constexpr int kCurrencyKinds = 6;  // material, gold, gem, ruby, boss coin, experience stone
constexpr int kItemKinds = 21;     // item kinds 0 to 20
constexpr int kRarities = 8;       // rarities 1 to 7 (0 unused)
constexpr int kDigitPlaces = 6;
constexpr int kDigits = 10;
constexpr int kAttackSounds = editor::kMonsterSlashCount;
constexpr int kEffectSounds = 4;
constexpr bool kCritical = true;

/// Lays `places` digit places under `row` from right to left and gives `number` the digit
/// sprites "<digits>_0" to "<digits>_9".
template <class Number>
void digit_row(eng::SceneBuilder& b, Number& number, eng::Obj row, const std::string& digits) {
  for (int k = 0; k < kDigitPlaces; ++k) {
    const eng::Obj place = b.object("Digit_" + std::to_string(k), row);
    place->transform().set_local_position({-BattleFxTemplates::kDigitSpacing * static_cast<float>(k), 0, 0});
    number.NumberRender.push_back(&b.add<eng::SpriteRenderer>(place));
  }
  for (int d = 0; d < kDigits; ++d) number.Sprite.push_back({digits + "_" + std::to_string(d)});
}

/// A floating number drawn with the digit sprites `digits`, with its hidden K mark; a `critical`
/// one carries the critical label.
eng::Template floating_number(const std::string& name, const std::string& digits, bool critical) {
  return {name, {}, {}, {1, 1, 1}, [name, digits, critical](eng::SceneBuilder& b) {
            const eng::Obj root = b.object(name);
            Img_Text& number = critical ? b.add<Img_Text_Cri>(root) : b.add<Img_Text>(root);
            digit_row(b, number, root, digits);
            const eng::Obj k = b.object("K", root, false);
            b.add<eng::SpriteRenderer>(k).sprite = {digits + "_k"};
            number.OB_K = k;
            if (critical) {
              const eng::Obj label = b.object("Critical", root);
              b.add<eng::SpriteRenderer>(label).sprite = {"txt_critical"};
              static_cast<Img_Text_Cri&>(number).CRI_TEXT_POS = label;
            }
            b.add<Des_Second>(root).DesTime = BattleFxTemplates::kFloatingSeconds;
            return root;
          }};
}

/// A player unit's level number.
eng::Template level_number() {
  return {"Level", {}, {}, {1, 1, 1}, [](eng::SceneBuilder& b) {
            const eng::Obj root = b.object("Level");
            BattleFxTemplates::add_level_number(b, root);
            return root;
          }};
}

/// A slash that plays attack sound `sound` as it appears.
eng::Template slash(const std::string& name, int sound) {
  eng::Template t = kit::world_effect(name, BattleFxTemplates::kSlashSeconds);
  t.build = [inner = t.build, sound](eng::SceneBuilder& b) {
    const eng::Obj root = inner(b);
    b.add<INGAME_SFX_ATTACK>(root).ATTACK_SOUND_NUM = sound;
    return root;
  };
  return t;
}

/// `n` slashes "<prefix>_<i>", slash i playing attack sound i.
std::vector<eng::Template> slashes(const std::string& prefix, int n) {
  std::vector<eng::Template> out;
  for (int i = 0; i < n; ++i) out.push_back(slash(prefix + "_" + std::to_string(i), i % kAttackSounds));
  return out;
}

/// The body every pickup is thrown with, falling under gravity, and its collider, which turns into a
/// trigger when the flight begins.
eng::Body2D& pickup_body(eng::SceneBuilder& b, eng::Obj root, Pickup& pickup) {
  eng::Body2D& body = b.add<eng::Body2D>(root);
  eng::CircleCollider& collider = b.add<eng::CircleCollider>(root);
  collider.radius = BattleFxTemplates::kPickupRadius;
  pickup.Collider_2D = &collider;
  return body;
}

/// `n` hidden looks "<name>_<i>" under `root`, each a sprite of its name; the sprites go to `sprites`
/// when asked for.
std::vector<eng::Obj> looks(eng::SceneBuilder& b, eng::Obj root, const std::string& name, int n,
                            std::vector<eng::Ref<eng::SpriteRenderer>>* sprites = nullptr) {
  std::vector<eng::Obj> out;
  for (int i = 0; i < n; ++i) {
    const eng::Obj look = b.object(name + "_" + std::to_string(i), root, false);
    eng::SpriteRenderer& sprite = b.add<eng::SpriteRenderer>(look);
    sprite.sprite = {look->name()};
    if (sprites) sprites->push_back(&sprite);
    out.push_back(look);
  }
  return out;
}

/// A glow sprite under `root`, tinted by its pickup.
eng::Ref<eng::SpriteRenderer> glow(eng::SceneBuilder& b, eng::Obj root) {
  eng::SpriteRenderer& sprite = b.add<eng::SpriteRenderer>(b.object("Glow", root));
  sprite.sprite = {"item_glow"};
  return &sprite;
}

/// A pickup `name` of kind T: its body and collider, then `dress`(builder, root, pickup, body).
template <class T, class Dress>
eng::Template pickup_template(const std::string& name, Dress dress) {
  return {name, {}, {}, {1, 1, 1}, [name, dress](eng::SceneBuilder& b) {
            const eng::Obj root = b.object(name);
            T& pickup = b.add<T>(root);
            dress(b, root, pickup, pickup_body(b, root, pickup));
            return root;
          }};
}

/// A gold coin (or a lobby potion) that looks like its name.
eng::Template gold_pickup(const std::string& name) {
  return pickup_template<Item_Ob_Gold>(
      name, [name](eng::SceneBuilder& b, eng::Obj root, Item_Ob_Gold&, eng::Body2D&) {
        b.add<eng::SpriteRenderer>(root).sprite = {name};
      });
}

/// A currency token with one look per currency kind.
eng::Template items_pickup(const std::string& name) {
  return pickup_template<Item_Ob_Items>(
      name, [name](eng::SceneBuilder& b, eng::Obj root, Item_Ob_Items& items, eng::Body2D&) {
        items.OB_TYPE = looks(b, root, name, kCurrencyKinds);
      });
}

/// Equipment with one look per item kind and a glow, both tinted by rarity.
eng::Template equipment_pickup(const std::string& name) {
  return pickup_template<Item_Ob_Equipment>(
      name, [name](eng::SceneBuilder& b, eng::Obj root, Item_Ob_Equipment& item, eng::Body2D&) {
        item.OB_TYPE = looks(b, root, name, kItemKinds, &item.Sprite_Items);
        item.Sprite_Glow = glow(b, root);
      });
}

/// A material: its picture from the factory's list, and a glow.
eng::Template material_pickup(const std::string& name) {
  return pickup_template<Item_Ob_Mat>(
      name, [](eng::SceneBuilder& b, eng::Obj root, Item_Ob_Mat& mat, eng::Body2D& body) {
        mat.Rig = &body;
        mat.Sprite_Mat = &b.add<eng::SpriteRenderer>(b.object("Picture", root));
        mat.Sprite_Glow = glow(b, root);
      });
}

/// A monster soul with one look per rarity.
eng::Template soul_pickup(const std::string& name) {
  return pickup_template<Item_Ob_Soul>(
      name, [name](eng::SceneBuilder& b, eng::Obj root, Item_Ob_Soul& soul, eng::Body2D& body) {
        soul.Rig = &body;
        soul.OB_ITEM = looks(b, root, name, kRarities);
      });
}

/// A one-of-N selector `name` under `parent` whose variants show the sprites "<sprite>_<i>";
/// variant 0 is shown.
SelectOb& variants(eng::SceneBuilder& b, const std::string& name, eng::Obj parent, int n, const std::string& sprite) {
  const eng::Obj o = b.object(name, parent);
  SelectOb& select = b.add<SelectOb>(o);
  for (int i = 0; i < n; ++i) {
    const eng::Obj v = b.object(name + "_" + std::to_string(i), o, i == 0);
    b.add<eng::SpriteRenderer>(v).sprite = {sprite + "_" + std::to_string(i)};
    select.OB_SET.push_back(v);
  }
  return select;
}

/// Every template, made once; the lists point into it.
struct Catalogue {
  static eng::Template floating_word(const std::string& n) {
    return kit::world_effect(n, BattleFxTemplates::kFloatingSeconds);
  }
  static eng::Template emote(const std::string& n) { return kit::world_effect(n, BattleFxTemplates::kEmoteSeconds); }
  static eng::Template colour_number(const std::string& n) { return floating_number(n, n, !kCritical); }

  std::vector<eng::Template> damage = {
      floating_number("Number_Normal", "num_normal", !kCritical),
      floating_number("Number_Critical", "num_critical", kCritical),
      floating_number("Number_Skill", "num_skill", !kCritical),
      floating_number("Number_Skill_Critical", "num_skill_critical", kCritical),
  };
  std::vector<eng::Template> damage_colour = series("Number_Color", ConditionPacketEntry::kSlots, colour_number);
  eng::Template heal = floating_number("Number_Heal", "num_heal", !kCritical);
  std::vector<eng::Template> words = series("Txt_Etc", kStatusWords, floating_word);
  eng::Template level = level_number();
  std::vector<eng::Template> slash_monster = slashes("Slash_Monster", editor::kMonsterSlashCount);
  std::vector<eng::Template> slash_pet = slashes("Slash_Pet", kElements);
  std::vector<eng::Template> slash_trainer = slashes("Slash_Trainer", kElements);
  std::vector<eng::Template> emotes = series("Emote", kEmotes, emote);
  eng::Template taming_first = kit::world_effect("Taming_Appear", BattleFxTemplates::kTamingEffectSeconds);
  eng::Template taming_bye = kit::world_effect("Taming_Bye", BattleFxTemplates::kTamingEffectSeconds);
  eng::Template material = material_pickup("Item_Material");
  eng::Template gold = gold_pickup("Item_Gold");
  eng::Template items = items_pickup("Item_Items");
  eng::Template items_big = items_pickup("Item_Items_Big");
  eng::Template soul = soul_pickup("Item_Mon_Soul");
  eng::Template equipment = equipment_pickup("Item_Equipment");
  std::vector<eng::Template> potions = series("Item_Potion", kPotionKinds, gold_pickup);
};

const Catalogue& catalogue() {
  static const Catalogue c;
  return c;
}

}  // namespace

void BattleFxTemplates::set_templates(ItemManager_InBattle& factory) {
  const Catalogue& c = catalogue();
  factory.Sprite_Number_Damage = list_of(c.damage);
  factory.Sprite_Number_Damage_Color = list_of(c.damage_colour);
  factory.Sprite_Number_Heal = &c.heal;
  factory.Sprite_TxT_Etc = list_of(c.words);
  factory.OB_LEVEL = &c.level;
  factory.FX_SLASH_MONSTER = list_of(c.slash_monster);
  factory.FX_SLASH_PET = list_of(c.slash_pet);
  factory.FX_SLASH_TRAINER = list_of(c.slash_trainer);
  factory.OB_EMOTE = list_of(c.emotes);
  factory.OB_MONSTER_TAMING = &c.taming_first;
  factory.OB_MONSTER_TAMING_BYE = &c.taming_bye;
  factory.OB_ITEM_MATERIAL = &c.material;
  factory.OB_ITEM_GOLD = &c.gold;
  factory.OB_ITEM_ITEMS = &c.items;
  factory.OB_ITEM_ITEMS_BIG = &c.items_big;
  factory.OB_ITEM_MON_SOUL = &c.soul;
  factory.OB_ITEM_EQUIPMENT = &c.equipment;
  factory.OB_ITEM_POTION = list_of(c.potions);
  factory.Sprite_Materials.clear();
  for (int m = 0; m <= editor::kMaterialCount; ++m) factory.Sprite_Materials.push_back({"mat_" + std::to_string(m)});
  AttackTemplates::set_templates(factory);
  TrainerSkillTemplates::set_templates(factory);
}

Img_Text_Lv& BattleFxTemplates::add_level_number(eng::SceneBuilder& b, eng::Obj o) {
  Img_Text_Lv& level = b.add<Img_Text_Lv>(o);
  const eng::Obj row = b.object("Row", o);
  level.Pos_Numb = row;
  digit_row(b, level, row, "lv_digit");
  return level;
}

ItemManager_InBattle& BattleFxTemplates::add_factory(eng::SceneBuilder& b, eng::Obj o) {
  ItemManager_InBattle& factory = b.add<ItemManager_InBattle>(o);
  factory.Default_Object = b.object("Default_Object", o);
  set_templates(factory);
  return factory;
}

Bg_Sprite_Objects& BattleFxTemplates::add_scenery(eng::SceneBuilder& b, eng::Obj o) {
  Bg_Sprite_Objects& scenery = b.add<Bg_Sprite_Objects>(o);
  const eng::Obj layer = b.object("Pos_Bg", o);
  scenery.Pos_Bg = layer;
  scenery.OB_BG = &variants(b, "Bg", layer, editor::kBattleBackgroundCount, "bg");
  scenery.OB_WEATHER = &variants(b, "Weather", o, editor::kBattleWeatherCount, "weather");
  scenery.OB_OBSTACLE = &variants(b, "Obstacle", o, editor::kBattleObstacleCount, "obstacle");
  return scenery;
}

InGameBgm& BattleFxTemplates::add_music(eng::SceneBuilder& b, eng::Obj o) {
  InGameBgm& music = b.add<InGameBgm>(o);
  eng::AudioSource& source = b.add<eng::AudioSource>(o);
  source.loop = true;
  music.thisaudio = &source;
  music.BGM_ALL = kit::clips("bgm_battle", editor::kBattleMusicCount);
  return music;
}

InGameEFManager& BattleFxTemplates::add_effect_sounds(eng::SceneBuilder& b, eng::Obj o) {
  InGameEFManager& sounds = b.add<InGameEFManager>(o);
  b.add<eng::AudioSource>(o);
  sounds.SFX_EF = kit::clips("sfx_ef", kEffectSounds);
  return sounds;
}

FxManager_GamePlay& BattleFxTemplates::add_attack_sounds(eng::SceneBuilder& b, eng::Obj o) {
  FxManager_GamePlay& sounds = b.add<FxManager_GamePlay>(o);
  b.add<eng::AudioSource>(o);
  sounds.SFX_ATTACK = kit::clips("sfx_attack", kAttackSounds);
  return sounds;
}

BattleFx BattleFxTemplates::build(eng::SceneBuilder& b) {
  BattleFx fx;
  fx.factory = &add_factory(b, b.object("ItemManager_InBattle"));
  fx.scenery = &add_scenery(b, b.object("Bg_Sprite_Objects"));
  fx.music = &add_music(b, b.object("InGameBgm"));
  fx.effect_sounds = &add_effect_sounds(b, b.object("InGameEFManager"));
  fx.attack_sounds = &add_attack_sounds(b, b.object("FxManager_GamePlay"));
  return fx;
}

}  // namespace rvd
