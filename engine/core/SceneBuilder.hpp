#pragma once
// SceneBuilder: constructs objects and components for a scene or a template copy with the
// lifecycle held back; the engine wakes everything once the builder is done. Set editor values on
// the returned components and link them with ref().
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/SceneObject.hpp"

namespace eng {

class Engine;

class SceneBuilder {
 public:
  explicit SceneBuilder(Engine& e) : e_(e) {}
  /// A new object (hidden when `active` is false) under `parent` at local placement zero.
  Obj object(std::string_view name, Obj parent = {}, bool active = true);
  /// Constructs a component on `o`; set its fields on the returned reference.
  template <class T, class... A>
  T& add(Obj o, A&&... args) {
    if (!o) throw std::invalid_argument("SceneBuilder::add on an object that does not exist");
    return o->add<T>(std::forward<A>(args)...);
  }
  /// A handle to a component made here, for another component's field.
  template <class T>
  Ref<T> ref(T& c) { return Ref<T>(&c); }
  void tag(Obj o, std::string tag);
  Engine& engine() const { return e_; }
  /// Every object made so far, in creation order.
  const std::vector<Obj>& objects() const { return made_; }

 private:
  Engine& e_;
  std::vector<Obj> made_;
};

}  // namespace eng
