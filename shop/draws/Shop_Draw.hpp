#pragma once
// Shop_Draw: the shop's draw counter. The player draws items, trainer skins, monsters and secret
// books in batches of 1, 11 and 55, paying with gems, with the box materials 151 to 161, with
// material 148 (secret books) or with a rewarded video; exchanges mileage for boxes; and takes the
// free and quest draws. Every equipment draw rolls a rarity, then an item of that rarity, grants it
// and shows the result cards.
//
// Three grant paths stay apart: the counter's own draws grant through the lobby wallet (the kind's
// new-item dot raised, its panel redrawn, the draw counted for the quests); the free and quest draws
// write straight into the record without cards and without counting; secret books are written
// straight into their arrays with no dot, no redraw and no counting.
//
// Handlers test the input gate, then the funds; when they fall short nothing happens (the dimmed
// button is the only sign). Every purchase, exchange and video reward ends with one lobby save.
//
// Sources: Shop_Draw.cpp (start, redraws, the handlers), Shop_Draw_items.cpp (the draws of items,
// secret books and the free draws).
#include <array>
#include <vector>

#include "data/clock/DataStreamManager.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class UI_TB_VIEW;

class Shop_Draw : public eng::Component {
 public:
  /// The counter of the lobby scene; set when it is created.
  static eng::Ref<Shop_Draw> instance;

  /// Entries of the gem price lists, by item kind; kinds 1 to 19 have a price.
  static constexpr int kPriceKinds = 25;
  /// Gem price labels, by item kind: entries 1 (weapons) and 2 (skins) are written.
  static constexpr int kPriceLabelKinds = 3;
  /// The countdown slots a video button may sit on.
  static constexpr int kSlots = DataStreamManager::kSlotCount;
  /// The three batch sizes of a purchase.
  static constexpr int kBatches = 3;
  /// The box materials 151 to 161, one button per batch each.
  static constexpr int kFirstBox = 151;
  static constexpr int kBoxes = 11;
  /// Secret-book batches 1 to 3 (entry 0 unused).
  static constexpr int kBookBatchEntries = 4;
  /// The material that pays secret-book draws.
  static constexpr int kBookMaterial = 148;
  /// Mileage exchanges 1 to 10 (entry 0 unused).
  static constexpr int kExchanges = 10;

  // ---- the page's widgets (set by the scene; any may be empty) ----------------------------------
  /// Gem price labels of a batch of 1, 11 and 55, by item kind.
  std::array<eng::Ref<eng::ui::Label>, kPriceLabelKinds> Label_Price_Gem_Eq_1x;
  std::array<eng::Ref<eng::ui::Label>, kPriceLabelKinds> Label_Price_Gem_Eq_11x;
  std::array<eng::Ref<eng::ui::Label>, kPriceLabelKinds> Label_Price_Gem_Eq_55x;
  /// The video button of a cooldown slot and its locked twin shown while the slot cools down.
  std::array<eng::Obj, kSlots> BTN_ON_ADS;
  std::array<eng::Obj, kSlots> BTN_LOCKED_ADS;
  /// The remaining cooldown of a slot.
  std::array<eng::Ref<eng::ui::Label>, kSlots> Label_LastTime_Ads;
  /// The skin and weapon gem-draw buttons for batches of 1, 11 and 55.
  std::array<eng::Ref<eng::ui::Sprite>, kBatches> Sprite_Buy_Btn_Skin_Gem;
  std::array<eng::Ref<eng::ui::Sprite>, kBatches> Sprite_Buy_Btn_Wp_Gem;
  /// Box-draw buttons; entry i belongs to box material 151 + i.
  std::array<eng::Ref<eng::ui::Sprite>, kBoxes> Sprite_Buy_Btn_Eq_Boxs_1x;
  std::array<eng::Ref<eng::ui::Sprite>, kBoxes> Sprite_Buy_Btn_Eq_Boxs_11x;
  std::array<eng::Ref<eng::ui::Sprite>, kBoxes> Sprite_Buy_Btn_Eq_Boxs_55x;
  /// The secret-book panel, redrawn after each secret-book draw.
  eng::Ref<UI_TB_VIEW> UI_TB_INVEN;
  /// Secret-book draw buttons and price labels for gems and for material 148, by batch 1 to 3.
  std::array<eng::Ref<eng::ui::Sprite>, kBookBatchEntries> Sprite_Buy_TB;
  std::array<eng::Ref<eng::ui::Label>, kBookBatchEntries> Label_Price_TB;
  std::array<eng::Ref<eng::ui::Sprite>, kBookBatchEntries> Sprite_Buy_TB_MAT;
  std::array<eng::Ref<eng::ui::Label>, kBookBatchEntries> Label_Price_TB_MAT;
  /// Mileage exchange buttons and price labels, by exchange 1 to 10.
  std::array<eng::Ref<eng::ui::Sprite>, kExchanges + 1> Sprite_Buy_Mileage;
  std::array<eng::Ref<eng::ui::Label>, kExchanges + 1> Label_Price_Mileage;

