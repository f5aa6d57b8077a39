#include <memory>
#include <string>

#include "data/tables/DataTableManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/net/Http.hpp"

// The optional download of the adventure's stage table from a published spreadsheet. The request
// runs while the other tables load and later frames go on; its reply is parsed on the engine's
// thread in the frame it arrives. A failed or empty download falls back to the shipped table, so the
// adventure never loses its stages.

namespace rvd {
namespace {

/// Path of a document on the spreadsheet service, between the host and the document id.
constexpr const char* kSheetPath = "/spreadsheets/u/0/d/";
/// The line the game writes when the sheet gives no stages.
constexpr const char* kDownloadError = "ERROR DOWN STAGE";

}  // namespace

void DataTableManager::Set_Download_Stage() {
  url_intostring_Stage_WAVE = sheet_service_host + kSheetPath + URL_GSHEET_STAGE_WAVE +
                              "/export?format=csv&id=" + URL_GSHEET_STAGE_WAVE + "&gid=" + stage_sheet_gid;
  start_routine(GetSheet_down_stage_wave(url_intostring_Stage_WAVE), "GetSheet_down_stage_wave");
}

eng::Routine DataTableManager::GetSheet_down_stage_wave(std::string url) {
  std::shared_ptr<eng::net::HttpOp> request = engine().http().get(url);
  co_await *request;
  const eng::net::HttpResult& reply = request->result();
  if (!reply.failed() && !reply.body.empty()) {
    load_downloaded_stage1(reply.body);
    if (!refStage1.empty()) co_return;
  }
  engine().log().error(kDownloadError);
  engine().log().info(std::string("stage sheet gave no stages") +
                      (reply.error.empty() ? "" : " (" + reply.error + ")") +
                      "; the shipped stage table is loaded");
  load_shipped_stage1();
}

}  // namespace rvd
