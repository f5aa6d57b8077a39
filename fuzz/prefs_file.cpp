// Fuzzes opening a preference file of any bytes, as a damaged disk or a bad copy leaves it: the store
// must either load it or, when SQLite's integrity check or a read finds it damaged, move it aside and
// start afresh, and then write. Input: the bytes of the database file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/Prefs.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("rvd_fuzz_prefs_file_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "prefs.sqlite3";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  try {
    eng::Prefs prefs(eng::Prefs::sqlite(file));
    (void)prefs.take_notices();
    prefs.set_string("fuzz", "written");
    prefs.flush();
  } catch (const std::exception&) {
    // A file SQLite cannot even open as damaged (an I/O error) is an error for the caller.
  }
  std::filesystem::remove_all(dir);
  return 0;
}
