// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the twelve figure pictures from their descriptions, at their own size and
// at twice it, and writes them as uncompressed 24-bit BMP files. Standard library
// only; no fonts and no anti-aliasing: every pixel is black, white or grey
// (192,192,192), and every run gives the same bytes.
//
//   draw_pictures --out DIR      write DIR/<id>.bmp and DIR/<id>@2x.bmp
//   draw_pictures --check DIR    compare the drawings with those files byte for byte
//   draw_pictures --sheet DIR    write contact sheets (BMP) of the twelve into DIR
//
// Options may be combined; the exit status is 1 if a check fails or a file
// cannot be written.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "tools/BmpWriter.h"
#include "tools/FigureDrawings.h"

namespace {

TRgb ColourOf(TInk ink) {
    switch (ink) {
        case White:
            return {255, 255, 255};
        case Black:
            return {0, 0, 0};
        case Grey:
            return {192, 192, 192};
    }
    return {255, 255, 255};
}

std::vector<std::uint8_t> EncodeBmp(const TCanvas& canvas) {
    std::vector<TRgb> pixels;
    pixels.reserve(canvas.Ink.size());
    for (std::uint8_t ink : canvas.Ink) {
        pixels.push_back(ColourOf(static_cast<TInk>(ink)));
    }
    return BmpWriter::Encode(canvas.Width, canvas.Height, pixels, 96 * canvas.Scale);
}

std::string FileName(const TCanvas& canvas) {
    std::string name = canvas.Id;
    if (canvas.Scale != 1) {
        name += '@';
        name += std::to_string(canvas.Scale);
        name += 'x';
    }
    return name + ".bmp";
}

// Contact sheet: the pictures side by side on a blue ground, so that their white
// margins show.
std::vector<std::uint8_t> ContactSheet(const std::vector<const TCanvas*>& pictures, int columns) {
    const int gap = 8;
    std::vector<int> columnWidth(static_cast<std::size_t>(columns), 0);
    std::vector<int> rowHeight((pictures.size() + columns - 1) / columns, 0);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        auto& w = columnWidth[i % columns];
        auto& h = rowHeight[i / columns];
        w = std::max(w, pictures[i]->Width);
        h = std::max(h, pictures[i]->Height);
    }
    int width = gap;
    for (int w : columnWidth) {
        width += w + gap;
    }
    int height = gap;
    for (int h : rowHeight) {
        height += h + gap;
    }
    std::vector<TRgb> sheet(static_cast<std::size_t>(width) * height, TRgb{70, 110, 160});
    int top = gap;
    for (std::size_t row = 0; row < rowHeight.size(); ++row) {
        int left = gap;
        for (std::size_t column = 0; column < columnWidth.size(); ++column) {
            const std::size_t i = row * columns + column;
            if (i < pictures.size()) {
                const TCanvas& p = *pictures[i];
                for (int y = 0; y < p.Height; ++y) {
                    for (int x = 0; x < p.Width; ++x) {
                        sheet[static_cast<std::size_t>(top + y) * width + left + x] = ColourOf(p.Get(x, y));
                    }
                }
            }
            left += columnWidth[column] + gap;
        }
        top += rowHeight[row] + gap;
    }
    return BmpWriter::Encode(width, height, sheet, 96);
}

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        std::cerr << "cannot write " << path << "\n";
        return false;
    }
    return true;
}

bool ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return true;
}

bool Check(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::vector<std::uint8_t> committed;
    if (!ReadFile(path, committed)) {
        std::cerr << "cannot read " << path << "\n";
        return false;
    }
    if (committed == bytes) {
        return true;
    }
    const auto [at, ignored] = std::mismatch(committed.begin(), committed.end(), bytes.begin(), bytes.end());
    std::cerr << path << " differs from the drawing (" << committed.size() << " bytes committed, "
              << bytes.size() << " drawn, first difference at byte " << (at - committed.begin()) << ")\n";
    return false;
}

// Sheets of a few pictures each, so that a person can look at them one by one.
bool WriteSheets(const std::string& dir, const std::string& name, const std::vector<TCanvas>& pictures,
                 std::size_t perSheet, int columns) {
    bool ok = true;
    for (std::size_t start = 0; start < pictures.size(); start += perSheet) {
        std::vector<const TCanvas*> part;
        for (std::size_t i = start; i < std::min(pictures.size(), start + perSheet); ++i) {
            part.push_back(&pictures[i]);
        }
        std::string path = dir + "/" + name;
        if (perSheet < pictures.size()) {
            path += '-';
            path += std::to_string(start / perSheet + 1);
        }
        ok = WriteFile(path + ".bmp", ContactSheet(part, columns)) && ok;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    std::string outDir;
    std::string checkDir;
    std::string sheetDir;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--out") {
            outDir = argv[i + 1];
        } else if (option == "--check") {
            checkDir = argv[i + 1];
        } else if (option == "--sheet") {
            sheetDir = argv[i + 1];
        } else {
            std::cerr << "unknown option " << option << "\n";
            return 1;
        }
    }
    if (argc < 3 || argc % 2 == 0) {
        std::cerr << "usage: draw_pictures [--out DIR] [--check DIR] [--sheet DIR]\n";
        return 1;
    }

    std::error_code error;
    for (const std::string& dir : {outDir, sheetDir}) {
        if (!dir.empty()) {
            std::filesystem::create_directories(dir, error);
        }
    }
    bool ok = true;
    for (int scale : {1, 2}) {
        const std::vector<TCanvas> pictures = FigureDrawings::AllPictures(scale);
        for (const TCanvas& picture : pictures) {
            const std::vector<std::uint8_t> bytes = EncodeBmp(picture);
            if (!outDir.empty()) {
                ok = WriteFile(outDir + "/" + FileName(picture), bytes) && ok;
            }
            if (!checkDir.empty()) {
                ok = Check(checkDir + "/" + FileName(picture), bytes) && ok;
            }
        }
        if (!sheetDir.empty()) {
            ok = (scale == 1 ? WriteSheets(sheetDir, "pictures-1x", pictures, pictures.size(), 4)
                             : WriteSheets(sheetDir, "pictures-2x", pictures, 3, 3)) &&
                 ok;
        }
    }
    return ok ? 0 : 1;
}
