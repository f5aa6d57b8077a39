#pragma once
// DataTableManager: the owner of the 53 static data tables. When it is created it becomes `Instance`
// and parses every shipped table text into a map from the integer key of column 0 to a row record;
// readers take a map from `Instance`, look a key up and read the record's fields. The adventure's
// stage table may instead come from a published spreadsheet, which arrives a few frames later.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/record/GameData.hpp"
#include "data/tables/RefCollectionRows.hpp"
#include "data/tables/RefEconomyRows.hpp"
#include "data/tables/RefItemRows.hpp"
#include "data/tables/RefStageRows.hpp"
#include "data/tables/RefTable.hpp"
#include "data/tables/RefTextRows.hpp"
#include "data/tables/RefUnitRows.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace rvd {

/// A table line that broke the text format and was left out.
struct RefSkippedLine {
  std::string table;   ///< The text asset field, e.g. "csv_Rividudo".
  int line = 0;        ///< Line number in the text; the header is line 1.
  std::string reason;  ///< What was wrong ("too few fields: 3 of 20").
};

/// One table as loaded, for reports.
struct RefTableReport {
  std::string table;     ///< The text asset field, e.g. "csv_Rividudo".
  std::string map;       ///< The map field, e.g. "refRividudo".
  std::size_t rows = 0;  ///< Rows in the map.
};

/// One value of a save record that the tables or the caps do not allow.
struct RecordFault {
  std::string field;    ///< The field and, for an array, the entry: "Equiped_0_Mon[2]".
  std::string problem;  ///< What is wrong: "100000 names no row of refRividudo".
  std::string repair;   ///< What a repair does: "emptied", "set to 100", "cut to 6 entries".

  /// "Equiped_0_Mon[2]: 100000 names no row of refRividudo; emptied".
  std::string line() const { return field + ": " + problem + "; " + repair; }
};

class DataTableManager : public eng::Component {
 public:
  /// The table owner created last; every reader goes through it.
  static eng::Ref<DataTableManager> Instance;

  // The 53 tables of DataTables.inc, keyed by column 0. Read-only for everyone but the loader.
#define RVD_TABLE(row, map, asset, parser) RefTable<row> map{#map};
#include "data/tables/DataTables.inc"
#undef RVD_TABLE

  // Their text assets (asset names under the assets folder; editor values).
#define RVD_TABLE(row, map, asset, parser) std::string asset = "tables/" #asset ".csv";
#include "data/tables/DataTables.inc"
#undef RVD_TABLE

  // Language switches (editor values): a language whose switch is off is served in English. The
  // English column is always served; nothing reads `EN`.
  bool EN = false;      ///< English (not read).
  bool KR = false;      ///< Korean.
  bool JP = false;      ///< Japanese.
  bool CN = false;      ///< Chinese, simplified.
  bool CHA2 = false;    ///< Chinese, traditional.
  bool FRANCE = false;  ///< French.
  bool SPAIN = false;   ///< Spanish.
  bool GER = false;     ///< German.
  bool POR = false;     ///< Portuguese.
  bool RUA = false;     ///< Russian.

  /// Take the adventure's stage table from the published spreadsheet instead of `csv_Stage_1`.
  bool Bool_Server = false;
  /// Id of that spreadsheet document.
  std::string URL_GSHEET_STAGE_WAVE;
  /// Scheme and host of the spreadsheet service, e.g. "https://sheets.example.org" (a setting).
  std::string sheet_service_host;
  /// Tab id of the stage sheet within the document (a setting); usually "0".
  std::string stage_sheet_gid = "0";

  /// Loads every table (called once, when the component is created).
  void Initialize();

  /// Builds the address of the stage sheet and starts its download routine.
  void Set_Download_Stage();
  /// The download routine: fetches `url`, then parses the reply into `refStage1` on the engine's thread.
  eng::Routine GetSheet_down_stage_wave(std::string url);

  /// UI text `l_num` of `refLanguage` in the current language ("Language" preference); empty when the
  /// id is missing or the language id is outside 0 to 9.
  std::string GetLanguageData(int l_num) const;
  /// Display name `l_num` of `refInforText` in the current language, with the same fallbacks.
  std::string Get_Name_Data(int l_num) const;

  // The row parsers, one per table of DataTables.inc: each adds the row of one line's fields to its
  // map (throws RefRowError on a line that breaks the format).
#define RVD_TABLE(row, map, asset, parser) void parser(std::span<const std::string_view> str);
#include "data/tables/DataTables.inc"
#undef RVD_TABLE

  /// Every value of `record` that names something outside the tables or passes its cap: a slot or
  /// index with no row in its table (0, "nothing", always passes), a level above the highest cap the
  /// rules give it, a negative currency or holding, an array longer than its length. Empty when
  /// the record may be used as it is.
  std::vector<RecordFault> record_faults(const GameData& record) const;
  /// The same faults, each mended in place the conservative way (a slot emptied, a level clamped to
  /// its cap, a negative amount set to 0, an array cut to its length); returns what it mended.
  std::vector<RecordFault> repair_record(GameData& record) const;

  /// Every line left out since creation, in load order (the download's lines come last).
  const std::vector<RefSkippedLine>& skipped_lines() const { return skipped_; }
  /// Each table's row count, in load order.
  std::vector<RefTableReport> table_report() const;
  /// The address of the last stage download ("" when none was made).
  const std::string& stage_download_address() const { return url_intostring_Stage_WAVE; }

  void on_created() override;

 private:
  struct LoadStep;
  /// The tables of DataTables.inc in its order.
  static std::span<const LoadStep> load_steps();

  /// Splits and parses `text` with the row parser of `step`, recording and logging bad lines.
  void load_text(const LoadStep& step, std::string_view text);
  /// Loads `step`'s shipped text asset; a missing asset is logged and leaves its map empty.
  void load_asset(const LoadStep& step);
  /// Records and logs a line left out of `step`'s table.
  void skip_line(const LoadStep& step, int line, const std::string& reason);
  /// The shipped stage-1 table, loaded when the download gives nothing.
  void load_shipped_stage1();
  /// The downloaded stage-1 table text, parsed like the shipped one.
  void load_downloaded_stage1(std::string_view text);

  std::string url_intostring_Stage_WAVE;
  std::vector<RefSkippedLine> skipped_;
};

}  // namespace rvd
