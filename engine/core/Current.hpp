#pragma once
// The engine of this thread and shortcuts to its core services, for code without an object at
// hand. Small on purpose: include the header of what a shortcut returns to use it
// (engine/io/DebugLog.hpp for log(), engine/io/Random.hpp for random(), engine/io/Prefs.hpp for
// prefs(), engine/core/Time.hpp, engine/core/Scenes.hpp), and engine/core/Engine.hpp only for the
// engine's other services.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Obj.hpp"

namespace eng {

class Component;
class DebugLog;
class Engine;
class Prefs;
class Random;
class Scenes;
class Time;

/// The engine of this thread; throws std::logic_error when there is none.
Engine& current();
/// True while an engine exists on this thread.
bool has_current();

Time& time();
Random& random();
DebugLog& log();
Prefs& prefs();
Scenes& scenes();
Obj find_by_name(std::string_view name);
std::vector<Obj> find_with_tag(std::string_view tag);
void destroy(Obj o, float delay_seconds = 0);
void keep_across_scenes(Obj o);
Obj create_object(std::string name, Obj parent = {});

namespace detail {
/// The first living component on an active object, in creation order, that `match` accepts.
Component* find_first_match(bool (*match)(Component&));
void* find_local(const std::type_info& type);
void* keep_local(const std::type_info& type, std::shared_ptr<void> value);
}  // namespace detail

/// First living component of type T on an active object, in creation order. The type test is
/// made here, so this header needs no more of the engine than its name.
template <class T>
T* find_first() {
  Component* c = detail::find_first_match([](Component& x) { return dynamic_cast<T*>(&x) != nullptr; });
  return c ? dynamic_cast<T*>(c) : nullptr;
}

/// Engine::local<T>() of the current engine: state that lives exactly as long as that engine.
template <class T>
T& local() {
  if (void* kept = detail::find_local(typeid(T))) return *static_cast<T*>(kept);
  return *static_cast<T*>(detail::keep_local(typeid(T), std::make_shared<T>()));
}

}  // namespace eng
