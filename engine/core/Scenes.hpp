#pragma once
// Scenes: the registry of scene builders by name and the loading of scenes. A load requested during
// a frame runs at the end of that frame; the first request of a frame wins and later ones are
// ignored. Loading destroys every object not kept across scenes (with its routines), builds the new
// scene two-phase, and its components start on the next frame.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace eng {

class Engine;
class SceneBuilder;

class Scenes {
 public:
  using Builder = std::function<void(SceneBuilder&)>;

  explicit Scenes(Engine& e) : e_(e) {}
  /// Registers (or replaces) the builder of scene `name`.
  void define(std::string name, Builder build);
  bool defined(std::string_view name) const { return builders_.find(name) != builders_.end(); }
  /// Requests a load at the end of this frame; an undefined name writes an error line and keeps
  /// the current scene; a second request in the same frame writes a line and is ignored.
  void load(std::string name);
  /// Unloads and builds at once; for boot and tests (inside game code it falls back to load()).
  void load_now(std::string name);
  /// Name of the loaded scene ("" before the first load).
  const std::string& active_name() const { return active_; }
  /// The load waiting for the end of this frame ("" when none).
  const std::string& pending() const { return pending_; }
  /// Number of loads done so far (a reload of the same scene counts).
  std::uint64_t load_count() const { return loads_; }

 private:
  friend class Engine;
  /// Runs the pending load, if any (frame end).
  void run_pending();
  void run(const std::string& name);

  Engine& e_;
  std::map<std::string, Builder, std::less<>> builders_;
  std::string active_;
  std::string pending_;
  std::uint64_t loads_ = 0;
};

}  // namespace eng
