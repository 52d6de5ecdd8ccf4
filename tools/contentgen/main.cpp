// contentgen --out DIR: writes every generated asset (models, pictures, sounds and content JSON)
// under DIR, which is assets/ for the committed content.
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "tools/contentgen/Generate.h"

int main(int argc, char** argv) {
    std::string out;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--help") {
            std::puts("usage: contentgen --out DIR");
            return 0;
        } else {
            std::fprintf(stderr, "contentgen: unknown argument '%s'\nusage: contentgen --out DIR\n", argv[i]);
            return 2;
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: contentgen --out DIR\n");
        return 2;
    }
    try {
        const contentgen::FileSet files = contentgen::GenerateAll();
        std::string error;
        if (!files.WriteTo(out, error)) {
            std::fprintf(stderr, "contentgen: %s\n", error.c_str());
            return 1;
        }
        std::printf("contentgen: %zu files written to %s\n", files.Files().size(), out.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "contentgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
