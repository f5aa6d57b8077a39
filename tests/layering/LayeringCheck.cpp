/*
 * Checks a source tree against a fixed order of rooms, which are folders with a rank, and returns
 * what breaks it as a list of findings. check_tree works line by line: it resolves each include to
 * a repo file and compares the rooms of both ends. check_messages compares senders with receivers
 * by message name, so it reads all room sources and their string constants before it judges the
 * first send. Both load their exceptions through read_list, mark an edge as used when a source
 * needs it, and finally report the edges left unmarked. Sources are scanned as text, not parsed as
 * C++.
 */
#include "LayeringCheck.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string_view>
#include <tuple>

namespace layering {
namespace fs = std::filesystem;

namespace {

// Two rooms may share a rank. Neither is then below the other, so check_tree treats an include
// between them like an upward one.
struct RoomRank {
  std::string_view room;
  int rank;
};

/// The order of the rooms, lowest first. data/tables and data/clock stand side by side.
constexpr std::array<RoomRank, 15> kRooms{{
    {"engine", 0},
    {"data/store", 1},
    {"data/record", 2},
    {"data/tables", 3},
    {"data/clock", 3},
    {"data/texts", 4},
    {"rules", 5},
    {"feedback", 6},
    {"shell", 7},
    {"battle", 8},
    {"lobby", 9},
    {"collection", 10},
    {"shop", 11},
    {"scenes", 12},
    {"app", 13},
}};

/// Top folders outside the order: they may include anything and are not read.
constexpr std::array<std::string_view, 4> kOutside{"tests", "bench", "fuzz", "tools"};

bool is_outside(std::string_view top) { return std::find(kOutside.begin(), kOutside.end(), top) != kOutside.end(); }

// Compares the full room name, so "data/store" is a room while "data" alone is not.
bool is_room(std::string_view room) {
  return std::any_of(kRooms.begin(), kRooms.end(), [&](const RoomRank& r) { return r.room == room; });
}

/// A top folder that holds a room or stands outside the order: an include starting with it means the
/// repo's file even before the file exists.
bool is_top_folder(std::string_view top) {
  // "data" needs its own test because the rooms below it are named with two components and
  // is_room("data") is false.
  if (is_outside(top) || top == "data") return true;
  return is_room(top);
}

bool is_source_file(const fs::path& p) {
  static const std::set<std::string> kExtensions{".cpp", ".cc", ".cxx", ".hpp", ".h", ".hh", ".inc", ".ipp"};
  return kExtensions.count(p.extension().string()) != 0;
}

/// Headers (and included lists) are read by every includer, so they never go up.
bool is_header(const fs::path& p) {
  // Tests for the three compiled extensions and takes the rest as headers, so .inc and .ipp fall
  // under the stricter header rule in check_tree.
  const std::string ext = p.extension().string();
  return ext != ".cpp" && ext != ".cc" && ext != ".cxx";
}

std::string first_component(const fs::path& rel) { return rel.empty() ? std::string() : rel.begin()->string(); }

// Expects a normalized path, where a leading ".." is the sign of leaving the root. An empty path
// counts as escaping too, since lexically_relative returns one when it finds no relation.
bool escapes(const fs::path& rel) { return rel.empty() || first_component(rel) == ".." || rel.is_absolute(); }

/// The repo file an include names (repo-relative), or nullopt for a header of the system or of a
/// library. A quoted include is looked up beside the including file first, then from the top.
std::optional<fs::path> resolve(const fs::path& root, const fs::path& file, const std::string& target, bool quoted) {
  const fs::path t(target);
  if (t.is_absolute()) return std::nullopt;
  if (quoted) {
    // For `rules/Foo.cpp` the target "../data/texts/T.hpp" becomes "data/texts/T.hpp", so the room
    // is judged by where the file really lies and not by how the include spells it.
    const fs::path local = (file.parent_path() / t).lexically_normal();
    // The file must exist beside the includer to win; otherwise a path written from the top would
    // be taken for a local one.
    if (!escapes(local) && fs::exists(root / local)) return local;
  }
  const fs::path rooted = t.lexically_normal();
  if (escapes(rooted)) return std::nullopt;
  if (fs::exists(root / rooted)) return rooted;
  // An angled include has to exist under the root to count as the repo's. A quoted one that starts
  // with a known top folder counts even when the file is absent, so its direction is still
  // checked.
  if (quoted && is_top_folder(first_component(rooted))) return rooted;
  return std::nullopt;
}

/// An include directive: whether it is quoted ("...") rather than angled (<...>), and its path.
struct Directive {
  bool quoted = false;
  std::string target;
};

/// The include directive of `line`, if it is one (spaces allowed around '#'; comments and other
/// directives are not).
std::optional<Directive> parse_include(std::string_view line) {
  // Works by shrinking `line` from the front; after each step the next token, if there is one,
  // stands at line.front().
  const auto skip_spaces = [&] {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  };
  skip_spaces();
  if (line.empty() || line.front() != '#') return std::nullopt;
  line.remove_prefix(1);
  skip_spaces();
  constexpr std::string_view kInclude = "include";
  if (line.substr(0, kInclude.size()) != kInclude) return std::nullopt;
  line.remove_prefix(kInclude.size());
  skip_spaces();
  // Requiring a quote or '<' here also turns away `#include_next` and includes through a macro,
  // which have another character at this point.
  if (line.empty() || (line.front() != '"' && line.front() != '<')) return std::nullopt;
  const char close = line.front() == '"' ? '"' : '>';
  const std::size_t end = line.find(close, 1);
  if (end == std::string_view::npos) return std::nullopt;
  // `end` counts from the opening mark, so for "a.h" in quotes it is 4 and the path has end - 1 =
  // 3 characters.
  return Directive{close == '"', std::string(line.substr(1, end - 1))};
}

/// One allowed upward edge of the list.
struct Edge {
  // `cls` is the third column of the list: the stem of the included file for check_tree, the
  // message name for check_messages. `used` starts false and is set when a source relies on the
  // edge.
  std::string from, to, cls;
  int line = 0;
  std::string text;
  bool used = false;
};

std::string trim(std::string s) {
  // Takes unsigned char because std::isspace is undefined for negative values, which a plain char
  // may hold for non-ASCII text.
  const auto not_space = [](unsigned char c) { return !std::isspace(c); };
  s.erase(s.begin(), std::find_if(s.begin(), s.end(), not_space));
  // base() of the reverse iterator points just past the last non-space character, so the erase
  // removes the trailing blanks alone. On an all-blank string the first erase has already emptied
  // it and this one does nothing.
  s.erase(std::find_if(s.rbegin(), s.rend(), not_space).base(), s.end());
  return s;
}

std::vector<std::string> read_lines(const fs::path& path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  // `ok` tells an unreadable file from an empty one; both return no lines.
  ok = static_cast<bool>(in);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    // The file is opened in binary mode, so a CRLF ending leaves a '\r' here. Without removing it,
    // the same file would read differently by its line endings.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string shown(const fs::path& root, const fs::path& path) {
  const fs::path rel = path.lexically_relative(root);
  return escapes(rel) ? path.string() : rel.generic_string();
}

void add(std::vector<Finding>& out, std::string file, int line, std::string include, Rule rule, const std::string& what) {
  std::ostringstream m;
  m << file;
  if (line > 0) m << ":" << line;
  if (!include.empty()) m << ": " << include;
  m << ": " << what;
  out.push_back({std::move(file), line, std::move(include), rule, m.str()});
}

/// The lines of an allowed-edges list; `what` is what the third column names ("class" or "message").
std::vector<Edge> read_list(const fs::path& list, const std::string& list_name, std::string_view what,
                            std::vector<Finding>& out) {
  bool ok = false;
  const std::vector<std::string> lines = read_lines(list, ok);
  // An unreadable list adds this one finding and yields no edges, so the caller goes on and
  // reports the uses that the list would have excused.
  if (!ok) add(out, list_name, 0, "", Rule::BadListLine, "cannot read the list of allowed upward " + std::string(what) + "s");
  std::vector<Edge> edges;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string text = trim(lines[i]);
    // Numbered from the raw index, so blank and '#' lines count and the finding points at the line
    // an editor shows.
    const int n = static_cast<int>(i) + 1;
    if (text.empty() || text.front() == '#') continue;
    std::istringstream in(text);
    Edge e;
    std::string reason;
    in >> e.from >> e.to >> e.cls;
    // Takes the rest of the line after three words: "rules battle Foo needs it" leaves " needs
    // it". With fewer than three words the stream has already failed and `reason` stays empty, so
    // a short line is reported as lacking its reason.
    std::getline(in, reason);
    e.line = n;
    e.text = "\"" + text + "\"";
    if (trim(reason).empty()) {
      add(out, list_name, n, e.text, Rule::BadListLine,
          "a line is \"from-room to-room " + std::string(what) + " reason\"; the reason is missing");
      continue;
    }
    // Must come before the rank comparison, because rank_of gives -1 for an unknown name and that
    // would look like a very low room.
    if (!is_room(e.from) || !is_room(e.to)) {
      add(out, list_name, n, e.text, Rule::BadListLine,
          "\"" + (is_room(e.from) ? e.to : e.from) + "\" is not a room of the order");
      continue;
    }
    // Equal ranks pass when the rooms differ, since check_tree asks for a listed edge for
    // side-by-side includes as well.
    if (e.from == e.to || rank_of(e.to) < rank_of(e.from)) {
      add(out, list_name, n, e.text, Rule::ListedEdgeNotUpward,
          e.to + " is not above " + e.from + "; the list holds only upward edges");
      continue;
    }
    // Compares the three columns and not the reason, so the same edge with a second reason is
    // still a repeat. The first one is kept.
    const bool repeated = std::any_of(edges.begin(), edges.end(), [&](const Edge& o) {
      return std::tie(o.from, o.to, o.cls) == std::tie(e.from, e.to, e.cls);
    });
    if (repeated) {
      add(out, list_name, n, e.text, Rule::BadListLine, "the edge is listed twice");
      continue;
    }
    edges.push_back(std::move(e));
  }
  return edges;
}

/// Every C++ file below `root` in the order and in no room (sorted), leaving out the folders outside
/// the order, hidden folders and build folders.
std::vector<fs::path> source_files(const fs::path& root) {
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path rel = it->path().lexically_relative(root);
    const std::string name = it->path().filename().string();
    if (it->is_directory()) {
      // The outside folders and the "build" prefix are matched directly below the root alone; a
      // folder named `tools` inside a room is still read. A CMakeCache.txt marks a build folder at
      // whatever depth and name.
      const bool top = it.depth() == 0;
      if (name.front() == '.' || (top && (is_outside(name) || name.rfind("build", 0) == 0)) ||
          fs::exists(it->path() / "CMakeCache.txt")) {
        // Keeps the iterator from entering this folder; the walk goes on with its siblings.
        it.disable_recursion_pending();
      }
      continue;
    }
    if (it->is_regular_file() && is_source_file(rel)) files.push_back(rel);
  }
  // Directory iteration has no specified order, so sorting keeps the findings in the same order
  // from run to run.
  std::sort(files.begin(), files.end());
  return files;
}


