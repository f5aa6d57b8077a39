#pragma once
// Autoplay: plays a new game the way a player would, from the first scene into the battle. It only
// clicks buttons the scene builders make (found by their names), moves the world's stick and
// presses the back key; it never writes game state, and reads only what a player could see. Its
// own choices (which box first, which area, whether to skip the intro, how long to look at a
// screen) come from its own generator, seeded by the caller. It writes one line per scene change,
// per action and per thing it looks at, each with the game time, to its transcript.
//
// Popups come first: whenever one is open (its close button shows), the planned steps wait while
// the player reads it (the transcript gets what it says), looks a while and closes it with that
// button. A tap on a screen's own buttons waits while the game holds its input (a popup, or the
// pause before the hero's level-up popup), as a player waits for a screen that does not answer.
//
// The way: the consent, the intro and the first-partner choice; in the lobby the sign-in state and
// the settings page's cloud save (or load); the world from the map, a walk and back to the lobby;
// the map's first stage; the battle's tutorial, its start, its units and the fight to its result;
// the result panel's exit back to the lobby, where it looks at the level, the gold and the monster
// the battle brought, and the run ends.
//
// Drive it by calling step() once per frame after begin(); it steps the engine itself.
//
// Sources: Autoplay.cpp (the run and the first screens), Autoplay_lobby.cpp (the lobby, the
// settings page and the world), Autoplay_battle.cpp (the battle).
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleWatch.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Obj.hpp"
#include "engine/io/Random.hpp"
#include "engine/ui/Events.hpp"
#include "scenes/kit/Names.hpp"

namespace eng {
class Engine;
}  // namespace eng

namespace rvd {
class Unlock_Lv_Manager;
}  // namespace rvd

namespace rvd::autoplay {

/// A page of the collection or proficiency panel: the panel's tab that shows it, the page group of
/// its sub-tabs, and its rows by entry.
struct CollectionKind {
  int tab;
  std::string_view group;
  names::Numbered row;
  int entries;
};

/// Whether `button` is shown and drawn lit (a dimmed button's step can't be paid).
bool lit(const eng::Obj& button);

/// What a run does besides the way to the battle.
struct Plan {
  /// On the settings page, load the cloud saved game back instead of saving to it.
  bool cloud_load = false;
  /// Runs played one after another: lobby, map, the next stage, back to the lobby.
  int runs = 1;
};

class Autoplay {
 public:
  /// The battle, whose result panel leads back to the lobby, where the run ends.
  static constexpr const char* kGoal = "Gameplay_Qel";
  static constexpr const char* kLobby = "Gameplay_Lobby";
  /// Seconds of game time without an action (a step done, a press, a scene change) before the run
  /// counts as stuck.
  static constexpr double kSceneLimit = 120.0;
  /// Seconds a player looks at a screen before acting, at least and at most.
  static constexpr float kThinkMin = 0.4f;
  static constexpr float kThinkMax = 1.6f;
  /// The element areas of the first-partner choice and the boxes of the Korean agreement.
  static constexpr int kAreas = 5;
  static constexpr int kConsentBoxes = 2;
  /// Seconds of game time the lobby is given to finish the sign-in before the run says it failed.
  static constexpr double kSignInWait = 5.0;
  /// Seconds of game time the stick is held right in the world.
  static constexpr float kWalk = 2.0f;
  /// The close button every popup of the game carries, under the popup's root.
  static constexpr const char* kPopupClose = "Btn_Close";

  /// Playing; at the end; held too long by a scene (or out of time); stopped by the caller.
  enum class State { Playing, Reached, Stuck, Stopped };

  /// Plays on `engine` (whose scenes are defined); every transcript line also goes to `out`.
  Autoplay(eng::Engine& engine, std::uint64_t seed, std::function<void(const std::string&)> out = {},
           Plan plan = {});

  /// Loads the first scene.
  void begin();
  /// One frame of `dt` real seconds, then what the player sees and does. The state after it.
  State step(float dt);
  /// Steps until the end (back in the lobby after the battle), until a scene lasts too long, until `limit`
  /// seconds of game time, or until `after_frame` (when given; it runs after every frame) returns false.
  State run(float dt, double limit, const std::function<bool()>& after_frame = {});

  State state() const { return state_; }
  /// Every line so far: "<game time> <what>".
  const std::vector<std::string>& transcript() const { return transcript_; }

 private:
  /// One thing to do: after `wait` seconds of game time (from the scene start or the step before),
  /// `act` is tried every frame until it returns true.
  struct Step {
    float wait;
    std::function<bool()> act;
  };

