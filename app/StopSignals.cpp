#include "app/StopSignals.hpp"

namespace rvd::app {

namespace {
// A signal handler can reach nothing but a flag of static storage; this is the only one.
volatile std::sig_atomic_t g_stop_requested = 0;

void request_stop(int) { g_stop_requested = 1; }
}  // namespace

StopSignals::StopSignals() {
  g_stop_requested = 0;
  struct sigaction sa {};
  sa.sa_handler = request_stop;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;
  sigaction(SIGINT, &sa, &old_int_);
  sigaction(SIGTERM, &sa, &old_term_);
}

StopSignals::~StopSignals() {
  sigaction(SIGINT, &old_int_, nullptr);
  sigaction(SIGTERM, &old_term_, nullptr);
}

bool StopSignals::raised() const { return g_stop_requested != 0; }

}  // namespace rvd::app
