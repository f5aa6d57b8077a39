// By-name messages: who receives them, with which argument, and what a missing receiver does.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/eng.hpp"
#include "engine/testing/TestConfig.hpp"

namespace {

// Sends messages by name into a small tree of objects and checks three things: the number send
// returns, the calls the handlers wrote, and the lines in the engine's log. Counter's handlers
// write through this pointer without a null check, so they may run only while a MessageTest
// fixture is alive. The fixture builds the tree afresh for each test, and tests that loop over
// cases clear the log, and the calls where they compare them, before each send.
std::vector<std::string>* g_calls = nullptr;

class Counter : public eng::Component {
 public:
  std::string id;
  void SetCount(int n) { g_calls->push_back(id + ".SetCount(" + std::to_string(n) + ")"); }
  void Ping() { g_calls->push_back(id + ".Ping"); }
  void SetScale(float f) { g_calls->push_back(id + ".SetScale(" + std::to_string(f) + ")"); }
  // Holds on to the shared array instead of recording a call, so a test can look at it after send
  // has returned.
  void Keep(eng::Shared<int> a) { kept = std::move(a); }
  void SetText(const std::string& s) { g_calls->push_back(id + ".SetText(" + s + ")"); }
  void Explode() { throw std::runtime_error("bad packet"); }
  eng::Shared<int> kept;
  // The table ties each name to a member function, whose parameter decides which argument is
  // accepted: SetText's const std::string& counts as "string".
  const eng::MessageMap* message_map() const override {
    static const auto m = eng::MessageMap::of<Counter>()
                              .on("SetCount", &Counter::SetCount)
                              .on("Ping", &Counter::Ping)
                              .on("SetScale", &Counter::SetScale)
                              .on("Keep", &Counter::Keep)
                              .on("SetText", &Counter::SetText)
                              .on("Explode", &Counter::Explode)
                              .done();
    return &m;
  }
};

/// A component without a message table.
class Mute : public eng::Component {};

// The tree is root (r1, Mute, r2) with the children child (c) and hidden (h); grandchild (g) sits
// under child. `calls` is declared before the engine and so is destroyed after it.
class MessageTest : public ::testing::Test {
 protected:
  MessageTest() : e(eng::testing::config()) {
    g_calls = &calls;
    root = e.create_object("root");
    add(root, "r1");
    // Sits between the two Counters, so a send to root has to pass over a component without a
    // table to reach r2.
    root->add<Mute>();
    add(root, "r2");
    child = e.create_object("child", root);
    add(child, "c");
    hidden = e.create_object("hidden", root);
    add(hidden, "h");
    // Hidden only after its Counter was added: it has the handlers, and being hidden is the only
    // thing that keeps messages away.
    hidden->set_active(false);
    grandchild = e.create_object("grandchild", child);
    add(grandchild, "g");
  }
  ~MessageTest() override { g_calls = nullptr; }
  Counter& add(eng::Obj o, std::string id) {
    auto& c = o->add<Counter>();
    c.id = std::move(id);
    return c;
  }

  std::vector<std::string> calls;
  eng::Engine e;
  eng::Obj root, child, hidden, grandchild;
};

TEST_F(MessageTest, ReachesEveryComponentOfTheTargetInOrderEnabledOrNot) {
  // Switches off r1, which must still be called and counted in the 2.
  root->find_all<Counter>()[0]->set_enabled(false);
  EXPECT_EQ(eng::send(root, "SetCount", 7), 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"r1.SetCount(7)", "r2.SetCount(7)"}));
}

