/*
 * Builds the popups, toasts, result cards and floating text that the feedback players show, and
 * sets those players up with their sounds. Each popup is a template whose builder creates the
 * object tree, fills the component's references and wires its buttons to the component's own
 * methods. A static catalogue makes the templates once, and the hub and the gameplay player
 * receive addresses into it, so it must not change afterwards. The add functions attach a player
 * to an object the caller supplies; add_hub also connects it to the catalogue.
 */
#include "scenes/kit/FeedbackTemplates.hpp"

#include <cstddef>
#include <string>
#include <vector>

#include "battle/results/Result_UI_Material.hpp"
#include "collection/craft/Break_Item_Message.hpp"
#include "collection/views/UI_EQ.hpp"
#include "collection/views/UI_POPUP_GET_ITEMS.hpp"
#include "collection/views/UI_POPUP_ITEM_4.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/ui/TouchArea.hpp"
#include "feedback/EffectManager.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "feedback/widgets/Label_Message.hpp"
#include "feedback/widgets/Sprite_Message.hpp"
#include "feedback/widgets/UI_Iap_Ads.hpp"
#include "feedback/widgets/UI_POPUP_IAP.hpp"
#include "feedback/widgets/UI_TEXT_Ingame.hpp"
#include "feedback/lobby_fx/UIEF_Upgrade_Wp.hpp"
#include "feedback/sound/BGM_MANAGER.hpp"
#include "feedback/sound/EffectManager_GamePlay.hpp"
#include "feedback/timed/Des_Second.hpp"
#include "feedback/widgets/Set_Star_Grade.hpp"
#include "scenes/kit/TemplateKit.hpp"
#include "shop/cards/Draw_Advance_Monster.hpp"
#include "shop/cards/Draw_Items.hpp"
#include "shop/cards/Draw_Weapon.hpp"
#include "shop/cards/UIPOPUP_INGAME_GETEQ.hpp"
#include "shop/cards/UI_GetWp_11x.hpp"
#include "shop/cards/UI_Getreward_Pass.hpp"

