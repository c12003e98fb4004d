// Writes the name lists made from the rows of compiler/functions.def into
// the files under the repository root given as the one argument (see
// name_lists.h); `npm run gen-sources` runs it. A file whose block cannot be
// made is left as it is and fails the run.
#include <cstdio>
#include <fstream>
#include <string>

#include "name_lists.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s REPOSITORY_ROOT\n", argv[0]);
        return 2;
    }
    std::string const root = argv[1];
    int status = 0;
    for (name_lists::File const& file : name_lists::Generate(root)) {
        if (!file.error.empty()) {
            std::fprintf(stderr, "%s\n", file.error.c_str());
            status = 1;
            continue;
        }
        if (file.expected == file.text) {
            continue;
        }
        std::ofstream out(root + "/" + file.path, std::ios::binary | std::ios::trunc);
        out << file.expected;
        if (!out) {
            std::fprintf(stderr, "%s: cannot be written\n", file.path.c_str());
            status = 1;
            continue;
        }
        std::printf("wrote %s\n", file.path.c_str());
    }
    return status;
}
