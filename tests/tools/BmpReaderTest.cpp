// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/tools/BmpFiles.h"
#include "tests/core/PictureChecks.h"
#include "tools/BmpReader.h"
#include "core/FigureCatalogue.h"

// The strict BMP reader: the real files, the forms it must accept, and a table
// of broken files made from a real one, each refused with its reason.

namespace {

using namespace BmpFiles;
using TBytes = std::vector<std::uint8_t>;

// A made-up 24-bit BMP of the given size, pixel (x, y) = (x*40, y*40, x+y),
// bottom-up, with the padding bytes set to `pad`.
TBytes MadeUp(int width, int height, std::uint8_t pad = 0) {
    const std::uint32_t stride = (static_cast<std::uint32_t>(width) * 3 + 3) / 4 * 4;
    TBytes b(54 + stride * static_cast<std::uint32_t>(height), 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, static_cast<std::uint32_t>(b.size()));
    Put32(b, 10, 54);
    Put32(b, 14, 40);
    Put32(b, 18, static_cast<std::uint32_t>(width));
    Put32(b, 22, static_cast<std::uint32_t>(height));
    Put16(b, 26, 1);
    Put16(b, 28, 24);
    for (int y = 0; y < height; ++y) {
        const std::size_t row = 54 + static_cast<std::size_t>(height - 1 - y) * stride;
        for (int x = 0; x < width; ++x) {
            b[row + static_cast<std::size_t>(x) * 3 + 0] = static_cast<std::uint8_t>(x + y);   // blue
            b[row + static_cast<std::size_t>(x) * 3 + 1] = static_cast<std::uint8_t>(y * 40);  // green
            b[row + static_cast<std::size_t>(x) * 3 + 2] = static_cast<std::uint8_t>(x * 40);  // red
        }
        for (std::uint32_t k = static_cast<std::uint32_t>(width) * 3; k < stride; ++k) {
            b[row + k] = pad;
        }
    }
    return b;
}

TBytes TopDown(const TBytes& bottomUp) {
    const std::int32_t width = static_cast<std::int32_t>(Get32(bottomUp, 18));
    const std::int32_t height = static_cast<std::int32_t>(Get32(bottomUp, 22));
    const std::size_t offset = Get32(bottomUp, 10);
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    TBytes b = bottomUp;
    for (std::int32_t row = 0; row < height; ++row) {
        std::copy_n(
            bottomUp.begin() +
                static_cast<std::ptrdiff_t>(offset + stride * static_cast<std::size_t>(height - 1 - row)),
            stride, b.begin() + static_cast<std::ptrdiff_t>(offset + stride * static_cast<std::size_t>(row)));
    }
    Put32(b, 22, static_cast<std::uint32_t>(-height));
    return b;
}

// The file with that many bytes of the given value after its two headers.
// Copied into a vector of the whole size: GCC 12 warns of a false overrun
// (-Warray-bounds) in an insert after a resize at -O2.
TBytes WithGapAfterHeaders(const TBytes& file, std::size_t gap, std::uint8_t value) {
    TBytes b(file.size() + gap, value);
    std::copy_n(file.begin(), 54, b.begin());
    std::copy(file.begin() + 54, file.end(), b.begin() + static_cast<std::ptrdiff_t>(54 + gap));
    return b;
}

// The file with a longer info header of that size, its added fields zero.
TBytes WithInfoHeaderOf(const TBytes& file, std::uint32_t size) {
    TBytes b = WithGapAfterHeaders(file, 14 + size - 54, 0);
    Put32(b, 14, size);
    Put32(b, 10, 14 + size);
    Put32(b, 2, static_cast<std::uint32_t>(b.size()));
    return b;
}

TEST(BmpReader, TheRealFilesGiveTheCataloguesPictures) {
    for (std::string_view id : RealIds) {
        const TBmpReadResult read = ReadExact(RealFile(id));
        ASSERT_TRUE(read.Ok) << id << ": " << read.Error;
        EXPECT_TRUE(read.Error.empty());
        const TFigurePicture& picture = FigureCatalogue::PictureById(id);
        EXPECT_EQ(read.Image.Width, picture.Width) << id;
        EXPECT_EQ(read.Image.Height, picture.Height) << id;
        EXPECT_EQ(read.Image.Pixels, PictureChecks::Raster(picture)) << id;
    }
}

TEST(BmpReader, RowPaddingAndColourOrder) {
    for (int width = 1; width <= 6; ++width) {
        for (int height : {1, 3}) {
            const TBmpReadResult read = ReadExact(MadeUp(width, height, 0xAB));
            ASSERT_TRUE(read.Ok) << width << " x " << height << ": " << read.Error;
            ASSERT_EQ(read.Image.Width, width);
            ASSERT_EQ(read.Image.Height, height);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const TRgb expected{static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 40),
                                        static_cast<std::uint8_t>(x + y)};
                    EXPECT_EQ(read.Image.Pixels[static_cast<std::size_t>(y * width + x)], expected)
                        << width << " x " << height << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(BmpReader, AcceptsTheOtherFormsOfTheSameFormat) {
    const TBytes real = RealFile("parallelogram");
    const TBmpReadResult original = ReadExact(real);
    ASSERT_TRUE(original.Ok);
    struct TRow {
        const char* Name;
        std::function<TBytes()> Make;
    };
    const std::vector<TRow> rows = {
        {"top-down rows", [&] { return TopDown(real); }},
        {"a file size field of 0",
         [&] {
             TBytes b = real;
             Put32(b, 2, 0);
             return b;
         }},
        {"bytes after the pixel data",
         [&] {
             TBytes b = real;
             b.resize(b.size() + 7, 0x5A);
             return b;
         }},
        {"a gap before the pixel data",
         [&] {
             TBytes b = WithGapAfterHeaders(real, 10, 0xEE);
             Put32(b, 10, 64);
             Put32(b, 2, static_cast<std::uint32_t>(b.size()));
             return b;
         }},
        {"a BITMAPV5HEADER", [&] { return WithInfoHeaderOf(real, 124); }},
        {"a BITMAPV4HEADER", [&] { return WithInfoHeaderOf(real, 108); }},
    };
    for (const TRow& row : rows) {
        const TBmpReadResult read = ReadExact(row.Make());
        ASSERT_TRUE(read.Ok) << row.Name << ": " << read.Error;
        EXPECT_EQ(read.Image.Width, original.Image.Width) << row.Name;
        EXPECT_EQ(read.Image.Height, original.Image.Height) << row.Name;
        EXPECT_EQ(read.Image.Pixels, original.Image.Pixels) << row.Name;
    }
}

TEST(BmpReader, RefusesBrokenFilesWithTheirReason) {
    const TBytes real = RealFile("parallelogram");  // 179 x 142: rows of 537 bytes padded to 540
    ASSERT_EQ(real.size(), 54u + 540u * 142u);
    const auto size = static_cast<std::uint32_t>(real.size());
    struct TRow {
        const char* Name;
        std::function<void(TBytes&)> Break;
        const char* Reason;  // a part of the message
    };
    const std::vector<TRow> rows = {
        {"no data at all", [](TBytes& b) { b.clear(); }, "too short"},
        {"the file header only", [](TBytes& b) { b.resize(14); }, "too short"},
        {"a wrong magic", [](TBytes& b) { b[0] = 'P'; }, "\"BM\""},
        {"the magic of an OS/2 array", [](TBytes& b) { b[1] = 'A'; }, "\"BM\""},
        {"a BITMAPCOREHEADER", [](TBytes& b) { Put32(b, 14, 12); }, "information header has 12"},
        {"an unknown header size", [](TBytes& b) { Put32(b, 14, 64); }, "information header has 64"},
        {"a huge header size", [](TBytes& b) { Put32(b, 14, 0xFFFFFFFF); }, "information header"},
        {"cut inside the information header", [](TBytes& b) { b.resize(30); },
         "inside the information header"},
        {"32 bits per pixel", [](TBytes& b) { Put16(b, 28, 32); }, "bit depth is 32"},
        {"16 bits per pixel", [](TBytes& b) { Put16(b, 28, 16); }, "bit depth is 16"},
        {"8 bits per pixel", [](TBytes& b) { Put16(b, 28, 8); }, "bit depth is 8"},
        {"1 bit per pixel", [](TBytes& b) { Put16(b, 28, 1); }, "bit depth is 1"},
        {"run-length compression", [](TBytes& b) { Put32(b, 30, 1); }, "compression is 1"},
        {"bit fields", [](TBytes& b) { Put32(b, 30, 3); }, "compression is 3"},
        {"JPEG inside", [](TBytes& b) { Put32(b, 30, 4); }, "compression is 4"},
        {"no planes", [](TBytes& b) { Put16(b, 26, 0); }, "planes"},
        {"a width of 0", [](TBytes& b) { Put32(b, 18, 0); }, "width 0"},
        {"a negative width", [](TBytes& b) { Put32(b, 18, static_cast<std::uint32_t>(-179)); }, "width -179"},
        {"a width beyond the limit", [](TBytes& b) { Put32(b, 18, 16385); }, "width 16385"},
        {"the largest width", [](TBytes& b) { Put32(b, 18, 0x7FFFFFFF); }, "width"},
        {"a height of 0", [](TBytes& b) { Put32(b, 22, 0); }, "height 0"},
        {"the most negative height", [](TBytes& b) { Put32(b, 22, 0x80000000); }, "height -2147483648"},
        {"a height beyond the limit", [](TBytes& b) { Put32(b, 22, 16385); }, "height 16385"},
        {"sizes whose product is huge",
         [](TBytes& b) {
             Put32(b, 18, 16384);
             Put32(b, 22, 16384);
         },
         "truncated"},
        {"one byte short", [](TBytes& b) { b.pop_back(); }, "truncated"},
        {"one byte short, file size field to match",
         [](TBytes& b) {
             b.pop_back();
             Put32(b, 2, static_cast<std::uint32_t>(b.size()));
         },
         "pixel data needs 76680 bytes but only 76679"},
        {"cut in half",
         [](TBytes& b) {
             b.resize(b.size() / 2);
             Put32(b, 2, 0);
         },
         "truncated"},
        {"a file size field beyond the data", [size](TBytes& b) { Put32(b, 2, size + 1); }, "truncated"},
        {"the pixel offset beyond the end", [size](TBytes& b) { Put32(b, 10, size + 100); },
         "beyond the end"},
        {"the largest pixel offset", [](TBytes& b) { Put32(b, 10, 0xFFFFFFFF); }, "beyond the end"},
        {"the pixel offset inside the headers", [](TBytes& b) { Put32(b, 10, 20); }, "inside the headers"},
        {"the pixel offset pushing the last row past the end", [](TBytes& b) { Put32(b, 10, 57); },
         "truncated"},
        {"more rows than the data holds", [](TBytes& b) { Put32(b, 22, 143); }, "truncated"},
        {"top-down with more rows than the data holds",
         [](TBytes& b) { Put32(b, 22, static_cast<std::uint32_t>(-143)); }, "truncated"},
    };
    for (const TRow& row : rows) {
        TBytes broken = real;
        row.Break(broken);
        const TBmpReadResult read = ReadExact(broken);
        EXPECT_FALSE(read.Ok) << row.Name;
        EXPECT_NE(read.Error.find(row.Reason), std::string::npos)
            << row.Name << ": the message \"" << read.Error << "\" does not say \"" << row.Reason << "\"";
        EXPECT_EQ(read.Error.rfind("not an uncompressed 24-bit BMP: ", 0), 0u) << row.Name;
        EXPECT_TRUE(read.Image.Pixels.empty()) << row.Name;
    }
}

}  // namespace
