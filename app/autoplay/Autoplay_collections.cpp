// The autoplay's visit of the collection and proficiency panels on every lobby entry, once the
// hero's level opens them: on the collection panel it reads the summary's totals, then goes
// through every kind's tab and each of its sub-tabs, a glance each, and presses every enable and
// upgrade button that is lit (its step is covered), one at a time after a think, writing the row's
// labels with each press; the proficiency panel the same with its upgrade buttons. A row is pressed at most an enable and ten
// levels' worth of times a visit, so a button that stays lit cannot hold the player.
#include <string>
#include <string_view>
#include <vector>

#include "app/autoplay/Autoplay.hpp"
#include "data/record/DataManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "feedback/InputGate.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/Unlock_Lv_Manager.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/lobby/Page_Collections.hpp"
#include "scenes/lobby/Page_Hub.hpp"

namespace rvd::autoplay {

namespace {

namespace n = names::lobby;

constexpr std::string_view kCollectionTabs = "UI_STATE_13_CLT";
constexpr std::string_view kProficiencyTabs = "UI_STATE_15";
constexpr int kSummaryTab = 0;

const std::vector<CollectionKind>& collection_pages() {
  static const std::vector<CollectionKind> pages = {
      {1, "UI_STATE_13_2_MONCL", n::kMonCL, editor::MAX_MONCL_INDEX},
      {2, "UI_STATE_13_2_EQCL", n::kEqCL1, editor::MAX_EQCL_INDEX},
      {3, "UI_STATE_13_3_EQCL", n::kEqCL2, editor::MAX_EQCL2_INDEX},
      {4, "UI_STATE_13_4_EQCL", n::kEqCL3, editor::MAX_EQCL3_INDEX},
      {5, "UI_STATE_13_5_MATCL", n::kMatCL, editor::MAX_MATCL_INDEX},
      {7, "UI_STATE_13_7", n::kHeroCL, editor::MAX_HEROCL_INDEX},
      {8, "UI_STATE_13_8", n::kMonsoulCL, editor::MAX_MONSOUL_CL_INDEX},
  };
  return pages;
}

const std::vector<CollectionKind>& proficiency_pages() {
  static const std::vector<CollectionKind> pages = {
      {1, "UI_STATE_15_1", n::kProMon, editor::MAX_EQ_INDEX[0]},
      {2, "UI_STATE_15_2", n::kProWp, editor::MAX_EQ_INDEX[1]},
      {3, "UI_STATE_15_3", n::kProSkin, editor::MAX_EQ_INDEX[2]},
  };
  return pages;
}

/// Seconds the player glances at a tab's page before the next: the panels' many tabs are flicked
/// through, and only a press is thought over.
constexpr float kGlance = 0.05f;
/// An enable and ten levels.
constexpr int kMostPressesPerRow = 11;

std::string text_of(const eng::Obj& o) {
  const eng::ui::Label* label = o ? o->find<eng::ui::Label>() : nullptr;
  return label ? label->text : std::string();
}

/// What a row shows: its name, then its count and price, or each shown piece's count.
std::string row_labels(const eng::Obj& row) {
  std::string line = text_of(find_child(row, n::kLabelName));
  if (const eng::Obj count = find_child(row, n::kLabelKillNumb)) {
    line += ", " + text_of(count);
    if (const eng::Obj price = find_child(row, n::kLabelPriceMat)) line += ", material " + text_of(price);
    return line;
  }
  for (int p = 0;; ++p) {
    const eng::Obj piece = find_child(row, n::kPiece(p));
    if (!piece) break;
    if (piece->active_in_tree()) line += ", " + text_of(find_child(piece, n::kLabelNum));
  }
  return line;
}

}  // namespace

void Autoplay::plan_collections() {
  // An entry raises the level by one at most; below that the visit plans nothing, so the way plays
  // as it did before the panels open. The level itself is read when the step comes.
  const DataManager* owner = e_.find_first<DataManager>();
  const Unlock_Lv_Manager* levels = e_.find_first<Unlock_Lv_Manager>();
  if (!owner || !levels) return;
  const int reachable = owner->gameData.playerLevel + 1;
  if (reachable < levels->LV_13_Collection_BTN && reachable < levels->LV_15_Pro) return;
  after(0.0f, [this] {
    const DataManager* record = e_.find_first<DataManager>();
    const Unlock_Lv_Manager* unlock = e_.find_first<Unlock_Lv_Manager>();
    if (!record || !unlock) return true;
    const int level = record->gameData.playerLevel;
    collection_presses_.clear();
    std::vector<Step> visit;
    const auto add = [&](std::function<bool()> act) { visit.push_back({kGlance, std::move(act)}); };
    const auto panel = [&](int page, std::string_view tabs, const std::vector<CollectionKind>& kinds, bool summary) {
      const std::string button = n::kBtnBot(page);
      add([this, button, page] { return open_collection_panel(button, page); });
      if (summary) {
        add(click(n::group_tab(tabs, kSummaryTab)));
        add([this] {
          write("collections: summary " + label_text(n::kLabelCollectionNumb) + ", " +
                label_text(n::kLabelCollectionPersent));
          return true;
        });
      }
      for (const CollectionKind& k : kinds) {
        add(click(n::group_tab(tabs, k.tab)));
        add([this, k] { return collection_sub_tab(k, 0); });
      }
      add([this, button, page] {
        const Lobby_Main* lobby = Lobby_Main::instance.get();
        if (!lobby || lobby->UI_STATE_ALL != Lobby_Main::kAllMenu || lobby->UI_STATE != page) return true;
        return tap(button, false, false);
      });
    };
    if (level >= unlock->LV_13_Collection_BTN) panel(Lobby_Main::kPageCollection, kCollectionTabs, collection_pages(), true);
    if (level >= unlock->LV_15_Pro) panel(Lobby_Main::kPageProficiency, kProficiencyTabs, proficiency_pages(), false);
    steps_.insert(steps_.begin() + 1, visit.begin(), visit.end());
    return true;
  });
}

bool Autoplay::open_collection_panel(const std::string& button, int page) {
  const Lobby_Main* lobby = Lobby_Main::instance.get();
  if (!lobby) return true;
  if (lobby->UI_STATE_ALL == Lobby_Main::kAllMenu && lobby->UI_STATE == page) return true;
  return tap(button, false, false);
}

bool Autoplay::collection_sub_tab(const CollectionKind& k, int sub) {
  const std::string tab = n::group_tab(k.group, sub);
  if (!e_.find_by_name(tab)) return true;  // the kind's last sub-tab is behind
  if (!tap(tab, false, false)) return false;
  steps_.insert(steps_.begin() + 1, {Step{kGlance, [this, k] { return press_lit_row(k); }},
                                     Step{kGlance, [this, k, sub] { return collection_sub_tab(k, sub + 1); }}});
  return true;
}

bool Autoplay::press_lit_row(const CollectionKind& k) {
  if (!input_gate_open()) return false;
  for (int entry = 1; entry <= k.entries; ++entry) {
    const std::string name = k.row(entry);
    const eng::Obj row = e_.find_by_name(name);
    if (!row) continue;
    for (const std::string_view which : {n::kBtnBuy, n::kBtnUpgrade}) {
      const eng::Obj button = find_child(row, which);
      if (!lit(button)) continue;
      int& presses = collection_presses_[name];
      if (presses >= kMostPressesPerRow) continue;
      ++presses;
      const bool enable = which == n::kBtnBuy;
      write((k.row.prefix.starts_with("Pro") ? "proficiency: " : "collections: ") +
            std::string(enable ? "enable " : "upgrade ") + name + ": " + row_labels(row));
      press(name + " " + std::string(which), button);
      // Looks again once the row has redrawn.
      steps_.insert(steps_.begin() + 1, Step{think(), [this, k] { return press_lit_row(k); }});
      return true;
    }
  }
  return true;
}

}  // namespace rvd::autoplay
