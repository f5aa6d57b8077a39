/*
 * Runs a timed intro: the exit to the next scene is scheduled at start, and sheet cells that
 * arrive meanwhile fill the promotion and event tables. One cell is asked for alone, its callback
 * asks for the others, and two trigger cells start the pick and the event write. The exit routine
 * writes the events again before it loads the scene, so leaving early or without a reply still
 * stores values. The picked index is shared by the image download and the store link.
 */
#include "shell/launch/GDriver.hpp"

#include <charconv>
#include <memory>
#include <system_error>
#include <utility>

#include "data/store/SettingsKeys.hpp"
#include "engine/core/Engine.hpp"
#include "engine/image/Image.hpp"
#include "engine/input/Input.hpp"
#include "engine/io/App.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/Random.hpp"
#include "engine/net/Http.hpp"
#include "engine/ui/Texture.hpp"
#include "shell/launch/GoSheets.hpp"

namespace rvd {

namespace {

// The sheet's layout in the reader's column and row numbers.
constexpr int kAppIdColumn = 2;
constexpr int kPortraitColumn = 3;
constexpr int kLandscapeColumn = 4;
constexpr int kStoreColumn = 5;
constexpr int kPromoFirstRow = 3;
constexpr int kPromoLastRow = kPromoFirstRow + GDriver::kEntries - 1;  // 7
constexpr int kEvent1Column = 3;
constexpr int kEvent2Column = 4;
constexpr int kEvent3Column = 5;
constexpr int kNoticeColumn = 6;
constexpr int kEventFirstRow = 9;
constexpr int kEventLastRow = kEventFirstRow + GDriver::kEventRows - 1;  // 108

bool is_blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

/// Bytes of the UTF-8 character that starts `text` (1 for a byte that starts none).
std::size_t first_character_size(std::string_view text) {
  // The text must not be empty, since front() needs a character; event_number checks this first.
  // The cast keeps bytes from 0x80 up from comparing as negative numbers where char is signed.
  const auto lead = static_cast<unsigned char>(text.front());
  // A lead byte of 0xEC asks for 3 bytes. The loop below then counts just the continuation bytes
  // that are present, so a cut-off character cannot run past the end of the text.
  const std::size_t want = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  std::size_t n = 1;
  while (n < want && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) ++n;
  return n;
}

}  // namespace

void GDriver::on_start() {
  exitbool = false;
  MoveNumber = kRedraws;
  if (AD_OB) AD_OB->set_active(false);
  // No cell is requested on this path, so the event rows still hold their "NULL" defaults when
  // CheckEvent runs.
  if (settings::FIRST_PLAY.get() == 0) {
    settings::FIRST_PLAY.set(1);
    start_routine(NextGo(kFirstLaunchWait), "NextGo");
    return;
  }
  // Just one cell is asked for here because GoSheets downloads for each request until it has kept
  // the sheet. Asking for all 520 cells (20 promotion, 500 event) now could start a download for
  // each.
  ask(kAppIdColumn, kPromoFirstRow);
  // The timer runs whether or not the sheet answers, so a failed download cannot hold the player
  // here.
  start_routine(NextGo(kSheetWait), "NextGo");
}

void GDriver::on_frame() {
  if (sheets && sheets->ERROR_BOOL && AD_OB) AD_OB->set_active(false);
  // exitbool lets the back key start the exit routine once; further presses during the leaving
  // wait do nothing.
  if (engine().input().key_down(eng::Key::Escape) && !exitbool) {
    exitbool = true;
    ToX();
  }
}

std::string GDriver::sheet_address() const {
  return sheet_host + "/spreadsheets/u/0/d/" + URL_GSHEET + "/export?format=tsv&id=" + URL_GSHEET + "&gid=0";
}

void GDriver::ask(int column, int row) {
  if (!sheets) return;
  // The answer comes a frame or more later, when this component may be gone, so the callback holds
  // a Ref and tests it instead of using a bare this.
  const eng::Ref<GDriver> self(this);
  sheets->GetCell(sheet_address(), column, row,
                  [self](const std::string& url, int c, int r, const std::string& value) {
                    if (self) self->OnCheck(url, c, r, value);
                  });
}

void GDriver::OnCheck(const std::string& /*url*/, int column, int row, const std::string& value) {
  if (row >= kPromoFirstRow && row <= kPromoLastRow) {
    // Row 3 becomes entry 0 and row 7 entry 4, which the range test above keeps inside the arrays.
    const auto entry = static_cast<std::size_t>(row - kPromoFirstRow);
    switch (column) {
      case kAppIdColumn: APP_ID[entry] = value; break;
      case kPortraitColumn: URL_IMG_P[entry] = value; break;
      case kLandscapeColumn: URL_IMG_L[entry] = value; break;
      case kStoreColumn: URL_STORE[entry] = value; break;
      default: return;
    }
    if (column == kAppIdColumn && row == kPromoFirstRow) {
      // The rest of the sheet, in this order: the two trigger cells (the last promotion cell and
      // the last event cell) are asked last in their groups, and their callbacks come in the order
      // asked, after every cell before them has been stored.
      for (int r = kPromoFirstRow + 1; r <= kPromoLastRow; ++r) ask(kAppIdColumn, r);
      for (const int c : {kPortraitColumn, kLandscapeColumn, kStoreColumn})
        for (int r = kPromoFirstRow; r <= kPromoLastRow; ++r) ask(c, r);
      for (int r = kEventFirstRow; r <= kEventLastRow; ++r)
        for (int c = kAppIdColumn; c <= kNoticeColumn; ++c) ask(c, r);
    }
    // If the reader finds no such cell there is no callback, so no pick is made and the panel
    // stays hidden.
    if (column == kStoreColumn && row == kPromoLastRow) SelectAds();
    return;
  }
  if (row < kEventFirstRow || row > kEventLastRow) return;
  // Row 9 becomes index 0 and row 108 index 99.
  EventClass& ev = EVENT[static_cast<std::size_t>(row - kEventFirstRow)];
  switch (column) {
    case kAppIdColumn: ev.APP_ID_ = value; break;
    case kEvent1Column: ev.EVENT1 = value; break;
    case kEvent2Column: ev.EVENT2 = value; break;
    case kEvent3Column: ev.EVENT3 = value; break;
    case kNoticeColumn: ev.ACTIVE = value; break;
    default: return;
  }
  if (column == kNoticeColumn && row == kEventLastRow) CheckEvent();
}

std::optional<int> GDriver::event_number(std::string_view cell) {
  if (cell.empty()) return std::nullopt;
  // The first character is dropped whatever it is: "x12" reads as 12, but "12" reads as 2.
  std::string_view digits = cell.substr(first_character_size(cell));
  while (!digits.empty() && is_blank(digits.front())) digits.remove_prefix(1);
  while (!digits.empty() && is_blank(digits.back())) digits.remove_suffix(1);
  // from_chars takes a minus but no plus, so the plus is removed by hand. Without the inner test
  // "+-5" would then pass as -5.
  if (!digits.empty() && digits.front() == '+') {
    digits.remove_prefix(1);
    if (!digits.empty() && digits.front() == '-') return std::nullopt;  // one sign at most
  }
  if (digits.empty()) return std::nullopt;
  int value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Rejects overflow through ec and leftover text through end, so "x12a" gives nothing rather than
  // 12.
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

int GDriver::event_value(const std::string& cell) const {
  // A cell still at its default "NULL" loses the N, leaves "ULL" and so ends as 0 with a warning.
  if (const std::optional<int> n = event_number(cell)) return *n;
  engine().log().warning("EVENT value is not a number, read as 0: '" + cell + "'");
  return 0;
}

void GDriver::CheckEvent() {
  const EventClass* found = nullptr;
  for (const EventClass& ev : EVENT)
    if (ev.APP_ID_ == APPID) found = &ev;
  eng::DebugLog& log = engine().log();
  if (!found) {
    log.info("EVENT ERROR 1,2,3 : 0,0,0");
    settings::EVENT1.set(0);
    settings::EVENT2.set(0);
    settings::EVENT3.set(0);
    settings::NOTICE1.set("");
    log.info("Internet Error");
    return;
  }
  // A cell that does not read as a number counts as no event; the others and the notice still go in.
  const int e1 = event_value(found->EVENT1);
  const int e2 = event_value(found->EVENT2);
  const int e3 = event_value(found->EVENT3);
  settings::EVENT1.set(e1);
  settings::EVENT2.set(e2);
  settings::EVENT3.set(e3);
  settings::NOTICE1.set(found->ACTIVE);
  log.info("EVENT 1,2,3 : " + std::to_string(e1) + "/" + std::to_string(e2) + "/" + std::to_string(e3));
}

eng::Routine GDriver::NextGo(float NextTime) {
  co_await eng::seconds(NextTime);
  start_routine(NextSceneGo(), "NextSceneGo");
}

eng::Routine GDriver::NextSceneGo() {
  // Repeats the write made after the last event cell. When that cell has not come, this one stores
  // what the rows hold so far, or zeros if no row matches.
  CheckEvent();
  co_await eng::seconds(kLeaveWait);
  engine().scenes().load(NextScene);
}

void GDriver::ToX() {
  if (AD_OB) AD_OB->set_active(false);
  start_routine(NextSceneGo(), "NextSceneGo");
}

// randnum is the entry SelectAds drew last, so the link belongs to the image on show.
void GDriver::OpenURL_() { engine().app().open_url(URL_STORE[static_cast<std::size_t>(randnum)]); }

void GDriver::SelectAds() {
  eng::Random& random = engine().random();
  randnum = random.range(0, kEntries);
  // The redraw budget ends the loop even when all five entries carry this app's id. It is refilled
  // in on_start, not here.
  while (APP_ID[static_cast<std::size_t>(randnum)] == APPID && MoveNumber > 0) {
    --MoveNumber;
    randnum = random.range(0, kEntries);
  }
  const auto entry = static_cast<std::size_t>(randnum);
  // The loop can end on another app or on a spent budget, so the entry is tested again to tell the
  // two apart.
  if (APP_ID[entry] == APPID) {
    engine().log().info("ERROR NOT HAVE ADS");
    start_routine(NextGo(kNoAdsWait), "NextGo");
    return;
  }
  engine().log().info("SHOW ADS");
  if (AD_OB) AD_OB->set_active(true);
  if (Show_Ads) LoadTexture(Portrait ? URL_IMG_P[entry] : URL_IMG_L[entry]);
}

void GDriver::LoadTexture(std::string value) { start_routine(load_texture(std::move(value)), "LoadTexture"); }

// The address is taken by value because the routine outlives the call that starts it; a reference
// could dangle across the wait.
eng::Routine GDriver::load_texture(std::string value) {
  if (!eng::App::openable(value)) {
    // Image addresses come from the sheet: nothing but the web's own schemes is fetched.
    engine().log().warning("Not a web address, no image: '" + value + "'");
    if (Img_Texture) Img_Texture->image.reset();
    co_return;
  }
  // Holding the operation here keeps its result readable after the wait.
  const std::shared_ptr<eng::net::HttpOp> op = engine().http().get(std::move(value));
  co_await op;
  const eng::DecodedImage decoded = eng::decode_image(op->result().bytes);
  if (Img_Texture) Img_Texture->image = decoded.image;  // empty when the bytes are no image
  engine().log().info("SHOW ADS_IMG");
}

}  // namespace rvd
