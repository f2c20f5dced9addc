// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/tools/BmpFiles.h"
#include "tools/BmpReader.h"

// A bounded random-mutation run over the twelve real files: mutated bytes go to
// the reader, which must never crash or read out of bounds (the sanitizer build
// runs this too), must give a reason whenever it refuses, and must give a
// self-consistent picture whenever it accepts. Fixed seed, so every run is the same.

namespace {

using namespace BmpFiles;
using TBytes = std::vector<std::uint8_t>;

constexpr int MutationsPerFile = 300;  // 3600 in all

struct TRandom {
    std::mt19937 Engine{20240611u};
    // mt19937's output is the same everywhere; the reduction below is ours.
    std::uint32_t Below(std::uint32_t bound) { return bound == 0 ? 0 : Engine() % bound; }
    std::uint8_t Byte() { return static_cast<std::uint8_t>(Engine()); }
};

std::uint32_t Interesting(TRandom& random, std::uint32_t size) {
    const std::uint32_t values[] = {0,        1,          2,          3,          24,         40,
                                    54,       0x7FFF,     0x8000,     0xFFFF,     0x10000,    16384,
                                    16385,    0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0xFFFFFFFE, size,
                                    size - 1, size + 1,   size / 2,   0x40000000, 0xC0000000};
    return values[random.Below(sizeof values / sizeof values[0])];
}

// The header fields worth hitting: file size, offset, header size, width, height,
// planes, bit count, compression, image size.
constexpr std::size_t FieldOffsets[] = {2, 10, 14, 18, 22, 26, 28, 30, 34};

enum TMutation { mtHeaderBits, mtAnyBytes, mtTruncate, mtField, mtAppend, mtFieldAndTruncate, mtPixelBytes };

TMutation Mutate(TBytes& b, TRandom& random) {
    const auto kind = static_cast<TMutation>(random.Below(7));
    const auto size = static_cast<std::uint32_t>(b.size());
    switch (kind) {
        case mtHeaderBits: {
            for (std::uint32_t n = 1 + random.Below(4); n > 0; --n) {
                b[random.Below(64)] ^= static_cast<std::uint8_t>(1u << random.Below(8));
            }
            break;
        }
        case mtAnyBytes: {
            for (std::uint32_t n = 1 + random.Below(8); n > 0; --n) {
                b[random.Below(size)] = random.Byte();
            }
            break;
        }
        case mtTruncate:
            b.resize(random.Below(2) ? random.Below(70) : random.Below(size));
            break;
        case mtField:
        case mtFieldAndTruncate: {
            const std::size_t at = FieldOffsets[random.Below(sizeof FieldOffsets / sizeof FieldOffsets[0])];
            const std::uint32_t value = Interesting(random, size);
            if (at == 26 || at == 28) {
                Put16(b, at, value);
            } else {
                Put32(b, at, value);
            }
            if (kind == mtFieldAndTruncate) {
                b.resize(54 + random.Below(size - 54));
            }
            break;
        }
        case mtAppend:
            for (std::uint32_t n = 1 + random.Below(64); n > 0; --n) {
                b.push_back(random.Byte());
            }
            break;
        case mtPixelBytes: {
            const std::uint32_t offset = Get32(b, 10);
            for (std::uint32_t n = 1 + random.Below(16); n > 0; --n) {
                b[offset + random.Below(size - offset)] = random.Byte();
            }
            break;
        }
    }
    return kind;
}

// Checks an accepted picture against the bytes it came from, independently of
// the reader: the header's sizes, and a sample of pixels at their stored places.
void ExpectSelfConsistent(const TBytes& b, const TBmpReadResult& read, TRandom& random,
                          const std::string& where) {
    const TBmpImage& image = read.Image;
    ASSERT_TRUE(read.Error.empty()) << where;
    ASSERT_GE(image.Width, 1) << where;
    ASSERT_GE(image.Height, 1) << where;
    ASSERT_LE(image.Width, BmpReader::MaxSide) << where;
    ASSERT_LE(image.Height, BmpReader::MaxSide) << where;
    ASSERT_EQ(image.Pixels.size(),
              static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height))
        << where;
    ASSERT_GE(b.size(), 54u) << where;
    EXPECT_EQ(b[0], 'B') << where;
    EXPECT_EQ(b[1], 'M') << where;
    EXPECT_EQ(b[28] | b[29] << 8, 24) << where;
    EXPECT_EQ(Get32(b, 30), 0u) << where;
    const auto width = static_cast<std::int32_t>(Get32(b, 18));
    const auto height = static_cast<std::int32_t>(Get32(b, 22));
    EXPECT_EQ(width, image.Width) << where;
    EXPECT_EQ(height < 0 ? -static_cast<std::int64_t>(height) : height, image.Height) << where;
    const std::size_t offset = Get32(b, 10);
    const std::size_t stride = (static_cast<std::size_t>(image.Width) * 3 + 3) / 4 * 4;
    ASSERT_LE(offset + stride * static_cast<std::size_t>(image.Height), b.size()) << where;
    for (int k = 0; k < 32; ++k) {
        const int x = static_cast<int>(random.Below(static_cast<std::uint32_t>(image.Width)));
        const int y = static_cast<int>(random.Below(static_cast<std::uint32_t>(image.Height)));
        const std::size_t row =
            height < 0 ? static_cast<std::size_t>(y) : static_cast<std::size_t>(image.Height - 1 - y);
        const std::size_t at = offset + row * stride + static_cast<std::size_t>(x) * 3;
        const TRgb expected{b[at + 2], b[at + 1], b[at]};
        ASSERT_EQ(image.Pixels[static_cast<std::size_t>(y) * image.Width + x], expected) << where;
    }
}

TEST(BmpReaderMutations, NoCrashAReasonForEveryRefusalAndConsistentPictures) {
    TRandom random;
    int accepted = 0;
    int refused = 0;
    for (std::string_view id : RealIds) {
        const TBytes real = RealFile(id);
        const TBmpReadResult original = ReadExact(real);
        ASSERT_TRUE(original.Ok) << id;
        for (int i = 0; i < MutationsPerFile; ++i) {
            TBytes mutated = real;
            const TMutation kind = Mutate(mutated, random);
            const std::string where = std::string(id) + ", mutation " + std::to_string(i) + " of kind " +
                                      std::to_string(static_cast<int>(kind));
            const TBmpReadResult read = ReadExact(mutated);
            if (read.Ok) {
                ++accepted;
                ExpectSelfConsistent(mutated, read, random, where);
            } else {
                ++refused;
                EXPECT_FALSE(read.Error.empty()) << where;
                EXPECT_TRUE(read.Image.Pixels.empty()) << where;
            }
            // Changing pixel bytes or appending bytes never makes a good file bad.
            if (kind == mtPixelBytes || kind == mtAppend) {
                ASSERT_TRUE(read.Ok) << where << ": " << read.Error;
                EXPECT_EQ(read.Image.Width, original.Image.Width) << where;
                EXPECT_EQ(read.Image.Height, original.Image.Height) << where;
            }
        }
    }
    // The run reaches both sides of the reader.
    EXPECT_GT(accepted, 500);
    EXPECT_GT(refused, 500);
}

}  // namespace
