#pragma once
// The lobby with its collection and proficiency panels, on the fixture tables of
// tests/collection/fixtures/collections/tables: a first scene whose kept-alive managers object
// carries the record owner, then a lobby scene with the table owner, the rules services (the
// collection sizes below), the state component, the button-sound player, the lobby's effect
// player (frame effects "Frame_<k>", k 0..9), the wallet and the collection controller with one
// row of every entry of every kind and the summary page, all shown.
//
// Fixture rows: monsters 1 and 2 of element 1, 3 of element 2, 4 of element 3; weapons 1 and 2
// (rarity 1 and 2), helmet, glove and armour 1; skins 1..4 of rarity 1..4; materials 1, 2, 50, 60.
// Monster entries 1 (10 kills of monster 1, upgrade material 50 x 3, attack +5) and 2 (6 kills of
// monster 1, material 50 x 3, ability 3 +2). Equipment set 1 entry 1: weapon 1 x 2 and helmet,
// glove, armour 1 x 1 each, HP +100. Material entries 1 (materials 1 x 5 and 2 x 2, an empty slot
// that says 7, top level 10, attack +10) and 2 (material 1 x 1, top level 1). Skin sets 1 (skins
// 1, 2, 3, attack +7), 2 (no skins, ability 3 +4), 3..22 (no skins, abilities 4..23 +1) and 23 (no
// skins, ability 30 +9). Hero entries 1 (2 copies of skin 1), 2 (3 copies of skin 1) and 3 (1 of
// skin 2), material 60 x 1; monster-soul entry 1 (2 copies of monster 3). Proficiency: weapons 1
// and 2, monster 1, skin 1, each with experience base 10, material 60 x 2, damage percent +1.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <string_view>

#include "collection/collections/Lobby_Collection.hpp"
#include "collection/collections/SkinCL_Infor.hpp"
#include "data/record/DataManager.hpp"
#include "data/record/GameData.hpp"
#include "data/record/GameDataJson.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/audio/AudioLog.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "feedback/lobby_fx/UIEF_W_Script.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/DB_Equipment_Manager.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "scenes/kit/FeedbackTemplates.hpp"
#include "scenes/kit/SceneButton.hpp"
#include "scenes/kit/TemplateKit.hpp"
#include "scenes/lobby/Page_Collections.hpp"
#include "shell/flow/Main_DontDes.hpp"
#include "shell/flow/State_Manager.hpp"
#include "support/ScreenDriver.hpp"

namespace rvd::testing {

using eng::testing::kFrame;
using scene::scene_button;

/// The fixture's entry counts by kind.
inline constexpr int kMonsterEntries = 2;
inline constexpr int kEquipmentEntries = 1;
inline constexpr int kMaterialEntries = 2;
inline constexpr int kSkinEntries = 23;
inline constexpr int kHeroEntries = 3;
inline constexpr int kMonsoulEntries = 1;
/// Frame effects of the lobby's effect player: 0..9.
inline constexpr int kFrameEffects = 10;

class CollectionScene : public ::testing::Test, public ScreenDriver {
 protected:
  CollectionScene() : engine(config()) {
    drive(engine);
    engine.scenes().define("Boot", [](eng::SceneBuilder& b) {
      eng::Obj managers = b.object("Managers");
      b.add<Main_DontDes>(managers);
      b.add<DataManager>(managers);
    });
    DataManager::init_store();
    PlayerPrefsPro2::SetClass(DataManager::kRecordKey, GameData{});
    engine.scenes().load_now("Boot");
    engine.step(kFrame);
    PlayerPrefsPro2::DeleteKey(DataManager::kRecordKey);
  }

  static eng::Config config() {
    eng::Config c = eng::testing::config();
    c.assets_dir = RVD_SOURCE_DIR "/tests/collection/fixtures/collections";
    return c;
  }

  GameData& record() { return DataManager::Instance()->gameData; }
  GameData stored() { return PlayerPrefsPro2::GetClass<GameData>(DataManager::kRecordKey); }

  /// Opens the lobby with the panel, after `setup` has written the record, and runs its first frame.
  template <class Setup>
  void open(Setup&& setup) {
    setup(record());
    engine.scenes().define("Gameplay_Lobby", [this](eng::SceneBuilder& b) { build(b); });
    engine.scenes().load_now("Gameplay_Lobby");
    engine.step(kFrame);
    engine.log().clear();
  }
  void open() {
    open([](GameData&) {});
  }

