#pragma once
// device_info: what the game may ask about this machine, in the words a phone would answer: the
// system language name from the locale, the model and operating-system texts and the screen size.
#include <string>
#include <string_view>

#include "engine/io/DeviceInfo.hpp"

namespace rvd::app {

/// The engine's language name for a locale text such as "ru_RU.UTF-8": "Russian"; "English" for
/// "C", "POSIX" or an empty text; "Unknown" for a language the game has no name for.
std::string language_name(std::string_view locale);
/// Fills the language (from LC_ALL, LC_MESSAGES or LANG), the model and the OS text of `d` from this
/// machine; the screen size and the device id are left as they are.
void fill_from_machine(eng::DeviceInfo& d);
/// Parses "WIDTHxHEIGHT" (each 1 to 100000); false when it does not parse.
bool parse_screen(std::string_view text, int& w, int& h);

}  // namespace rvd::app