  // ---- prices, filled when the counter starts -------------------------------------------------
  /// Gems of a batch of 1, 11 and 55, by item kind (200, 2000, 10000).
  std::array<int, kPriceKinds> Price_Equipments_Draw_1x{};
  std::array<int, kPriceKinds> Price_Equipments_Draw_11x{};
  std::array<int, kPriceKinds> Price_Equipments_Draw_55x{};
  /// Secret-book batches 1 to 3 in gems (100, 1000, 5000) and in material 148 (10, 110, 550).
  std::array<int, 10> Price_TB_Draw{};
  std::array<int, 10> Price_TB_Draw_Mat{};
  /// Mileage of exchanges 1 to 10.
  std::array<int, 20> Price_Mileage_Buy{};

  /// Sets `instance` and registers the video rewards this counter pays.
  void on_created() override;
  /// The prices, the page and the buttons' dimming.
  void on_start() override;
  /// The cooling slots' countdowns.
  void on_frame() override;

  // ---- button handlers; all but the two quest draws do nothing while the input gate is shut ----
  // Equipment batches: 0 a batch of 1, 1 of 11, 2 of 55.
  void tobuy_eq_rare_gem_1X(int eq_type_);
  void tobuy_eq_rare_gem_11X(int eq_type_);
  void tobuy_eq_rare_gem_55X(int eq_type_);
  void tobuy_eq_normal_box_1X(int eq_type_);
  void tobuy_eq_normal_box_11X(int eq_type_);
  void tobuy_eq_normal_box_55X(int eq_type_);
  void tobuy_eq_rare_box_1X(int eq_type_);
  void tobuy_eq_rare_box_11X(int eq_type_);
  void tobuy_eq_rare_box_55X(int eq_type_);
  void tobuy_eq_random_normal_box_1X(int draw_type_);
  void tobuy_eq_random_normal_box_11X(int draw_type_);
  void tobuy_eq_random_normal_box_55X(int draw_type_);
  void tobuy_eq_random_rare_box_1X(int draw_type_);
  void tobuy_eq_random_rare_box_11X(int draw_type_);
  void tobuy_eq_random_rare_box_55X(int draw_type_);
  /// A gem draw of one item kind 1..19 (premium odds with the rare card).
  void tobuy_eq_gem(int eq_type_, bool bool_rare_card_, int Draw_Numb_Type);
  /// A draw of one item kind 0..19 paid with the kind's box.
  void tobuy_eq_box(int eq_type_, bool bool_rare_card_, int Draw_Numb_Type);
  /// A draw paid with a random box, each item of its own kind (box kind 3: armour 3 to 8).
  void tobuy_eq_box_Random(int Draw_Type_, bool bool_rare_card_, int Draw_Numb_Type);
  /// Secret-book draws of batch 1, 2 or 3 (1, 11 or 55 books) for gems or material 148; the click
  /// sounds before the price is checked.
  void tobuy_tb_gem(int type_);
  void tobuy_tb_mat(int type_);
  /// Mileage exchange 1..10: its mileage for 11 of box material 150 + n.
  void tobuy_mileage(int numb_);
  /// Asks for the rewarded video of reward type (= cooldown slot) `numb_`; the two are the same.
  void toads_view(int numb_);
  void tobuy_skin_ads(int numb_);
  /// The free draw of eleven items; no price, no cooldown.
  void toopen_free_equipments();
  /// Quest draws, not gated: 0 one item at premium free odds, 1 one at normal free odds, 2 and 9
  /// eleven at normal free odds; nothing else. Neither saves nor redraws.
  void Get_Eq_Drawed(int type_);
  void to_open_daily_quest_11x();

