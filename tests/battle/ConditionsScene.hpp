#pragma once
// The battle field of FightScene for the conditions and the potions: the fight is off until a test
// switches it on, units get the numbers of the case alone (no resist, dodge, defence or element),
// and the heal and condition-damage numbers keep what they show.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "FightScene.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "feedback/widgets/IText.hpp"

namespace rvd::testing {

/// A floating number that writes what it shows into `shown`, as {colour, amount}.
class ShownNumber : public eng::Component, public IText {
 public:
  std::vector<std::pair<int, int>>* shown = nullptr;
  int colour = 0;
  void SetTextData(int n) override { shown->push_back({colour, n}); }
};

class ConditionsScene : public FightScene {
 protected:
  /// The colour the heal numbers are written with.
  static constexpr int kHeal = -1;

  ConditionsScene() {
    battle().InBattle = false;
    factory().Sprite_Number_Heal = &number("Shown_Heal", kHeal);
    factory().Sprite_Number_Damage_Color.clear();
    for (int c = 0; c < BattleUnit::kConditions; ++c)
      factory().Sprite_Number_Damage_Color.push_back(&number("Shown_Color_" + std::to_string(c), c));
  }

  /// `u` with `hp` of `hp` and nothing of its own that would change a case.
  template <class U>
  U& plain(U& u, double hp = 100000) {
    u.Regist_Per = 0;
    u.Dodge_Per = 0;
    u.Defense = 0;
    u.Index_Elemental = 0;
    u.Hp = u.Hp_Max = hp;
    return u;
  }
  /// A plain table enemy at `pos` past its first frame (which builds its condition holder).
  Enemy_Rividudo& plain_enemy(eng::Vec3 pos = {3, 2, 0}, double hp = 100000) {
    Enemy_Rividudo& u = plain(enemy(1, pos), hp);
    engine.step(kFrame);
    return u;
  }
  Player_Rividudo& plain_player(int slot = 0, eng::Vec3 pos = {-3, 2, 0}, double hp = 100000) {
    return plain(player(1, slot, pos), hp);
  }
  /// A plain party unit in `slot` at x -3, or a plain enemy at x 3, of `hp`; `x` moves either.
  BattleUnit& plain_unit(bool party, int slot = 0, double hp = 100000, std::optional<float> x = {}) {
    if (party) return plain_player(slot, {x.value_or(-3), 2, 0}, hp);
    return plain_enemy({x.value_or(3), 2, 0}, hp);
  }

  /// The heal amounts shown since the last look.
  std::vector<int> heals_shown() {
    std::vector<int> out;
    for (const auto& [colour, amount] : shown)
      if (colour == kHeal) out.push_back(amount);
    return out;
  }
  /// The condition-damage numbers shown, as {colour, amount}.
  std::vector<std::pair<int, int>> damage_shown() {
    std::vector<std::pair<int, int>> out;
    for (const auto& s : shown)
      if (s.first != kHeal) out.push_back(s);
    return out;
  }
  /// Objects called `name` on the field.
  int count_named(const std::string& name) {
    int n = 0;
    for (const auto& o : engine.objects())
      if (o->alive() && o->name() == name) ++n;
    return n;
  }
  /// The condition slots that are on.
  static std::vector<int> slots_on(const BattleUnit& u) {
    std::vector<int> out;
    for (int i = 0; i < BattleUnit::kConditions; ++i)
      if (u.BOOL_CONDITION[static_cast<std::size_t>(i)]) out.push_back(i);
    return out;
  }

  std::vector<std::pair<int, int>> shown;

 private:
  const eng::Template& number(const std::string& name, int colour) {
    numbers.push_back({name, {}, {}, {1, 1, 1}, [this, name, colour](eng::SceneBuilder& b) {
                         const eng::Obj o = b.object(name);
                         ShownNumber& n = b.add<ShownNumber>(o);
                         n.shown = &shown;
                         n.colour = colour;
                         return o;
                       }});
    return numbers.back();
  }
  std::deque<eng::Template> numbers;
};

}  // namespace rvd::testing
