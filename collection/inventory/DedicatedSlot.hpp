#pragma once
// DedicatedSlot: what the six single-kind item slots share (BTN_13, BTN_15, BTN_17, BTN_18, BTN_19
// and BTN_Skin_Inven). Each shows one fixed item of its own kind straight from the save record: the
// icon, two frame sprites (the first dimmed while the item is not owned, the second in the rarity
// colour), the plus, the lock cover and the selection and equipped markers; and sends the item's
// index by name when its event comes. A slot redraws whenever it is shown. An item index outside
// its kind's record arrays draws as not owned and never sends.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "feedback/buttons/MessageButton.hpp"

namespace rvd {

class DedicatedSlot : public MessageButton {
 public:
  /// Alpha of the first frame of an item not owned, for the pet, charm and skin slots.
  static constexpr float kNotOwnedFrameAlpha = 0.3f;
  /// The same for the secret-book and grade slots.
  static constexpr float kLockedFrameAlpha = 0.7f;

  /// The frame: the first is dimmed for an item not owned, the second takes the rarity colour.
  std::array<eng::Ref<eng::ui::Sprite>, 2> Sprite_Flame;
  /// "+" and the plus (the skin slot: its spare copies).
  eng::Ref<eng::ui::Label> Label_Lv;
  /// The lock cover; the pet and charm slots leave it as the scene set it.
  eng::Obj UIOB_LOCK;
  /// Shown while the item is the one its kind's panel has selected.
  eng::Obj UI_SELECT;

  /// Redraws the slot from the record.
  virtual void SETUI() = 0;

  void on_start() override;
  void on_enabled() override;
  /// A click sends only once the slot has drawn an item inside the record.
  void on_click() override;

 protected:
  /// How one redraw looks; each slot fills it from its own kind's fields.
  struct Look {
    bool owned = false;
    int plus = 0;
    int rare = 1;
    std::string icon;
    /// The icon's colour; none leaves it as it is.
    std::optional<eng::Color> icon_color;
    /// The first frame also takes the rarity colour.
    bool color_first_frame = false;
    float first_frame_alpha = 1.0f;
    std::string level_text;
    /// The lock cover; none leaves it alone.
    std::optional<bool> lock;
    bool selected = false;
    bool equipped = false;
  };

  /// Entry `index` of a record array; none outside it.
  template <class T>
  static std::optional<T> entry(const std::vector<T>& values, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= values.size()) return std::nullopt;
    return static_cast<T>(values[static_cast<std::size_t>(index)]);
  }
  /// The plus text of an owned item: "+" and the plus, empty at plus 0.
  static std::string plus_text(bool owned, int plus);
  /// A count label's text: the count, empty at 0 or less.
  static std::string count_text(int count);
  /// The star colour of a rarity.
  static eng::Color star_color(int rare);
  /// Selected_Eq of the lobby for a kind; 0 without a lobby.
  static int selected_of_kind(int kind);

  /// Draws `look` on the shared cells, the icon and the equipped marker; `in_range` false keeps the
  /// slot from sending.
  void draw(const Look& look, const eng::Ref<eng::ui::Sprite>& icon, const eng::Obj& equipped_marker,
            bool in_range);

  bool locked() const override { return !in_range_; }

 private:
  bool ACTIVE_BUTTON = false;
  bool FirstRun = false;
  bool in_range_ = false;
  int EQ_Plus_ = 0;
  int EQ_Rare = 1;
  bool EQ_Bool_ = false;
};

}  // namespace rvd
