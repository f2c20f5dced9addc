// SPDX-License-Identifier: GPL-3.0-or-later
// The bitmap reader of the picture step (tools/BmpReader) on any bytes: it never
// reads past them (ASan watches) and never throws; it refuses with a reason, or
// gives a picture within the sizes it takes, whose pixel rows lie in the data,
// and which it reads back the same from the writer's encoding of it.

#include <cstdint>
#include <span>

#include "tests/fuzz/FuzzCheck.h"
#include "tools/BmpReader.h"
#include "tools/BmpWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TBmpReadResult read = BmpReader::Read(std::span<const std::uint8_t>(data, size));
    if (!read.Ok) {
        FUZZ_CHECK(read.Error.starts_with("not an uncompressed 24-bit BMP: "));
        FUZZ_CHECK(read.Error.size() > std::string_view("not an uncompressed 24-bit BMP: ").size());
        return 0;
    }
    const TBmpImage& image = read.Image;
    FUZZ_CHECK(read.Error.empty());
    FUZZ_CHECK(image.Width >= 1 && image.Width <= BmpReader::MaxSide);
    FUZZ_CHECK(image.Height >= 1 && image.Height <= BmpReader::MaxSide);
    FUZZ_CHECK(image.Pixels.size() == static_cast<std::size_t>(image.Width) * image.Height);
    const std::size_t stride = (static_cast<std::size_t>(image.Width) * 3 + 3) / 4 * 4;
    FUZZ_CHECK(size >= 54 + stride * image.Height);

    const std::vector<std::uint8_t> again = BmpWriter::Encode(image.Width, image.Height, image.Pixels, 96);
    const TBmpReadResult reread = BmpReader::Read(again);
    FUZZ_CHECK(reread.Ok);
    FUZZ_CHECK(reread.Image.Width == image.Width && reread.Image.Height == image.Height);
    FUZZ_CHECK(reread.Image.Pixels == image.Pixels);
    return 0;
}
