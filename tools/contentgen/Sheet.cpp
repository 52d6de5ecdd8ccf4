/*
 * Draws a contact sheet as one PNG: figures, machines and fitted guns rendered by RenderModel,
 * then the UI sprites decoded from the file set, where they should already be. ContactSheet fills
 * a list of pictures for one group at a time and passes it to grid, which pastes them in rows
 * through Paste and moves y down past them. The sheet's height is fixed before anything is drawn,
 * so its row counts must agree with what grid later uses.
 */
#include "tools/contentgen/Sheet.h"

#include <stb_image.h>

#include "game/frame/ui/SpriteNames.h"
#include "tools/contentgen/Figures.h"
#include "tools/contentgen/Guns.h"
#include "tools/contentgen/Machines.h"
#include "tools/contentgen/Raster.h"

namespace contentgen {

namespace {

constexpr int kWidth = 1200;
constexpr int kCell = 150;

// Copies a picture onto the sheet at (x, y), scaled to fit a box of `size`.
void Paste(Canvas& sheet, const Canvas& picture, int x, int y, int width, int height)
{
    // The smaller ratio keeps the whole picture in the box. A 300 by 150 gun in a 138 by 138 box
    // gets scale 0.46, so it covers 138 by 69 pixels and starts 34 pixels down.
    const double scale =
        std::min(static_cast<double>(width) / picture.Width(), static_cast<double>(height) / picture.Height());
    const int w = static_cast<int>(picture.Width() * scale), h = static_cast<int>(picture.Height() * scale);
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            // Nearest sample: the target pixel is divided back by the scale and held inside the
            // picture.
            const int sx = std::min(picture.Width() - 1, static_cast<int>(i / scale));
            const int sy = std::min(picture.Height() - 1, static_cast<int>(j / scale));
            const Rgba& c = picture.At(sx, sy);
            const int tx = x + (width - w) / 2 + i, ty = y + (height - h) / 2 + j;
            if (tx >= 0 && ty >= 0 && tx < sheet.Width() && ty < sheet.Height())
                sheet.Blend(tx, ty, {c.r, c.g, c.b, 1.0}, c.a);
        }
    }
}

}  // namespace

Bytes ContactSheet(const FileSet& files)
{
    const auto figures = FigureModels();
    const auto machines = MachineModels();
    const int perRow = kWidth / kCell;
    // Rounds up, with 1200 / 150 = 8 pictures to a row: 14 guns take (14 + 7) / 8 = 2 rows.
    const auto rows = [&](std::size_t n) { return static_cast<int>((n + perRow - 1) / perRow); };
    const std::size_t sprites = game::SpriteNames::All.size();
    const int spriteCell = 75;
    const int spriteRows = static_cast<int>((sprites + kWidth / spriteCell - 1) / (kWidth / spriteCell));
    const int height = kCell * (rows(figures.size()) + rows(machines.size()) + rows(14)) + spriteCell * spriteRows;
    Canvas sheet(kWidth, height, Hex(0x2A3346));
    int y = 0;
    const auto grid = [&](const std::vector<Canvas>& pictures, int cell) {
        const int across = kWidth / cell;
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            const int col = static_cast<int>(i) % across;
            const int row = static_cast<int>(i) / across;
            sheet.Fill(
                shape::Box(col * cell + 3, y + row * cell + 3, (col + 1) * cell - 3, y + (row + 1) * cell - 3, 8),
                Hex(0x3A4866));
            Paste(sheet, pictures[i], col * cell + 6, y + row * cell + 6, cell - 12, cell - 12);
        }
        // y is captured by reference, so the next group starts below this one.
        y += cell * static_cast<int>((pictures.size() + across - 1) / across);
    };
    std::vector<Canvas> pictures;
    for (const auto& [name, model] : figures) {
        Canvas c(200, 200);
        RenderModel(c, model, View{{0.45f, 0.15f, 1.0f}});
        pictures.push_back(std::move(c));
    }
    grid(pictures, kCell);
    pictures.clear();
    for (const auto& [name, model] : machines) {
        Canvas c(200, 200);
        RenderModel(c, model, View{{0.8f, 0.45f, 0.7f}});
        pictures.push_back(std::move(c));
    }
    grid(pictures, kCell);
    pictures.clear();
    for (int id = 1; id <= 14; ++id) {
        Canvas c(300, 150);
        RenderModel(c, FittedGun(id), View{{1.0f, 0.2f, 0.25f}});
        pictures.push_back(std::move(c));
    }
    grid(pictures, kCell);
    pictures.clear();
    for (std::string_view name : game::SpriteNames::All) {
        const Bytes* png = files.Find(game::SpriteNames::Path(name));
        int w = 0, h = 0, n = 0;
        stbi_uc* pixels =
            png == nullptr ? nullptr : stbi_load_from_memory(png->data(), static_cast<int>(png->size()), &w, &h, &n, 4);
        // A sprite absent from the set leaves w and h at 0; it gets a one-pixel canvas and keeps
        // its place in the grid.
        Canvas c(std::max(w, 1), std::max(h, 1));
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                const stbi_uc* p = pixels + 4 * (j * w + i);
                c.At(i, j) = {p[0] / 255.0, p[1] / 255.0, p[2] / 255.0, p[3] / 255.0};
            }
        if (pixels != nullptr) stbi_image_free(pixels);
        pictures.push_back(std::move(c));
    }
    grid(pictures, spriteCell);
    return sheet.EncodePng();
}

}  // namespace contentgen
