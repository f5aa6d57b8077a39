#include <string>

#include "data/DataTableManager.hpp"
#include "engine/core/Engine.hpp"

// The optional download of the adventure's stage table from a published spreadsheet. This build has
// no network client yet, so the download always fails and the shipped table stands in, as after any
// failed download.

namespace rvd {
namespace {

/// Path of a document on the spreadsheet service, between the host and the document id.
constexpr const char* kSheetPath = "/spreadsheets/u/0/d/";
/// The line the game writes when the sheet gives no stages.
constexpr const char* kDownloadError = "ERROR DOWN STAGE";

}  // namespace

void DataTableManager::Set_Download_Stage() {
  url_intostring_Stage_WAVE = Sheet_Service_Host + kSheetPath + URL_GSHEET_STAGE_WAVE +
                              "/export?format=csv&id=" + URL_GSHEET_STAGE_WAVE + "&gid=" + Stage_Sheet_Gid;
  start_routine(GetSheet_down_stage_wave(url_intostring_Stage_WAVE), "GetSheet_down_stage_wave");
}

eng::Routine DataTableManager::GetSheet_down_stage_wave(std::string url) {
  co_await eng::next_frame();
  engine().log().error(kDownloadError);
  engine().log().info("stage sheet " + url + " is out of reach; the shipped stage table is loaded");
  load_shipped_stage1();
}

}  // namespace rvd