  void write(const std::string& what);
  void on_scene(const std::string& name);
  /// Queues a step after a think time.
  void then(std::function<bool()> act);
  /// Queues a step after exactly `wait` seconds.
  void after(float wait, std::function<bool()> act);
  /// A think time from the player's own generator.
  float think();
  /// The action of clicking the active object `name` (not done while there is none, nor while the
  /// game holds its input): delivered in the next frame's UI phase, or with `at_once` as at the end
  /// of the frame just run.
  std::function<bool()> click(std::string_view name, bool at_once = false);
  /// The action of clicking the button `name` of a popup, which takes the tap while the popup holds
  /// the game's input.
  std::function<bool()> click_popup(std::string_view name);
  /// Clicks the active object `name`, through a closed input gate only when `through_gate`; false
  /// when it did not.
  bool tap(const std::string& name, bool at_once, bool through_gate);
  /// While a popup is open: writes what it says when it first shows, and after a look taps its close
  /// button. True while one is open, so the planned steps wait.
  bool popup();
  /// Writes the click on `name` and taps `target`; a tap that reaches no enabled button is a line of
  /// its own, at once for `at_once`, else after the frame that delivers it (note_presses()).
  void press(const std::string& name, const eng::Obj& target, bool at_once = false);
  /// Writes the taps of the frame just run that reached nothing.
  void note_presses();
  /// Queues steps right after the running one, each after a think time, in the order they are
  /// queued: the steps of a page that the running step has just opened.
  using FollowUps = std::function<void(std::function<bool()>)>;
  FollowUps follow_ups();
  /// What pressing a main-bar button came to.
  enum class BarPress { Locked, Waiting, Pressed };
  /// Presses the main-bar button of panel `page` once the hero's level reaches its unlock level
  /// `level`: Locked below it (nothing to wait for), Waiting while the game holds its input or the
  /// button is missing.
  BarPress press_bar(int page, int Unlock_Lv_Manager::*level);
  /// The step that closes the menu's open panel with its main-bar button `button`; nothing to do
  /// when the menu is closed already.
  std::function<bool()> close_bar(std::string button);
  /// The action of pressing the back key.
  std::function<bool()> back();
  /// The consent screen: accepts the GDPR panel when it shows, else ticks an unticked box of the
  /// Korean agreement and looks again; false while neither shows.
  bool consent();
  /// Writes the player's level, gold and team.
  bool report_lobby();

  // ---- the lobby, the settings page and the world (Autoplay_lobby.cpp) ----
  /// The steps of a lobby visit: the cloud on the first, then the map.
  void plan_lobby();
  /// Writes whether the game services signed the player in (waits for the answer a while).
  bool report_sign_in();
  /// On the open settings page: starts the cloud save (or load) when its buttons are live, else
  /// writes that they are locked and why.
  bool cloud();
  /// Follows the cloud confirmation and its wait, pressing the confirmation's button again while
  /// its panel stays (the sign-in or the opening of the saved game comes first); true once the
  /// flow has ended.
  bool cloud_flow();
  /// Whether neither the cloud's confirmation nor its wait shows.
  bool cloud_flow_over() const;
  /// Each frame of the cloud flow: writes the panel's changes, and its result once it has ended.
  void watch_cloud();
  /// The lobby's panel state (UI_STATE_ALL), -1 without a lobby.
  int lobby_panel() const;
  /// Writes the lobby's panel state when it has changed.
  void note_panel();
  /// Text of the active label `name`, or "?".
  std::string label_text(std::string_view name) const;
  /// The world: the stick held right for kWalk seconds, the position label, the back key.
  void plan_world();
  /// Sets the stick's deflection (a player's thumb) and writes `what`; false without a stick.
  bool stick(eng::Vec2 deflection, const char* what);

  // ---- the lobby's hub (Autoplay_hub.cpp) ----
  /// The steps of the hub's visit: the header and the bar, then each main-bar panel the level
  /// unlocks opened and closed by its button.
  void plan_hub();
  /// Writes the header and the currency bar as their labels read.
  bool report_hub();
  /// The lobby's own view before the plan goes on: a panel the game opened by itself (the one a
  /// closed tutorial introduces) is closed with the menu's close button, as a player would.
  bool lobby_view();
  /// While a tutorial popup is open: writes its number when it first shows, and after a look pages
  /// it on or ends it with its own buttons. True while one is open, so the planned steps wait.
  bool tutorial();