namespace rvd {

namespace {

using kit::clips;

// Number of cards in the smaller batch popup; the larger one takes its count from UI_GetWp_11x.
constexpr int kBatch11 = 11;
// Cells of the sweep list and stars of the advance result.
constexpr int kSweepCells = 12;
// One sprite is made per star, so the row holds Star_0 to Star_6.
constexpr int kStars = 7;
// These two values end up in With_UI_Active on the popup's component; the names keep the calls in
// the catalogue readable.
constexpr bool kModal = true;
constexpr bool kToast = false;
constexpr bool kWithIcon = true;
// The offer popup's panels, and the shop packs that have a granted-goods notice of their own.
constexpr int kOfferPanels = 3;
// Pack notices are looked up by position, so 19 gives IAP_Pack_0 to IAP_Pack_18.
constexpr int kShopPacks = 19;
// Seconds a floating text stays before it removes itself.
constexpr float kFloatingTextSeconds = 1.5f;

/// Makes `o` a button that runs `action` when tapped.
template <class Action>
void button(eng::SceneBuilder& b, eng::Obj o, Action action) {
  // The object gets a touch area as well as the button. The action is appended to on_click, so it
  // joins other handlers instead of replacing them.
  b.add<eng::ui::TouchArea>(o);
  b.add<eng::ui::Button>(o).on_click.push_back(std::move(action));
}

/// A button `name` under `parent` that runs `action` when tapped.
template <class Action>
void button(eng::SceneBuilder& b, const char* name, eng::Obj parent, Action action) {
  // Creates the child object first, then passes it to the overload above, which does the wiring.
  button(b, b.object(name, parent), std::move(action));
}

/// A close button under `parent` that runs `close` when tapped.
template <class Close>
void close_button(eng::SceneBuilder& b, eng::Obj parent, Close close) {
  // Every popup that uses this helper gets the same child name, Btn_Close, so code that searches
  // by that name finds it whichever popup is open.
  button(b, "Btn_Close", parent, std::move(close));
}

/// A label on a new object `name` under `parent`.
eng::Ref<eng::ui::Label> label(eng::SceneBuilder& b, const std::string& name, eng::Obj parent) {
  // Returns a reference to the component, not the object, so the result can go straight into a
  // component's label field.
  return b.ref(b.add<eng::ui::Label>(b.object(name, parent)));
}

/// A sprite on a new object `name` under `parent`, shown or hidden.
eng::Ref<eng::ui::Sprite> sprite(eng::SceneBuilder& b, const std::string& name, eng::Obj parent, bool shown = true) {
  // The flag applies to the new object itself, so a sprite made hidden needs its object switched
  // on before it can be seen.
  return b.ref(b.add<eng::ui::Sprite>(b.object(name, parent, shown)));
}

/// A result card under `parent` (or a root): its back, which opens it when tapped, and its face with
/// the item's labels and pictures, the hidden glow and the hidden "new" mark.
Draw_Weapon& card(eng::SceneBuilder& b, const std::string& name, eng::Obj parent, bool in_batch) {
  // With an empty parent the card becomes a root, which is how the single-card popup uses it; the
  // batch popup passes its own root instead.
  const eng::Obj o = b.object(name, parent);
  Draw_Weapon& c = b.add<Draw_Weapon>(o);
  // Tells the card whether it belongs to a batch: true from batch_popup, false from single_card.
  c.Bool_11x = in_batch;
  c.OB_WAIT = b.object(std::string(names::feedback::kCardBack), o);
  // The handler keeps a reference to the card and tests it before the call, so a tap does nothing
  // when the reference is empty. The other popup handlers here follow the same pattern.
  button(b, c.OB_WAIT, [p = b.ref(c)] {
    if (p) p->toOpen();
  });
  // Back and face are siblings with opposite starting states: the back is shown and the face
  // hidden. Most parts of the face are created shown, so they come into view with it, while the
  // monster picture, the glow and the "New" mark need switching on separately.
  const eng::Obj face = c.OB_RESULT = b.object(std::string(names::feedback::kCardFace), o, false);
  c.Label_Name = label(b, "Name", face);
  c.Label_No = label(b, "No", face);
  c.Label_Rare = label(b, "Rare", face);
  c.Sprite_Item = sprite(b, "Item", face);
  c.Sprite_Item_Monster = sprite(b, "Monster", face, false);
  // Braced lists are evaluated left to right, so Kind_0 is created before Kind_1 and also sits at
  // index 0. The frame pairs in this file rely on the same order.
  c.Sprite_Card_Eq_Type_Icon = {sprite(b, "Kind_0", face), sprite(b, "Kind_1", face)};
  c.Sprite_Color = {sprite(b, "Frame_0", face), sprite(b, "Frame_1", face)};
  c.Sprite_Shine_Glow = sprite(b, "Glow", face, false);
  c.OB_NEW = b.object("New", face, false);
  return c;
}

// Serves both batch sizes; the count is captured by value, so each template keeps its own. With 11
// cards the children are Card_0 to Card_10, and INVEN_DRAWS holds them in that order.
eng::Template batch_popup(std::string name, int cards) {
  return {name, {}, {}, {1, 1, 1}, [name, cards](eng::SceneBuilder& b) {
            const eng::Obj root = b.object(name);
            UI_GetWp_11x& popup = b.add<UI_GetWp_11x>(root);
            for (int i = 0; i < cards; ++i)
              popup.INVEN_DRAWS.push_back(b.ref(card(b, "Card_" + std::to_string(i), root, true)));
            // The two buttons start in opposite states: open-all is shown and close is hidden.
            // Both objects are stored on the popup so that it can swap them; nothing in this
            // builder shows the close button.
            popup.BTN_OPEN = b.object(std::string(names::feedback::kBtnOpenAll), root);
            button(b, popup.BTN_OPEN, [p = b.ref(popup)] {
              if (p) p->Open_All();
            });
            popup.BTN_OK = b.object(std::string(names::feedback::kBtnClose), root, false);
            button(b, popup.BTN_OK, [p = b.ref(popup)] {
              if (p) p->Desthis();
            });
            return root;
          }};
}

// The list starts with a single cell, so INVENS_ITEMS has exactly one entry when the builder
// returns.
eng::Template get_items_popup() {
  return {"Get_Items", {}, {}, {1, 1, 1}, [](eng::SceneBuilder& b) {
            const eng::Obj root = b.object("Get_Items");
            UI_POPUP_GET_ITEMS& popup = b.add<UI_POPUP_GET_ITEMS>(root);
            const eng::Obj o = b.object("Cell", root);
            UI_EQ& cell = b.add<UI_EQ>(o);
            cell.Label_no = label(b, "No", o);
            cell.Sprite_Icon_Eq = sprite(b, "Icon", o);
            // The soul picture is a second icon over the same cell and starts hidden, while the
            // equipment icon starts shown.
            cell.Sprite_Icon_Eq_Soul = sprite(b, "Soul", o, false);
            cell.Sprite_Round_Color = {sprite(b, "Frame_0", o), sprite(b, "Frame_1", o)};
            cell.Label_Numb = label(b, "Numb", o);
            popup.INVENS_ITEMS.push_back(b.ref(cell));
            close_button(b, root, [p = b.ref(popup)] {
              if (p) p->DesThis();
            });
            return root;
          }};
}

// The number of cells comes from UI_POPUP_ITEM_4 itself, so the popup and its template can't
// disagree about how many rewards there are.
eng::Template get_items_4_popup() {
  return {"Get_Items_4", {}, {}, {1, 1, 1}, [](eng::SceneBuilder& b) {
            const eng::Obj root = b.object("Get_Items_4");
            UI_POPUP_ITEM_4& popup = b.add<UI_POPUP_ITEM_4>(root);
            // Sets the same flag that kModal sets through label_popup and plain_popup, so this
            // popup counts as modal; it is built by hand because it needs cells.
            popup.With_UI_Active = true;
            for (int i = 0; i < UI_POPUP_ITEM_4::kRewards; ++i) {
              const eng::Obj o = b.object("Reward_" + std::to_string(i), root);
              Result_UI_Material& cell = b.add<Result_UI_Material>(o);
              cell.Sprite_Frame = {sprite(b, "Frame_0", o), sprite(b, "Frame_1", o)};
              cell.Label_Numb = label(b, "Numb", o);
              cell.Sprite_Mat = sprite(b, "Icon", o);
              popup.Items_Result.push_back(b.ref(cell));
            }
            close_button(b, root, [p = b.ref(popup)] {
              if (p) p->DesThis();
            });
            return root;
          }};
}

/// The offer popup: its panels, a close button and the shop button.
eng::Template offer_popup() {
  return {"IAP_Ads", {}, {}, {1, 1, 1}, [](eng::SceneBuilder& b) {
            const eng::Obj root = b.object("IAP_Ads");
            UI_Iap_Ads& popup = b.add<UI_Iap_Ads>(root);
            // The panels are pushed in order, Offer_0 to Offer_2, and all three are created shown,
            // so choosing one means hiding the others.
            for (int i = 0; i < kOfferPanels; ++i)
              popup.OB_IAP_ADS.push_back(b.object("Offer_" + std::to_string(i), root));
            close_button(b, root, [p = b.ref(popup)] {
              if (p) p->DesThis();
            });
            button(b, "Btn_Shop", root, [p = b.ref(popup)] {
              if (p) p->togo_shop();
            });
            return root;
          }};
}

/// A floating text: its label, placed by the battle's cameras, gone after its time.
eng::Template floating_text() {
  return {"UI_Text", {}, {}, {1, 1, 1}, [](eng::SceneBuilder& b) {
            const eng::Obj root = b.object("UI_Text");
            // The label sits on the root beside the component that points to it, so both belong to
            // one object and are removed together when Des_Second ends it.
            b.add<UI_TEXT_Ingame>(root).Label_TEXT = &b.add<eng::ui::Label>(root);
            b.add<Des_Second>(root).DesTime = kFloatingTextSeconds;
            return root;
          }};
}

// Reuses the batch card as a whole popup, with the card's own object as the root. No wrapper
// object is needed, so the builder returns c.obj().
eng::Template single_card() {
  return {"Card_1x", {}, {}, {1, 1, 1}, [](eng::SceneBuilder& b) {
            Draw_Weapon& c = card(b, "Card_1x", {}, false);
            c.AutoOpen = true;  // a lone result shows at once
            // The close button hangs from the card's root and not from its face, so it doesn't
            // depend on the face being shown.
            close_button(b, c.obj(), [p = b.ref(c)] {
              if (p) p->Desthis();
            });
            return c.obj();
          }};
}

/// The weapon-upgrade result: six stage objects (the check button on stage 3, the result levels and
/// the close button on stage 5), the weapon and second icons with their two frames, the levels
/// before and after, and the success and failure marks, hidden until the outcome is told.
eng::Template upgrade_popup() {
  return {"Upgrade_Wp", {}, {}, {1, 1, 1}, [](eng::SceneBuilder& b) {
            const eng::Obj root = b.object("Upgrade_Wp");
            UIEF_Upgrade_Wp& popup = b.add<UIEF_Upgrade_Wp>(root);
            // The stages have to exist before the rest is built, because the result labels and
            // both stage buttons are parented through UI_STATE_OB by index. kStages must therefore
            // stay larger than kCheckStage and kResultStage, or those lookups would run past the
            // end. All the stages start hidden.
            for (int i = 0; i < UIEF_Upgrade_Wp::kStages; ++i)
              popup.UI_STATE_OB.push_back(b.object("Stage_" + std::to_string(i), root, false));
            // These two local helpers hide the file-level functions of the same names inside this
            // builder. The sprite one always parents to the root; the label one takes a parent
            // because some labels belong to the result stage.
            const auto label = [&](const char* name, eng::Obj parent) {
              return b.ref(b.add<eng::ui::Label>(b.object(name, parent)));
            };
            const auto sprite = [&](const char* name) {
              return b.ref(b.add<eng::ui::Sprite>(b.object(name, root)));
            };
            popup.Sprite_Icon_WP = sprite("Icon_WP");
            popup.Sprite_Icon_SD = sprite("Icon_SD");
            popup.Sprite_Frame = {sprite("Frame_0"), sprite("Frame_1")};
            popup.Label_Plus = label("Plus", root);
            popup.Label_Plus_Next = label("Plus_Next", root);
            // The second pair of level labels goes under the result stage, so it appears with that
            // stage, while Plus and Plus_Next hang from the root and don't depend on it.
            const eng::Obj result = popup.UI_STATE_OB[UIEF_Upgrade_Wp::kResultStage];
            popup.Label_Plus_SUCCESS = label("Plus_Success", result);
            popup.Label_Plus_Next_SUCCESS = label("Plus_Next_Success", result);
            // The outcome marks are lists with one object each and both start hidden, so neither
            // outcome shows before it is known.
            popup.OB_SUCCESS = {b.object("Success", root, false)};
            popup.OB_FAIL = {b.object("Fail", root, false)};
            // Parenting the button to its stage ties it to that stage being shown. It calls
            // tocheck_btn to move the sequence on, whereas Btn_End, on the result stage, calls
            // toend.
            const eng::Obj check = b.object("Btn_Check", popup.UI_STATE_OB[UIEF_Upgrade_Wp::kCheckStage]);
            b.add<eng::ui::TouchArea>(check);
            b.add<eng::ui::Button>(check).on_click.push_back([p = b.ref(popup)] {
              if (p) p->tocheck_btn();
            });
            const eng::Obj end = b.object("Btn_End", result);
            b.add<eng::ui::TouchArea>(end);
            b.add<eng::ui::Button>(end).on_click.push_back([p = b.ref(popup)] {
              if (p) p->toend();
            });
            return root;
          }};
}

/// The grade-advance result: the two old pictures, the new one, seven stars and a close button.
eng::Template advance_popup() {
  return {"Advance_Monster", {}, {}, {1, 1, 1}, [](eng::SceneBuilder& b) {
            const eng::Obj root = b.object("Advance_Monster");
            Draw_Advance_Monster& popup = b.add<Draw_Advance_Monster>(root);
            popup.Sprite_Icon_Monster_Old = {sprite(b, "Old_0", root), sprite(b, "Old_1", root)};
            popup.Sprite_Icon_Monster_End = sprite(b, "End", root);
            const eng::Obj row = b.object("Stars", root);
            // The star component sits on the row that holds the stars. Its sprites are pushed from
            // lowest to highest, so index 0 is Star_0 and a grade can be shown by counting from
            // the front.
            Set_Star_Grade& stars = b.add<Set_Star_Grade>(row);
            for (int i = 0; i < kStars; ++i) stars.Sprite_Star.push_back(sprite(b, "Star_" + std::to_string(i), row));
            popup.Grade_Star = b.ref(stars);
            close_button(b, root, [p = b.ref(popup)] {
              if (p) p->DesThis();
            });
            return root;
          }};
}

/// The reward list of a swept stage: its twelve cells, hidden until filled, and a close button.
eng::Template sweep_popup() {
  return {"Sweep_Rewards", {}, {}, {1, 1, 1}, [](eng::SceneBuilder& b) {
            const eng::Obj root = b.object("Sweep_Rewards");
            UI_Getreward_Pass& popup = b.add<UI_Getreward_Pass>(root);
            for (int i = 0; i < kSweepCells; ++i) {
              // The cell object is hidden here and its four pictures are hidden below, so an item
              // is seen once the cell and the matching picture are both switched on. A stage with
              // five rewards leaves the other seven cells hidden.
              const eng::Obj o = b.object("Reward_" + std::to_string(i), root, false);
              Draw_Items& cell = b.add<Draw_Items>(o);
              cell.Label_No = label(b, "No", o);
              cell.Label_Rare = label(b, "Rare", o);
              cell.Label_Numb = label(b, "Numb", o);
              cell.Sprite_Item_Material = sprite(b, "Material", o, false);
              cell.Sprite_Item_Equipment = sprite(b, "Equipment", o, false);
              cell.Sprite_Item_Monster = sprite(b, "Monster", o, false);
              cell.Sprite_Item_Soul = sprite(b, "Soul", o, false);
              cell.Sprite_Color = {sprite(b, "Frame_0", o), sprite(b, "Frame_1", o)};
              popup.INVEN_DRAWS.push_back(b.ref(cell));
            }
            close_button(b, root, [p = b.ref(popup)] {
              if (p) p->DesThis();
            });
            return root;
          }};
}

/// A battle notice of an item or monster found: its name, rarity, picture, two backgrounds and a
/// close button.
eng::Template found_notice(std::string name) {
  // One layout serves three notices, the found monster, the found item and the discovery; they
  // differ in name, and each is a separate template so the hub can address them individually.
  return {name, {}, {}, {1, 1, 1}, [name](eng::SceneBuilder& b) {
            const eng::Obj root = b.object(name);
            UIPOPUP_INGAME_GETEQ& notice = b.add<UIPOPUP_INGAME_GETEQ>(root);
            notice.Sprite_Color_Bg = {sprite(b, "Bg_0", root), sprite(b, "Bg_1", root)};
            notice.Sprite_Item = sprite(b, "Item", root);
            notice.Label_Name = label(b, "Name", root);
            notice.Label_Rare = label(b, "Rare", root);
            close_button(b, root, [p = b.ref(notice)] {
              if (p) p->Desthis();
            });
            return root;
          }};
}

/// The toast of three materials gained at once: a picture and a count for each.
eng::Template materials_3_popup() {
  return {"Material_3_Line", {}, {}, {1, 1, 1}, [](eng::SceneBuilder& b) {
            const eng::Obj root = b.object("Material_3_Line");
            Break_Item_Message& toast = b.add<Break_Item_Message>(root);
            // The slots are written by index instead of pushed, so the loop limit is the
            // component's own constant. Picture and count with the same index belong together:
            // Material_1 goes with Numb_1.
            for (std::size_t i = 0; i < Break_Item_Message::kMaterials; ++i) {
              toast.Sprite_Get_Material[i] = sprite(b, "Material_" + std::to_string(i), root);
              toast.Label_Get_Numb[i] = label(b, "Numb_" + std::to_string(i), root);
            }
            close_button(b, root, [t = b.ref(toast)] {
              if (t) t->DesThis();
            });
            return root;
          }};
}

/// Every template of the catalogue, made once.
struct Catalogue {
  // Left empty by the member initialisers and filled in the constructor body, because the names
  // are numbered in a loop; pack_notices works the same way.
  std::vector<eng::Template> system_messages;
  // The material, gem and gold messages come in pairs, a toast for the line form and a modal popup
  // for the full form. The material pair also asks for an icon.
  eng::Template material_line = FeedbackTemplates::label_popup("Material_Line", kToast, kWithIcon);
  eng::Template material_full = FeedbackTemplates::label_popup("Material_Full", kModal, kWithIcon);
  eng::Template materials_3 = materials_3_popup();
  eng::Template gem_line = FeedbackTemplates::label_popup("Gem_Line", kToast);
  eng::Template gem_full = FeedbackTemplates::label_popup("Gem_Full", kModal);
  eng::Template gold_line = FeedbackTemplates::label_popup("Gold_Line", kToast);
  eng::Template gold_full = FeedbackTemplates::label_popup("Gold_Full", kModal);
  eng::Template ruby = FeedbackTemplates::label_popup("Ruby", kToast);
  eng::Template stat_reset = FeedbackTemplates::label_popup("Stat_Reset", kToast);
  eng::Template power_notice = FeedbackTemplates::label_popup("Power_Change", kToast);
  eng::Template get_items = get_items_popup();
  eng::Template get_items_4 = get_items_4_popup();
  eng::Template card_1x = single_card();
  eng::Template cards_11x = batch_popup("Cards_11x", kBatch11);
  eng::Template cards_55x = batch_popup("Cards_55x", UI_GetWp_11x::kBatch55);
  eng::Template upgrade = upgrade_popup();
  eng::Template advance = advance_popup();
  eng::Template sweep = sweep_popup();
  eng::Template loot_monster = found_notice("Loot_Monster");
  eng::Template loot_item = found_notice("Loot_Item");
  eng::Template discovery = found_notice("Discovered_Monster");
  eng::Template taming_failed = FeedbackTemplates::plain_popup("Taming_Failed", kToast);
  eng::Template offer = offer_popup();
  std::vector<eng::Template> pack_notices;
  eng::Template text = floating_text();

