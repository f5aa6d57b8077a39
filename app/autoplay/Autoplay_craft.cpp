// The autoplay's craft and book steps on every lobby entry, each once its main-bar button is open:
// on the book panel's summary it presses every lit get-all button (an entry of the kind waits),
// one at a time; on the craft panel it crafts one item of the first equipment row whose ×1 button
// is lit (the recipe can be paid); on the hero panel's merge it fills the four slots from the
// star-1 skins and merges when the merge button lights (four spares are held). Each result shows
// in a popup, which the player reads into the transcript before it closes.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/autoplay/Autoplay.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "feedback/InputGate.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/Unlock_Lv_Manager.hpp"
#include "scenes/lobby/Page_Craft.hpp"
#include "scenes/lobby/Page_Hub.hpp"

namespace rvd::autoplay {

namespace {

namespace n = names::lobby;

/// The kinds with equipment craft rows, in the panel's order, and their rarities.
constexpr std::array<int, 11> kCraftKinds = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr int kCraftRarities = 7;
/// Kinds the book's summary covers.
constexpr int kBookKinds = 19;
/// The book panel's summary tab; the merge's 4x mode and star-1 tab (the merge pages show on the
/// hero panel whatever its tab).
constexpr std::string_view kBookTabs = "UI_STATE_9_BOOK";
constexpr int kBookSummaryTab = 1;
constexpr int kMerge4x = 0;
constexpr int kStarOneTab = 0;
/// Seconds of a glance between the visit's taps.
constexpr float kGlance = 0.05f;

std::string text_of(const eng::Obj& o) {
  const eng::ui::Label* label = o ? o->find<eng::ui::Label>() : nullptr;
  return label ? label->text : std::string("?");
}

}  // namespace

void Autoplay::plan_craft() {
  after(0.0f, [this] {
    // Each panel only once the hero's level has opened its main-bar button.
    std::vector<Step> visit;
    // A player who knows these panels taps through them at a glance: every lobby entry of a run
    // passes here, and a run has its game-time budget.
    const auto add = [&](std::function<bool()> act) { visit.push_back({kGlance, std::move(act)}); };
    // Taps `name` when it shows; a screen without it is passed.
    const auto tap_shown = [this](std::string name) {
      return [this, name] { return !e_.find_by_name(name) || tap(name, false, false); };
    };
    const auto open = [this](int page) {
      return [this, page] { return open_collection_panel(n::kBtnBot(page), page); };
    };
    const auto close = [this](int page) {
      return [this, page] {
        const Lobby_Main* lobby = Lobby_Main::instance.get();
        if (!lobby || lobby->UI_STATE_ALL != Lobby_Main::kAllMenu || lobby->UI_STATE != page) return true;
        return tap(n::kBtnBot(page), false, false);
      };
    };
    if (unlocked(&Unlock_Lv_Manager::LV_9_Book_BTN)) {
      add(open(Lobby_Main::kPageBook));
      add(tap_shown(n::group_tab(kBookTabs, kBookSummaryTab)));
      add([this] { return register_book(0); });
      add(close(Lobby_Main::kPageBook));
    }
    if (unlocked(&Unlock_Lv_Manager::LV_3_CRAFT_BTN)) {
      add(open(Lobby_Main::kPagePotionCraft));
      add([this] { return craft_once(); });
      add(close(Lobby_Main::kPagePotionCraft));
    }
    if (unlocked(&Unlock_Lv_Manager::LV_1_Trainer_BTN)) {
      add(open(Lobby_Main::kPageHero));
      add(tap_shown(n::kBtnMergeMode(kMerge4x)));
      add(tap_shown(n::kBtnMergeStar(kStarOneTab)));
      add(tap_shown(std::string(n::kBtnFill4x)));
      add([this] { return merge_skins(); });
      add(close(Lobby_Main::kPageHero));
    }
    steps_.insert(steps_.begin() + 1, visit.begin(), visit.end());
    return true;
  });
}

bool Autoplay::register_book(int from_kind) {
  if (!input_gate_open()) return false;
  for (int kind = from_kind; kind < kBookKinds; ++kind) {
    const std::string name = n::kBtnGemAll(kind);
    const eng::Obj button = e_.find_by_name(name);
    if (!lit(button)) continue;
    write("book: register kind " + std::to_string(kind) + " " + text_of(e_.find_by_name(n::kLabelBookInfor(kind))));
    press(name, button);
    // The next kinds once the popup has been read; a kind is looked at once a visit.
    steps_.insert(steps_.begin() + 1, Step{kGlance, [this, kind] { return register_book(kind + 1); }});
    return true;
  }
  return true;
}

bool Autoplay::craft_once() {
  if (!input_gate_open()) return false;
  for (const int kind : kCraftKinds)
    for (int r = 1; r <= kCraftRarities; ++r) {
      const std::string row_name = n::eq_craft_row(kind, r);
      const eng::Obj row = e_.find_by_name(row_name);
      const eng::Obj button = row ? find_child(row, n::kBtnCraft) : eng::Obj();
      if (!lit(button)) continue;
      write("craft: " + row_name + " for " + text_of(find_child(row, n::kLabelCraftNeedMat(0))) + ", " +
            text_of(find_child(row, n::kLabelCraftNeedMat(1))) + " and " +
            text_of(find_child(row, n::kLabelCraftPrice)) + " gold");
      press(row_name + " " + std::string(n::kBtnCraft), button);
      return true;
    }
  write("craft: no recipe can be paid");
  return true;
}

bool Autoplay::merge_skins() {
  if (!input_gate_open()) return false;
  const eng::Obj button = e_.find_by_name(n::kBtnMix4x);
  if (!lit(button)) {
    if (button) write("merge: fewer than four star-1 spares");
    return true;
  }
  write("merge: four star-1 skins");
  press(std::string(n::kBtnMix4x), button);
  return true;
}

}  // namespace rvd::autoplay
