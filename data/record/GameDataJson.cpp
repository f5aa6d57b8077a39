#include "data/record/GameDataJson.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "data/record/NumberText.hpp"
#include "data/store/Utf8Text.hpp"

namespace rvd {
namespace {

/// A new record's text is close to 180 KB; reserving it once keeps the writer from regrowing.
constexpr std::size_t kTypicalTextBytes = 192 * 1024;

// ---- Writer ----

void append_escaped(std::string& out, std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 15];
        } else {
          out += ch;
        }
    }
  }
  out += '"';
}

void append_value(std::string& out, std::int32_t v) {
  char buf[16];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}
void append_value(std::string& out, std::int64_t v) { number_text::append_int64(out, v); }
void append_value(std::string& out, bool v) { out += v ? "true" : "false"; }
void append_value(std::string& out, float v) { number_text::append_float(out, v); }
void append_value(std::string& out, double v) { number_text::append_double(out, v); }
void append_value(std::string& out, const Text& v) {
  if (!v) {
    out += "null";
  } else if (utf8_text::valid(*v)) {
    append_escaped(out, *v);
  } else {
    // A name typed on another device or pasted from anywhere must never stop a save.
    append_escaped(out, utf8_text::repaired(*v));
  }
}

/// Writes one array element at `p` and returns the end; `kMaxChars` bounds what it writes.
template <class T>
struct Element;
template <>
struct Element<std::int32_t> {
  static constexpr std::size_t kMaxChars = 11;  // "-2147483648"
  static char* write(char* p, std::int32_t v) { return std::to_chars(p, p + kMaxChars, v).ptr; }
};
template <>
struct Element<bool> {
  static constexpr std::size_t kMaxChars = 5;
  static char* write(char* p, bool v) {
    const std::string_view t = v ? "true" : "false";
    return std::copy(t.begin(), t.end(), p);
  }
};
template <>
struct Element<float> {
  static constexpr std::size_t kMaxChars = number_text::kMaxRealChars;
  static char* write(char* p, float v) { return number_text::write_float(p, v); }
};
template <>
struct Element<double> {
  static constexpr std::size_t kMaxChars = number_text::kMaxRealChars;
  static char* write(char* p, double v) { return number_text::write_double(p, v); }
};

/// Arrays hold nearly every byte of the text, so their elements are written straight into room
/// made for the longest possible text and the string is cut back once.
template <class T>
void append_array(std::string& out, const std::vector<T>& values) {
  if constexpr (std::is_same_v<T, Text>) {
    out += '[';
    bool first = true;
    for (const Text& v : values) {
      if (!first) out += ',';
      first = false;
      append_value(out, v);
    }
    out += ']';
  } else {
    const std::size_t start = out.size();
    out.resize(start + 2 + values.size() * (Element<T>::kMaxChars + 1));
    char* p = out.data() + start;
    *p++ = '[';
    bool first = true;
    for (const auto& v : values) {
      if (!first) *p++ = ',';
      first = false;
      p = Element<T>::write(p, static_cast<T>(v));  // static_cast: a bit reference for bool
    }
    *p++ = ']';
    out.resize(static_cast<std::size_t>(p - out.data()));
  }
}

// ---- Reader ----

using json = nlohmann::json;

[[noreturn]] void fail(std::string what) { throw std::runtime_error("save record: " + what); }

/// A JSON value that arrived for a field or an array element, before conversion.
struct Incoming {
  enum class Kind { Null, Bool, Integer, Unsigned, Real, String };
  explicit Incoming(Kind k) : kind(k) {}
  Kind kind;
  bool b = false;
  std::int64_t i = 0;
  std::uint64_t u = 0;
  double d = 0;
  std::string_view text;  // the raw token of a real, or the string's content
};

/// A whole number that fits T exactly, from an integral real.
template <class T>
std::optional<T> whole_from_real(double d) {
  if (!std::isfinite(d) || std::trunc(d) != d) return std::nullopt;
  // Both bounds are powers of two, so the comparisons are exact.
  const double lo = static_cast<double>(std::numeric_limits<T>::min());
  const double hi_exclusive = -lo;
  if (d < lo || d >= hi_exclusive) return std::nullopt;
  return static_cast<T>(d);
}

