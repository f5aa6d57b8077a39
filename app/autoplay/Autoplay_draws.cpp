// The autoplay's visit of the shop's draw counter on every lobby entry once the shop opens to the
// player's level: the shop's button, its draw tab and the equipment draws' page; eleven weapons for
// gems when the player holds enough (the button is lit, not dimmed); every video draw whose slot is
// idle (its button shows); the countdowns then shown; the same for the secret books' videos on
// their page; and the shop closed again by its button. The result cards of each draw are opened,
// read and closed as every batch of cards is (popup()).
#include <array>
#include <string>

#include "app/autoplay/Autoplay.hpp"
#include "data/record/DataManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Sprite.hpp"
#include "feedback/InputGate.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/Unlock_Lv_Manager.hpp"
#include "scenes/lobby/Page_Hub.hpp"
#include "scenes/lobby/Page_ShopDraws.hpp"

namespace rvd::autoplay {

namespace {

namespace n = names::lobby;

/// The shop's menu page, its draw tab, and the draw tab's group.
constexpr int kShopPage = Lobby_Main::kPageShop;
constexpr int kShopDrawTab = 1;
constexpr const char* kShopTabs = "UI_STATE_4_SHOP";
constexpr const char* kDrawPages = "UI_STATE_4_2";
/// The video draws of each page, by cooldown slot.
constexpr std::array<int, 6> kEquipmentVideos = {1, 2, 11, 12, 13, 14};
constexpr std::array<int, 2> kBookVideos = {4, 5};
/// The gem draw of eleven weapons.
constexpr int kWeaponBatch = 11;

}  // namespace

void Autoplay::plan_draws() {
  then([this] {
    const DataManager* record = e_.find_first<DataManager>();
    const Unlock_Lv_Manager* unlock = e_.find_first<Unlock_Lv_Manager>();
    if (!record || !unlock || unlock->LV_4_Shop_BTN > record->gameData.playerLevel) return true;
    std::deque<Step> visit;
    const auto add = [&](std::function<bool()> act) { visit.push_back({think(), std::move(act)}); };
    add(click(n::kBtnBot(kShopPage)));
    add(click(n::group_tab(kShopTabs, kShopDrawTab)));
    add(click(n::group_tab(kDrawPages, scene::kDrawPageEquipment)));
    add([this] { return gem_draw(); });
    for (const int slot : kEquipmentVideos) add([this, slot] { return video_draw(slot); });
    add([this] { return report_countdowns(kEquipmentVideos); });
    add(click(n::group_tab(kDrawPages, scene::kDrawPageSecretBooks)));
    for (const int slot : kBookVideos) add([this, slot] { return video_draw(slot); });
    add([this] { return report_countdowns(kBookVideos); });
    add(click(n::kBtnBot(kShopPage)));
    // The visit runs next, before any step planned after this one.
    steps_.insert(steps_.begin() + 1, visit.begin(), visit.end());
    return true;
  });
}

bool Autoplay::gem_draw() {
  if (!input_gate_open()) return false;
  const std::string button = n::kBtnWeaponGem(kWeaponBatch);
  const eng::Obj target = e_.find_by_name(button);
  if (!target) return false;  // the page is not open yet
  // A dimmed button is one the player's gems do not pay for.
  const eng::ui::Sprite* look = target->find<eng::ui::Sprite>();
  if (look && look->color.a < 1.0f) {
    write("draws: too few gems for " + std::to_string(kWeaponBatch) + " weapons");
    return true;
  }
  press(button, target);
  return true;
}

bool Autoplay::video_draw(int slot) {
  if (!input_gate_open()) return false;
  const std::string button = n::kBtnAds(slot);
  // A cooling slot shows its locked twin instead of its button.
  if (const eng::Obj target = e_.find_by_name(button)) press(button, target);
  return true;
}

bool Autoplay::report_countdowns(std::span<const int> slots) {
  for (const int slot : slots)
    if (e_.find_by_name(n::kBtnAdsLocked(slot)))
      write("draws: video " + std::to_string(slot) + " again in " + label_text(n::kLabelLastTimeAds(slot)));
  return true;
}

}  // namespace rvd::autoplay
