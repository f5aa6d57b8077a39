// The hero screen's dedicated item slots: how each kind's slot draws its item (plus, spare copies,
// frame, lock, icon), the equipped marker on a later show, and what a slot sends.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "InventoryLobby.hpp"
#include "collection/inventory/BTN_15.hpp"
#include "collection/inventory/DedicatedSlot.hpp"
#include "data/record/GameData.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "scenes/lobby/Page_Info.hpp"

namespace rvd::testing {
namespace {

namespace n = names::lobby;

constexpr int kPet = EquipmentType::Pet;
constexpr int kCharm = EquipmentType::Charm;
constexpr int kSoul = EquipmentType::SwordSoul;
constexpr int kBook = EquipmentType::SecretBook;
constexpr int kGrade = EquipmentType::AdventurerGrade;
constexpr int kSkin = EquipmentType::Skin;

// Tests write the record first and open the page afterwards, because the slots read the record
// only when they are shown. The helpers then find a slot by its object name and read what it drew
// from its child parts.
class DedicatedSlots : public InventoryLobby {
 protected:
  /// Opens the hero page; its slots draw as they start, in the frame after it shows.
  void open_hero() {
    open_lobby();
    click(n::kBtnBot(Lobby_Main::kPageHero));
    step(kFrame);
  }
  // The readers below dereference the result without a check, so the slot and the part must both
  // exist under the given names.
  eng::Obj part(const std::string& slot, std::string_view name) const { return find_child(object(slot), name); }
  std::string text(const std::string& slot, std::string_view name) const {
    return part(slot, name)->find<eng::ui::Label>()->text;
  }
  const eng::ui::Sprite& sprite(const std::string& slot, std::string_view name) const {
    return *part(slot, name)->find<eng::ui::Sprite>();
  }
  bool on(const std::string& slot, std::string_view name) const { return part(slot, name)->active_in_tree(); }
  /// Hides and shows the slot, as a list refreshes.
  void reshow(const std::string& slot) {
    // The slot is already active, so it has to go inactive first for the second call to be a
    // change that counts as a show.
    object(slot)->set_active(false);
    object(slot)->set_active(true);
  }
};

TEST_F(DedicatedSlots, EachKindDrawsItsItemFromTheRecord) {
  const eng::Color kBlack{0, 0, 0, 1};
  struct Case {
    const char* what;
    int kind, index;
    std::function<void(GameData&)> give;
    // Expected text of Label_Lv. It usually holds the plus, but a skin shows its spare copies
    // there: 6 spares at plus 3 reads "6", not "+3".
    std::string level;
    /// The count label and its text, for the kinds that have one.
    std::string count_label, count;
    float first_frame_alpha;
    // Left empty where a row makes no claim. The pet rows leave it empty, so the lock part is
    // never looked up for them.
    std::optional<bool> lock;
    std::optional<eng::Color> icon;
  };
  // The record is not reset between rows, so every row of a kind takes an index of its own.
  // Reusing pet 3 for the row that is not owned, for example, would find it already given by the
  // first row.
  const Case cases[] = {
      {"a pet at plus 0 with 2 spares", kPet, 3,
       [](GameData& d) { d.Eq_15_Pet_Bool[3] = true; d.Eq_15_Have[3] = 2; },
       "", "Label_numb", "2", 1.0f, std::nullopt, eng::Color{1, 1, 1, 1}},
      {"a pet at plus 4", kPet, 4, [](GameData& d) { d.Eq_15_Pet_Bool[4] = true; d.Eq_15_Pet_Plus[4] = 4; },
       "+4", "Label_numb", "", 1.0f, std::nullopt, std::nullopt},
      {"a pet not owned", kPet, 5, [](GameData&) {}, "", "Label_numb", "", DedicatedSlot::kNotOwnedFrameAlpha,
       std::nullopt, std::nullopt},
      {"an unowned sword soul keeps its frame, locked", kSoul, 2, [](GameData&) {}, "", "", "", 1.0f, true,
       std::nullopt},
      {"an owned sword soul at plus 2", kSoul, 3,
       [](GameData& d) { d.Eq_17_Swordsoul_Bool[3] = true; d.Eq_17_Swordsoul_Plus[3] = 2; },
       "+2", "", "", 1.0f, false, std::nullopt},
      {"an unowned book, locked, with its copies", kBook, 2, [](GameData& d) { d.Eq_18_Tb_Have[2] = 3; },
       "", "Label_Have", "3", DedicatedSlot::kLockedFrameAlpha, true, std::nullopt},
      {"a grade earned shows no plus", kGrade, 2,
       [](GameData& d) { d.Bool_Advanturer[2] = true; }, "", "", "", 1.0f, false, std::nullopt},
      {"a grade not earned", kGrade, 9, [](GameData&) {}, "", "", "", DedicatedSlot::kLockedFrameAlpha, true,
       std::nullopt},
      {"an owned skin without spares", kSkin, 4, [](GameData& d) { d.Skin_Bool[4] = true; d.Skin_Have[4] = 0; },
       "", "", "", 1.0f, false, eng::Color{1, 1, 1, 1}},
      {"an owned skin with spares shows them", kSkin, 5,
       [](GameData& d) { d.Skin_Bool[5] = true; d.Skin_Have[5] = 6; d.Eq_2_Skin_Plus[5] = 3; },
       "6", "", "", 1.0f, false, std::nullopt},
      {"an unowned skin is black", kSkin, 6, [](GameData& d) { d.Skin_Have[6] = 2; }, "", "", "",
       DedicatedSlot::kNotOwnedFrameAlpha, true, kBlack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The item has to be in the record before the page opens, or the slot would draw the state
    // from before the gift.
    c.give(record());
    open_hero();
    const std::string slot = n::dedicated_slot(c.kind, c.index);
    EXPECT_EQ(text(slot, "Label_Lv"), c.level);
    // An empty label name skips the lookup, while an empty count is still compared: a pet at plus
    // 4 without spares must have a blank Label_numb.
    if (!c.count_label.empty()) {
      EXPECT_EQ(text(slot, c.count_label), c.count);
    }
    EXPECT_FLOAT_EQ(sprite(slot, "Sprite_Flame_0").color.a, c.first_frame_alpha);
    if (c.lock) {
      EXPECT_EQ(on(slot, "UIOB_LOCK"), *c.lock);
    }
    if (c.icon) {
      // The icon is the sprite on the slot object itself, whereas the frame is a named child.
      EXPECT_EQ(object(slot)->find<eng::ui::Sprite>()->color, *c.icon);
    }
  }
}

TEST_F(DedicatedSlots, AWornCharmIsMarkedOnceItsSlotIsShownAgain) {
  record().Eq_13_Charm_Bool[2] = true;
  open_hero();
  const std::string slot = n::dedicated_slot(kCharm, 2);
  EXPECT_FALSE(on(slot, "UI_EQUIP_Eq"));
  record().Eq_13_Charm_Equiped[2] = true;
  // Time passes with the slot still visible, which shows that a change in the record alone does
  // not move the marker.
  step(0.1);
  EXPECT_FALSE(on(slot, "UI_EQUIP_Eq"));  // the slot draws only when shown
  reshow(slot);
  EXPECT_TRUE(on(slot, "UI_EQUIP_Eq"));
}

TEST_F(DedicatedSlots, ASlotSendsItsIndexUnlessNamelessOrPastTheRecord) {
  // All three pets are owned, so a click that changes nothing further down cannot be put down to a
  // missing pet.
  for (const int pet : {2, 3, 4}) record().Eq_15_Pet_Bool[static_cast<std::size_t>(pet)] = true;
  open_hero();
  const auto selected = [this] { return lobby().Selected_Eq[static_cast<std::size_t>(kPet)]; };
  // This sets the selection to 3, and the later checks compare against it: a message from pet 2 or
  // from the altered slot would replace it.
  click(n::dedicated_slot(kPet, 3));
  EXPECT_EQ(selected(), 3);

  // Without a message name nothing is sent.
  BTN_15& nameless = *object(n::dedicated_slot(kPet, 2))->find<BTN_15>();
  nameless.functionName.clear();
  click(n::dedicated_slot(kPet, 2));
  EXPECT_EQ(selected(), 3);

  // An index past the pets' record arrays draws as not owned and sends nothing.
  const std::string slot = n::dedicated_slot(kPet, 4);
  BTN_15& outside = *object(slot)->find<BTN_15>();
  // The size is one past the last valid index, so it is the smallest index outside the array. The
  // object keeps its name, so the slot is still found under pet 4.
  outside.Index_This = static_cast<int>(record().Eq_15_Pet_Bool.size());
  reshow(slot);
  // Pet 4 is owned and would have a full frame, so the fainter one proves that the drawing follows
  // Index_This and not the object's name.
  EXPECT_FLOAT_EQ(sprite(slot, "Sprite_Flame_0").color.a, DedicatedSlot::kNotOwnedFrameAlpha);
  EXPECT_EQ(text(slot, "Label_Lv"), "");
  EXPECT_EQ(text(slot, "Label_numb"), "");
  EXPECT_FALSE(on(slot, "UI_EQUIP_Eq"));
  click(slot);
  // Calling Send directly covers its own refusal too, whatever the click does on the way to it.
  outside.Send();
  EXPECT_EQ(selected(), 3);
}

}  // namespace
}  // namespace rvd::testing