  /// The row object `name` ("MonCL_1").
  eng::Obj row(const std::string& name) const { return engine.find_by_name(name); }
  /// Child `child` of row `name`.
  eng::Obj part(const std::string& name, std::string_view child) const { return find_child(row(name), child); }
  /// Whether child `child` of row `name` is shown.
  bool shows(const std::string& name, std::string_view child) const {
    const eng::Obj o = part(name, child);
    return o && o->active_in_tree();
  }
  /// The text and the colour of label `child` of row `name` (of piece `piece` for a multi-piece row).
  std::string text_of(const std::string& name, std::string_view child) const {
    const eng::Obj o = part(name, child);
    const eng::ui::Label* l = o ? o->find<eng::ui::Label>() : nullptr;
    return l ? l->text : "<no label>";
  }
  eng::Color color_of(const std::string& name, std::string_view child) const {
    const eng::Obj o = part(name, child);
    const eng::ui::Label* l = o ? o->find<eng::ui::Label>() : nullptr;
    return l ? l->color : eng::Color{};
  }
  std::string piece_text(const std::string& name, int piece) const {
    const eng::Obj o = find_child(part(name, names::lobby::kPiece(piece)), names::lobby::kLabelNum);
    const eng::ui::Label* l = o ? o->find<eng::ui::Label>() : nullptr;
    return l ? l->text : "<no label>";
  }
  /// Presses the button `child` of row `name`.
  void press(const std::string& name, std::string_view child) { click(part(name, child)); }
  /// One-shot plays of `clip` so far.
  std::size_t played(const std::string& clip) { return engine.audio().count(eng::AudioEvent::OneShot, clip); }

  eng::Engine engine;
  DataBaseScript* db = nullptr;
  DataBaseScript_QEL* qel = nullptr;
  DB_Equipment_Manager* pro = nullptr;
  Lobby_Main* lobby = nullptr;
  Lobby_Collection* panel = nullptr;
  SkinCL_Infor* summary = nullptr;

 private:
  template <class Row>
  static eng::Ref<eng::ui::Sprite> button(eng::SceneBuilder& b, std::string_view name, eng::Obj row, Row& r,
                                          void (Row::*op)(), eng::Obj& out) {
    out = scene_button(b, name, row, eng::Ref<Row>(&r), op);
    return &b.add<eng::ui::Sprite>(out);
  }
  static void common(eng::SceneBuilder& b, eng::Obj row, CollectionRow& r) {
    r.Sprite_Top_Color = &b.add<eng::ui::Sprite>(row);
    r.Label_Name = kit::ui_label(b, names::lobby::kLabelName, row);
    r.Label_SP_INDEX_VALUE = kit::ui_label(b, names::lobby::kLabelSpIndexValue, row);
  }
  static void single(eng::SceneBuilder& b, eng::Obj row, SingleItemRow& r) {
    namespace n = names::lobby;
    common(b, row, r);
    r.Sprite_Mon = kit::ui_sprite(b, n::kSpriteMon, row, "icon");
    r.Sprite_Mon_Frame = {kit::ui_sprite(b, n::kSpriteMonFrame(0), row, "frame"),
                          kit::ui_sprite(b, n::kSpriteMonFrame(1), row, "frame")};
    r.Label_No = kit::ui_label(b, n::kLabelNo, row);
    r.Label_Lv = kit::ui_label(b, n::kLabelLv, row);
    r.Label_Kill_Numb = kit::ui_label(b, n::kLabelKillNumb, row);
    r.Sprite_Mat = kit::ui_sprite(b, "Sprite_Mat", row, "m0");
    r.Label_Price_Mat = kit::ui_label(b, n::kLabelPriceMat, row);
    r.BAR_MONCL = kit::ui_bar(b, n::kBarMoncl, row, "bar");
    r.Sprite_Bar_Color = r.BAR_MONCL->foreground;
    r.BTN_MAX = b.object(n::kBtnMax, row);
  }
  template <std::size_t N>
  static void pieces(eng::SceneBuilder& b, eng::Obj row, PieceRow<N>& r) {
    namespace n = names::lobby;
    common(b, row, r);
    r.BTN_ON = b.object(n::kBtnOn, row);
    for (std::size_t i = 0; i < N; ++i) {
      const eng::Obj cell = b.object(n::kPiece(static_cast<int>(i)), row);
      r.Sprite_Items[i] = &b.add<eng::ui::Sprite>(cell);
      r.Sprite__Frame_Round[i] = kit::ui_sprite(b, "Sprite__Frame_Round", cell, "frame");
      r.Sprite__Frame_Bg[i] = kit::ui_sprite(b, n::kFrameBg, cell, "frame_bg");
      r.Label_No[i] = kit::ui_label(b, n::kLabelNo, cell);
      r.Label_Num[i] = kit::ui_label(b, n::kLabelNum, cell);
    }
  }

