// The LZW expansion of GIF image data, written for the pictures' start-up cost: giflib's
// line reader spends about 30 instructions a pixel through its stack of suffixes, this one
// writes each string straight to its place. Code widths grow exactly as giflib's do,
// including its count of the first code after a clear, so that both read any stream alike.
#include "map/lzw_gif.h"

#include <array>
#include <cstring>

namespace hydrelle {

namespace {

constexpr int MaxBits = 12;
constexpr int TableSize = 1 << MaxBits;

struct Entry {
    std::uint16_t prefix;  // the string this one extends
    std::uint16_t length;
    std::uint8_t suffix;   // its last index
    std::uint8_t first;    // its first index
};

class BitReader {
public:
    explicit BitReader(std::span<const std::uint8_t> data) : data_(data) {}

    // False once the data has run out.
    bool read(int bits, unsigned& code) {
        while (count_ < bits) {
            if (position_ == data_.size()) return false;
            buffer_ |= std::uint32_t{data_[position_++]} << count_;
            count_ += 8;
        }
        code = buffer_ & ((1u << bits) - 1);
        buffer_ >>= bits;
        count_ -= bits;
        return true;
    }

private:
    std::span<const std::uint8_t> data_;
    std::size_t position_ = 0;
    std::uint32_t buffer_ = 0;
    int count_ = 0;
};

}  // namespace

bool expandLzw(std::span<const std::uint8_t> data, int minCodeSize, std::span<std::uint8_t> out) {
    if (minCodeSize < 0 || minCodeSize > 8) return false;
    const unsigned clear = 1u << minCodeSize;
    const unsigned end = clear + 1;
    std::array<Entry, TableSize> table;
    for (unsigned i = 0; i < clear; ++i)
        table[i] = {0, 1, static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i)};

    BitReader reader(data);
    // As giflib counts: `running` goes up with every code read, and the width grows when it
    // passes the largest code of the current width.
    unsigned running = clear + 2;
    int bits = minCodeSize + 1;
    unsigned largest = 1u << bits;
    unsigned free = clear + 2;  // the entry the next code defines
    bool havePrevious = false;
    unsigned previous = 0;
    std::size_t done = 0;
    std::uint8_t cut[TableSize + 1];

    while (done < out.size()) {
        unsigned code = 0;
        if (!reader.read(bits, code)) return false;
        if (running < TableSize + 1 && ++running > largest && bits < MaxBits) {
            largest <<= 1;
            ++bits;
        }
        if (code == clear) {
            running = clear + 2;
            bits = minCodeSize + 1;
            largest = 1u << bits;
            free = clear + 2;
            havePrevious = false;
            continue;
        }
        if (code == end) return false;

        unsigned first = code;
        if (code < clear) {
            out[done++] = static_cast<std::uint8_t>(code);
        } else {
            // The entry this very code defines may be used at once: the string just read
            // followed by its own first index.
            const bool itself = havePrevious && code == free && free < TableSize;
            if (code >= free && !itself) return false;
            const Entry& known = table[itself ? previous : code];
            first = known.first;
            const std::size_t length = std::size_t{known.length} + (itself ? 1 : 0);
            const std::size_t room = out.size() - done;
            // Written from its end, back along the prefixes; a string that runs past the last
            // pixel is cut there.
            std::uint8_t* const target = length <= room ? out.data() + done : cut;
            std::size_t at = length;
            if (itself) target[--at] = static_cast<std::uint8_t>(first);
            for (unsigned c = itself ? previous : code; at > 0; c = table[c].prefix) target[--at] = table[c].suffix;
            if (target == cut) std::memcpy(out.data() + done, cut, room);
            done += length <= room ? length : room;
        }

        if (havePrevious && free < TableSize) {
            const Entry& before = table[previous];
            table[free++] = {static_cast<std::uint16_t>(previous), static_cast<std::uint16_t>(before.length + 1),
                             static_cast<std::uint8_t>(first), before.first};
        }
        previous = code;
        havePrevious = true;
    }
    return true;
}

}  // namespace hydrelle
