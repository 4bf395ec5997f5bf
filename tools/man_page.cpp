// bloompot_man FILE: writes the manual page bloompot(6), made from the same option table as
// --help. The build installs it in the games' section.
#include <cstdio>
#include <fstream>

#include "app/options.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bloompot_man FILE\n");
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << bp::manPage();
  out.close();
  if (!out) {
    std::fprintf(stderr, "bloompot_man: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