  static const std::deque<eng::Template>& frame_effects() {
    static const std::deque<eng::Template> list = [] {
      std::deque<eng::Template> l;
      for (int k = 0; k < kFrameEffects; ++k) {
        const std::string name = "Frame_" + std::to_string(k);
        l.push_back({name, {}, {}, {1, 1, 1}, [name](eng::SceneBuilder& b) { return b.object(name); }});
      }
      return l;
    }();
    return list;
  }

  void build(eng::SceneBuilder& b) {
    namespace n = names::lobby;
    const eng::Obj rules = b.object("rules");
    b.add<DataTableManager>(rules);
    db = &b.add<DataBaseScript>(rules);
    db->MAX_EQ_INDEX[0] = 4;
    db->MAX_EQ_INDEX[1] = 2;
    db->MAX_EQ_INDEX[2] = 4;
    db->MAX_MONCL_INDEX = kMonsterEntries;
    db->MAX_EQCL_INDEX = kEquipmentEntries;
    db->MAX_EQCL2_INDEX = 0;
    db->MAX_EQCL3_INDEX = 0;
    db->MAX_MATCL_INDEX = kMaterialEntries;
    db->MAX_SKINCL_INDEX = kSkinEntries;
    db->MAX_HEROCL_INDEX = kHeroEntries;
    db->MAX_MONSOUL_CL_INDEX = kMonsoulEntries;
    qel = &b.add<DataBaseScript_QEL>(rules);
    pro = &b.add<DB_Equipment_Manager>(rules);
    b.add<State_Manager>(b.object("state"));
    FeedbackTemplates::add_click_player(b, b.object("click"));
    UIEF_W_Script& fx = b.add<UIEF_W_Script>(b.object("effects"));
    for (const eng::Template& t : frame_effects()) fx.UI2D_EFFECT.push_back(&t);
    lobby = &b.add<Lobby_Main>(b.object("lobby"));

    const eng::Obj root = b.object("panel");
    Lobby_Collection& c = b.add<Lobby_Collection>(root);
    panel = &c;
    for (auto* list : {&c.UIOB_PRO_0_MONSTER, &c.UIOB_PRO_1_WP, &c.UIOB_PRO_2_SKIN}) list->assign(1, {});
    c.UIOB_MON_1_MONCL.assign(1, {});
    for (int e = 1; e <= kMonsterEntries; ++e) {
      const eng::Obj row = b.object(n::kMonCL(e), root);
      BTN_MonCollect& r = b.add<BTN_MonCollect>(row);
      r.SCL_Numb = e;
      single(b, row, r);
      r.Sprite_btn_buy = button(b, n::kBtnBuy, row, r, &BTN_MonCollect::toenable_mon_collection, r.BTN_BUY);
      r.Sprite_btn_upgrade = button(b, n::kBtnUpgrade, row, r, &BTN_MonCollect::toupgrade_mon_collection, r.BTN_UPGRADE);
      c.UIOB_MON_1_MONCL.push_back(&r);
    }
    c.UIOB_EQ_1_CL.assign(1, {});
    for (int e = 1; e <= kEquipmentEntries; ++e) {
      const eng::Obj row = b.object(n::kEqCL1(e), root);
      BTN_EqCollect& r = b.add<BTN_EqCollect>(row);
      r.SCL_Numb = e;
      pieces(b, row, r);
      r.Sprite_Btn_Buy = button(b, n::kBtnBuy, row, r, &BTN_EqCollect::toenable_eq_collection, r.BTN_BUY);
      r.Sprite_Btn_Upgrade = button(b, n::kBtnUpgrade, row, r, &BTN_EqCollect::toupgrade_eq_collection, r.BTN_UPGRADE);
      c.UIOB_EQ_1_CL.push_back(&r);
    }
    c.UIOB_MATERIAL_5_MATCL.assign(1, {});
    for (int e = 1; e <= kMaterialEntries; ++e) {
      const eng::Obj row = b.object(n::kMatCL(e), root);
      BTN_MatCollect& r = b.add<BTN_MatCollect>(row);
      r.SCL_Numb = e;
      pieces(b, row, r);
      for (std::size_t i = 0; i < r.kPieces; ++i) r.OB_MAT_ACTIVE[i] = find_child(row, n::kPiece(static_cast<int>(i)));
      r.Sprite_Btn_Buy = button(b, n::kBtnBuy, row, r, &BTN_MatCollect::toenable_mat_collection, r.BTN_BUY);
      r.Sprite_Btn_Upgrade = button(b, n::kBtnUpgrade, row, r, &BTN_MatCollect::toupgrade_mat_collection, r.BTN_UPGRADE);
      c.UIOB_MATERIAL_5_MATCL.push_back(&r);
    }
    c.UIOB_SKIN_6_SKINCL.assign(1, {});
    for (int e = 1; e <= kSkinEntries; ++e) {
      const eng::Obj row = b.object(n::kSkinCL(e), root);
      BTN_SkinCollect& r = b.add<BTN_SkinCollect>(row);
      r.SCL_Numb = e;
      r.Sprite_Top_Color = &b.add<eng::ui::Sprite>(row);
      r.Label_Name = kit::ui_label(b, n::kLabelName, row);
      r.Label_SP_INDEX_VALUE = kit::ui_label(b, n::kLabelSpIndexValue, row);
      for (std::size_t i = 0; i < r.Ob_Skin_Icon.size(); ++i) {
        const eng::Obj cell = b.object(n::kSkinIcon(static_cast<int>(i)), row);
        SkinCollect_Icon& icon = b.add<SkinCollect_Icon>(cell);
        icon.Ob_Active = cell;
        icon.Sprite_Icon = &b.add<eng::ui::Sprite>(cell);
        icon.Sprite_Flame = {kit::ui_sprite(b, "Flame_0", cell, "frame"), kit::ui_sprite(b, "Flame_1", cell, "frame")};
        icon.Label_No = kit::ui_label(b, n::kLabelNo, cell);
        r.Ob_Skin_Icon[i] = &icon;
      }
      c.UIOB_SKIN_6_SKINCL.push_back(&r);
    }
    for (int kind : {BTN_HeroCollect::kHero, BTN_HeroCollect::kMonsterSoul}) {
      const bool souls = kind == BTN_HeroCollect::kMonsterSoul;
      auto& list = souls ? c.UIOB_8_MONSOUL_CL : c.UIOB_7_HERO_CL;
      list.assign(1, {});
      for (int e = 1; e <= (souls ? kMonsoulEntries : kHeroEntries); ++e) {
        const eng::Obj row = b.object(souls ? n::kMonsoulCL(e) : n::kHeroCL(e), root);
        BTN_HeroCollect& r = b.add<BTN_HeroCollect>(row);
        r.SCL_Numb = e;
        r.Type_Collection = kind;
        single(b, row, r);
        r.Sprite_btn_buy = button(b, n::kBtnBuy, row, r, &BTN_HeroCollect::toenable_collection, r.BTN_BUY);
        r.Sprite_btn_upgrade = button(b, n::kBtnUpgrade, row, r, &BTN_HeroCollect::toupgrade_collection, r.BTN_UPGRADE);
        list.push_back(&r);
      }
    }
    const struct {
      int kind;
      int entries;
      const names::Numbered* name;
    } pro_rows[] = {{0, 1, &n::kProMon}, {1, 2, &n::kProWp}, {2, 1, &n::kProSkin}};
    for (const auto& p : pro_rows) {
      auto& list = p.kind == 0 ? c.UIOB_PRO_0_MONSTER : p.kind == 1 ? c.UIOB_PRO_1_WP : c.UIOB_PRO_2_SKIN;
      for (int e = 1; e <= p.entries; ++e) {
        const eng::Obj row = b.object((*p.name)(e), root);
        BTN_WpPro& r = b.add<BTN_WpPro>(row);
        r.Numb = e;
        r.Eq_Type = p.kind;
        single(b, row, r);
        r.BTN_LOCKED = b.object(n::kBtnLocked, row);
        r.Sprite_btn_upgrade = button(b, n::kBtnUpgrade, row, r, &BTN_WpPro::toupgrade_eq, r.BTN_UPGRADE);
        list.push_back(&r);
      }
    }
    for (std::size_t k = 0; k < c.Label_Pro_Damup_Total.size(); ++k)
      c.Label_Pro_Damup_Total[k] = kit::ui_label(b, n::kLabelProDamupTotal(static_cast<int>(k)), root);

    const eng::Obj page = b.object(n::kSkinCLInfor, root);
    summary = &b.add<SkinCL_Infor>(page);
    summary->Label_Datas.assign(SkinCL_Infor::kLastListed + 1, {});
    for (int a = 1; a <= SkinCL_Infor::kLastListed; ++a)
      summary->Label_Datas[static_cast<std::size_t>(a)] = kit::ui_label(b, n::kLabelDatas(a), page);
    summary->Bar_Collection = kit::ui_bar(b, n::kBarCollection, page, "bar");
    summary->Label_Collection_Numb = kit::ui_label(b, n::kLabelCollectionNumb, page);
    summary->Label_Collection_Persent = kit::ui_label(b, n::kLabelCollectionPersent, page);
    for (int t = 0; t < SkinCL_Infor::kTabs; ++t) {
      const eng::Obj tab = scene_button(b, n::kSummaryTap(t), page, [this, t] {
        if (summary) summary->totap(t);
      });
      summary->Sprite_Tap.push_back(&b.add<eng::ui::Sprite>(tab));
    }
  }
};

}  // namespace rvd::testing
