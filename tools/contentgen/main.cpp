// contentgen --out DIR [--sheet FILE]: writes every generated asset (models, pictures, sounds and
// content JSON) under DIR, which is assets/ for the committed content, and bakes each scene's
// navigation mesh beside it; --sheet also draws the contact sheet of the content
// (docs/content-sheet.png).
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>
#include <string_view>

#include "tools/contentgen/Generate.h"
#include "tools/contentgen/NavBake.h"
#include "tools/contentgen/Sheet.h"

namespace {
constexpr const char* kUsage = "usage: contentgen --out DIR [--sheet FILE]\n";
}

int main(int argc, char** argv)
{
    std::string out, sheet;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--sheet" && i + 1 < argc) {
            sheet = argv[++i];
        } else if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        } else {
            std::fprintf(stderr, "contentgen: unknown argument '%s'\n%s", argv[i], kUsage);
            return 2;
        }
    }
    if (out.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    try {
        const contentgen::FileSet files = contentgen::GenerateAll();
        std::string error;
        if (!files.WriteTo(out, error)) {
            std::fprintf(stderr, "contentgen: %s\n", error.c_str());
            return 1;
        }
        if (!contentgen::BakeNavigation(out, error)) {
            std::fprintf(stderr, "contentgen: %s\n", error.c_str());
            return 1;
        }
        std::printf("contentgen: %zu files written to %s, navigation baked\n", files.Files().size(), out.c_str());
        if (!sheet.empty()) {
            const contentgen::Bytes png = contentgen::ContactSheet(files);
            std::ofstream file(sheet, std::ios::binary | std::ios::trunc);
            file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
            if (!file) {
                std::fprintf(stderr, "contentgen: cannot write %s\n", sheet.c_str());
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "contentgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
