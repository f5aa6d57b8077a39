/*
 * Serves reads from a map filled once at construction, and records each change both there and in a
 * second map of pending changes. A read therefore sees a change at once, while the backend gets it
 * only when flush hands over the batch. Since pending changes are keyed, several writes to one key
 * between flushes store only the last.
 */
#include "engine/io/Prefs.hpp"

#include <stdexcept>
#include <vector>

#include "engine/io/MemoryPrefs.hpp"
#include "engine/io/SqlitePrefs.hpp"

namespace eng {

bool valid_beside_name(std::string_view name) {
  // The two dot names would pass the character test below but mean directories, so they are
  // refused here.
  if (name.empty() || name == "." || name == "..") return false;
  for (const char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '_' || c == '.';
    if (!plain) return false;
  }
  return true;
}

Prefs::Prefs(std::unique_ptr<PrefsBackend> backend) : backend_(std::move(backend)) {
  // A null backend falls back to memory, so later calls can use the pointer unchecked.
  if (!backend_) backend_ = memory();
  for (auto& [key, value] : backend_->load()) entries_.insert_or_assign(std::move(key), std::move(value));
}

const PrefsValue* Prefs::find(std::string_view key) const {
  const auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

int Prefs::get_int(std::string_view key) const {
  const PrefsValue* v = find(key);
  // Kinds are not converted: a key set to the float 3.0 reads as 0 here.
  return v && v->kind == PrefsValue::Kind::Int ? v->i : 0;
}

float Prefs::get_float(std::string_view key) const {
  const PrefsValue* v = find(key);
  return v && v->kind == PrefsValue::Kind::Float ? v->f : 0.0f;
}

std::string Prefs::get_string(std::string_view key) const {
  const PrefsValue* v = find(key);
  return v && v->kind == PrefsValue::Kind::String ? v->s : std::string();
}

void Prefs::put(std::string_view key, PrefsValue v) {
  // The first map takes a copy and the second the value itself; moving first would leave a string
  // change empty.
  entries_.insert_or_assign(std::string(key), v);
  pending_.insert_or_assign(std::string(key), std::move(v));
}

void Prefs::set_int(std::string_view key, int value) {
  PrefsValue v;
  v.kind = PrefsValue::Kind::Int;
  v.i = value;
  put(key, std::move(v));
}

void Prefs::set_float(std::string_view key, float value) {
  PrefsValue v;
  v.kind = PrefsValue::Kind::Float;
  v.f = value;
  put(key, std::move(v));
}

void Prefs::set_string(std::string_view key, std::string value) {
  PrefsValue v;
  v.kind = PrefsValue::Kind::String;
  v.s = std::move(value);
  put(key, std::move(v));
}

bool Prefs::has(std::string_view key) const { return find(key) != nullptr; }

void Prefs::erase(std::string_view key) {
  const auto it = entries_.find(key);
  // Erasing an absent key records nothing, so it does not make the store dirty.
  if (it == entries_.end()) return;
  entries_.erase(it);
  // The empty value marks a deletion and replaces a pending write of the same key.
  pending_.insert_or_assign(std::string(key), std::nullopt);
}

void Prefs::erase_all() {
  entries_.clear();
  // Left in place, these would bring entries back at the next flush.
  pending_.clear();
  backend_->erase_all();
}

void Prefs::flush() {
  if (pending_.empty()) return;
  std::vector<PrefsChange> changes;
  changes.reserve(pending_.size());
  for (const auto& [key, value] : pending_) changes.push_back({key, value});
  backend_->commit(changes);
  // Reached only when commit did not throw.
  pending_.clear();
}

std::unique_ptr<PrefsBackend> Prefs::sqlite(std::filesystem::path file) { return std::make_unique<SqlitePrefs>(file); }

std::unique_ptr<PrefsBackend> Prefs::sqlite_read_only(std::filesystem::path file) {
  return std::make_unique<SqlitePrefs>(file, SqlitePrefs::Access::ReadOnly);
}

std::unique_ptr<PrefsBackend> Prefs::memory() { return std::make_unique<MemoryPrefs>(); }

}  // namespace eng
