// The autoplay's visit of the lobby's check-in, potion shop and shop counter on every lobby entry,
// each only once the hero's level opens its main-bar button: the check-in's claim when it is
// offered (once per network date, as the game offers it), every potion row filled to its limit
// that the gold pays, the free gift and the two videos while they are idle, and the counts and
// countdowns the screens show. On the battle's result screen it folds and opens the potion panel.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "app/autoplay/Autoplay.hpp"
#include "data/record/DataManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/ColorTags.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "feedback/InputGate.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/Unlock_Lv_Manager.hpp"
#include "scenes/battle/Page_PotionShop.hpp"
#include "scenes/lobby/Page_CheckIn.hpp"
#include "scenes/lobby/Page_Hub.hpp"
#include "scenes/lobby/Page_Shop.hpp"
#include "shop/counter/Shop_Script.hpp"
#include "shop/potions/Shop_Potion_Manager.hpp"

namespace rvd::autoplay {

namespace {

namespace n = names::lobby;

/// A label as the player reads it ("[99FF66]3[-] / 10" reads "3 / 10").
std::string text_of(const eng::Ref<eng::ui::Label>& label) {
  return label ? eng::ui::strip_color_tags(label->text) : std::string("?");
}

}  // namespace

bool Autoplay::unlocked(int Unlock_Lv_Manager::*level) const {
  const DataManager* record = e_.find_first<DataManager>();
  const Unlock_Lv_Manager* unlock = e_.find_first<Unlock_Lv_Manager>();
  return record && unlock && unlock->*level <= record->gameData.playerLevel;
}

bool Autoplay::press_shown(std::string_view name) {
  const eng::Obj target = e_.find_by_name(name);
  if (!target) return false;
  press(std::string(name), target);
  return true;
}

void Autoplay::plan_shop() {
  // The check-in on the event panel.
  then([this] {
    if (!unlocked(&Unlock_Lv_Manager::LV_10_Event_BTN)) return true;
    if (!input_gate_open()) return false;
    if (!press_shown(n::kBtnBot(Lobby_Main::kPageEvent))) return true;
    steps_.insert(steps_.begin() + 1, Step{think(), [this] {
                                             if (!input_gate_open()) return false;
                                             if (e_.find_by_name(n::kBtnCheckInGet)) {
                                               write("check-in: claimed");
                                               press_shown(n::kBtnCheckInGet);
                                             } else if (e_.find_by_name(n::kCheckInNotConnect)) {
                                               write("check-in: no usable time");
                                             } else {
                                               write("check-in: taken today, " + label_text(n::kLabelCheckInLastTime) + " left");
                                             }
                                             return true;
                                           }});
    steps_.insert(steps_.begin() + 2, Step{think(), [this] {
                                             if (!input_gate_open()) return false;
                                             press_shown(n::kBtnBot(Lobby_Main::kPageEvent));
                                             return true;
                                           }});
    return true;
  });

  // The potion shop: every row filled that the gold pays, then the counts.
  then([this] {
    if (!unlocked(&Unlock_Lv_Manager::LV_12_Potion_BTN)) return true;
    if (!input_gate_open()) return false;
    if (!press_shown(n::kBtnBot(Lobby_Main::kPagePotionShop))) return true;
    std::size_t at = 1;
    for (int k = 0; k < Shop_Potion_Manager::kPotionKinds; ++k)
      steps_.insert(steps_.begin() + static_cast<std::ptrdiff_t>(at++), Step{think(), [this, k] {
                      if (!input_gate_open()) return false;
                      const eng::Obj buy = e_.find_by_name(n::kBtnBuyPotion(k));
                      const eng::ui::Sprite* face = buy ? buy->find<eng::ui::Sprite>() : nullptr;
                      if (face && face->color.a >= 1.0f) press_shown(n::kBtnBuyPotion(k));
                      return true;
                    }});
    steps_.insert(steps_.begin() + static_cast<std::ptrdiff_t>(at), Step{think(), [this] {
                    if (!input_gate_open()) return false;
                    const Shop_Potion_Manager* shop = Shop_Potion_Manager::instance.get();
                    if (!shop) return true;
                    std::string potions, eggs;
                    for (const auto& l : shop->Label_Equip_Potion_Number) potions += " " + text_of(l);
                    for (const auto& l : shop->Label_Now_Eggs) eggs += " " + text_of(l);
                    write("potion shop: weight " + text_of(shop->Label_Trainer_Weight) + ", potions" + potions + ", eggs" + eggs);
                    press_shown(n::kBtnBot(Lobby_Main::kPagePotionShop));
                    return true;
                  }});
    return true;
  });

  // The shop counter's timed rewards while they are idle, then their countdowns.
  then([this] {
    if (!unlocked(&Unlock_Lv_Manager::LV_4_Shop_BTN)) return true;
    if (!input_gate_open()) return false;
    if (!press_shown(n::kBtnBot(Lobby_Main::kPageShop))) return true;
    std::size_t at = 1;
    auto next = [this, &at](std::function<bool()> act) {
      steps_.insert(steps_.begin() + static_cast<std::ptrdiff_t>(at++), Step{think(), std::move(act)});
    };
    next([this] {
      if (!input_gate_open()) return false;
      press_shown(n::group_tab("UI_STATE_4_1", 1));
      return true;
    });
    for (const std::string_view button : {n::kBtnFreeGift, n::kBtnGemVideo, n::kBtnRubyVideo})
      next([this, button] {
        if (!input_gate_open()) return false;
        press_shown(button);  // a cooling reward shows its waiting look instead
        return true;
      });
    next([this] {
      if (!input_gate_open()) return false;
      const Shop_Script* counter = Shop_Script::instance.get();
      if (!counter) return true;
      write("shop counter: free gift " + text_of(counter->LABEL_TIME_FREE_15) + ", gem video " +
            text_of(counter->LABEL_TIME_ADS_GEM_16) + ", ruby video " + text_of(counter->LABEL_TIME_ADS_RUBY_17));
      press_shown(n::group_tab("UI_STATE_4_1", 0));
      return true;
    });
    next([this] {
      if (!input_gate_open()) return false;
      press_shown(n::kBtnBot(Lobby_Main::kPageShop));
      return true;
    });
    return true;
  });
}

void Autoplay::plan_potion_panel() {
  // Whichever look the panel keeps from the last battle, the player switches it and back.
  for (int turn = 0; turn < 2; ++turn)
    then([this] {
      for (const std::string_view button : {names::battle::kBtnPotionShopFold, names::battle::kBtnPotionShopUnfold})
        if (press_shown(button)) {
          write(std::string("potion panel: ") + (button == names::battle::kBtnPotionShopFold ? "folded" : "opened"));
          return true;
        }
      return true;
    });
}

}  // namespace rvd::autoplay
