/*
 * Describes the level-up popup as one template, built once on first request, and points the
 * feedback hub at it. When the template runs, it creates the child objects and stores each label,
 * sprite and panel in the popup script's fields, so the script finds its parts through those
 * fields.
 */
#include "scenes/kit/LobbyTemplates.hpp"

#include "engine/core/SceneBuilder.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/ui/TouchArea.hpp"
#include "feedback/EffectManager.hpp"
#include "lobby/hub/UI_LV_Up.hpp"

namespace rvd {

namespace {

eng::Template make_level_up_popup() {
  return {"LvUp", {}, {}, {1, 1, 1}, [](eng::SceneBuilder& b) {
            const eng::Obj root = b.object("LvUp");
            UI_LV_Up& popup = b.add<UI_LV_Up>(root);
            popup.Label_Lv_Now = &b.add<eng::ui::Label>(b.object("Lv_Now", root));
            popup.Label_Lv_Next = &b.add<eng::ui::Label>(b.object("Lv_Next", root));
            const eng::Obj gift = b.object("GetItem", root);
            popup.OB_GETITEM = gift;
            // Slots 0 and 1 match the names "Frame_0" and "Frame_1"; both frames sit under the
            // gift object, so hiding that object hides the whole panel.
            popup.Sprite_Frame_GetItem[0] = &b.add<eng::ui::Sprite>(b.object("Frame_0", gift));
            popup.Sprite_Frame_GetItem[1] = &b.add<eng::ui::Sprite>(b.object("Frame_1", gift));
            popup.Sprite_Frame_GetItem_Glow = &b.add<eng::ui::Sprite>(b.object("Glow", gift));
            popup.Sprite_Icon_GetItem = &b.add<eng::ui::Sprite>(b.object("Icon", gift));
            popup.Label_GetItem = &b.add<eng::ui::Label>(b.object("Count", gift));
            popup.OB_POTION_FULL = b.object("Potion_Full", root);
            const eng::Obj close = b.object("Btn_Close", root);
            b.add<eng::ui::TouchArea>(close);
            // The click handler holds a reference that tests false once the popup is gone, so a
            // late click does nothing.
            b.add<eng::ui::Button>(close).on_click.push_back([p = b.ref(popup)] {
              if (p) p->DesThis();
            });
            return root;
          }};
}

}  // namespace

const eng::Template& LobbyTemplates::level_up_popup() {
  static const eng::Template t = make_level_up_popup();
  return t;
}

// The hub receives the address of a static template, which outlives any scene's hub.
void LobbyTemplates::set_templates(EffectManager& hub) { hub.SMSG_LVUP = &level_up_popup(); }

}  // namespace rvd
