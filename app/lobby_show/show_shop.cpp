// rividudo lobby --show shop: the potion shop's counts against their carry limits as its count texts
// read, the cooldowns of the shop counter's slots (the free gift, the gem and ruby videos, the
// magic shop's reset), and the magic shop's goods bought today.
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>

#include "app/lobby_show/Shows.hpp"
#include "app/log_lines.hpp"
#include "data/clock/DataStreamManager.hpp"
#include "data/record/DataManager.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Numbers.hpp"
#include "shop/counter/Shop_Script.hpp"
#include "shop/potions/Shop_Potion_Manager.hpp"

namespace rvd::app::lobby_show {

namespace {

/// A count text without its colour tags: "[FF0000]0[-] / 12" prints "0/12".
std::string count(const eng::Ref<eng::ui::Label>& label) {
  if (!label) return "-";
  std::string out;
  const std::string& t = label->text;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '[') {
      const std::size_t end = t.find(']', i);
      if (end != std::string::npos) {
        i = end;
        continue;
      }
    }
    if (t[i] != ' ') out += t[i];
  }
  return printable(out);
}

}  // namespace

int show_shop(eng::Engine&, const Words&) {
  const Shop_Potion_Manager* shop = Shop_Potion_Manager::instance.get();
  std::string potions, eggs;
  if (shop) {
    for (const auto& l : shop->Label_Equip_Potion_Number) potions += " " + count(l);
    for (const auto& l : shop->Label_Now_Eggs) eggs += " " + count(l);
  }
  std::printf("potions:%s\n", potions.empty() ? " -" : potions.c_str());
  std::printf("eggs:%s\n", eggs.empty() ? " -" : eggs.c_str());

  const DataStreamManager* countdowns = DataStreamManager::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  std::string cooldowns;
  for (int slot = Shop_Script::kSlotFreeGift; slot <= Shop_Script::kSlotMagicShopReset; ++slot) {
    const auto i = static_cast<std::size_t>(slot);
    cooldowns += " " + std::to_string(slot) + " ";
    if (!countdowns || !db || !countdowns->BuffBool[i]) {
      cooldowns += "idle";
    } else {
      cooldowns += db->SecondToTime_3(trunc_to_int(std::ceil(countdowns->TimeBuff[i])));
    }
  }
  std::printf("cooldowns:%s\n", cooldowns.c_str());

  const GameData& g = DataManager::Instance()->gameData;
  std::string bought;
  for (std::size_t n = 0; n < g.Oneday_Shop_Buyed.size(); ++n)
    if (g.Oneday_Shop_Buyed[n]) bought += " " + std::to_string(n);
  std::printf("magic shop bought today:%s\n", bought.empty() ? " none" : bought.c_str());
  return 0;
}

}  // namespace rvd::app::lobby_show
