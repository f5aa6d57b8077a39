/*
 * Makes one popup template for each number in kLobbyTutorials and hands the lobby's feedback hub
 * pointers to them. build_tutorials_page finds the hub among the objects already built, sizes its
 * SMSG_TUTO list and fills it by tutorial number. The templates sit in a function-local static, so
 * the hub's pointers stay good after the build ends and a second build of the lobby reuses them.
 */
#include "scenes/lobby/Page_Tutorials.hpp"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>

#include "engine/core/SceneBuilder.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/ui/Sprite.hpp"
#include "feedback/EffectManager.hpp"
#include "lobby/hub/UI_Tuto_Popup.hpp"
#include "scenes/kit/SceneButton.hpp"
#include "scenes/lobby/Page_Lobby.hpp"

namespace rvd::scene {

namespace {

namespace n = names::lobby;

/// The popup of tutorial `number`: its pages (images "tuto_<number>_<page>"), the next button and
/// the closing button.
eng::Template tutorial_popup(int number) {
  const std::string name = n::kTutoPopup(number);
  // The build function can run after this call has returned, so it captures the name and the
  // number by value.
  return {name, {}, {}, {1, 1, 1}, [name, number](eng::SceneBuilder& b) {
            const eng::Obj root = b.object(name);
            UI_Tuto_Popup& popup = b.add<UI_Tuto_Popup>(root);
            popup.Type_This = number;
            for (int p = 0; p < kLobbyTutorialPages; ++p) {
              const eng::Obj page = b.object(n::kTutoPage(p), root, p == 0);
              b.add<eng::ui::Sprite>(page).sprite_name = "tuto_" + std::to_string(number) + "_" + std::to_string(p);
              popup.OB_INVENS.push_back(page);
            }
            const eng::Ref<UI_Tuto_Popup> ref = b.ref(popup);
            popup.BTN_NEXT = scene_button(b, n::kBtnTutoNext, root, ref, &UI_Tuto_Popup::tonext);
            popup.BTN_END = scene_button(b, n::kBtnTutoEnd, root, ref, &UI_Tuto_Popup::DesThis);
            return root;
          }};
}

/// Every tutorial popup, made once; the hub's list points into it.
const std::deque<eng::Template>& popups() {
  static const std::deque<eng::Template> all = [] {
    std::deque<eng::Template> out;
    for (int number : kLobbyTutorials) out.push_back(tutorial_popup(number));
    return out;
  }();
  return all;
}

EffectManager& lobby_hub(const eng::SceneBuilder& b) {
  // The search covers the objects made so far, so a hub built later than this page ends in the
  // throw below.
  for (const eng::Obj& o : b.objects())
    if (o->name() == n::kEffectManager)
      if (EffectManager* hub = o->find<EffectManager>()) return *hub;
  throw std::logic_error("the lobby's tutorial popups need its feedback hub built first");
}

}  // namespace

void build_tutorials_page(eng::SceneBuilder& b) {
  EffectManager& hub = lobby_hub(b);
  // The list is indexed by tutorial number, not by position: the highest number is 25, which gives
  // 26 slots, and 0, 15 and 18 stay null because no popup has those numbers.
  hub.SMSG_TUTO.assign(static_cast<std::size_t>(*std::max_element(kLobbyTutorials.begin(), kLobbyTutorials.end())) + 1,
                       nullptr);
  const std::deque<eng::Template>& all = popups();
  for (std::size_t i = 0; i < kLobbyTutorials.size(); ++i)
    hub.SMSG_TUTO[static_cast<std::size_t>(kLobbyTutorials[i])] = &all[i];
}

}  // namespace rvd::scene
