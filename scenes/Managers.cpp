#include "scenes/Managers.hpp"

#include <memory>

#include "data/clock/DataStreamManager.hpp"
#include "data/clock/Time_Manager_Main.hpp"
#include "data/record/DataManager.hpp"
#include "data/record/GameData.hpp"
#include "data/record/Random_Manager.hpp"
#include "data/record/TrackingManager.hpp"
#include "data/tables/DataTableManager.hpp"
#include "data/tables/Map_Csv_Manager.hpp"
#include "data/texts/FontManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "rules/DB_Equipment_Manager.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Database_Etc.hpp"
#include "rules/Database_Sp.hpp"
#include "rules/Unlock_Lv_Manager.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "shell/flow/BackGroundManager.hpp"
#include "shell/globals/DebugManager.hpp"
#include "shell/globals/Event_Analy.hpp"
#include "shell/globals/Event_Main.hpp"
#include "shell/flow/FrameManager.hpp"
#include "shell/services/GAD_Admob.hpp"
#include "shell/services/GPC_SaveLoad.hpp"
#include "shell/globals/Global_GameData.hpp"
#include "shell/services/LocalGameServices.hpp"
#include "shell/flow/Main_DontDes.hpp"
#include "shell/services/RewardManager.hpp"
#include "shell/services/RewardOffer_Main_Tavrin.hpp"
#include "shell/flow/Scene_Manager.hpp"
#include "shell/services/SocialManager.hpp"
#include "shell/flow/State_Manager.hpp"

namespace rvd {

Managers Managers::build(eng::SceneBuilder& b, const ManagersParts& parts, const std::string& first_scene) {
  Managers m;
  m.object = b.object(kObjectName);
  b.add<Main_DontDes>(m.object);
  if (parts.record) {
    // The state and the globals wake first: the record owner reports to them when it starts.
    b.add<State_Manager>(m.object);
    b.add<Scene_Manager>(m.object);
    editor::apply(b.add<Global_GameData>(m.object));
    b.add<Event_Main>(m.object);
    DataManager& record = b.add<DataManager>(m.object);
    record.ThisScene = first_scene;
    m.record = &record;
    b.add<Random_Manager>(m.object);
    b.add<TrackingManager>(m.object);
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
    b.add<DataBaseScript_QEL>(m.object);
    b.add<DB_Equipment_Manager>(m.object);
    editor::apply(b.add<Unlock_Lv_Manager>(m.object));
    b.add<Database_Etc>(m.object);
    b.add<Database_Sp>(m.object);
  }
  if (parts.app) {
    editor::apply(b.add<FontManager>(m.object));
    b.add<FrameManager>(m.object);
    b.add<BackGroundManager>(m.object);
    b.add<Event_Analy>(m.object);
    b.add<DebugManager>(m.object).TestMode = editor::TestMode;
    // The reward-offer glue lives for the whole run: the native side may send "GetData" in any
    // scene, and the user id must exist before the first offer.
    b.add<RewardManager>(m.object).ShowText = editor::TestMode;
    b.add<RewardOffer_Main_Tavrin>(m.object);
  }
  if (parts.services) {
    const std::shared_ptr<GameServices> services = editor::local_services();
    GPC_SaveLoad& wrapper = b.add<GPC_SaveLoad>(m.object);
    editor::apply(wrapper);
    wrapper.services = services;
    editor::apply(b.add<SocialManager>(m.object));
    b.add<GAD_Admob>(m.object).services = services;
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

Managers Managers::bring_up(eng::SceneBuilder& b, const std::string& first_scene) {
  if (const eng::Obj old = carried(b.engine())) b.engine().destroy(old);
  return build(b, kCarried, first_scene);
}

eng::Obj Managers::carried(const eng::Engine& e) { return e.find_by_name(kObjectName); }

}  // namespace rvd
