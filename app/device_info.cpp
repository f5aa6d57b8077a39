/*
 * Describes the machine from its environment, the DMI product name and uname, and parses a typed
 * screen size. fill_from_machine picks the locale text and hands it to language_name, which sets
 * the language on each call. The model keeps its earlier value when no source offers a better one.
 */
#include "app/device_info.hpp"

#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>

#include "app/Boot.hpp"

namespace rvd::app {

namespace {

struct LanguageName {
  std::string_view code;
  std::string_view name;
};

// Chinese has no row because its name depends on the region or script, which language_name works
// out.
constexpr LanguageName kLanguages[] = {
    {"en", "English"}, {"ko", "Korean"},     {"ja", "Japanese"},  {"fr", "French"},    {"es", "Spanish"},
    {"de", "German"},  {"pt", "Portuguese"}, {"ru", "Russian"},   {"it", "Italian"},   {"nl", "Dutch"},
    {"pl", "Polish"},  {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"th", "Thai"},
    {"id", "Indonesian"}, {"ar", "Arabic"},  {"sv", "Swedish"},   {"fi", "Finnish"},   {"cs", "Czech"},
};

constexpr int kMaxScreenSide = 100000;

std::string trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ' || s.back() == '\r')) s.pop_back();
  return s;
}

}  // namespace

std::string language_name(std::string_view locale) {
  if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return "English";
  // "pt_BR.UTF-8" is cut to "pt"; a text with no separator, such as "ko", is kept whole.
  const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
  if (code == "zh") {
    // Searches the whole locale, since code has lost the region: "zh_TW.UTF-8" is Traditional,
    // while "zh_CN" or a bare "zh" is Simplified.
    const bool traditional = locale.find("TW") != std::string_view::npos ||
                             locale.find("HK") != std::string_view::npos ||
                             locale.find("Hant") != std::string_view::npos;
    return traditional ? "ChineseTraditional" : "ChineseSimplified";
  }
  for (const LanguageName& l : kLanguages)
    if (l.code == code) return std::string(l.name);
  return "Unknown";
}

void fill_from_machine(eng::DeviceInfo& d) {
  const char* locale = nullptr;
  // The order matters: LC_ALL overrides the other two, and LANG is the fallback. A variable set to
  // an empty text counts as unset.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(var); v && *v) {
      locale = v;
      break;
    }
  d.system_language = language_name(locale ? locale : "");
  if (std::ifstream in("/sys/devices/virtual/dmi/id/product_name"); in) {
    std::string model;
    std::getline(in, model);
    if (!trimmed(model).empty()) d.model = trimmed(model);
  }
  if (utsname u{}; uname(&u) == 0) {
    d.os_text = std::string(u.sysname) + " " + u.release;
    // The hardware name from uname steps in only while the model still equals the default, so a
    // product name read above wins.
    if (d.model == eng::DeviceInfo{}.model) d.model = u.machine;
  }
}

bool parse_screen(std::string_view text, int& w, int& h) {
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  int pw = 0;
  int ph = 0;
  if (!parse_int(text.substr(0, x), pw) || !parse_int(text.substr(x + 1), ph)) return false;
  if (pw < 1 || ph < 1 || pw > kMaxScreenSide || ph > kMaxScreenSide) return false;
  // Written only after both sides pass, so a refused text leaves the caller's size untouched.
  w = pw;
  h = ph;
  return true;
}

}  // namespace rvd::app
