// rividudo lobby --show draws: the draw counter as its page reads: the gem prices of the weapon and
// skin draws, the secret-book prices in gems and in material 148, the mileage held and the price of
// each exchange, each video slot's state (ready, or its countdown), and the secret-book draw level
// with its experience.
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "app/lobby_show/Shows.hpp"
#include "app/log_lines.hpp"
#include "data/record/DataManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Label.hpp"
#include "rules/DataBaseScript.hpp"
#include "scenes/lobby/Page_Currency.hpp"
#include "scenes/lobby/Page_ShopDraws.hpp"
#include "shop/draws/Shop_Draw.hpp"

namespace rvd::app::lobby_show {

namespace {

namespace n = names::lobby;

/// The video draws' cooldown slots, in page order.
constexpr std::array<int, 8> kVideoSlots = {1, 2, 11, 12, 13, 14, 4, 5};

/// The newest living object `name`, shown or not (the shop's pages are closed in the lobby's view).
eng::Obj object(const eng::Engine& e, const std::string& name) {
  eng::Obj found;
  for (const auto& o : e.objects())
    if (o->alive() && o->name() == name) found = o->handle();
  return found;
}

/// The text of the label `name`; "-" when the lobby has none.
std::string text(const eng::Engine& e, const std::string& name) {
  const eng::Obj o = object(e, name);
  const eng::ui::Label* label = o ? o->find<eng::ui::Label>() : nullptr;
  return label ? printable(label->text) : "-";
}

/// The three labels of a row, by their names, joined with " / ".
template <class Name>
std::string three(const eng::Engine& e, Name name, std::array<int, 3> keys) {
  return text(e, name(keys[0])) + " / " + text(e, name(keys[1])) + " / " + text(e, name(keys[2]));
}

}  // namespace

int show_draws(eng::Engine& e, const Words& /*words*/) {
  const Shop_Draw* draw = Shop_Draw::instance.get();
  const DataManager* data = e.find_first<DataManager>();
  if (!draw || !data) {
    std::printf("draws: no draw counter\n");
    return 0;
  }
  std::printf("draws: weapons %s gems, skins %s gems\n", three(e, n::kLabelPriceWeaponGem, {1, 11, 55}).c_str(),
              three(e, n::kLabelPriceSkinGem, {1, 11, 55}).c_str());
  std::printf("draws: secret books %s gems or %s of material 148\n", three(e, n::kLabelPriceTb, {1, 2, 3}).c_str(),
              three(e, n::kLabelPriceTbMat, {1, 2, 3}).c_str());
  std::string exchanges;
  for (int x = 1; x <= Shop_Draw::kExchanges; ++x) exchanges += " " + text(e, n::kLabelPriceMileage(x));
  std::printf("draws: mileage %s, exchanges 1 to 10 for%s\n", text(e, std::string(n::kLabelMMileage)).c_str(),
              exchanges.c_str());
  std::string videos;
  for (const int slot : kVideoSlots) {
    // A cooling slot shows its locked twin with the countdown; an idle one its video button.
    const eng::Obj locked = object(e, n::kBtnAdsLocked(slot));
    const bool cooling = locked && locked->active_self();
    videos += " " + std::to_string(slot) + " " + (cooling ? text(e, n::kLabelLastTimeAds(slot)) : std::string("ready"));
    if (slot != kVideoSlots.back()) videos += ",";
  }
  std::printf("draws: videos%s\n", videos.c_str());
  const GameData& g = data->gameData;
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (db && g.TB_DRAW_LV >= db->Max_Draw_Lv_Tb()) {
    std::printf("draws: secret-book draw level %d (the top), experience %d\n", g.TB_DRAW_LV, g.TB_DRAW_EXP);
  } else {
    std::printf("draws: secret-book draw level %d, experience %d / %d\n", g.TB_DRAW_LV, g.TB_DRAW_EXP,
                DataBaseScript::Need_Exp_DRAW_TB(g.TB_DRAW_LV));
  }
  return 0;
}

}  // namespace rvd::app::lobby_show
