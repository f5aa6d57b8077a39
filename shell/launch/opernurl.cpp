/*
 * Shows one promotion image drawn from a downloaded list and moves on to the next scene. The
 * sequence in run() sets the language, starts the time-out, then fetches the list, draws an entry
 * and fetches its image, with each step needing the result of the one before. Failed requests and
 * unusable list answers go through leave(). After the image has been shown run() simply ends, and
 * the scene is left by exitbtn or by AUTO_NEXT.
 */
#include "shell/launch/opernurl.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <memory>
#include <utility>

#include "data/store/SettingsKeys.hpp"
#include "engine/core/Engine.hpp"
#include "engine/image/Image.hpp"
#include "engine/io/App.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/DeviceInfo.hpp"
#include "engine/io/Random.hpp"
#include "engine/net/Http.hpp"
#include "engine/ui/Texture.hpp"

namespace rvd {

namespace {

struct LanguageId {
  std::string_view name;
  int id;
};

constexpr std::array<LanguageId, 4> kLanguages{{{"English", 0}, {"Korean", 1}, {"Japanese", 2}, {"Chinese", 3}}};

bool is_unreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
         c == '~' || c == '-';
}

/// True when the request came back without an answer or with an error status.
bool failed(const eng::net::HttpOp& op) { return op.result().failed(); }

// With exceptions off, bad text comes back as a discarded value instead of a throw. Callers must
// test for it, by is_discarded or by is_object, which is false for it.
nlohmann::json read_json(std::string_view text) {
  return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
}

/// Entry `k` of a list read as JSON (see opernurl::pick_entry).
std::optional<opernurl::Pick> pick_from(const nlohmann::json& doc, int k) {
  if (!doc.is_object()) return std::nullopt;
  const auto entities = doc.find("entities");
  if (entities == doc.end() || !entities->is_array() || entities->empty()) return std::nullopt;
  // All entries sit in this one element and are told apart by the number in their keys: k = 3
  // reads "UUID_IMG_3" and "URL_3".
  const nlohmann::json& first = (*entities)[0];
  if (!first.is_object()) return std::nullopt;
  const auto img = first.find("UUID_IMG_" + std::to_string(k));
  const auto url = first.find("URL_" + std::to_string(k));
  if (img == first.end() || url == first.end() || !img->is_string() || !url->is_string()) return std::nullopt;
  opernurl::Pick pick{img->get<std::string>(), url->get<std::string>()};
  // The id is joined into an address later, where a "/" or "?" inside it would change which
  // address is requested.
  if (!opernurl::is_file_id(pick.uuid_img)) return std::nullopt;
  return pick;
}

}  // namespace

int opernurl::language_of(std::string_view system_language) {
  // Names must match exactly, including case; "korean" falls through to 0, the id of English.
  for (const LanguageId& l : kLanguages)
    if (l.name == system_language) return l.id;
  return 0;
}

bool opernurl::is_file_id(std::string_view id) {
  // "." and ".." would pass the character test below, but in a path they mean a directory step and
  // not a file.
  if (id.empty() || id == "." || id == "..") return false;
  for (const char c : id)
    if (!is_unreserved(c)) return false;
  return true;
}

std::optional<opernurl::Pick> opernurl::pick_entry(std::string_view list, int k) {
  return pick_from(read_json(list), k);
}

void opernurl::on_start() { start_routine(run(), "opernurl"); }

void opernurl::CheckLanguage() {
  lang = language_of(engine().device().system_language);
  settings::Language.set(lang);
}

eng::Routine opernurl::AUTO_NEXT() {
  co_await eng::seconds(kAutoNextSeconds);
  leave();
  engine().log().info("go next");
}

void opernurl::intoad() { engine().app().open_url(url_game); }

void opernurl::exitbtn() { leave(); }

void opernurl::leave() { engine().scenes().load(NEXTSCENE); }

eng::Routine opernurl::run() {
  engine().log().info(engine().device().system_language);
  CheckLanguage();
  // Started before the first request and running beside it, so a request that never answers cannot
  // hold the player here.
  start_routine(AUTO_NEXT(), "AUTO_NEXT");

  severin = file_store_base + (Android_Game ? server_get : server_get_ios);
  if (!eng::App::openable(severin)) {
    leave();  // no file store set: as a failed request
    co_return;
  }
  const std::shared_ptr<eng::net::HttpOp> list = engine().http().get(severin);
  co_await list;
  if (failed(*list)) {
    leave();
    co_return;
  }

  // An answer that is not JSON, or a list without the drawn entry's keys or with an image id that
  // cannot stand in an address, counts as a failed request.
  const nlohmann::json doc = read_json(list->result().body);
  if (doc.is_discarded()) {
    engine().log().warning("Promotion list is not JSON");
    leave();
    co_return;
  }
  // Entries are numbered from 1, so the draw starts at 1 and not at 0.
  const int k = engine().random().range(1, kEntries + 1);
  std::optional<Pick> pick = pick_from(doc, k);
  // No second number is drawn; one unusable entry ends the sequence.
  if (!pick) {
    engine().log().warning("Promotion list has no usable entry " + std::to_string(k));
    leave();
    co_return;
  }
  // Kept in members because intoad needs the link after this routine has ended.
  uuid_img = std::move(pick->uuid_img);
  url_game = std::move(pick->url_game);

  std::string address = file_store_base + uuid_img + "/data";
  if (!eng::App::openable(address)) {
    leave();
    co_return;
  }
  const std::shared_ptr<eng::net::HttpOp> image = engine().http().get(std::move(address));
  co_await image;
  if (failed(*image)) {
    leave();
    co_return;
  }
  const eng::DecodedImage decoded = eng::decode_image(image->result().bytes);
  if (uitexture) uitexture->image = decoded.image;  // empty when the bytes are no image
}

}  // namespace rvd
