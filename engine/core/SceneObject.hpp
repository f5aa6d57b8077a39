#pragma once
// SceneObject: a named, tagged node of the scene tree with a transform and components.
// Objects are owned by the Engine; hold them through Obj handles.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Transform.hpp"

namespace eng {

class Engine;

class SceneObject {
 public:
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }
  /// One tag per object ("" when untagged), e.g. "ENEMYMM".
  const std::string& tag() const { return tag_; }
  /// Retags now; the engine's tag index follows (find_with_tag sees it at once).
  void set_tag(std::string t);
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  /// The object's own active flag.
  bool active_self() const { return active_self_; }
  /// Active itself and every ancestor active: only then does it run hooks and receive messages.
  bool active_in_tree() const { return active_in_tree_ && alive(); }
  /// Shows or hides now, down the subtree in hierarchy order: on_created for components never
  /// created, then on_enabled; or on_disabled, ending the routines of the hidden subtree.
  void set_active(bool on);

  /// The parent (empty for a root).
  Obj parent() const;
  /// Children in sibling order.
  const std::vector<Obj>& children() const { return children_; }
  /// Attaches under `parent` (empty: becomes a root), keeping the world placement by default,
  /// else keeping the local values. Refused (error line) when `parent` is this object or inside it.
  void set_parent(Obj parent, bool keep_world = true);

  /// Adds a component; on an active object outside a build, on_created and on_enabled run now.
  template <class T, class... A>
  T& add(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "add<T>: T must derive from eng::Component");
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    static_cast<Component&>(*c).hooks_ = Component::hooks_of<T>();
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  /// First living component of type T, or nullptr.
  template <class T>
  T* find() const {
    for (const auto& c : components_)
      if (c->alive())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  /// Every living component of type T, in add order.
  template <class T>
  std::vector<T*> find_all() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (c->alive())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  /// Components in add order (destroyed ones included until the flush; check alive()).
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  Obj handle() const { return Obj(token_); }
  /// Global, increasing: the order of everything.
  std::uint64_t creation_id() const { return id_; }
  /// True until destroyed.
  bool alive() const { return !dead_; }
  Engine& engine() const { return *engine_; }

 private:
  friend class Engine;
  friend class Component;
  friend class Transform;
  SceneObject(Engine& e, std::string name, std::uint64_t id);
  void attach(std::unique_ptr<Component> c);
  SceneObject* parent_ptr() const { return parent_; }

  Engine* engine_;
  std::string name_;
  std::string tag_;
  Transform transform_{this};
  std::shared_ptr<LifeToken> token_;
  std::uint64_t id_;
  SceneObject* parent_ = nullptr;
  std::vector<Obj> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_self_ = true;
  bool active_in_tree_ = true;  ///< Cached: this and every ancestor active.
  bool asleep_ = false;         ///< Built but not yet woken (hooks held back).
  bool kept_ = false;           ///< As a root: survives scene loads.
  bool finalized_ = false;      ///< Destroyed and its last hooks have run.
  bool tag_listed_ = false;     ///< In the engine's tag index under tag_.
  bool dead_ = false;           ///< The token's alive flag, kept here for the walks that read it.
};

}  // namespace eng
