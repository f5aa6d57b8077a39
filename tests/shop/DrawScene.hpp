#pragma once
// The draw counter as the lobby builds it, on the shipped tables: the hub and click player, the
// lobby wallet, the reward dispatch's controller, game services signed in with the saved game open
// (a scripted fake, so each cloud upload is seen), and the counter's page builder with its two
// pages shown. A test sets the record, then enters; the counter starts on the first frame.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ShopScene.hpp"
#include "data/clock/DataStreamManager.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "engine/io/Random.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/ItemKindModel.hpp"
#include "scenes/lobby/Page_ShopDraws.hpp"
#include "shell/services/FullAD_Ingame.hpp"
#include "shell/services/GPC_SaveLoad.hpp"
#include "shell/services/ScriptedGameServices.hpp"
#include "shell/flow/State_Manager.hpp"
#include "shop/cards/Draw_Weapon.hpp"
#include "shop/cards/UI_GetWp_11x.hpp"
#include "shop/draws/Shop_Draw.hpp"

namespace rvd::testing {

namespace draw_names = names::lobby;

/// One item as kind and index.
struct Item {
  int kind;
  int index;
  friend bool operator==(const Item&, const Item&) = default;
};

class DrawScene : public ShopScene {
 protected:
  /// Builds the counter's scene on the record as the test left it, and runs its first frame.
  void enter() {
    open([&](eng::SceneBuilder& b) {
      const eng::Obj services = b.object("services");
      cloud_fake = std::make_shared<ScriptedGameServices>();
      cloud_fake->signed_in = true;
      b.add<GPC_SaveLoad>(services).services = cloud_fake;
      b.add<FullAD_Ingame>(b.object("ads"));
      lobby = &b.add<Lobby_Main>(b.object("lobby"));
      draw = &scene::build_shop_draws_page(b, {lobby->obj(), b.object("equipment"), b.object("books")});
    });
    GPC_SaveLoad::instance->Check_Data_Opened();
    engine.step(kFrame);  // the saved game is open: every later cloud save uploads
    PlayerPrefsPro2::DeleteKey(DataManager::kRecordKey);
    // The lobby opens with the gate open, whatever a popup of an earlier scene left.
    State_Manager::instance->UI_ACTIVE = true;
  }

  /// Whether the record has been stored since the scene opened (or since the last forget_save).
  bool saved() const { return PlayerPrefsPro2::HasKey(DataManager::kRecordKey); }
  void forget_save() { PlayerPrefsPro2::DeleteKey(DataManager::kRecordKey); }
  std::size_t uploads() const { return cloud_fake->writes.size(); }
  eng::Random& rng() { return engine.random(); }
  DataStreamManager& slots() { return *DataStreamManager::instance; }

  /// Every item of kinds 0..19 as copies held (owned mark plus spare copies).
  std::vector<std::vector<int>> holdings() {
    std::vector<std::vector<int>> all;
    ItemKindModel items(record());
    for (int kind = 0; kind < EquipmentType::kCountedKinds; ++kind) {
      std::vector<int> copies;
      for (int i = 1; i < items.owned_length(kind); ++i)
        copies.push_back((items.owned(kind, i) ? 1 : 0) + items.count(kind, i));
      all.push_back(copies);
    }
    return all;
  }
  /// The items whose copies grew from `before` to now, one entry per copy gained.
  std::vector<Item> gained(const std::vector<std::vector<int>>& before) {
    std::vector<Item> out;
    const auto now = holdings();
    for (std::size_t kind = 0; kind < now.size(); ++kind)
      for (std::size_t i = 0; i < now[kind].size(); ++i)
        for (int n = before[kind][i]; n < now[kind][i]; ++n)
          out.push_back({static_cast<int>(kind), static_cast<int>(i) + 1});
    return out;
  }
  int rarity(const Item& item) const { return qel->Get_Equipment_Rare(item.kind, item.index); }

  /// The items the newest batch of cards shows, in order.
  std::vector<Item> batch_cards(const std::string& name = "Cards_11x") {
    std::vector<Item> out;
    if (UI_GetWp_11x* popup = newest<UI_GetWp_11x>(name))
      for (const auto& card : popup->INVEN_DRAWS) out.push_back({card->type_, card->eq_index_});
    return out;
  }
  /// The item the newest lone card shows; none when no card lives.
  std::optional<Item> lone_card() {
    if (Draw_Weapon* card = newest<Draw_Weapon>("Card_1x")) return Item{card->type_, card->eq_index_};
    return std::nullopt;
  }
  /// Living lone cards.
  int cards_alive() const {
    int n = 0;
    for (const auto& o : engine.objects()) n += o->alive() && o->name() == "Card_1x";
    return n;
  }
  /// Opens every card of the batch on show and closes it.
  void close_batch() {
    engine.step(kFrame);
    screen.click(names::feedback::kBtnOpenAll);
    screen.click(names::feedback::kBtnClose);
  }
  /// Closes the lone card on show.
  void close_card() {
    engine.step(kFrame);
    screen.click(names::feedback::kBtnClose);
  }
  /// The alpha of the button `name`'s sprite.
  float alpha(const std::string& name) { return engine.find_by_name(name)->find<eng::ui::Sprite>()->color.a; }

  std::shared_ptr<ScriptedGameServices> cloud_fake;
  Lobby_Main* lobby = nullptr;
  Shop_Draw* draw = nullptr;
};

}  // namespace rvd::testing
