// rividudo lobby --show map: the world map as it opens from the lobby: the chapters it opens with
// the stars of each and the star rewards claimed, and for each dungeon mode its tickets left today,
// its lock and its red dot. The map is opened on the command's copy of the store, like the lobby.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>

#include "app/lobby_show/Shows.hpp"
#include "data/record/DataManager.hpp"
#include "data/record/GameData.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/ui/TouchArea.hpp"
#include "lobby/map/Select_Map.hpp"
#include "lobby/map/Unlock_Map_Select.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Unlock_Lv_Manager.hpp"

namespace rvd::app::lobby_show {

namespace {

constexpr int kStagesPerChapter = 10;
constexpr int kMostStars = 3;
constexpr int kFirstDungeon = 2;
constexpr int kLastMode = 12;
constexpr double kLookSeconds = 0.5;

template <class T>
T entry(const std::vector<T>& v, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : T{};
}

}  // namespace

int print_map(eng::Engine& e, const Words& /*words*/) {
  e.scenes().load_now("SelectMap");
  e.run_for(kLookSeconds, eng::testing::kFrame);
  const Select_Map* map = Select_Map::instance.get();
  const Unlock_Map_Select* locks = Unlock_Map_Select::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  const Unlock_Lv_Manager* unlock = Unlock_Lv_Manager::instance.get();
  if (!map || !locks || !db) {
    std::fprintf(stderr, "rividudo: the map did not open\n");
    return 1;
  }
  const GameData& g = DataManager::Instance()->gameData;
  int open = 0;
  for (std::size_t c = 1; c < map->Collider_Chapter_Map.size(); ++c)
    if (const eng::ui::TouchArea* area = map->Collider_Chapter_Map[c].get(); area && area->enabled()) ++open;
  std::printf("map: %d of %d chapters open\n", open, static_cast<int>(map->Collider_Chapter_Map.size()) - 1);
  for (int c = 1; c <= open; ++c) {
    int stars = 0;
    for (int s = kStagesPerChapter * (c - 1) + 1; s <= kStagesPerChapter * c; ++s)
      stars += std::clamp(entry(g.Star_Dungeon_1, s), 0, kMostStars);
    std::string claimed;
    if (entry(g.Reward_Dungeon_1_Star_10, c)) claimed += " 10";
    if (entry(g.Reward_Dungeon_1_Star_20, c)) claimed += " 20";
    if (entry(g.Reward_Dungeon_1_Star_30, c)) claimed += " 30";
    std::printf("chapter %d: %d/%d stars, claimed%s\n", c, stars, kStagesPerChapter * kMostStars,
                claimed.empty() ? " none" : claimed.c_str());
  }
  for (int m = kFirstDungeon; m <= kLastMode; ++m) {
    const eng::Obj cover = entry(locks->OB_LOCK_BTN_Map_Mode, m);
    const bool locked = cover && cover->active_self();
    const int level = unlock ? unlock->LV_UNLOCK_MODE[static_cast<std::size_t>(m)] : 0;
    std::printf("mode %d: tickets %d/%d, %s, %s\n", m, db->Now_Dungeon_Ticket(m), db->Max_Dungeon_Ticket(m),
                locked ? ("locked until Lv." + std::to_string(level)).c_str() : "open",
                locks->red(m) ? "red dot" : "no dot");
  }
  return 0;
}

}  // namespace rvd::app::lobby_show
