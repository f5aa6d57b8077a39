#include "engine/net/CurlHttp.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <utility>

namespace eng::net {
namespace {

// Only web addresses may be fetched or redirected to: an address from a downloaded sheet or list must
// never read a local file or talk another protocol.
constexpr const char* kAllowedProtocols = "http,https";
constexpr long kMaxRedirects = 10;
constexpr int kFirstHttpErrorStatus = 400;

void init_curl_once() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

}  // namespace

struct CurlHttp::Transfer {
  std::unique_ptr<CURL, EasyDeleter> easy;
  std::unique_ptr<curl_slist, ListDeleter> headers;
  std::shared_ptr<HttpOp> op;
  std::string data;
  std::size_t max_bytes = 0;  // the reply body's cap
  bool too_large = false;     // the reply passed the cap and was cut off
  char error[CURL_ERROR_SIZE] = {};
  std::string setup_error;  // set when the request could not be started

  // Gets the body as the caller will see it, decoded already: the cap holds for a compressed reply
  // that unpacks to more than it too.
  static size_t on_data(char* ptr, size_t size, size_t count, void* user) noexcept {
    auto* self = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (n > self->max_bytes - self->data.size()) {
      self->too_large = true;
      return 0;  // curl aborts the transfer as a write error
    }
    try {
      self->data.append(ptr, n);
    } catch (...) {
      return 0;  // out of memory: curl aborts the transfer as a write error
    }
    return n;
  }
};

CurlHttp::CurlHttp() : CurlHttp(Settings{}) {}

CurlHttp::CurlHttp(Settings settings) : settings_(settings) {
  init_curl_once();
  multi_ = curl_multi_init();
}

CurlHttp::~CurlHttp() {
  for (auto& t : transfers_) curl_multi_remove_handle(multi_, t->easy.get());
  transfers_.clear();
  if (multi_) curl_multi_cleanup(multi_);
}

std::shared_ptr<HttpOp> CurlHttp::get(std::string url) {
  auto t = std::make_unique<Transfer>();
  t->op = std::make_shared<HttpOp>("GET", url);
  t->easy.reset(curl_easy_init());
  if (t->easy) curl_easy_setopt(t->easy.get(), CURLOPT_URL, url.c_str());
  return start(std::move(t));
}

std::shared_ptr<HttpOp> CurlHttp::post(std::string url, std::string body, HttpHeaders headers) {
  auto t = std::make_unique<Transfer>();
  t->op = std::make_shared<HttpOp>("POST", url);
  t->easy.reset(curl_easy_init());
  if (t->easy) {
    CURL* e = t->easy.get();
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    // The size first, so a body holding NUL bytes is sent whole; curl keeps its own copy.
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, body.data());
    for (const auto& [name, value] : headers) {
      const std::string line = name + ": " + value;
      curl_slist* grown = curl_slist_append(t->headers.get(), line.c_str());
      if (!grown) {
        t->setup_error = "could not build the request headers";
        break;
      }
      if (!t->headers) t->headers.reset(grown);  // later appends return the same head
    }
    if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers.get());
  }
  return start(std::move(t));
}

std::shared_ptr<HttpOp> CurlHttp::start(std::unique_ptr<Transfer> t) {
  auto op = t->op;
  if (!multi_ || !t->easy) {
    t->setup_error = "could not create the transfer";
  } else if (t->setup_error.empty()) {
    CURL* e = t->easy.get();
    t->max_bytes = settings_.max_reply_bytes;
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::on_data);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, settings_.connect_timeout_ms);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, settings_.total_timeout_ms);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    if (curl_multi_add_handle(multi_, e) != CURLM_OK) t->setup_error = "could not start the transfer";
  }
  if (!t->setup_error.empty()) {
    refused_.push_back(std::move(t));
  } else {
    transfers_.push_back(std::move(t));
  }
  return op;
}

void CurlHttp::poll() {
  // Requests that never started still end in a later frame than the one that asked, like any other.
  auto refused = std::move(refused_);
  refused_.clear();
  for (auto& t : refused) {
    HttpResult r;
    r.network_error = true;
    r.error = t->setup_error;
    t->op->finish(std::move(r));
  }
  if (!multi_ || transfers_.empty()) return;

  int running = 0;
  curl_multi_perform(multi_, &running);
  // Collect first: completing an operation may start a new request.
  std::vector<std::pair<Transfer*, CURLcode>> ended;
  int queued = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    char* owner = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &owner);
    if (owner) ended.emplace_back(reinterpret_cast<Transfer*>(owner), msg->data.result);
  }
  for (auto [t, code] : ended) finish(t, code);
}

void CurlHttp::finish(Transfer* t, int curl_code) {
  auto it = std::find_if(transfers_.begin(), transfers_.end(), [t](const auto& p) { return p.get() == t; });
  if (it == transfers_.end()) return;
  std::unique_ptr<Transfer> owned = std::move(*it);
  transfers_.erase(it);
  curl_multi_remove_handle(multi_, owned->easy.get());

  HttpResult r;
  if (curl_code == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(owned->easy.get(), CURLINFO_RESPONSE_CODE, &status);
    r.status = static_cast<int>(status);
    if (r.status >= kFirstHttpErrorStatus) r.error = "HTTP error " + std::to_string(r.status);
    r.bytes.assign(owned->data.begin(), owned->data.end());
    r.body = std::move(owned->data);
  } else if (owned->too_large) {
    r.network_error = true;
    r.error = "reply larger than " + std::to_string(settings_.max_reply_bytes) + " bytes";
  } else {
    r.network_error = true;
    r.error = owned->error[0] ? std::string(owned->error)
                              : std::string(curl_easy_strerror(static_cast<CURLcode>(curl_code)));
  }
  owned->op->finish(std::move(r));
}

}  // namespace eng::net
