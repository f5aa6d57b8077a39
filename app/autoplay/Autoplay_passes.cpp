// The autoplay's level passes on every lobby entry: while the lobby's red dots tell a reached tier
// that is not claimed yet, it opens the shop and, pass by pass with the passes' tabs, presses each
// bright claim button (passes 1 and 2) and each bright track of a tier row (passes 3 and 4), reads
// the notice, and writes what the claim paid as the wallet counts it. Nothing is planned, and no
// time taken, while no pass has a claim.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/autoplay/Autoplay.hpp"
#include "data/record/DataManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Sprite.hpp"
#include "feedback/InputGate.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/Unlock_Lv_Manager.hpp"
#include "scenes/lobby/Page_Hub.hpp"
#include "scenes/lobby/Page_ShopPacks.hpp"
#include "shop/counter/Shop_Script.hpp"

namespace rvd::autoplay {

namespace {

namespace n = names::lobby;

/// Where a pass sits: its tab's group and page.
struct PassPage {
  int pass;
  std::string_view group;
  int page;
};
constexpr std::array<PassPage, 4> kPassPages = {{
    {1, "UI_STATE_4_3", 0}, {2, "UI_STATE_4_3", 1}, {3, "UI_STATE_4_4", 0}, {4, "UI_STATE_4_4", 1}}};

/// The claim buttons of a pass, in the order a player goes down the list, each with what it says.
struct Claim {
  std::string button;
  std::string what;
};
std::vector<Claim> claims_of(int pass) {
  std::vector<Claim> out;
  const std::string name = "level pass " + std::to_string(pass) + " tier ";
  if (pass <= 2) {
    for (int t = 0; t < Shop_Script::kGoalPackTiers; ++t)
      out.push_back({pass == 1 ? n::kBtnGoalPackGet(t) : n::kBtnGoalPack2Get(t), name + std::to_string(t)});
    return out;
  }
  for (int t = 0; t < Shop_Script::kLadderTiers; ++t) {
    out.push_back({n::pass_row(pass, n::kPassRowGet, t), name + std::to_string(t) + " pass track"});
    out.push_back({n::pass_row(pass, n::kPassRowGetFree, t), name + std::to_string(t) + " free track"});
  }
  return out;
}

/// What a claim can pay, as the wallet and the record count it.
struct Holdings {
  int gems = 0;
  double gold = 0;
  std::vector<double> materials;
  std::vector<double> souls;

  static Holdings now() {
    Holdings h;
    if (const Lobby_Main* lobby = Lobby_Main::instance.get()) {
      h.gems = lobby->Now_Gem();
      h.gold = lobby->Now_Gold();
      h.materials.assign(lobby->MATERIAL_HAVE.begin(), lobby->MATERIAL_HAVE.end());
    }
    h.souls = DataManager::Instance()->gameData.Mon_Soul;
    return h;
  }
};

std::string amount(double v) { return (v > 0 ? "+" : "") + std::to_string(static_cast<long long>(v)); }

/// "gems +400, gold +100000, material 152 +33", or "nothing".
std::string paid(const Holdings& a, const Holdings& b) {
  std::string out;
  auto add = [&out](const std::string& what, double delta) {
    if (delta != 0) out += (out.empty() ? "" : ", ") + what + " " + amount(delta);
  };
  add("gems", b.gems - a.gems);
  add("gold", b.gold - a.gold);
  for (std::size_t i = 0; i < a.materials.size() && i < b.materials.size(); ++i)
    add("material " + std::to_string(i), b.materials[i] - a.materials[i]);
  for (std::size_t i = 0; i < a.souls.size() && i < b.souls.size(); ++i)
    add("soul pieces of monster " + std::to_string(i), b.souls[i] - a.souls[i]);
  return out.empty() ? "nothing" : out;
}

/// Whether the lobby's red dots tell a claim on some pass.
bool claim_offered(const Shop_Script& c) {
  return c.Check_Goal_Pack_Exist() || c.Check_Goal_Pack2_Exist() || c.Check_Goal_Pack3_Exist_Buy() ||
         c.Check_Goal_Pack3_Exist_Free() || c.Check_Goal_Pack4_Exist_Buy() || c.Check_Goal_Pack4_Exist_Free();
}

}  // namespace

void Autoplay::plan_passes() {
  after(0, [this] {
    const Shop_Script* counter = Shop_Script::instance.get();
    if (!counter || !unlocked(&Unlock_Lv_Manager::LV_4_Shop_BTN) || !claim_offered(*counter)) return true;
    if (!input_gate_open()) return false;
    if (!press_shown(n::kBtnBot(Lobby_Main::kPageShop))) return true;
    std::size_t at = 1;
    auto next = [this, &at](std::function<bool()> act) {
      steps_.insert(steps_.begin() + static_cast<std::ptrdiff_t>(at++), Step{think(), std::move(act)});
    };
    for (const PassPage& p : kPassPages) {
      next([this, p] {
        if (!input_gate_open()) return false;
        press_shown(n::group_tab(p.group, p.page));
        return true;
      });
      next([this, pass = p.pass] { return claim_next(pass); });
    }
    next([this] {
      if (!input_gate_open()) return false;
      press_shown(n::kBtnBot(Lobby_Main::kPageShop));
      return true;
    });
    return true;
  });
}

bool Autoplay::claim_next(int pass) {
  if (!input_gate_open()) return false;
  for (const Claim& c : claims_of(pass)) {
    const eng::Obj button = e_.find_by_name(c.button);
    const eng::ui::Sprite* face = button ? button->find<eng::ui::Sprite>() : nullptr;
    if (!face || face->color.a < 1.0f) continue;  // a dim button is below its tier's level
    const Holdings before = Holdings::now();
    press(c.button, button);
    // What it paid once the notice is read, then the next claim of the same pass.
    steps_.insert(steps_.begin() + 1, Step{think(), [this, what = c.what, before] {
                                             write(what + ": " + paid(before, Holdings::now()));
                                             return true;
                                           }});
    steps_.insert(steps_.begin() + 2, Step{think(), [this, pass] { return claim_next(pass); }});
    return true;
  }
  return true;
}

}  // namespace rvd::autoplay
