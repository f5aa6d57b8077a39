/*
 * Builds two shop popups as templates, each made once on first request. The skin popup nests its
 * card scripts under one root and registers them with the popup script, whose open-all and close
 * buttons act on the whole batch. The ten-object panel only creates bare objects and lists them
 * for its script.
 */
#include "scenes/kit/ShopTemplates.hpp"

#include <string>

#include "engine/core/SceneBuilder.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/ui/TouchArea.hpp"
#include "scenes/kit/FeedbackTemplates.hpp"
#include "shop/cards/Draw_Skin.hpp"
#include "shop/cards/Draw_Weapon_10X.hpp"
#include "shop/cards/UI_GetSkin_11x.hpp"

namespace rvd {

namespace {

// The touch area and the button go on the same object, and the action becomes the button's first
// click binding.
template <class Action>
void button(eng::SceneBuilder& b, eng::Obj o, Action action) {
  b.add<eng::ui::TouchArea>(o);
  b.add<eng::ui::Button>(o).on_click.push_back(std::move(action));
}

eng::Ref<eng::ui::Sprite> sprite(eng::SceneBuilder& b, const char* name, eng::Obj parent, bool shown = true) {
  return b.ref(b.add<eng::ui::Sprite>(b.object(name, parent, shown)));
}

eng::Ref<eng::ui::Label> label(eng::SceneBuilder& b, const char* name, eng::Obj parent) {
  return b.ref(b.add<eng::ui::Label>(b.object(name, parent)));
}

eng::Template make_skins_popup() {
  return {"Skins_11x", {}, {}, {1, 1, 1}, [](eng::SceneBuilder& b) {
            const eng::Obj root = b.object("Skins_11x");
            UI_GetSkin_11x& popup = b.add<UI_GetSkin_11x>(root);
            for (int i = 0; i < ShopTemplates::kSkinCards; ++i) {
              const eng::Obj o = b.object("Skin_" + std::to_string(i), root);
              Draw_Skin& card = b.add<Draw_Skin>(o);
              card.Bool_11x = true;
              card.OB_WAIT = b.object(names::feedback::kCardBack, o);
              // Tapping the back opens this one card; the captured reference tests false once the
              // card is gone.
              button(b, card.OB_WAIT, [c = b.ref(card)] {
                if (c) c->toOpen();
              });
              // The face starts hidden while the back is shown, so a new card lies closed. Name,
              // rarity, picture and frames are children of the face and appear with it; the glow
              // has its own hidden flag and stays off until it is shown separately.
              const eng::Obj face = card.OB_RESULT = b.object(names::feedback::kCardFace, o, false);
              card.Label_Name = label(b, "Name", face);
              card.Label_Rare = label(b, "Rare", face);
              card.Sprite_Item = sprite(b, "Item", face);
              card.Sprite_Color = {sprite(b, "Frame_0", face), sprite(b, "Frame_1", face)};
              card.Sprite_Shine_Glow = sprite(b, "Glow", face, false);
              // The two lists run in parallel: entry `i` of both belongs to "Skin_<i>", for 0 to
              // 10, so a card has to be added to both in the same step.
              popup.UI_OB_PARTS.push_back(o);
              popup.Skin_Script.push_back(b.ref(card));
            }
            popup.BTN_OPEN = b.object(names::feedback::kBtnOpenAll, root);
            button(b, popup.BTN_OPEN, [p = b.ref(popup)] {
              if (p) p->Open_All();
            });
            // Built hidden, so the popup can't be closed from here before the button is shown.
            popup.BTN_OK = b.object(names::feedback::kBtnClose, root, false);
            button(b, popup.BTN_OK, [p = b.ref(popup)] {
              if (p) p->Desthis();
            });
            return root;
          }};
}

eng::Template make_ten_panel() {
  return {"Weapons_10x", {}, {}, {1, 1, 1}, [](eng::SceneBuilder& b) {
            const eng::Obj root = b.object("Weapons_10x");
            Draw_Weapon_10X& panel = b.add<Draw_Weapon_10X>(root);
            // The count comes from the panel's own class, which keeps the number of objects in
            // step with its script.
            for (int i = 0; i < Draw_Weapon_10X::kObjects; ++i)
              panel.WEAPONOB.push_back(b.object("Weapon_" + std::to_string(i), root));
            return root;
          }};
}

}  // namespace

const eng::Template& ShopTemplates::skins_popup() {
  static const eng::Template t = make_skins_popup();
  return t;
}

const eng::Template& ShopTemplates::ten_panel() {
  static const eng::Template t = make_ten_panel();
  return t;
}

}  // namespace rvd
