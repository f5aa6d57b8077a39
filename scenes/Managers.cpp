#include "scenes/Managers.hpp"

#include <memory>

#include "data/clock/DataStreamManager.hpp"
#include "data/clock/Time_Manager_Main.hpp"
#include "data/record/DataManager.hpp"
#include "data/record/GameData.hpp"
#include "data/tables/DataTableManager.hpp"
#include "data/tables/Map_Csv_Manager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "rules/DataBaseScript.hpp"
#include "scenes/EditorValues.hpp"
#include "shell/Event_Main.hpp"
#include "shell/Global_GameData.hpp"
#include "shell/Main_DontDes.hpp"
#include "shell/State_Manager.hpp"

namespace rvd {

Managers Managers::build(eng::SceneBuilder& b, const ManagersParts& parts, const std::string& first_scene) {
  Managers m;
  m.object = b.object(kObjectName);
  b.add<Main_DontDes>(m.object);
  if (parts.record) {
    // The state and the globals wake first: the record owner reports to them when it starts.
    b.add<State_Manager>(m.object);
    b.add<Global_GameData>(m.object);
    b.add<Event_Main>(m.object);
    DataManager& record = b.add<DataManager>(m.object);
    record.ThisScene = first_scene;
    m.record = &record;
  }
  if (parts.clocks) {
    b.add<Time_Manager_Main>(m.object);
    // One timer per ticket slot of the record, so the copies to and from the record cover them all.
    b.add<DataStreamManager>(m.object).Time_Ticket_T.assign(GameData{}.Now_Ticket.size(), 0.0f);
  }
  if (parts.tables) {
    DataTableManager& tables = b.add<DataTableManager>(m.object);
    editor::apply(tables);
    m.tables = &tables;
  }
  if (parts.rules) {
    DataBaseScript& rules = b.add<DataBaseScript>(m.object);
    editor::apply(rules);
    m.rules = &rules;
    m.stages = &b.add<Map_Csv_Manager>(m.object);
  }
  return m;
}

Managers Managers::load_alone(eng::Engine& e, const ManagersParts& parts) {
  // The registry keeps the recipe, so it shares what it built instead of pointing at this frame.
  const auto built = std::make_shared<Managers>();
  e.scenes().define(kAloneScene, [built, parts](eng::SceneBuilder& b) { *built = build(b, parts, kAloneScene); });
  e.scenes().load_now(kAloneScene);
  return *built;
}

eng::Obj Managers::carried(const eng::Engine& e) { return e.find_by_name(kObjectName); }

}  // namespace rvd
