#pragma once
// Managers: the carried object of the managers that live for the whole run. The first scene builds
// it, and its keep-alive mark carries it across every later scene; a rividudo command that reads a
// manager without playing builds the part it needs in a scene of its own. Every editor value of
// these managers is set here, before they wake.
#include <string>

#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"

namespace eng {
class Engine;
class SceneBuilder;
}  // namespace eng

namespace rvd {

class DataBaseScript;
class DataManager;
class DataTableManager;
class Map_Csv_Manager;

/// Which managers the carried object holds; they are added in the order of the fields.
struct ManagersParts {
  /// The state, the scene names, the globals, the event flags, the record owner (which makes a new
  /// game in the first scene or loads the stored record when its scene starts), the pre-rolled
  /// randoms and the counters.
  bool record = false;
  /// The network clock and the countdowns, with one ticket timer per ticket of the record.
  bool clocks = false;
  /// The table owner with the editor's language and server switches; it loads the tables as it wakes.
  bool tables = false;
  /// The rules services with the editor's limits, and the stage vectors; they read the tables.
  bool rules = false;
  /// The app-wide components: fonts, frame rate, background log, analytics, debug overlay, the
  /// reward-offer log and the user id.
  bool app = false;
  /// The game services: the wrapper over the local services, the facade the game calls, and the
  /// bridge that starts their run time. Carried, so the facade is reachable before any scene
  /// component starts, and in battle.
  bool services = false;
};

class Managers {
 public:
  /// Name of the carried object.
  static constexpr const char* kObjectName = "Managers";
  /// Name of the scene that load_alone builds.
  static constexpr const char* kAloneScene = "Managers";
  /// What the game's first scene carries: everything that lives for the whole run.
  static constexpr ManagersParts kCarried{
      .record = true, .clocks = true, .tables = true, .rules = true, .app = true, .services = true};

  /// Builds the carried object with `parts` in the scene `b` builds; `first_scene` is the scene in
  /// which the record owner may make a new game.
  static Managers build(eng::SceneBuilder& b, const ManagersParts& parts, const std::string& first_scene);
  /// Loads a scene that holds only the carried object with `parts`, for a command that reads a
  /// manager without playing (its components are created, and start with the engine's next step).
  static Managers load_alone(eng::Engine& e, const ManagersParts& parts);
  /// The carried object with every manager of the run, for the first scene: a first visit builds
  /// it; a later visit (the data reset) destroys the old one and builds a fresh one, so there is
  /// never a second set of managers.
  static Managers bring_up(eng::SceneBuilder& b, const std::string& first_scene);
  /// The carried object an earlier scene built, or none.
  static eng::Obj carried(const eng::Engine& e);

  eng::Obj object;                    ///< The carried object.
  eng::Ref<DataManager> record;       ///< The record owner, when built.
  eng::Ref<DataTableManager> tables;  ///< The table owner, when built.
  eng::Ref<DataBaseScript> rules;     ///< The rules service, when built.
  eng::Ref<Map_Csv_Manager> stages;   ///< The stage vectors, when built.
};

}  // namespace rvd
