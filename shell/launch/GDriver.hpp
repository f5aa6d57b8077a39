#pragma once
// GDriver: the intro of "1_AD". On every launch but the very first it reads the remote sheet through
// its GoSheets: five cross-promotion entries, of which one that is not this app is picked and shown
// (its image opens its store page when tapped), and a hundred event rows, of which the last one
// carrying this app's id sets the remote events and the notice. After its wait, or at once on the
// back key, it writes the event preferences and loads its next scene.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"

namespace eng::ui {
class Texture;
}  // namespace eng::ui

namespace rvd {

class GoSheets;

class GDriver : public eng::Component {
 public:
  /// One event row of the sheet; every field is the cell's text.
  struct EventClass {
    std::string APP_ID_ = "NULL";
    std::string EVENT1 = "NULL";
    std::string EVENT2 = "NULL";
    std::string EVENT3 = "NULL";
    std::string ACTIVE = "TRUE";  ///< The notice text.
  };

  /// Promotion entries and event rows of the sheet.
  static constexpr int kEntries = 5;
  static constexpr int kEventRows = 100;
  /// Seconds before the next scene: on the very first launch, after a sheet request, and after a
  /// pick that found only this app.
  static constexpr float kFirstLaunchWait = 1.0f;
  static constexpr float kSheetWait = 6.0f;
  static constexpr float kNoAdsWait = 2.5f;
  /// Seconds between writing the events and the scene load.
  static constexpr float kLeaveWait = 1.0f;
  /// Redraws of the pick when it draws this app.
  static constexpr int kRedraws = 20;

  /// Download and show the picked entry's image.
  bool Show_Ads = true;
  /// Use the portrait image addresses (else the landscape ones).
  bool Portrait = false;
  /// This app's id as the sheet writes it.
  std::string APPID;
  /// The id of the published sheet.
  std::string URL_GSHEET;
  /// The sheet id for the other phone platform; not read here.
  std::string URL_GSHEET_IOS;
  /// The promotion panel: the image and its controls.
  eng::Obj AD_OB;
  /// The sheet reader.
  eng::Ref<GoSheets> sheets;
  /// Shows the downloaded image.
  eng::Ref<eng::ui::Texture> Img_Texture;
  /// The scene loaded at the end ("2_Main").
  std::string NextScene;
  /// The promotion entries: app ids, portrait and landscape image addresses, store links.
  std::array<std::string, kEntries> APP_ID;
  std::array<std::string, kEntries> URL_IMG_P;
  std::array<std::string, kEntries> URL_IMG_L;
  std::array<std::string, kEntries> URL_STORE;
  /// The event rows.
  std::array<EventClass, kEventRows> EVENT;
  /// The spreadsheet service's scheme and host, e.g. "https://sheets.example"; empty when none is
  /// set, and then every sheet request fails at once, as without network.
  std::string sheet_host;

  /// Resets the pick, hides the panel and either skips the sheet (the very first launch, which
  /// writes "FIRST_PLAY" = 1 and leaves after 1 s) or asks for its first cell and leaves after 6 s.
  void on_start() override;
  /// Hides the panel while the reader's error flag is set; the first back key leads on at once.
  void on_frame() override;

  /// The callback of every sheet request: stores the cell by its place, asks for the rest of the
  /// sheet after the first cell, picks an entry after the last promotion cell and writes the events
  /// after the last event cell.
  void OnCheck(const std::string& url, int column, int row, const std::string& value);
  /// Writes "EVENT1" to "EVENT3" and "NOTICE1" from the last event row carrying this app's id, or
  /// zeroes and empties them when there is none.
  void CheckEvent();
  /// Waits `NextTime` seconds of game time, then starts NextSceneGo.
  eng::Routine NextGo(float NextTime);
  /// CheckEvent, 1 s, then the next scene.
  eng::Routine NextSceneGo();
  /// Hides the panel and starts NextSceneGo (the back key, or a control on the panel).
  void ToX();
  /// Opens the picked entry's store link (the tap on the image).
  void OpenURL_();
  /// Picks an entry that is not this app, in at most 21 draws, and shows it; leads on after 2.5 s
  /// when only this app was drawn.
  void SelectAds();
  /// Downloads the image at `value` into the texture widget; bytes that are no image leave it empty.
  void LoadTexture(std::string value);

  /// The sheet's address: the host, then the export path with the sheet id.
  std::string sheet_address() const;
  /// An event cell read as a number: the cell without its first character, with blanks around it
  /// and a sign allowed; nothing when that is not a whole number of 32 bits (an empty cell too).
  static std::optional<int> event_number(std::string_view cell);

 private:
  eng::Routine load_texture(std::string value);
  /// Asks the reader for one cell with OnCheck as the callback.
  void ask(int column, int row);
  /// The preference value of one event cell; 0 with a log line when it does not read as a number.
  int event_value(const std::string& cell) const;

  int randnum = 0;
  int MoveNumber = kRedraws;
  bool exitbool = false;
};

}  // namespace rvd
