#include "data/record/Random_Manager.hpp"

#include "data/record/DataManager.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Ref.hpp"
#include "engine/io/Random.hpp"

namespace rvd {

eng::Ref<Random_Manager> Random_Manager::intance;

namespace {
constexpr float kRollMax = 100.0f;
}  // namespace

void Random_Manager::on_created() { intance = this; }

float Random_Manager::Get_Random_Number() {
  GameData& d = DataManager::Instance()->gameData;
  // An index that a stored record put outside the table means the table cannot be trusted: refill
  // it first and draw from the fresh one.
  if (d.Random_Numb_Num < 0 || static_cast<std::size_t>(d.Random_Numb_Num) >= d.Random_Numb.size())
    Reset_Random();
  const float n = d.Random_Numb[static_cast<std::size_t>(d.Random_Numb_Num)];
  d.Random_Numb_Num += 1;
  Check_Reset();
  return n;
}

void Random_Manager::Check_Reset() {
  const GameData& d = DataManager::Instance()->gameData;
  if (d.Random_Numb.empty() || d.Random_Numb[0] == 0 || d.Random_Numb_Num >= kTableSize) Reset_Random();
}

void Random_Manager::Reset_Random() {
  DataManager* owner = DataManager::Instance();
  GameData& d = owner->gameData;
  if (d.Random_Numb.size() < kTableSize) d.Random_Numb.resize(kTableSize);
  eng::Random& rng = eng::random();
  for (std::size_t i = 0; i < kTableSize; ++i) d.Random_Numb[i] = rng.range(0.0f, kRollMax);
  d.Random_Numb[0] = rng.range(kFirstEntryMin, kRollMax);
  d.Random_Numb_Num = 0;
  owner->SaveData();
}

}  // namespace rvd