  // ---- called by the reward dispatch ------------------------------------------------------------
  /// The skin videos' rewards: slot 1 one skin, slot 2 eleven; then the slot cools down.
  void toend_skin_ads(int numb_);
  /// The other videos' rewards: slots 4 and 5 secret books, 11 and 12 weapons, 13 and 14 items of
  /// random jewellery and pet kinds; then the slot cools down. Never a cloud save.
  void toend_ads_view(int numb_);

  // ---- redraws: after every purchase and every lobby save ----------------------------------------
  /// The video buttons by their slots, the secret-book prices and their dimming, the mileage
  /// buttons' dimming, and the countdowns of the slots that just began to cool.
  void SetUI_Draw_UI();
  /// Dims the gem and box buttons the player cannot pay for (they still work).
  void Check_Btns_Alpha();
  /// Fills the price lists and their labels.
  void Set_Price_Down();
  /// Writes each cooling slot's countdown ("01:00:00").
  void SetUI_Stream();

  // ---- draws (Shop_Draw_items.cpp) ------------------------------------------------------------
  /// One item of a kind by draw kind (1 normal, 2 premium), its card, counted.
  void ToDraw_Equipment_1x(int EQ_TYPE_, int DRAW_TYPE_);
  /// A batch of items of the listed kinds in order, one card popup, counted by the list's length.
  void ToDraw_Equipment_11x(const std::vector<int>& EQ_TYPES_, int DRAW_TYPE_);
  void ToDraw_Equipment_55x(const std::vector<int>& EQ_TYPES_, int DRAW_TYPE_);
  void ToDraw_Equipment_11x_OneType(int EQ_TYPE_, int DRAW_TYPE_);
  void ToDraw_Equipment_55x_OneType(int EQ_TYPE_, int DRAW_TYPE_);
  /// Secret books of batch 1, 2 or 3 with their draw experience.
  void Get_Eq_Drawed_TB(int type_);
  void Get_Eq_TB_1x();
  void Get_eq_TB_11x();
  void Get_eq_TB_55x();
  /// Adds `draw_numb` draw experience: one level a call when it reaches the need, nothing at the top.
  void Check_Lvup_Draw_Lv(int draw_numb);
  /// Free draws straight into the record: one item or eleven, no cards, not counted.
  void Get_Eq_1(bool random_rare_, int rare_, int type_item_);
  void Get_eq_11x(bool random_rare_, int rare_, int type_item_);

 private:
  /// One drawn item.
  struct Drawn {
    int kind;
    int index;
    bool is_new;
  };
  /// One item through the lobby wallet; `bonus` lets the first-skin bonus apply.
  Drawn draw_item(int kind, int draw_type, bool bonus);
  /// A batch through the lobby wallet, its cards (`fifty_five` the big popup) and its count.
  void draw_batch(const std::vector<int>& kinds, int draw_type, bool fifty_five);
  /// Books drawn for the cards; a book outside the tables is left out.
  std::vector<Drawn> draw_books(int count);
  /// One free item straight into the record.
  void free_item(bool random_rare_, int rare_, int type_item_);
  /// The end of every purchase: the lobby save, the page, and the cloud save after a draw.
  void after_purchase(bool cloud);
  /// Starts slot `slot`'s cooldown and copies the timers into the record.
  void cool_down(int slot, float seconds);
};

}  // namespace rvd