/// A source read for its messages: its text with every comment blanked to spaces (newlines kept, so
/// offsets keep their lines), string and character literals, raw ones included, as written; and
/// which characters stand inside a literal, where no call is read.
struct Code {
  // `quoted` holds one flag per character of `text`. Comments are overwritten and not cut out, so
  // an offset means the same place in both and in the source.
  std::string text;
  std::vector<bool> quoted;
};

Code without_comments(const std::string& source) {
  std::string out = source;
  std::vector<bool> quoted(source.size(), false);
  // Both helpers stop at the end of the source, so the branches below may pass an end beyond it
  // after an unclosed literal.
  const auto quote = [&](std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to && k < quoted.size(); ++k) quoted[k] = true;
  };
  const std::size_t n = source.size();
  std::size_t i = 0;
  const auto blank = [&](std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to && k < n; ++k)
      if (out[k] != '\n') out[k] = ' ';
  };
  while (i < n) {
    const char c = source[i];
    // Comment marks are looked for outside literals alone, because the literal branches jump past
    // their content: the slashes in "a//b" start no comment.
    if (c == '/' && i + 1 < n && source[i + 1] == '/') {
      const std::size_t end = source.find('\n', i);
      blank(i, end == std::string::npos ? n : end);
      i = end == std::string::npos ? n : end;
    } else if (c == '/' && i + 1 < n && source[i + 1] == '*') {
      const std::size_t end = source.find("*/", i + 2);
      const std::size_t stop = end == std::string::npos ? n : end + 2;
      blank(i, stop);
      i = stop;
    } else if (c == 'R' && i + 1 < n && source[i + 1] == '"' && (i == 0 || !std::isalnum(static_cast<unsigned char>(source[i - 1])))) {
      const std::size_t open = source.find('(', i + 2);
      if (open == std::string::npos) break;
      // A raw literal closes on its own delimiter: R"x(a")x" closes at `)x"`, so the quote after
      // `a` does not end it. Backslashes have no meaning inside.
      const std::string close = ")" + source.substr(i + 2, open - i - 2) + "\"";
      const std::size_t end = source.find(close, open);
      const std::size_t stop = end == std::string::npos ? n : end + close.size();
      quote(i, stop);
      i = stop;
    } else if (c == '"' || c == '\'') {
      // A backslash takes the next character with it, so an escaped quote does not close the
      // literal. A newline ends an unclosed one, which limits a stray quote to its own line.
      std::size_t k = i + 1;
      while (k < n && source[k] != c && source[k] != '\n') k += source[k] == '\\' ? 2 : 1;
      quote(i + 1, k);
      i = k + 1;
    } else {
      ++i;
    }
  }
  return {std::move(out), std::move(quoted)};
}

