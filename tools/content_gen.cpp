// content_gen FOLDER: writes the shipped tables into FOLDER (normally assets/tables).
#include <cstdio>
#include <exception>

#include "tools/content/ContentBuilder.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: content_gen FOLDER\n");
    return 2;
  }
  try {
    rvd::content::write_content(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "content_gen: %s\n", e.what());
    return 1;
  }
  return 0;
}
