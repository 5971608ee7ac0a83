// Image data that giflib's encoder never writes, coded by hand: the decoder must read it as
// giflib's own decoder does, index for index, and refuse what giflib refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "gif_fixtures.h"
#include "map/gif_decoder.h"
#include "structure_gif.h"

namespace hydrelle::tests {

void PrintTo(const LzwStreamCase& c, std::ostream* os) { *os << c.name; }

namespace {

class LzwStream : public testing::TestWithParam<LzwStreamCase> {};

TEST_P(LzwStream, DecodesAsGiflibDoes) {
    const LzwStreamCase& c = GetParam();
    const LzwData data = lzwData(c.lzw);
    for (int code : c.codesRead) EXPECT_TRUE(std::count(data.codes.begin(), data.codes.end(), code) > 0) << "no code " << code;
    if (c.fillsTable) {
        // Entries clear + 2 to 4,094 are defined by as many codes after the first.
        const int clear = 1 << c.lzw.minCodeSize;
        std::size_t run = 0, longest = 0;
        for (int code : data.codes) {
            run = code == clear ? 0 : run + 1;
            longest = std::max(longest, run);
        }
        EXPECT_GE(longest, static_cast<std::size_t>(4094 - clear)) << "the table never fills";
    }
    const Bytes gif = lzwGif(c, data);
    const std::vector<std::uint8_t> expected(c.lzw.pixels.begin(),
                                             c.lzw.pixels.begin() + static_cast<long>(c.pixelsInImage));

    const auto picture = decodeGif(gif);
    if (!c.decodes) {
        EXPECT_FALSE(picture);
        EXPECT_THROW(decoderPixels(gif), std::runtime_error) << "giflib reads it";
        return;
    }
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, LzwRow);
    EXPECT_EQ(static_cast<std::size_t>(picture->width * picture->height), c.pixelsInImage);
    EXPECT_TRUE(picture->pixels == expected) << "indices differ from the encoder's";
    EXPECT_TRUE(decoderPixels(gif).indices == expected) << "the stream is not what giflib reads";
}

INSTANTIATE_TEST_SUITE_P(Gif, LzwStream, testing::ValuesIn(lzwStreamCases()), [](const auto& p) { return p.param.name; });

}  // namespace
}  // namespace hydrelle::tests