template <class T>
std::optional<T> whole_from_integer(const Incoming& v) {
  if (v.kind == Incoming::Kind::Integer) {
    if (!std::in_range<T>(v.i)) return std::nullopt;
    return static_cast<T>(v.i);
  }
  if (!std::in_range<T>(v.u)) return std::nullopt;
  return static_cast<T>(v.u);
}

/// Converts an incoming value to a field's element type, or says why it cannot.
/// `keep` is set when the value is a null that leaves the current value in place.
template <class T>
std::optional<T> convert(const Incoming& v, bool& keep, std::string& why) {
  using K = Incoming::Kind;
  keep = false;
  if constexpr (std::is_same_v<T, bool>) {
    if (v.kind == K::Bool) return v.b;
    why = "expects true or false";
  } else if constexpr (std::is_same_v<T, Text>) {
    if (v.kind == K::Null) return Text{};
    if (v.kind == K::String) return Text{std::string(v.text)};
    why = "expects a text or null";
  } else if constexpr (std::is_integral_v<T>) {
    std::optional<T> r;
    if (v.kind == K::Integer || v.kind == K::Unsigned)
      r = whole_from_integer<T>(v);
    else if (v.kind == K::Real)
      r = whole_from_real<T>(v.d);
    else if (std::is_same_v<T, std::int64_t> && v.kind == K::String) {
      if (auto p = number_text::parse_int64(v.text)) r = static_cast<T>(*p);
    }
    if (r) return r;
    why = std::is_same_v<T, std::int64_t> ? "expects a whole number within 64 bits"
                                          : "expects a whole number within 32 bits";
  } else {
    static_assert(std::is_floating_point_v<T>);
    if (v.kind == K::Null) {
      keep = true;  // a value that was not a finite number was written as null
      return T{};
    }
    if (v.kind == K::Integer) return static_cast<T>(v.i);
    if (v.kind == K::Unsigned) return static_cast<T>(v.u);
    if (v.kind == K::Real) {
      // Read the token itself: parsing a float's shortest text straight as a float is exact,
      // going through a double first could round twice.
      std::optional<T> r;
      if constexpr (std::is_same_v<T, float>)
        r = number_text::parse_float(v.text);
      else
        r = number_text::parse_double(v.text);
      if (r) return r;
    }
    why = std::is_same_v<T, float> ? "expects a number within float range" : "expects a number";
  }
  return std::nullopt;
}

const std::unordered_map<std::string_view, const GameDataField*>& fields_by_name() {
  static const auto map = [] {
    std::unordered_map<std::string_view, const GameDataField*> m;
    for (const GameDataField& f : game_data_fields()) m.emplace(f.name, &f);
    return m;
  }();
  return map;
}

/// SAX handler that fills a record member by member, without building a document.
class RecordReader {
 public:
  explicit RecordReader(GameData& record) : record_(record) {}

  bool null() { return value(Incoming(Incoming::Kind::Null)); }
  bool boolean(bool b) {
    Incoming v{Incoming::Kind::Bool};
    v.b = b;
    return value(v);
  }
  bool number_integer(json::number_integer_t i) {
    Incoming v{Incoming::Kind::Integer};
    v.i = i;
    return value(v);
  }
  bool number_unsigned(json::number_unsigned_t u) {
    Incoming v{Incoming::Kind::Unsigned};
    v.u = u;
    return value(v);
  }
  bool number_float(json::number_float_t d, const std::string& token) {
    Incoming v{Incoming::Kind::Real};
    v.d = d;
    v.text = token;
    return value(v);
  }
  bool string(std::string& s) {
    Incoming v{Incoming::Kind::String};
    v.text = s;
    return value(v);
  }
  bool binary(json::binary_t&) { return error("binary values are not JSON text"); }

