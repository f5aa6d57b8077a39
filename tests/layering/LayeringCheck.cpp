#include "LayeringCheck.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>
#include <tuple>

namespace layering {
namespace fs = std::filesystem;

namespace {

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

bool is_room(std::string_view room) {
  return std::any_of(kRooms.begin(), kRooms.end(), [&](const RoomRank& r) { return r.room == room; });
}

/// A top folder that holds a room or stands outside the order: an include starting with it means the
/// repo's file even before the file exists.
bool is_top_folder(std::string_view top) {
  if (is_outside(top) || top == "data") return true;
  return is_room(top);
}

bool is_source_file(const fs::path& p) {
  static const std::set<std::string> kExtensions{".cpp", ".cc", ".cxx", ".hpp", ".h", ".hh", ".inc", ".ipp"};
  return kExtensions.count(p.extension().string()) != 0;
}

/// Headers (and included lists) are read by every includer, so they never go up.
bool is_header(const fs::path& p) {
  const std::string ext = p.extension().string();
  return ext != ".cpp" && ext != ".cc" && ext != ".cxx";
}

std::string first_component(const fs::path& rel) { return rel.empty() ? std::string() : rel.begin()->string(); }

bool escapes(const fs::path& rel) { return rel.empty() || first_component(rel) == ".." || rel.is_absolute(); }

/// The repo file an include names (repo-relative), or nullopt for a header of the system or of a
/// library. A quoted include is looked up beside the including file first, then from the top.
std::optional<fs::path> resolve(const fs::path& root, const fs::path& file, const std::string& target, bool quoted) {
  const fs::path t(target);
  if (t.is_absolute()) return std::nullopt;
  if (quoted) {
    const fs::path local = (file.parent_path() / t).lexically_normal();
    if (!escapes(local) && fs::exists(root / local)) return local;
  }
  const fs::path rooted = t.lexically_normal();
  if (escapes(rooted)) return std::nullopt;
  if (fs::exists(root / rooted)) return rooted;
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
  if (line.empty() || (line.front() != '"' && line.front() != '<')) return std::nullopt;
  const char close = line.front() == '"' ? '"' : '>';
  const std::size_t end = line.find(close, 1);
  if (end == std::string_view::npos) return std::nullopt;
  return Directive{close == '"', std::string(line.substr(1, end - 1))};
}

/// One allowed upward edge of the list.
struct Edge {
  std::string from, to, cls;
  int line = 0;
  std::string text;
  bool used = false;
};

std::string trim(std::string s) {
  const auto not_space = [](unsigned char c) { return !std::isspace(c); };
  s.erase(s.begin(), std::find_if(s.begin(), s.end(), not_space));
  s.erase(std::find_if(s.rbegin(), s.rend(), not_space).base(), s.end());
  return s;
}

std::vector<std::string> read_lines(const fs::path& path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  ok = static_cast<bool>(in);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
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

std::vector<Edge> read_list(const fs::path& list, const std::string& list_name, std::vector<Finding>& out) {
  bool ok = false;
  const std::vector<std::string> lines = read_lines(list, ok);
  if (!ok) add(out, list_name, 0, "", Rule::BadListLine, "cannot read the list of allowed upward edges");
  std::vector<Edge> edges;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string text = trim(lines[i]);
    const int n = static_cast<int>(i) + 1;
    if (text.empty() || text.front() == '#') continue;
    std::istringstream in(text);
    Edge e;
    std::string reason;
    in >> e.from >> e.to >> e.cls;
    std::getline(in, reason);
    e.line = n;
    e.text = "\"" + text + "\"";
    if (trim(reason).empty()) {
      add(out, list_name, n, e.text, Rule::BadListLine, "a line is \"from-room to-room class reason\"; the reason is missing");
      continue;
    }
    if (!is_room(e.from) || !is_room(e.to)) {
      add(out, list_name, n, e.text, Rule::BadListLine,
          "\"" + (is_room(e.from) ? e.to : e.from) + "\" is not a room of the order");
      continue;
    }
    if (e.from == e.to || rank_of(e.to) < rank_of(e.from)) {
      add(out, list_name, n, e.text, Rule::ListedEdgeNotUpward,
          e.to + " is not above " + e.from + "; the list holds only upward edges");
      continue;
    }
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
      const bool top = it.depth() == 0;
      if (name.front() == '.' || (top && (is_outside(name) || name.rfind("build", 0) == 0)) ||
          fs::exists(it->path() / "CMakeCache.txt")) {
        it.disable_recursion_pending();
      }
      continue;
    }
    if (it->is_regular_file() && is_source_file(rel)) files.push_back(rel);
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

std::optional<std::string> room_of(const fs::path& rel) {
  std::vector<std::string> parts;
  for (const fs::path& p : rel) parts.push_back(p.string());
  if (parts.empty()) return std::nullopt;
  if (parts[0] == "data") {
    if (parts.size() < 3 || !is_room("data/" + parts[1])) return std::nullopt;
    return "data/" + parts[1];
  }
  if (parts.size() < 2 || !is_room(parts[0])) return std::nullopt;
  return parts[0];
}

int rank_of(const std::string& room) {
  for (const RoomRank& r : kRooms)
    if (r.room == room) return r.rank;
  return -1;
}

std::vector<Finding> check_tree(const fs::path& root, const fs::path& list) {
  std::vector<Finding> out;
  const std::string list_name = shown(root, list);
  std::vector<Edge> edges = read_list(list, list_name, out);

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
      if (!resolved) continue;
      const std::optional<std::string> to = room_of(*resolved);
      if (*from == "engine") {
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
      if (*to == *from || rank_of(*to) < rank_of(*from)) continue;
      const std::string way = rank_of(*to) > rank_of(*from) ? "upward" : "side-by-side";
      const std::string edge = *from + " -> " + *to;
      if (is_header(rel)) {
        add(out, file, n, include, Rule::UpwardInHeader,
            way + " include in a header (" + edge +
                "); a header includes only its own room and the rooms below it, and a higher component is "
                "reached from a source through its instance");
        continue;
      }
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
  for (const Edge& e : edges) {
    if (e.used) continue;
    add(out, list_name, e.line, e.text, Rule::ListedEdgeUnused,
        "no source of " + e.from + " includes " + e.cls + " of " + e.to + " any more; remove the line");
  }
  return out;
}

}  // namespace layering
