/*
 * Keeps a node's links, tag and active flag in step with what the engine derives from them.
 * Setters change the node, then have the engine refresh activity or its tag index. The life token
 * shared with handles is filled on construction and cleared on destruction.
 */
#include "engine/core/SceneObject.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/io/DebugLog.hpp"

namespace eng {

namespace {
float safe_div(float a, float b) { return b == 0.0f ? 0.0f : a / b; }
}  // namespace

SceneObject::SceneObject(Engine& e, std::string name, std::uint64_t id)
    : engine_(&e), name_(std::move(name)), token_(std::make_shared<LifeToken>()), id_(id) {
  token_->ptr = this;
  token_->alive = true;
}

// Handles share the token and can outlive the object, so it must be marked dead here.
SceneObject::~SceneObject() {
  token_->alive = false;
  token_->ptr = nullptr;
}

void SceneObject::attach(std::unique_ptr<Component> c) { engine_->register_component(*this, std::move(c)); }

void SceneObject::set_tag(std::string t) {
  if (t == tag_) return;
  // The index lists the object under tag_, so it has to be taken out before the tag changes.
  engine_->unindex_tag(*this);
  tag_ = std::move(t);
  engine_->index_tag(*this);
}

Obj SceneObject::parent() const { return parent_ ? parent_->handle() : Obj(); }

void SceneObject::set_active(bool on) {
  if (active_self_ == on || !alive()) return;
  active_self_ = on;
  engine_->refresh_activity(*this);
}

void SceneObject::set_parent(Obj parent, bool keep_world) {
  if (!alive()) return;
  SceneObject* np = parent.get();
  // An empty handle asks for a root; a handle whose object is gone is refused instead.
  if (!np && parent != Obj()) {
    engine_->log().error("set_parent: the new parent of '" + name_ + "' no longer exists");
    return;
  }
  for (SceneObject* p = np; p; p = p->parent_) {
    if (p == this) {
      engine_->log().error("set_parent: '" + name_ + "' cannot go under itself or its own child");
      return;
    }
  }
  if (np == parent_) return;

  // Read before relinking, because world values depend on the old parent chain.
  const Vec3 world_pos = transform_.position();
  const Quat world_rot = transform_.rotation();
  const Vec3 world_scale = transform_.lossy_scale();

  if (parent_) {
    auto& sib = parent_->children_;
    const Obj me = handle();
    sib.erase(std::remove(sib.begin(), sib.end(), me), sib.end());
  }
  if (!np) {
    // A root keeps the scene of the tree it leaves.
    const SceneObject* root = parent_;
    while (root && root->parent_) root = root->parent_;
    if (root) kept_ = root->kept_;
  }
  parent_ = np;
  if (np) np->children_.push_back(handle());
  transform_.changed();

  if (keep_world) {
    transform_.set_position(world_pos);
    transform_.set_rotation(world_rot);
    const Vec3 ps = np ? np->transform_.lossy_scale() : Vec3{1, 1, 1};
    // World scale 6 under a parent scale of 2 gives local 3; a parent scale of 0 gives 0.
    transform_.set_local_scale({safe_div(world_scale.x, ps.x), safe_div(world_scale.y, ps.y), safe_div(world_scale.z, ps.z)});
  }
  engine_->refresh_activity(*this);
}

}  // namespace eng
