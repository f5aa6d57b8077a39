#pragma once
// opernurl: a second kind of intro scene. It fetches a small JSON list of cross-promotion entries
// from a web file store, shows the image of one entry picked at random, opens that entry's store
// link when the image is tapped, and leads on to its next scene when the player leaves, when a
// request fails, or after 15 s. It also sets the game's language from the system language.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace eng::ui {
class Texture;
}  // namespace eng::ui

namespace rvd {

class opernurl : public eng::Component {
 public:
  /// Entries of the list, numbered from 1.
  static constexpr int kEntries = 6;
  /// Seconds after the scene start at which it leads on whatever the requests do.
  static constexpr float kAutoNextSeconds = 15.0f;

  /// The picked entry of a list: its image file id and its store link.
  struct Pick {
    std::string uuid_img;
    std::string url_game;
  };

  /// True: the list's file id is `server_get`, else `server_get_ios`.
  bool Android_Game = true;
  /// The list's file id on the file store.
  std::string server_get;
  /// The list's file id for the other phone platform.
  std::string server_get_ios;
  /// Shows the image.
  eng::Ref<eng::ui::Texture> uitexture;
  /// The scene loaded at the end.
  std::string NEXTSCENE;
  /// The file store's base address: scheme, host, the store's two account ids and "/file/". A file's
  /// address is the base and its id; an image's content is the base, its id and "/data".
  std::string file_store_base;

  /// Runs the scene's one sequence: language, time-out, list, pick, image.
  void on_start() override;

  /// Opens the picked entry's store link (the tap on the image).
  void intoad();
  /// Loads the next scene (a leave control).
  void exitbtn();
  /// Sets the language id and "Language" from the system language by this scene's short table:
  /// "English" 0, "Korean" 1, "Japanese" 2, "Chinese" 3, any other 0.
  void CheckLanguage();
  /// Waits 15 s of game time, then loads the next scene and logs "go next".
  eng::Routine AUTO_NEXT();

  /// The language id of a system language name by this scene's table.
  static int language_of(std::string_view system_language);
  /// Entry `k` (1 to 6) of a list answer: the strings under "UUID_IMG_k" and "URL_k" of the first
  /// element of "entities". Nothing when the answer is not that JSON or the image id is not a safe
  /// path part (unreserved characters only, not empty, "." or "..").
  static std::optional<Pick> pick_entry(std::string_view list, int k);
  /// Whether `id` may stand in an address path: letters, digits, ".", "_", "~" and "-", and not
  /// empty, "." or "..".
  static bool is_file_id(std::string_view id);

  /// The language id the scene chose.
  int language() const { return lang; }
  /// The list's address as requested ("" before the request).
  const std::string& list_address() const { return severin; }

 private:
  eng::Routine run();
  void leave();

  int lang = 0;
  std::string uuid_img;
  std::string url_game;
  std::string severin;
};

}  // namespace rvd
