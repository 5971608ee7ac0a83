// Writes the small pictures the decoder's tests make in memory into a folder, one file each,
// as seeds for the fuzzer: the shapes no carried picture has (interlace, local tables, images
// off the screen's corner, codes beyond the table, no end code, several frames), and the
// hand-made LZW streams (tables that fill up and go on without a clear, end codes too early).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/map/gif_fixtures.h"

using namespace hydrelle;
using namespace hydrelle::tests;

namespace {

std::vector<std::pair<std::string, Bytes>> seeds() {
    const std::vector<Couleur> four{rgb(0, 0, 255), rgb(255, 255, 255), rgb(255, 0, 0), rgb(0, 255, 0)};
    std::vector<std::uint8_t> ramp;
    for (int i = 0; i < 9 * 7; ++i) ramp.push_back(static_cast<std::uint8_t>(i % 4));
    std::vector<std::pair<std::string, Bytes>> seeds{
        {"plain", writeGif({.width = 9, .height = 7, .globalTable = four,
                            .images = {{.width = 9, .height = 7, .pixels = ramp}}})},
        {"interlaced_local_table",
         writeGif({.width = 9, .height = 7, .globalTable = four,
                   .images = {{.width = 9, .height = 7, .pixels = ramp, .localTable = four, .interlaced = true}}})},
        {"image_inside_larger_screen",
         writeGif({.width = 12, .height = 10, .globalTable = four, .background = 2,
                   .images = {{.left = 2, .top = 3, .width = 9, .height = 7, .pixels = ramp, .graphicControl = 1}}})},
        {"image_beyond_screen",
         writeGif({.width = 4, .height = 4, .globalTable = four,
                   .images = {{.left = 3, .top = 1, .width = 9, .height = 7, .pixels = ramp, .graphicControl = -1}}})},
        {"two_frames",
         writeGif({.width = 9, .height = 7, .globalTable = four,
                   .images = {{.width = 9, .height = 7, .pixels = ramp, .graphicControl = 0},
                              {.width = 9, .height = 7, .pixels = ramp, .graphicControl = 3}}})},
        {"codes_beyond_table", handGif({.width = 6, .height = 2, .table = {rgb(0, 0, 255), rgb(255, 255, 255)},
                                        .transparent = 1, .minCodeSize = 3,
                                        .pixels = {0, 1, 5, 7, 2, 0, 1, 1, 6, 0, 3, 4}})},
        {"no_end_code", handGif({.width = 5, .height = 3, .table = {rgb(0, 0, 255), rgb(255, 255, 255)},
                                 .pixels = {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0}, .endCode = false})},
        {"overlay", overlayGif(8, 8, std::vector<bool>(64, true), rgb(0, 0, 255))},
    };
    for (const LzwStreamCase& c : lzwStreamCases()) seeds.emplace_back("lzw_" + c.name, lzwGif(c, lzwData(c.lzw)));
    return seeds;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const auto& [name, bytes] : seeds()) {
        std::ofstream out(folder / (name + ".gif"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) return 1;
    }
    return 0;
}
