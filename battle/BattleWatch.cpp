/*
 * Compares the battle's shared objects with the values remembered from the last call and turns the
 * differences into text lines, or folds the current values into a hash. Within a frame the state
 * and result lines come first, then departures, deaths, new units and last the unit events. That
 * order lets an event name a unit that came or left in the same frame. The hash uses none of the
 * watch's own memory.
 */
#include "battle/BattleWatch.hpp"

#include <array>
#include <charconv>
#include <cstring>
#include <utility>

#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/GameScript_Adv_MMS.hpp"
#include "battle/unit/Enemy_Rividudo.hpp"
#include "battle/unit/Player_Rividudo.hpp"
#include "battle/unit/UnitEvents.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/Random.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

namespace {

/// Game seconds with three decimals, independent of any locale.
std::string seconds_text(double t) {
  // 32 characters hold a sign, the point, three decimals and up to 27 digits before the point.
  // to_chars writes no closing zero, so the string is built from the end pointer.
  char buf[32];
  const auto end = std::to_chars(buf, buf + sizeof buf, t, std::chars_format::fixed, 3).ptr;
  return std::string(buf, end);
}

std::string when(eng::Engine& e) {
  return "frame " + std::to_string(e.time().frame()) + " t=" + seconds_text(e.time().now());
}

std::string place(const BattleUnit& u) {
  const eng::Vec3 p = u.transform().position();
  return "(" + float_text(p.x) + ", " + float_text(p.y) + ")";
}

std::string numbers(const BattleUnit& u) {
  return " hp " + float_text(static_cast<float>(u.Hp_Max)) + " dmg " + int_text(u.Damage_my) + " def " +
         int_text(u.Defense) + " range " + float_text(u.AttackRange) + " depth " + int_text(u.Depth_Sprite) + " at " +
         place(u);
}

/// FNV-1a, 64 bits.
class Hash {
 public:
  // Mixes in the raw bytes of `v` in memory order, so the width of T counts as well as its value.
  // T must be trivially copyable and without padding, whose bytes carry no value. The unsigned
  // product wraps at 64 bits, as the hash expects.
  template <class T>
  void add(const T& v) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    for (unsigned char b : bytes) h_ = (h_ ^ b) * 1099511628211ull;
  }
  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_ = 14695981039346656037ull;
};

// Takes exact bits, so a difference too small to show in a printed line still changes the hash.
// One index reads both condition arrays, so Time_Condition must be at least as long as
// BOOL_CONDITION.
void add_unit(Hash& h, const BattleUnit& u) {
  const eng::Vec3 p = u.transform().position();
  h.add(u.Hp);
  h.add(u.Hp_Max);
  h.add(p.x);
  h.add(p.y);
  h.add(u.State);
  h.add(u.SKILL_P_STREAM);
  h.add(u.Dead_This);
  for (std::size_t i = 0; i < u.BOOL_CONDITION.size(); ++i) {
    h.add(u.BOOL_CONDITION[i]);
    h.add(u.Time_Condition[i]);
  }
}

}  // namespace

void BattleWatch::follow_units(eng::Engine& e) {
  follow_units_ = true;
  // The events taken here are dropped, so reports begin with what happens after this call.
  UnitEvents::follow(e).take();
}

// A unit that after_frame never met in a slot is in neither list and goes by its number, such as
// "unit #17".
std::string BattleWatch::name_of(std::uint64_t id) const {
  for (const std::vector<Named>* list : {&on_field_, &gone_})
    for (const Named& n : *list)
      if (n.id == id) return n.words;
  return "unit #" + std::to_string(id);
}

void BattleWatch::unit_lines(eng::Engine& e, std::vector<std::string>& out) {
  UnitEvents* events = UnitEvents::followed(e);
  if (!events) return;
  const auto taken = events->take();
  if (taken.empty()) return;
  // One stamp serves the whole batch, and a frame without events returns before building it.
  const std::string at = when(e);
  for (const UnitEvent& ev : taken) {
    const std::string unit = name_of(ev.unit);
    const std::string slot = int_text(ev.slot);
    const std::string hp = " hp " + std::to_string(trunc_to_int64(ev.hp));
    switch (ev.kind) {
      case UnitEvent::Kind::ConditionOn:
        out.push_back(at + " condition " + slot + " on " + unit + " for " + float_text(static_cast<float>(ev.value)));
        break;
      case UnitEvent::Kind::ConditionOff:
        out.push_back(at + " condition " + slot + " off " + unit);
        break;
      case UnitEvent::Kind::Tick:
        out.push_back(at + " tick " + unit + " condition " + slot + " damage " +
                      std::to_string(trunc_to_int64(ev.value)) + hp);
        break;
      case UnitEvent::Kind::Heal:
        out.push_back(at + " heal " + unit + " +" + std::to_string(trunc_to_int64(ev.value)) + hp);
        break;
      case UnitEvent::Kind::Cast:
        out.push_back(at + " cast " + unit + " condition " + slot);
        break;
    }
  }
}

