/*
 * Answers HTTP requests from a script, without a network. Each request is logged in requests_ and
 * queued in pending_ with a due frame; poll() takes out the due ones and finish() looks up their
 * replies. The lookup happens at completion, so a reply scripted after the request still counts.
 */
#include "engine/net/FakeHttp.hpp"

#include <utility>

#include "engine/core/Engine.hpp"

namespace eng::net {

void FakeHttp::respond(std::string url, HttpResult r) { table_[std::move(url)] = std::move(r); }

void FakeHttp::respond_text(std::string url, std::string body) {
  HttpResult r;
  r.status = 200;
  r.bytes.assign(body.begin(), body.end());
  r.body = std::move(body);
  respond(std::move(url), std::move(r));
}

std::uint64_t FakeHttp::now() const { return has_current() ? current().time().frame() : polls_; }

std::shared_ptr<HttpOp> FakeHttp::get(std::string url) {
  HttpRequest r;
  r.method = "GET";
  r.url = std::move(url);
  return start(std::move(r));
}

std::shared_ptr<HttpOp> FakeHttp::post(std::string url, std::string body, HttpHeaders headers) {
  HttpRequest r;
  r.method = "POST";
  r.url = std::move(url);
  r.body = std::move(body);
  r.headers = std::move(headers);
  return start(std::move(r));
}

std::shared_ptr<HttpOp> FakeHttp::start(HttpRequest r) {
  r.frame = now();
  auto op = std::make_shared<HttpOp>(r.method, r.url);
  requests_.push_back(std::move(r));
  // With frames = 1, a request made in frame 7 is due at 8; zero or less gives a due value that
  // poll() does not reach in practice.
  const std::uint64_t due = frames > 0 ? requests_.back().frame + static_cast<std::uint64_t>(frames) : UINT64_MAX;
  pending_.push_back({op, requests_.size() - 1, due});
  return op;
}

HttpResult FakeHttp::answer(const HttpRequest& r) const {
  if (const auto it = table_.find(r.url); it != table_.end()) return it->second;
  if (handler_) return handler_(r);
  HttpResult none;
  none.network_error = true;
  none.error = "no reply scripted for " + r.url;
  return none;
}

void FakeHttp::finish(std::vector<Pending> batch) {
  for (Pending& p : batch) p.op->finish(answer(requests_[p.request]));
}

void FakeHttp::poll() {
  if (!has_current()) ++polls_;
  const std::uint64_t t = now();
  std::vector<Pending> due, waiting;
  for (Pending& p : pending_) (p.due <= t ? due : waiting).push_back(std::move(p));
  // Put back before finishing, so a request started by a completion joins pending_ and waits for a
  // later poll.
  pending_ = std::move(waiting);
  finish(std::move(due));
}

void FakeHttp::complete_pending() { finish(std::exchange(pending_, {})); }

}  // namespace eng::net