  bool start_object(std::size_t) {
    if (skip_depth_ > 0 || (depth_ == 1 && expecting_ && !field_)) return enter_skip();
    if (depth_ == 0) {
      depth_ = 1;
      return true;
    }
    return error(field_name() + " expects " + (field_ && field_->length ? "an array" : "a plain value"));
  }
  bool end_object() {
    if (skip_depth_ > 0) return leave_skip();
    depth_ = 0;
    done_ = true;
    return true;
  }
  bool start_array(std::size_t) {
    if (skip_depth_ > 0 || (depth_ == 1 && expecting_ && !field_)) return enter_skip();
    if (depth_ == 0) return error("the text is not a JSON object");
    if (in_array_) return error(field_name() + " holds a nested array");
    if (!field_->length) return error(field_name() + " expects a plain value, not an array");
    in_array_ = true;
    std::visit(
        [&](auto m) {
          if constexpr (kIsRecordArray<decltype(record_.*m)>) (record_.*m).clear();
        },
        field_->member);
    return true;
  }
  bool end_array() {
    if (skip_depth_ > 0) return leave_skip();
    std::visit(
        [&](auto m) {
          auto& target = record_.*m;
          if constexpr (kIsRecordArray<decltype(target)>) {
            // Older or damaged records may hold shorter arrays; every reader indexes up to the
            // constructor length, so pad with zeros rather than leave a short array behind.
            if (target.size() < field_->length) target.resize(field_->length);
          }
        },
        field_->member);
    in_array_ = false;
    expecting_ = false;
    return true;
  }
  bool key(std::string& k) {
    if (skip_depth_ > 0) return true;
    auto it = fields_by_name().find(k);
    field_ = it == fields_by_name().end() ? nullptr : it->second;  // unknown members are skipped
    expecting_ = true;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
    return error(std::string("not valid JSON: ") + ex.what());
  }

  bool done() const { return done_; }
  const std::string& message() const { return message_; }

 private:
  bool value(const Incoming& v) {
    if (skip_depth_ > 0) return true;
    if (depth_ == 0) return error("the text is not a JSON object");
    if (!field_) {  // the scalar value of an unknown member
      expecting_ = false;
      return true;
    }
    if (field_->length && !in_array_) {
      // A whole array given as null (or any plain value) is not a shape this record has.
      return error(field_name() + " expects an array");
    }
    std::string why;
    bool ok = std::visit(
        [&](auto m) {
          auto& target = record_.*m;
          using M = std::remove_cvref_t<decltype(target)>;
          bool keep = false;
          if constexpr (kIsRecordArray<M>) {
            using E = typename M::value_type;
            auto r = convert<E>(v, keep, why);
            if (!r) return false;
            target.push_back(keep ? E{} : *r);
          } else {
            auto r = convert<M>(v, keep, why);
            if (!r) return false;
            if (!keep) target = *r;
            expecting_ = false;
          }
          return true;
        },
        field_->member);
    return ok ? true : error(field_name() + " " + why);
  }

  bool enter_skip() {
    ++skip_depth_;
    return true;
  }
  bool leave_skip() {
    if (--skip_depth_ == 0) expecting_ = false;
    return true;
  }

  std::string field_name() const { return field_ ? std::string(field_->name) : std::string("member"); }
  bool error(std::string m) {
    if (message_.empty()) message_ = std::move(m);
    return false;
  }

  GameData& record_;
  int depth_ = 0;                         // 1 inside the record's object
  int skip_depth_ = 0;                    // nesting inside an unknown member's value
  bool expecting_ = false;                // a member name has been read, its value not yet
  bool in_array_ = false;                 // inside an array field's elements
  bool done_ = false;                     // the record's object has closed
  const GameDataField* field_ = nullptr;  // the member being read; null for an unknown one
  std::string message_;
};

}  // namespace

std::string to_json_text(const GameData& record) {
  std::string out;
  out.reserve(kTypicalTextBytes);
  out += '{';
  bool first = true;
  for (const GameDataField& f : game_data_fields()) {
    if (!first) out += ',';
    first = false;
    out += '"';
    out += f.name;
    out += "\":";
    std::visit(
        [&](auto m) {
          const auto& v = record.*m;
          if constexpr (kIsRecordArray<decltype(v)>)
            append_array(out, v);
          else
            append_value(out, v);
        },
        f.member);
  }
  out += '}';
  return out;
}

GameData game_data_from_json(std::string_view text) {
  GameData record;
  RecordReader reader(record);
  const bool ok = json::sax_parse(text.begin(), text.end(), &reader);
  if (!ok || !reader.done())
    fail(reader.message().empty() ? "the text is not a JSON object" : reader.message());
  return record;
}

void from_json_text(std::string_view text, GameData& out) { out = game_data_from_json(text); }

}  // namespace rvd
