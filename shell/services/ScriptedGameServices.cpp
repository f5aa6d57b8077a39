/*
 * Plays the game services from public fields. Opens, writes, reads and score requests settle their
 * result at once, copy it into a closure and hand it to answer, which posts or holds it. Changing
 * a field later therefore does not alter a reply already waiting. Sign-in differs: it reads
 * sign_in_succeeds when its answer runs.
 */
#include "shell/services/ScriptedGameServices.hpp"

#include <algorithm>
#include <memory>

namespace rvd {

void ScriptedGameServices::answer(std::function<void()> fn) {
  if (hold) {
    held_.push_back(std::move(fn));
  } else {
    post(std::move(fn));
  }
}

void ScriptedGameServices::release() {
  // The list is emptied before posting, so an answer held meanwhile joins a fresh list. The hold
  // flag stays as it was.
  for (std::function<void()>& fn : std::exchange(held_, {})) post(std::move(fn));
}

void ScriptedGameServices::force_conflict(std::vector<std::uint8_t> other, std::int64_t other_modified) {
  conflict_.emplace(std::move(other), other_modified);
}

void ScriptedGameServices::start_sign_in() {
  if (signed_in) return;
  ++sign_ins_started;
  // A waiting answer must not keep the services alive; once they are gone it does nothing.
  std::weak_ptr<GameServices> weak = weak_from_this();
  answer([weak] {
    if (const std::shared_ptr<GameServices> self = weak.lock()) {
      auto& s = static_cast<ScriptedGameServices&>(*self);
      s.signed_in = s.signed_in || s.sign_in_succeeds;
    }
  });
}

void ScriptedGameServices::sign_out() {
  signed_in = false;
  // Games opened earlier carry the old number, so is_open refuses them even after a new sign-in:
  // one opened in session 1 is closed once this reaches 2.
  ++session_;
}

void ScriptedGameServices::open_saved_game(const std::string& game_name, OpenAnswer reply) {
  ++opens_started;
  SavedGameOpened out;
  out.error = fail;
  // A failing open leaves the conflict in place for the next open that succeeds.
  if (out.error.empty() && conflict_) {
    // On equal times the present content stays.
    if (conflict_->second > modified) {
      content = std::move(conflict_->first);
      modified = conflict_->second;
    }
    conflict_.reset();
    ++conflicts_resolved;
  }
  if (out.error.empty()) out.game = {game_name, modified, session_};
  answer([reply = std::move(reply), out = std::move(out)] { reply(out); });
}

void ScriptedGameServices::write_saved_game(const SavedGame& game, std::vector<std::uint8_t> data, WriteAnswer reply) {
  SavedGameWritten out;
  out.error = fail;
  if (out.error.empty()) {
    // The record takes its copy before data is moved into content.
    writes.push_back(data);
    content = std::move(data);
    // Stamps first, then counts up: starting from 1700000000, the second write gets 1700000001.
    modified = write_time++;
    out.game = game;
    out.game.modified = modified;
  }
  answer([reply = std::move(reply), out = std::move(out)] { reply(out); });
}

void ScriptedGameServices::read_saved_game(const SavedGame& game, ReadAnswer reply) {
  ++reads_started;
  SavedGameRead out;
  out.error = fail;
  if (out.error.empty()) {
    out.game = game;
    out.game.modified = modified;
    if (!no_data) out.data = content;
  }
  answer([reply = std::move(reply), out = std::move(out)] { reply(out); });
}

void ScriptedGameServices::load_player_score(const std::string& board, ScoreAnswer reply) {
  score_requests.push_back(board);
  answer([reply = std::move(reply), out = player_score] { reply(out); });
}

void ScriptedGameServices::load_top_scores(const std::string& board, int count, TopAnswer reply) {
  top_requests.push_back(board);
  std::optional<std::vector<LeaderboardScore>> out = top_scores;
  // Only shortens, since resizing upwards would add blank scores. A negative count counts as 0 and
  // gives an empty list, which differs from no list at all.
  if (out && out->size() > static_cast<std::size_t>(std::max(count, 0))) out->resize(static_cast<std::size_t>(std::max(count, 0)));
  answer([reply = std::move(reply), out = std::move(out)] { reply(out); });
}

}  // namespace rvd
