// Texts from outside that decide where the game sends the player: a link handed to the opener (from
// the settings or the remote sheet) and the network's country code that picks the consent panel.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/io/App.hpp"
#include "shell/launch/Policy_Main.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (eng::App::openable(text)) {
    std::string scheme = text.substr(0, text.find("://") + 3);
    for (char& c : scheme) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if ((scheme != "http://" && scheme != "https://") || text.size() == scheme.size()) __builtin_trap();
    for (const char c : text)
      if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) __builtin_trap();  // one printable line
  }
  if (rvd::Policy_Main::eu_code(text)) {
    if (text.size() != 2) __builtin_trap();
    const bool lower = text[0] >= 'a' && text[0] <= 'z' && text[1] >= 'a' && text[1] <= 'z';
    const bool upper = text[0] >= 'A' && text[0] <= 'Z' && text[1] >= 'A' && text[1] <= 'Z';
    if (!lower && !upper) __builtin_trap();
  }
  return 0;
}