  // ---- the equipment page's inventory panels (Autoplay_inventory.cpp) ----
  /// The steps of the equipment page's visit, once its button unlocks: each plain kind with an item
  /// owned, its rarest item worn when rarer, the weapon upgraded when affordable, each item read.
  void plan_inventory();
  /// Queues (through `queue`) the steps of kind `kind`'s page.
  void visit_inventory_kind(int kind, const std::function<void(std::function<bool()>)>& queue);
  // ---- the hero screen's rows and the charm, sword-soul and secret-book panels (Autoplay_hero.cpp) ----
  /// The steps of their visit on a lobby entry, each from the level that opens its button.
  void plan_hero();
  /// On the open ability tab: presses ability row `numb`'s upgrade while it is bright, then writes
  /// the row; the rows after it follow from `next`.
  void upgrade_abilities(std::size_t next);
  /// On the open secret-book page: merges the first book holding five spares, then looks again.
  bool merge_books();
  // ---- the check-in, the potion shop and the shop counter (Autoplay_shop.cpp) ----
  /// The steps of their visit on a lobby entry; on the battle's result, the potion panel's fold.
  void plan_shop();
  void plan_potion_panel();
  /// Whether the hero's level has reached the unlock level `level`.
  bool unlocked(int Unlock_Lv_Manager::*level) const;
  /// Presses the shown object `name`; false when none is shown.
  bool press_shown(std::string_view name);
  // ---- the shop's draw counter (Autoplay_draws.cpp): its draws and video draws, once the shop opens ----
  void plan_draws();
  /// Draws eleven weapons for gems when the button is lit; writes when it is dimmed.
  bool gem_draw();
  /// Takes the video draw of cooldown slot `slot` when its button shows (the slot is idle).
  bool video_draw(int slot);
  /// Writes the countdown of each of `slots` that cools.
  bool report_countdowns(std::span<const int> slots);
  // ---- the world map (Autoplay_map.cpp) ----
  /// The map's steps: the world on the first visit; afterwards the next stage of the current chapter.
  void plan_map();
  /// Sweeps the dotted dungeons first; then starts the stage the map marks next: stage 1 by the
  /// map's quick start, any later one by its button on its chapter's page (opened first).
  bool start_next_stage();
  /// After the return to the lobby: the next run's way to the map, or the end of the last run.
  void next_run();
  /// On the map page: opens the next dungeon with a red dot (a ticket left) not yet tried on this
  /// visit to sweep its last cleared stage, and queues the way back to the start; false when every
  /// dotted dungeon has been tried.
  bool sweep_dungeons();
  /// On an open dungeon panel: pages down to the stage a sweep pays and presses the sweep.
  bool sweep_panel(int mode);
  /// While the map locks the chapters and points at a newly opened dungeon: opens that dungeon's
  /// panel and starts its stage; false when the chapters are open.
  bool start_pointed_dungeon(const std::string& run);
  /// On an open chapter page: claims a star reward whose button shows (false while one was
  /// claimed, so the step comes back for the next), else starts the marked stage.
  bool chapter_page(int chapter, const std::string& run);
  /// Queues `act` right after the step under way, after a think time.
  void next_step(std::function<bool()> act);
  // ---- the quests (Autoplay_quests.cpp): the fast quest read and claimed, then each quest row ----
  void plan_quests();
  /// Writes the fast quest's name with its progress and its reward; claims it when reached.
  bool fast_quest();
  /// Opens the quest panel once the level allows it and plans each tab's claims and the close.
  bool open_quests();
  /// Presses the first claimable row of the open tab (`quest_tab_`) and comes back for the next.
  bool claim_quest(int claims);
  // ---- the collection and proficiency panels (Autoplay_collections.cpp): each lit step pressed ----
  /// The visit of the panels the hero's level opens: the summary's totals, then every lit enable
  /// and upgrade button on every sub-tab of every kind, each written with its row's labels.
  void plan_collections();
  /// Opens the panel of menu page `page` with its main-bar button; true once it is open.
  bool open_collection_panel(const std::string& button, int page);
  /// Shows sub-tab `sub` of a kind and plans its presses, then the next sub-tab; true past the last.
  bool collection_sub_tab(const CollectionKind& k, int sub);
  /// Presses the first lit button of the kind's shown rows and plans a look again after it.
  bool press_lit_row(const CollectionKind& k);
  std::map<std::string, int> collection_presses_;  ///< presses of each row in this visit

  // ---- the monster panel (Autoplay_team.cpp): the team choice, the summons, the leader's level, the team read ----
  void plan_team();
  /// On the summon tab: taps the summon button of the next row from summon_from_ whose pieces reach
  /// the need; true when there is none left.
  bool summon_next();
  std::string team_line_;  ///< the team as the cards read, built slot by slot
  int summon_from_ = 1;    ///< the first summon row not looked at yet in this visit

