#pragma once
// Select_Map: the world map of the "SelectMap" scene, between the lobby and the battle. Its pages:
// the map (0), the page of the chosen mode (1: the adventure's chapter pages or one dungeon panel)
// and the ticket shop (2). It starts runs (the mode and stage go to the preferences the battle
// reads), sweeps cleared dungeon stages, sells dungeon tickets and pays the chapter star rewards.
//
// There is no wallet on the map: every grant and every gem payment writes the save record itself
// and saves it with DataManager.SaveData, so gems spent here earn no mileage.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/ui/TouchArea.hpp"

namespace rvd {

class Top_Infor_Data;
class UI_Btn_Ticket_Buy;
class UI_D_Mode;
class UI_D_Mode_Adv;
class UI_D_Mode_Arena;
class UI_D_Mode_Tower;

class Select_Map : public eng::Component {
 public:
  /// The top pages of `State_UI_All`.
  static constexpr int kPageMap = 0;
  static constexpr int kPageMode = 1;
  static constexpr int kPageTicketShop = 2;
  /// The mode page of the adventure's chapters.
  static constexpr int kModeAdventure = 1;
  /// The lobby's request ("LOBBY_MODE_SELECT") that opens the adventurer trial.
  static constexpr int kOpenOnArrival = 9;
  /// The world page the adventurer trial lies on.
  static constexpr int kTrialWorldPage = 2;
  /// Entries of each list of the sweep's reward popup.
  static constexpr int kSweepRewards = 12;

  /// The map of the scene; set when it is created.
  static eng::Ref<Select_Map> instance;

  // ---- scene values -----------------------------------------------------------------------------
  /// The currency bar, redrawn by every redraw.
  eng::Ref<Top_Infor_Data> TOP_INFOR_DATA;
  /// The dungeon panels of modes 2 to 8 and 12, and of modes 9, 10 and 11.
  eng::Ref<UI_D_Mode> Mode_2, Mode_3, Mode_4, Mode_5, Mode_6, Mode_7, Mode_8, Mode_12;
  eng::Ref<UI_D_Mode_Adv> Mode_9_Adv;
  eng::Ref<UI_D_Mode_Tower> Mode_10_Tower;
  eng::Ref<UI_D_Mode_Arena> Mode_11_Arena;
  /// Top pages: 0 the map, 1 the chosen mode, 2 the ticket shop.
  std::vector<eng::Obj> UI_ALL;
  int State_UI_All = kPageMap;
  /// Pages of the dungeon list.
  std::vector<eng::Obj> UI_ALL_DUNGEON;
  int State_UI_All_DUNGEON = 0;
  /// Pages of the first world strip, with its title.
  std::vector<eng::Obj> UI_WORLD;
  int State_UI_World = 0;
  eng::Ref<eng::ui::Label> Label_Wolrd;
  eng::Ref<eng::ui::Sprite> Sprite_World_Color;
  /// Pages of the second strip, with its title.
  std::vector<eng::Obj> UI_WORLD_2;
  int State_UI_World_2 = 0;
  eng::Ref<eng::ui::Label> Label_Wolrd_2;
  eng::Ref<eng::ui::Sprite> Sprite_World_2_Color;
  /// The title of the third strip (one page).
  eng::Ref<eng::ui::Label> Label_Wolrd_3;
  eng::Ref<eng::ui::Sprite> Sprite_World_3_Color;
  /// The page inside top page 1: 1 the chapters, 2 to 12 the panel of that mode.
  std::vector<eng::Obj> UI_MODE;
  int State_UI_Mode = kModeAdventure;
  /// The chapter pages, by chapter number.
  std::vector<eng::Obj> UI_CHAPTER;
  int State_UI_Chapter = 1;
  /// The chapter buttons on the map, by chapter number from 1 (entry 0 unused).
  std::vector<eng::Ref<eng::ui::Sprite>> Sprite_Chapter_Map;
  std::vector<eng::Ref<eng::ui::TouchArea>> Collider_Chapter_Map;
  std::vector<eng::Obj> OB_LOCKIMG_Chapter;
  /// The rows of the ticket shop.
  std::vector<eng::Ref<UI_Btn_Ticket_Buy>> Ticket_Btns;
  /// While false the chapter buttons do nothing (the map's tutorial arrows clear it).
  bool Bool_Can_Go_Chapter = true;

