// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the C++ source that builds the figure pictures into the program: each
// committed bitmap, <id>.bmp and <id>@2x.bmp, read with the program's own reader,
// checked against the size its description gives it (and twice that) and written
// as one palette with rasters of indices, and the first also as 32-bit words 0xffRRGGBB.
//
//   embed_pictures <out.cpp> <assets dir> <id>=<width>x<height> ...
//
// Any file that cannot be read, or has another size or more than 256 colours, or
// a drawing at twice the size with a colour the other lacks, stops the build with
// a message. The output is rewritten only when it changes.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tools/BmpReader.h"

namespace {

struct TWanted {
    std::string Id;
    int Width = 0;
    int Height = 0;
};

bool ParseWanted(const std::string& argument, TWanted& wanted) {
    const auto equals = argument.find('=');
    const auto times = argument.find('x', equals == std::string::npos ? 0 : equals);
    if (equals == std::string::npos || equals == 0 || times == std::string::npos) {
        return false;
    }
    wanted.Id = argument.substr(0, equals);
    try {
        wanted.Width = std::stoi(argument.substr(equals + 1, times - equals - 1));
        wanted.Height = std::stoi(argument.substr(times + 1));
    } catch (const std::exception&) {
        return false;
    }
    return wanted.Width > 0 && wanted.Height > 0;
}

bool ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// A raster read with the strict reader, checked against the size it must have.
bool ReadRaster(const std::string& path, int width, int height, TBmpImage& image, std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!ReadFile(path, bytes)) {
        error = path + ": cannot be read";
        return false;
    }
    TBmpReadResult read = BmpReader::Read(bytes);
    if (!read.Ok) {
        error = path + ": " + read.Error;
        return false;
    }
    if (read.Image.Width != width || read.Image.Height != height) {
        error = path + ": is " + std::to_string(read.Image.Width) + " x " +
                std::to_string(read.Image.Height) + " pixels, not " + std::to_string(width) + " x " +
                std::to_string(height);
        return false;
    }
    image = std::move(read.Image);
    return true;
}

// A raster's indices into the palette, and where `words` its 32-bit words, as
// source text. A colour the palette lacks is added where `grow`, else it is an error.
std::string Rasters(const std::string& path, const TBmpImage& image, const std::string& name,
                    std::vector<TRgb>& palette, bool grow, bool words, std::string& error) {
    std::vector<std::uint8_t> indices;
    indices.reserve(image.Pixels.size());
    for (const TRgb& pixel : image.Pixels) {
        auto at = std::find(palette.begin(), palette.end(), pixel);
        if (at == palette.end()) {
            if (!grow) {
                error = path + ": has a colour its picture at its own size has not";
                return {};
            }
            if (palette.size() == 256) {
                error = path + ": has more than 256 colours";
                return {};
            }
            palette.push_back(pixel);
            at = palette.end() - 1;
        }
        indices.push_back(static_cast<std::uint8_t>(at - palette.begin()));
    }
    const auto width = static_cast<std::size_t>(image.Width);
    std::ostringstream out;
    out << "constexpr std::uint8_t " << name << "Indices[] = {";
    for (std::size_t i = 0; i < indices.size(); ++i) {
        out << (i % width == 0 ? "\n" : "") << int{indices[i]} << ',';
    }
    out << "\n};\n";
    if (!words) {
        return out.str();
    }
    out << "constexpr std::uint32_t " << name << "Words[] = {" << std::hex;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const TRgb& colour = palette[indices[i]];
        const std::uint32_t word =
            0xff000000u | std::uint32_t{colour.R} << 16 | std::uint32_t{colour.G} << 8 | colour.B;
        out << (i % width == 0 ? "\n" : "") << "0x" << word << ',';
    }
    out << std::dec << "\n};\n";
    return out.str();
}

// One picture as source text, or a message in `error`: <id>.bmp with the palette
// returned, <id>@2x.bmp added to `doubles`.
std::string Picture(std::size_t number, const TWanted& wanted, const std::string& folder,
                    std::string& doubles, std::string& error) {
    const std::string path = folder + "/" + wanted.Id + ".bmp";
    const std::string doublePath = folder + "/" + wanted.Id + "@2x.bmp";
    TBmpImage single;
    TBmpImage twice;
    if (!ReadRaster(path, wanted.Width, wanted.Height, single, error) ||
        !ReadRaster(doublePath, 2 * wanted.Width, 2 * wanted.Height, twice, error)) {
        return {};
    }
    const std::string n = std::to_string(number);
    std::vector<TRgb> palette;
    // The palette comes from the picture at its own size; the other must keep to it.
    const std::string rasters = Rasters(path, single, "Single" + n, palette, true, true, error);
    if (error.empty()) {
        doubles += Rasters(doublePath, twice, "Double" + n, palette, false, false, error);
    }
    if (!error.empty()) {
        return {};
    }
    std::ostringstream out;
    out << "// " << wanted.Id << ".bmp: " << wanted.Width << " x " << wanted.Height << ", " << palette.size()
        << " colours; " << wanted.Id << "@2x.bmp at twice the size\n";
    out << "constexpr TRgb Palette" << n << "[] = {";
    for (const TRgb& colour : palette) {
        out << "{" << int{colour.R} << ", " << int{colour.G} << ", " << int{colour.B} << "}, ";
    }
    out << "};\n" << rasters << "\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <out.cpp> <assets dir> <id>=<width>x<height> ...\n", argv[0]);
        return 2;
    }
    const std::string output = argv[1];
    const std::string folder = argv[2];
    std::string arrays;
    std::string doubles;
    std::string table;
    for (int i = 3; i < argc; ++i) {
        TWanted wanted;
        if (!ParseWanted(argv[i], wanted)) {
            std::fprintf(stderr, "embed_pictures: \"%s\" is not <id>=<width>x<height>\n", argv[i]);
            return 2;
        }
        const auto number = static_cast<std::size_t>(i - 3);
        std::string error;
        arrays += Picture(number, wanted, folder, doubles, error);
        if (!error.empty()) {
            std::fprintf(stderr, "embed_pictures: %s\n", error.c_str());
            return 1;
        }
        const std::string n = std::to_string(number);
        table += "    {\"" + wanted.Id + "\", " + std::to_string(wanted.Width) + ", " +
                 std::to_string(wanted.Height) + ", Palette" + n + ", Single" + n + "Indices, Single" + n +
                 "Words, Double" + n + "Indices},\n";
    }
    const std::string content =
        "// Generated by tools/embed_pictures from assets/*.bmp and assets/*@2x.bmp; do not edit.\n\n"
        "#include \"core/FigureAssets.h\"\n\n"
        "#include <array>\n#include <cstdint>\n\nnamespace {\n\n" +
        arrays +
        "// The drawings at twice the size, after all the others, so that a program\n"
        "// that does not show them does not map their pages in.\n" +
        doubles + "\nconstexpr std::array<TFigurePicture, " + std::to_string(argc - 3) + "> Table = {{\n" +
        table +
        "}};\n\n}  // namespace\n\n"
        "std::span<const TFigurePicture> FigureAssets::Pictures() { return Table; }\n";
    std::ifstream old(output, std::ios::binary);
    const std::string previous((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
    if (previous == content) {
        return 0;
    }
    // Only some generators make the output's folder for a custom command.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(output).parent_path(), ignored);
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out << content;
    out.close();
    if (!out) {
        std::fprintf(stderr, "embed_pictures: cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}