// `called` is what send returns. A refused argument counts as no call: SetScale with the int 4
// gives 0 although both Counters have that handler, and the log names the type wanted and the type
// got.
TEST_F(MessageTest, ArgumentRules) {
  struct Case {
    const char* name;
    const char* message;
    eng::MsgArg arg;
    int called;
    std::vector<std::string> calls;
    const char* log;  // expected error line part, or ""
  };
  const Case cases[] = {
      {"parameterless handler ignores the argument", "Ping", 3.5f, 2, {"r1.Ping", "r2.Ping"}, ""},
      {"no argument to a parameterless handler", "Ping", {}, 2, {"r1.Ping", "r2.Ping"}, ""},
      {"int to an int handler", "SetCount", 4, 2, {"r1.SetCount(4)", "r2.SetCount(4)"}, ""},
      {"int is not converted to float", "SetScale", 4, 0, {}, "message 'SetScale' to 'root': Counter takes float, got int"},
      {"missing argument to a handler with one", "SetText", {}, 0, {}, "Counter takes string, got none"},
      {"text by const reference", "SetText", std::string("hi"), 2, {"r1.SetText(hi)", "r2.SetText(hi)"}, ""},
      {"unknown name reaches nobody", "Nope", {}, 0, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    // Without this, a line left by an earlier case could satisfy or spoil the check below.
    e.log().clear();
    EXPECT_EQ(eng::send(root, c.message, c.arg), c.called);
    EXPECT_EQ(calls, c.calls);
    // An empty `log` means that no error may be logged. The message printed on failure checks for
    // an empty log first, since back() needs at least one line.
    if (*c.log) EXPECT_TRUE(e.log().contains(c.log)) << (e.log().lines().empty() ? "" : e.log().lines().back().text);
    else EXPECT_EQ(e.log().count(eng::Level::Error), 0u);
  }
}

TEST_F(MessageTest, MissingRequiredReceiverOnlyLogs) {
  struct Case {
    const char* name;
    eng::Obj target;
    eng::Receiver receiver;
    const char* line;
  };
  eng::Obj gone = e.create_object("gone");
  // The handle is dead from here on, so the log line can only name the target as '(none)'.
  e.destroy(gone);
  const Case cases[] = {
      {"required, no handler", root, eng::Receiver::Required, "message 'Nope' has no receiver on 'root'"},
      {"required, hidden target", hidden, eng::Receiver::Required, "message 'Nope' has no receiver on 'hidden'"},
      {"required, destroyed target", gone, eng::Receiver::Required, "message 'Nope' has no receiver on '(none)'"},
      {"optional, no handler", root, eng::Receiver::Optional, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    e.log().clear();
    EXPECT_EQ(eng::send(c.target, "Nope", {}, c.receiver), 0);
    // A null `line` stands for a log with no lines at all, not merely without errors.
    if (c.line) EXPECT_TRUE(e.log().contains(c.line));
    else EXPECT_TRUE(e.log().lines().empty());
  }
  // A hidden object receives nothing even when it has the handler.
  calls.clear();
  EXPECT_EQ(eng::send(hidden, "Ping"), 0);
  EXPECT_TRUE(calls.empty());
}

// The 4 calls are r1 and r2 on root itself, then c, then g below it; h is left out with its hidden
// object.
TEST_F(MessageTest, TreeSendVisitsActiveDescendantsDepthFirst) {
  EXPECT_EQ(eng::send_to_tree(root, "Ping"), 4);
  EXPECT_EQ(calls, (std::vector<std::string>{"r1.Ping", "r2.Ping", "c.Ping", "g.Ping"}));
  // Under a hidden child nothing is reached, also with Required.
  calls.clear();
  EXPECT_EQ(eng::send_to_tree(hidden, "Ping", {}, eng::Receiver::Required), 0);
  EXPECT_TRUE(e.log().contains("message 'Ping' has no receiver on 'hidden'"));
}

TEST_F(MessageTest, ArraysAreSharedNotCopied) {
  auto packet = eng::make_shared_array<int>({1, 2});
  // The write to the array comes after the send, so the receiver sees 42 only if it holds the same
  // array; a copy would still have 2.
  eng::send(child, "Keep", packet);
  (*packet)[1] = 42;
  const Counter* c = child->find<Counter>();
  ASSERT_TRUE(c->kept);
  EXPECT_EQ((*c->kept)[1], 42);
}

TEST_F(MessageTest, AThrowingHandlerIsLoggedAndTheNextComponentStillRuns) {
  // A handler that throws still counts as reached, hence 2, and each throw leaves its own log
  // line.
  EXPECT_EQ(eng::send(root, "Explode"), 2);
  EXPECT_EQ(e.log().count("Counter Explode: bad packet"), 2u);
}

}  // namespace