bool is_word(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::size_t skip_spaces(const std::string& text, std::size_t i) {
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  return i;
}

/// The end of the plain string literal that starts at `i` (just past its closing quote).
std::size_t literal_end(const std::string& text, std::size_t i) {
  // For "ab" in quotes starting at 0, the loop stops at 3 and the result is 4. The minimum below
  // covers text that ends before the closing quote.
  std::size_t k = i + 1;
  while (k < text.size() && text[k] != '"') k += text[k] == '\\' ? 2 : 1;
  return std::min(k + 1, text.size());
}

/// A message name as an argument: a plain string literal, or a (qualified) name of a string
/// constant looked up in `constants`; it must end the argument. Empty when the name is made at run
/// time or the constant is not known.
std::string name_argument(const std::string& text, std::size_t i, const std::map<std::string, std::string>& constants) {
  i = skip_spaces(text, i);
  if (i >= text.size()) return {};
  std::string name;
  std::size_t end = i;
  if (text[i] == '"') {
    end = literal_end(text, i);
    // `end` lies past the closing quote, so both quotes come off: "Hit" at i = 0 has end = 5 and 5
    // - 0 - 2 = 3 characters.
    name = text.substr(i + 1, end - i - 2);
    // Escapes are not decoded, so a name containing one could not be compared reliably and counts
    // as unknown.
    if (name.find('\\') != std::string::npos) return {};
  } else if (is_word(text[i])) {
    std::string id;
    while (end < text.size() && (is_word(text[end]) || text[end] == ':')) id += text[end++];
    // Qualifiers are dropped because collect_constants stores bare names: `battle::kHit` is looked
    // up as `kHit`.
    const std::size_t last = id.rfind("::");
    const auto it = constants.find(last == std::string::npos ? id : id.substr(last + 2));
    if (it == constants.end()) return {};
    name = it->second;
  } else {
    return {};
  }
  end = skip_spaces(text, end);
  // Something else after the name, such as a '+', means the argument is an expression and the part
  // read is not the whole name.
  return end < text.size() && (text[end] == ',' || text[end] == ')') ? name : std::string();
}

/// Where the first argument of the call whose '(' is at `open` ends (at its top-level ','), or npos
/// when the call has one argument only.
std::size_t after_first_argument(const std::string& text, std::size_t open) {
  // Counts the brackets opened inside the argument. In `send(f(a, b), "X")` the first comma stands
  // at depth 1 and is passed over; the second, at depth 0, ends the argument.
  int depth = 0;
  for (std::size_t k = open + 1; k < text.size(); ++k) {
    const char c = text[k];
    if (c == '"') {
      // One less than the literal's end, because the loop's own ++k takes the last step.
      k = literal_end(text, k) - 1;
    } else if (c == '\'') {
      ++k;
      while (k < text.size() && text[k] != '\'') k += text[k] == '\\' ? 2 : 1;
    } else if (c == '(' || c == '[' || c == '{') {
      ++depth;
    } else if (c == ')' || c == ']' || c == '}') {
      // A closing bracket at depth 0 is the call's own, so there was no second argument.
      if (depth-- == 0) return std::string::npos;
    } else if (c == ',' && depth == 0) {
      return k + 1;
    }
  }
  return std::string::npos;
}

/// A by-name message in a source: its name and the line it stands on.
struct NameUse {
  std::string name;
  int line = 0;
};

int line_at(const std::string& text, std::size_t offset) {
  // Lines count from 1. An offset into the blanked text gives the source line, since blanking
  // keeps the newlines.
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

/// Each call of `word` as a free function (eng::send, or unqualified as argument-dependent lookup
/// finds it; never a member or another namespace's function of that name), with the position of
/// its '('.
std::vector<std::size_t> free_calls(const Code& code, std::string_view word) {
  const std::string& text = code.text;
  std::vector<std::size_t> out;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    if (code.quoted[at]) continue;
    const std::size_t after = at + word.size();
    // Rejects longer names that begin with `word`; a search for `send` would otherwise also take
    // each `send_to_tree`.
    if (after < text.size() && is_word(text[after])) continue;
    const std::size_t open = skip_spaces(text, after);
    if (open >= text.size() || text[open] != '(') continue;
    std::size_t before = at;
    // Steps back over the five characters of "eng::" so that the next test looks at what precedes
    // the qualifier: `myeng::send` and `other::eng::send` are both refused there.
    if (before >= 5 && text.compare(before - 5, 5, "eng::") == 0) before -= 5;
    else if (before > 0 && (text[before - 1] == ':' || text[before - 1] == '.' || text[before - 1] == '>')) continue;
    if (before > 0 && (is_word(text[before - 1]) || text[before - 1] == ':')) continue;
    out.push_back(open);
  }
  return out;
}

/// The names a source sends by name, through eng::send and eng::send_to_tree.
std::vector<NameUse> sends_of(const Code& code, const std::map<std::string, std::string>& constants) {
  const std::string& text = code.text;
  std::vector<NameUse> out;
  for (std::string_view word : {std::string_view("send"), std::string_view("send_to_tree")})
    for (std::size_t open : free_calls(code, word)) {
      // The first argument is skipped and the second is read as the message name. A call with a
      // single argument sends nothing by name here.
      const std::size_t second = after_first_argument(text, open);
      if (second == std::string::npos) continue;
      std::string name = name_argument(text, second, constants);
      if (!name.empty()) out.push_back({std::move(name), line_at(text, open)});
    }
  // The two functions are searched one after the other, so their results must be merged back into
  // line order.
  std::sort(out.begin(), out.end(), [](const NameUse& a, const NameUse& b) { return a.line < b.line; });
  return out;
}

/// The names a source's message maps take: each `.on("Name", ...)`.
std::vector<std::string> receivers_of(const Code& code, const std::map<std::string, std::string>& constants) {
  const std::string& text = code.text;
  std::vector<std::string> out;
  for (std::size_t at = text.find("on"); at != std::string::npos; at = text.find("on", at + 1)) {
    // Finds "on" inside longer words as well: `constexpr` fails here on the following 's', while
    // `button(` passes and is refused below for having no dot before it.
    if (at == 0 || code.quoted[at] || (at + 2 < text.size() && is_word(text[at + 2]))) continue;
    std::size_t dot = at;
    while (dot > 0 && std::isspace(static_cast<unsigned char>(text[dot - 1]))) --dot;
    if (dot == 0 || text[dot - 1] != '.') continue;
    const std::size_t open = skip_spaces(text, at + 2);
    if (open >= text.size() || text[open] != '(') continue;
    std::string name = name_argument(text, open + 1, constants);
    if (!name.empty()) out.push_back(std::move(name));
  }
  return out;
}

/// Every string constant of the form `constexpr std::string_view Name = "text";`, by its name; a
/// name given two different texts is left out, as no reader could tell which one a use means.
void collect_constants(const Code& code, std::map<std::string, std::string>& constants,
                       std::set<std::string>& ambiguous) {
  const std::string& text = code.text;
  constexpr std::string_view kType = "std::string_view";
  for (std::size_t at = text.find(kType); at != std::string::npos; at = text.find(kType, at + 1)) {
    if (code.quoted[at]) continue;
    const std::size_t head = text.rfind("constexpr", at);
    // 9 is the length of "constexpr". Just spaces or tabs may stand between it and the type, so a
    // far-off constexpr found by rfind does not count.
    if (head == std::string::npos || text.find_first_not_of(" \t", head + 9) != at) continue;
    std::size_t k = skip_spaces(text, at + kType.size());
    std::string id;
    while (k < text.size() && is_word(text[k])) id += text[k++];
    k = skip_spaces(text, k);
    if (id.empty() || k >= text.size() || text[k] != '=') continue;
    k = skip_spaces(text, k + 1);
    if (k >= text.size() || text[k] != '"') continue;
    const std::size_t end = literal_end(text, k);
    if (skip_spaces(text, end) >= text.size() || text[skip_spaces(text, end)] != ';') continue;
    const std::string value = text.substr(k + 1, end - k - 2);
    // emplace keeps the first text for a name. A repeat with the same text is harmless; a
    // different one marks the name, which the caller removes after reading all files.
    const auto [it, fresh] = constants.emplace(id, value);
    if (!fresh && it->second != value) ambiguous.insert(id);
  }
}

}  // namespace