  void on_created() override;
  /// Opens on the map, then follows the lobby's request (Start_Dungeon_Open).
  void on_start() override;
  /// The back key while the input gate is open.
  void on_frame() override;

  // ---- redraws ----------------------------------------------------------------------------------
  /// The full redraw: chapter buttons, every page group, the world titles, the currency bar, every
  /// dungeon panel and the ticket rows.
  void SetUI();
  /// Saves, redraws, redraws the mode locks and the chapter pages.
  void SaveData_SelectMap();
  /// Redraws the panel of one mode (2 to 12; other numbers nothing).
  void SetUI_Modes(int mode_);
  /// Redraws every ticket row.
  void SetUI_Tickets_Shop();
  /// Sends "SetUI" to every chapter page.
  void SetUI_GetReward();

  // ---- pages ------------------------------------------------------------------------------------
  /// From the map only, while the chapters respond: the chapter's page.
  void toselect_chapter(int chapter_);
  /// From the map only: the page of mode `mode_`.
  void toselect_mode(int mode_);
  /// toselect_mode with the chapters' page, and with mode 2's.
  void toselect_bossraid();
  void toselect_beastforest();
  /// The gated toselect_mode(8).
  void toselect_8();
  void toticketshop();
  void CloseUI_ticketshop();
  void CloseUI();
  /// The dungeon list's page `numb_`.
  void toworld_mode(int numb_);
  /// The world strips' pages, one down or up while there is one.
  void toleft_world();
  void toright_world();
  void toleft_sp();
  void toright_sp();
  /// Click; the mode page goes back to the map, the map to the lobby; the ticket shop stays.
  void toback();
  /// toback when the back key went down this frame, ungated.
  void Check_BackBtn();

  // ---- runs, sweeps, tickets and star rewards ---------------------------------------------------
  /// To the walkable world.
  void toworld();
  /// Click; "MODE" and "STAGE_NUMB"; the loader into the battle. Takes no ticket.
  void toDungeon_Go(int GAME_MODE_, int GAME_STAGE_);
  /// toDungeon_Go with mode 1.
  void togo_mode_1(int numb_);
  /// With a ticket of the mode left: click, the sweep's rewards, one ticket spent, saved again.
  void toDungeon_Go_Pass(int GAME_MODE_, int GAME_STAGE_);
  /// Grants the sweep rewards of the stage's wave-0 vector, saves and shows them.
  void Get_Item_Reward_Pass(int mode_, int stage_);
  /// Mode 3's gold sweep.
  void togo_mode_3_pass();
  /// Buys one ticket of the mode for gems (250 x bought today + 100).
  void tobuy_ticket(int mode_);
  /// The chapter's 10-, 20- and 30-star rewards.
  void reward_star_10(int chapter_reward_);
  void reward_star_20(int chapter_reward_);
  void reward_star_30(int chapter_reward_);
  /// Nothing.
  void Set_Start_Stage();
  void Stream_UI_Ticket();

  /// The value read from "LOBBY_MODE_SELECT" when the map opened.
  int lobby_request() const { return LOBBY_DUNGEON_OPEN; }

 private:
  /// Follows the lobby's request and clears it.
  void Start_Dungeon_Open();
  /// One chapter star reward: tier 0, 1 or 2.
  void reward_star(int chapter_, int tier_);
  /// Moves a top page and redraws with the click.
  void go_to_page(int page_);

  int LOBBY_DUNGEON_OPEN = 0;
};

}  // namespace rvd