  // ---- the level passes (Autoplay_passes.cpp) ----
  /// On a lobby entry with a pass claim offered: every reached tier claimed, with what it paid.
  void plan_passes();
  /// Presses the first bright claim button of pass `pass` and plans the report and the next claim.
  bool claim_next(int pass);

  // ---- the info panels (Autoplay_info.cpp): the info page read, the hero's stat points spent ----
  void plan_info();
  /// The hero panel as its labels read: level, stat points and the four stats.
  std::string hero_panel_line() const;
  /// Taps the next shown stat-up button from stat_turn_ on; when none shows, writes the panel after.
  bool spend_stat_point();
  int stat_turn_ = 0;  ///< the stat whose button is tried first
  // ---- the craft, the skin merge and the book (Autoplay_craft.cpp): registrations, a craft, a merge ----
  void plan_craft();
  /// Presses the first lit get-all button of the book's summary from kind `from_kind` and comes
  /// back for the kinds after it.
  bool register_book(int from_kind);
  /// Presses the ×1 button of the first craft row that is lit; writes when none is.
  bool craft_once();
  /// Presses the 4x merge when it is lit; writes when it is not.
  bool merge_skins();
  // ---- the lobby's own objects (Autoplay_world.cpp): locks and badges read, chests tapped, the mine ----
  void plan_lobby_world();
  /// Whether main-bar button `page` takes a tap: its lock cover hides (one without a cover opens at
  /// `level`, none for the always-open ones).
  bool bar_button_open(int page, int Unlock_Lv_Manager::*level) const;
  /// Writes the main-bar buttons open and locked (with the level each cover shows) and the badges lit.
  bool report_bar_locks();
  /// Taps through the lobby's tap ray, one after the other, each chest from `from` on that shows
  /// its full look, and writes the look each shows after its tap.
  bool tap_chests(int from);
  /// Writes whether the mine's panel (main-bar panel 5) opened; on it starts the mine, collects it,
  /// or reads its gathered gold; then closes it.
  bool mine_row();

  // ---- the battle (Autoplay_battle.cpp) ----
  void plan_battle();
  /// Taps through the battle's tutorial popup while it shows; true once it has gone.
  bool battle_tutorial();
  /// When the taming choice opens, throws the selected egg as a player would.
  bool taming_choice();
  /// Writes the battle's events of this frame; at the battle's end its outcome, then it presses the
  /// result panel's exit.
  void watch_battle();
  /// The monsters owned, as copies per monster (owned mark and spare copies), from the record.
  std::vector<int> monster_copies() const;
  /// Back in the lobby after the battle: writes the level, the gold and the monsters the battle
  /// brought; the run ends.
  bool report_return();

  eng::Engine& e_;
  eng::Random random_;
  std::function<void(const std::string&)> out_;
  std::vector<std::string> transcript_;
  Plan plan_;
  std::deque<Step> steps_;
  /// A tap waiting for the frame that delivers it.
  struct Pressed {
    eng::ui::Events::Ticket tap;
    std::string name;
  };
  std::vector<Pressed> pressed_;
  /// Runs after every frame of the current scene (cleared at each scene change).
  std::function<void()> watch_;
  bool cloud_done_ = false;  ///< the settings page's cloud has been used (or found locked)
  bool world_done_ = false;  ///< the world has been visited
  int run_ = 1;              ///< the run under way, from 1
  std::vector<int> swept_;   ///< the dungeons tried on this map visit
  int cloud_panel_seen_ = -1;
  double next_press_ = 0;
  double sign_in_from_ = -1;
  BattleWatch battle_watch_;
  bool battle_over_ = false;          ///< the battle's result has been seen and left
  std::vector<int> monsters_before_;  ///< monster_copies() as the battle opened
  eng::Obj popup_;                    ///< the open popup the player is reading (its root)
  double popup_close_at_ = 0;         ///< game time at which the player closes it
  eng::Obj open_all_pressed_;  ///< the open-all button last pressed (pressed once)
  eng::Obj card_back_seen_;    ///< the result card whose back was last seen (tapped if it stays)
  eng::Obj tutorial_;                 ///< the open tutorial popup the player is reading
  double step_from_ = 0;              ///< Game time from which the first step's wait counts.
  double acted_at_ = 0;  ///< game time of the last action
  std::uint64_t seen_loads_ = 0;
  std::vector<std::string> quest_tab_;  ///< the rows of the quest tab being claimed
  State state_ = State::Playing;
};

}  // namespace rvd::autoplay