std::optional<std::string> room_of(const fs::path& rel) {
  std::vector<std::string> parts;
  for (const fs::path& p : rel) parts.push_back(p.string());
  if (parts.empty()) return std::nullopt;
  if (parts[0] == "data") {
    // A data file needs at least three parts, as in data/store/X.cpp: the room takes two and the
    // file one. A file directly in data/ therefore has no room.
    if (parts.size() < 3 || !is_room("data/" + parts[1])) return std::nullopt;
    return "data/" + parts[1];
  }
  if (parts.size() < 2 || !is_room(parts[0])) return std::nullopt;
  return parts[0];
}

int rank_of(const std::string& room) {
  for (const RoomRank& r : kRooms)
    if (r.room == room) return r.rank;
  // -1 ranks below all rooms, so a comparison with an unknown name still gives an answer; check
  // for a room first.
  return -1;
}

std::vector<Finding> check_tree(const fs::path& root, const fs::path& list) {
  std::vector<Finding> out;
  const std::string list_name = shown(root, list);
  std::vector<Edge> edges = read_list(list, list_name, "class", out);

  for (const fs::path& rel : source_files(root)) {
    const std::string file = rel.generic_string();
    const std::optional<std::string> from = room_of(rel);
    if (!from) {
      add(out, file, 0, "", Rule::OutsideRooms,
          "a source file in no room; game code lives in a room of the order (engine, data/store .. data/texts, "
          "rules .. scenes, app), tools and tests in tools/ and tests/");
      continue;
    }
    bool ok = false;
    const std::vector<std::string> lines = read_lines(root / rel, ok);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::optional<Directive> d = parse_include(lines[i]);
      if (!d) continue;
      const bool quoted = d->quoted;
      const std::string& target = d->target;
      const std::string include = std::string("#include ") + (quoted ? "\"" : "<") + target + (quoted ? "\"" : ">");
      const int n = static_cast<int>(i) + 1;
      const std::optional<fs::path> resolved = resolve(root, rel, target, quoted);
      // Unresolved means a system or library header, which the order says nothing about.
      if (!resolved) continue;
      const std::optional<std::string> to = room_of(*resolved);
      if (*from == "engine") {
        // An empty `to` differs from "engine" too, so engine files may not include files outside
        // the rooms either. This branch runs before the list is consulted, so no listed edge can
        // excuse the engine.
        if (to != "engine") {
          add(out, file, n, include, Rule::EngineIncludesGame,
              "the engine includes game code (" + resolved->generic_string() +
                  "); engine/ knows no game name and includes only engine/");
        }
        continue;
      }
      if (!to) {
        add(out, file, n, include, Rule::OutsideRooms,
            "game code includes " + resolved->generic_string() + ", a file in no room (tests and tools stand outside)");
        continue;
      }
      // Includes within a room or to a lower rank are free. What remains is upward or between two
      // rooms of equal rank.
      if (*to == *from || rank_of(*to) < rank_of(*from)) continue;
      const std::string way = rank_of(*to) > rank_of(*from) ? "upward" : "side-by-side";
      const std::string edge = *from + " -> " + *to;
      // Decided before the list lookup, so a listed edge neither excuses a header nor gets marked
      // as used by it.
      if (is_header(rel)) {
        add(out, file, n, include, Rule::UpwardInHeader,
            way + " include in a header (" + edge +
                "); a header includes only its own room and the rooms below it, and a higher component is "
                "reached from a source through its instance");
        continue;
      }
      // The list names a class by file stem: `battle/Hud.hpp` is matched as `Hud`, whatever
      // subfolder it lies in.
      const std::string cls = resolved->stem().string();
      auto listed = std::find_if(edges.begin(), edges.end(),
                                 [&](const Edge& e) { return e.from == *from && e.to == *to && e.cls == cls; });
      if (listed != edges.end()) {
        listed->used = true;
        continue;
      }
      add(out, file, n, include, Rule::UnlistedUpward,
          way + " include (" + edge + ", class " + cls + ") that " + list_name +
              " does not hold; include downward only, or reach " + cls + " through its instance and add the line \"" +
              *from + " " + *to + " " + cls + " <why>\"");
    }
  }
  // Runs after all sources, since one include anywhere in the tree is enough to keep an edge.
  for (const Edge& e : edges) {
    if (e.used) continue;
    add(out, list_name, e.line, e.text, Rule::ListedEdgeUnused,
        "no source of " + e.from + " includes " + e.cls + " of " + e.to + " any more; remove the line");
  }
  return out;
}