  // The body runs after the members above are initialised. The vectors may reallocate while they
  // grow, which is harmless because no address is taken until the finished catalogue is read
  // through catalogue().
  Catalogue() {
    for (int style = 0; style < FeedbackTemplates::kSystemMessageStyles; ++style)
      system_messages.push_back(
          FeedbackTemplates::label_popup("SystemMessage_" + std::to_string(style), kToast));
    for (int pack = 0; pack < kShopPacks; ++pack)
      pack_notices.push_back(FeedbackTemplates::plain_popup("IAP_Pack_" + std::to_string(pack), kModal));
  }
};

// Built on the first call and kept until the program exits. Handing it out as const keeps the
// vectors from growing later, which would leave the hub's pointers dangling.
const Catalogue& catalogue() {
  static const Catalogue c;
  return c;
}

}  // namespace

// Makes a message popup whose label sits on the root. Name and flags are copied into the builder
// because it runs later, after the arguments are gone. Callers that leave out with_icon get the
// default from the declaration.
eng::Template FeedbackTemplates::label_popup(std::string name, bool modal, bool with_icon) {
  return {name, {}, {}, {1, 1, 1}, [name, modal, with_icon](eng::SceneBuilder& b) {
            const eng::Obj root = b.object(name);
            Label_Message& message = b.add<Label_Message>(root);
            message.Label_This = &b.add<eng::ui::Label>(root);
            message.With_UI_Active = modal;
            // The icon's sprite lives on a child object, but the Sprite_Message that points to it
            // goes on the root beside the Label_Message. Without an icon, neither the child nor
            // the component is created.
            if (with_icon) {
              const eng::Obj icon = b.object("Icon", root);
              b.add<Sprite_Message>(root).Sprite_This = &b.add<eng::ui::Sprite>(icon);
            }
            close_button(b, root, [m = b.ref(message)] {
              if (m) m->DesThis();
            });
            return root;
          }};
}

// For notices whose text never changes at run time through this component: it makes no label, only
// the popup component, its modal flag and a close button.
eng::Template FeedbackTemplates::plain_popup(std::string name, bool modal) {
  return {name, {}, {}, {1, 1, 1}, [name, modal](eng::SceneBuilder& b) {
            const eng::Obj root = b.object(name);
            UI_POPUP_IAP& popup = b.add<UI_POPUP_IAP>(root);
            popup.With_UI_Active = modal;
            close_button(b, root, [p = b.ref(popup)] {
              if (p) p->DesThis();
            });
            return root;
          }};
}

// Fills the hub's lists from the catalogue. The two lists built by pushing are cleared first, so
// calling this again for the same hub replaces the entries instead of doubling them.
void FeedbackTemplates::set_templates(EffectManager& hub) {
  const Catalogue& c = catalogue();
  hub.SystemMessageOb.clear();
  // The loop variable must remain a reference: its address is stored, and the address of a copy
  // would dangle as soon as the iteration ended.
  for (const eng::Template& t : c.system_messages) hub.SystemMessageOb.push_back(&t);
  // Position carries the meaning in these pairs: index 0 is the toast and index 1 the modal popup.
  // The gem and gold lists keep the same order.
  hub.SMSG_Material = {&c.material_line, &c.material_full};
  hub.SMSG_Material_3 = {&c.materials_3};
  hub.SMSG_Gem = {&c.gem_line, &c.gem_full};
  hub.SMSG_Gold = {&c.gold_line, &c.gold_full};
  hub.SystemMessageOb_Ruby = {&c.ruby};
  hub.SMSG_Sp = &c.stat_reset;
  hub.SMSG_POWER_UPDOWN = &c.power_notice;
  hub.SMSG_GET_ITEMS = &c.get_items;
  hub.SMSG_Get_Items_4 = &c.get_items_4;
  hub.SMSG_GETEQ_1X = &c.card_1x;
  hub.SMSG_GETEQ_11X = &c.cards_11x;
  hub.SMSG_GETEQ_55X = &c.cards_55x;
  hub.UIEF_UPGRADE = &c.upgrade;
  hub.SMSG_GETMON_ADVANCE = &c.advance;
  hub.SMSG_SELECTMAP_GET_ITEM = &c.sweep;
  // The monster notice is at index 0 and the item notice at index 1.
  hub.SMSG_INGAME_GET_EQ = {&c.loot_monster, &c.loot_item};
  hub.SMSG_INGAME_DISCOVER_MON = &c.discovery;
  hub.SMSG_INGAME_FAIL = &c.taming_failed;
  hub.SMSG_IAP_ADS = &c.offer;
  hub.SMSG_IAP.clear();
  for (const eng::Template& t : c.pack_notices) hub.SMSG_IAP.push_back(&t);
}

// Adds the hub and its audio source to the same object, then fills the template lists, so the
// returned hub already has its sounds and popups.
EffectManager& FeedbackTemplates::add_hub(eng::SceneBuilder& b, eng::Obj o) {
  EffectManager& hub = b.add<EffectManager>(o);
  hub.Audio_This = &b.add<eng::AudioSource>(o);
  // The order sets the indexes: 0 is the ordinary button sound, 1 the back sound.
  hub.AudioSound_ = {{"sfx_button"}, {"sfx_back"}};
  hub.SFX_Button_Click = {{"sfx_click"}};
  set_templates(hub);
  return hub;
}

// Needs sounds alone, so it doesn't touch the catalogue, and adding it to a scene doesn't cause
// the popup templates to be built.
EffectManager_Click& FeedbackTemplates::add_click_player(eng::SceneBuilder& b, eng::Obj o) {
  EffectManager_Click& click = b.add<EffectManager_Click>(o);
  click.Audio_This = &b.add<eng::AudioSource>(o);
  click.SFX_Button_Click = {{"sfx_click"}};
  click.SFX_Button_Error = {{"sfx_error"}};
  click.SFX_Button_Buy = {{"sfx_buy"}};
  click.SFX_Button_Sell = {{"sfx_sell"}};
  click.SFX_Button_Craft = {{"sfx_craft"}};
  click.AudioSound_Success = {{"sfx_success"}};
  click.AudioSound_Fail = {{"sfx_fail"}};
  click.AudioSound_Upgrade = clips("sfx_upgrade", 2);
  click.AudioSound_Equip = clips("sfx_equip", 2);
  click.AudioSound_Item = clips("sfx_item", 3);
  click.AudioSound_Throw = {"sfx_throw"};
  click.AudioSound_ITEM_UP_Success = {"sfx_item_up_success"};
  click.AudioSound_ITEM_UP_Fail = {"sfx_item_up_fail"};
  return click;
}

// Prepares the lobby track as a looping clip and gives the manager its source. Nothing here starts
// playback.
BGM_MANAGER& FeedbackTemplates::add_music(eng::SceneBuilder& b, eng::Obj o) {
  BGM_MANAGER& music = b.add<BGM_MANAGER>(o);
  eng::AudioSource& source = b.add<eng::AudioSource>(o);
  source.clip = {"bgm_lobby"};
  source.loop = true;
  music.thisaudio = &source;
  return music;
}

// The caller supplies both cameras, so they have to be built before this player is added. The
// addresses are stored, not copies, so the cameras must also remain in place while the player uses
// them.
EffectManager_GamePlay& FeedbackTemplates::add_gameplay_player(eng::SceneBuilder& b, eng::Obj o,
                                                               eng::Camera& world, eng::Camera& ui) {
  EffectManager_GamePlay& game = b.add<EffectManager_GamePlay>(o);
  b.add<eng::AudioSource>(o);
  game.SFX_GETITEM = clips("sfx_get_item", 3);
  // Points at the catalogue's floating text, so this call builds the whole catalogue if no hub has
  // been set up yet.
  game.Effect_GUI_Text = {&catalogue().text};
  game.Worldcam = &world;
  game.UIcam = &ui;
  return game;
}

}  // namespace rvd
