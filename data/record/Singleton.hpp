#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/SceneObject.hpp"

namespace rvd {

/// The generic accessor of a manager that every scene reaches without holding it: it keeps the
/// first T it finds in the loaded scenes; only when there is none does it make one on a new object
/// named "_" followed by the type name ("_DataManager") and carry that object across scene changes.
/// A T found in a scene survives scene changes only when its own object is kept alive.
///
/// The kept instance belongs to the running engine, not to the process: an engine may be torn
/// down at any time (also at program exit, after the process's statics are gone) and its quit
/// hooks still find it, and a second engine starts with none.
template <class T>
class Singleton : public eng::Component {
 public:
  /// The one T; never empty while an engine runs.
  static T* Instance() {
    eng::Ref<T>& instance = slot();
    if (!instance) {
      instance = eng::find_first<T>();
      if (!instance) {
        eng::Obj o = eng::create_object("_");
        T& made = o->template add<T>();
        o->set_name("_" + made.type_name());
        instance = &made;
        eng::keep_across_scenes(o);
      }
    }
    return instance.get();
  }

  /// Forgets the instance; nothing is saved at quit.
  void on_app_quit() override { slot().reset(); }

 private:
  struct Kept {
    eng::Ref<T> instance;
  };
  static eng::Ref<T>& slot() { return eng::local<Kept>().instance; }
};

}  // namespace rvd