std::vector<Finding> check_messages(const fs::path& root, const fs::path& list) {
  std::vector<Finding> out;
  const std::string list_name = shown(root, list);
  std::vector<Edge> edges = read_list(list, list_name, "message", out);

  struct Source {
    std::string file, room;
    Code code;
  };
  std::vector<Source> sources;
  std::map<std::string, std::string> constants;
  std::set<std::string> ambiguous;
  for (const fs::path& rel : source_files(root)) {
    const std::optional<std::string> room = room_of(rel);
    // Files without a room are passed over silently, as check_tree already reports them.
    if (!room || *room == "engine") continue;  // the engine knows no game message
    bool ok = false;
    std::string text;
    // Joining with "\n" keeps one line per source line, which line_at relies on for the reported
    // number.
    for (const std::string& line : read_lines(root / rel, ok)) text += line + "\n";
    sources.push_back({rel.generic_string(), *room, without_comments(text)});
    collect_constants(sources.back().code, constants, ambiguous);
  }
  // Done once all files are read. Erasing a name as soon as it clashed would let a later file add
  // it again as if it were unique.
  for (const std::string& id : ambiguous) constants.erase(id);

  // Filled from all sources before a send is judged, because a receiver may stand in a file that
  // sorts after its sender.
  std::map<std::string, std::set<std::string>> receiver_rooms;
  for (const Source& s : sources)
    for (const std::string& name : receivers_of(s.code, constants)) receiver_rooms[name].insert(s.room);

  for (const Source& s : sources) {
    for (const NameUse& send : sends_of(s.code, constants)) {
      const auto it = receiver_rooms.find(send.name);
      // A name without a receiver found in the sources gives no finding, as there is no room to
      // compare with.
      if (it == receiver_rooms.end()) continue;
      const std::set<std::string>& rooms = it->second;
      // One receiver in the sender's own room or not above it clears the send. From feedback,
      // receivers in battle and rules pass; receivers in battle and lobby do not.
      const bool all_above = std::all_of(rooms.begin(), rooms.end(),
                                         [&](const std::string& r) { return rank_of(r) > rank_of(s.room); });
      if (!all_above) continue;
      // Each higher room needs its own listed line, so one send can give several findings.
      for (const std::string& to : rooms) {
        auto listed = std::find_if(edges.begin(), edges.end(),
                                   [&](const Edge& e) { return e.from == s.room && e.to == to && e.cls == send.name; });
        if (listed != edges.end()) {
          listed->used = true;
          continue;
        }
        add(out, s.file, send.line, "\"" + send.name + "\"", Rule::UnlistedUpwardMessage,
            "by-name message \"" + send.name + "\" whose only receivers are in higher rooms (" + s.room + " -> " + to +
                ") and that " + list_name + " does not hold; call the receiver through an interface declared low or "
                "through its instance, or, where the game sends it by name, add the line \"" + s.room + " " + to +
                " " + send.name + " <why>\"");
      }
    }
  }
  // An edge also ends up here when its message gains a receiver that is not above the sender,
  // because such sends are skipped before an edge is marked.
  for (const Edge& e : edges) {
    if (e.used) continue;
    add(out, list_name, e.line, e.text, Rule::ListedMessageUnused,
        "no source of " + e.from + " sends \"" + e.cls + "\" up to " + e.to + " any more; remove the line");
  }
  return out;
}

}  // namespace layering