std::vector<std::string> BattleWatch::after_frame(eng::Engine& e) {
  std::vector<std::string> out;
  // Has to come before the departures below are collected, or units gone in earlier frames would
  // pile up in the list.
  gone_.clear();
  // state_ starts at -1, so a first state of 0 is reported too. Waves count from 0 inside and from
  // 1 in the text: GAME_Wave_Now 2 with GAME_Wave_Max 4 prints "wave 3/5".
  if (const GameScript_Adv_MMS* m = GameScript_Adv_MMS::instance.get(); m && m->State_UI != state_) {
    state_ = m->State_UI;
    out.push_back(when(e) + " state " + int_text(state_) + " wave " + int_text(m->GAME_Wave_Now + 1) + "/" +
                  int_text(m->GAME_Wave_Max + 1));
  }
  // The result has lines only once the battle has ended: the frames before make no time stamp.
  if (const GameScript_Adv_MMS* m = GameScript_Adv_MMS::instance.get(); m && m->GameEnd)
    for (std::string& line : result_.after_frame(m, when(e))) out.push_back(std::move(line));
  const GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get();
  // Without a controller the call ends here. The field list, the remembered death counts and the
  // waiting unit events are left for a later call.
  if (!battle) return out;
  for (auto it = on_field_.begin(); it != on_field_.end();) {
    if (it->unit) {
      ++it;
      continue;
    }
    // The line is written before the entry moves to gone_, since a moved-from string no longer has
    // dependable contents. erase returns the next entry, so only the branch for a present unit
    // advances the iterator.
    out.push_back(when(e) + " leave " + it->words);
    gone_.push_back(std::move(*it));
    it = on_field_.erase(it);
  }
  // Any change counts, not just a rise: when a new wave has set the counts back to 0, that gives a
  // line as well.
  if (battle->NOW_DEATH_ENEMY != enemy_deaths_ || battle->NOW_DEATH_PLAYER != party_deaths_) {
    enemy_deaths_ = battle->NOW_DEATH_ENEMY;
    party_deaths_ = battle->NOW_DEATH_PLAYER;
    out.push_back(when(e) + " deaths enemy " + int_text(enemy_deaths_) + "/" + int_text(battle->MAX_OUT_ENEMY) +
                  " party " + int_text(party_deaths_) + "/" + int_text(battle->MAX_OUT_PLAYER) + " kills " +
                  int_text(battle->DEATH_THIS_DUNGEON_ALL_MONSTER));
  }
  // A unit is named only once, when it is new: the watch runs after every frame.
  const auto fresh = [&](const BattleUnit* u) { return u && seen_.insert(u->creation_id()).second; };
  const auto report = [&](BattleUnit* u, const std::string& what) {
    out.push_back(when(e) + " spawn " + what + numbers(*u));
    // The number is stored beside the reference because it must still identify the unit after the
    // reference has become empty.
    on_field_.push_back({u, u->creation_id(), what});
  };
  for (std::size_t i = 0; i < battle->INS_OB_IN_PLAYERMM_RARE_Compo.size(); ++i)
    if (Player_Rividudo* p = battle->INS_OB_IN_PLAYERMM_RARE_Compo[i].get(); fresh(p))
      report(p, "player slot " + std::to_string(i) + " monster " + int_text(p->index_this) + " grade " +
                    int_text(p->Grade_This));
  for (std::size_t i = 0; i < battle->INS_OB_IN_ENEMYMM_Script.size(); ++i)
    if (Enemy_Rividudo* u = battle->INS_OB_IN_ENEMYMM_Script[i].get(); fresh(u))
      report(u, "enemy cell " + std::to_string(i) + " monster " + int_text(u->Index_Monster) + " lv " +
                    int_text(u->Lv_This));
  if (Enemy_Rividudo* boss = battle->INS_OB_IN_ENEMYMM_Boss_Script.get(); fresh(boss))
    report(boss, "boss monster " + int_text(boss->Index_Monster) + " lv " + int_text(boss->Lv_This));
  // Runs last so that units reported above are already in on_field_ and their first events carry a
  // proper name.
  if (follow_units_) unit_lines(e, out);
  return out;
}

// The order of the add calls is part of the result: moving, adding or dropping one changes the
// number for the same battle. A missing manager or controller adds nothing, not zeros.
std::uint64_t BattleWatch::state_hash(eng::Engine& e) {
  Hash h;
  if (const GameScript_Adv_MMS* m = GameScript_Adv_MMS::instance.get()) {
    h.add(m->State_UI);
    h.add(m->GAME_Wave_Now);
    h.add(m->DEATH_PLAYER_MONSTER_NUMB);
    h.add(m->game_play_time());
    h.add(m->Trainer_Skill_Coldtime_Stream);
    h.add(m->Coldtime_Stream_Trainer_Potion);
  }
  if (const GameScript_Adv_Battle* b = GameScript_Adv_Battle::instance.get()) {
    for (const int v : {b->MAX_OUT_PLAYER, b->MAX_OUT_ENEMY, b->NOW_DEATH_PLAYER, b->NOW_DEATH_ENEMY,
                        b->KILL_MON_NORMAL, b->KILL_MON_BOSS, b->DEATH_THIS_DUNGEON_ALL_MONSTER})
      h.add(v);
    h.add(b->InBattle);
    for (std::size_t i = 0; i < b->Player_Infor_Attack_Damage.size(); ++i) {
      h.add(b->Player_Infor_Attack_Damage[i]);
      h.add(b->Player_Infor_Hit_Damage[i]);
      h.add(b->Player_Infor_Heal[i]);
    }
  }
  // Every living unit, in creation order.
  for (const eng::Component* c : e.components())
    if (c->alive())
      if (const auto* u = dynamic_cast<const BattleUnit*>(c)) add_unit(h, *u);
  // Draws from a copy, so hashing does not advance the engine's own stream. The four numbers it
  // would give next stand for its position.
  eng::Random position = e.random();
  for (int i = 0; i < 4; ++i) h.add(position.next_u32());
  return h.value();
}

}  // namespace rvd
