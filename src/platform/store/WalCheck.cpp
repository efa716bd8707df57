#include "platform/store/WalCheck.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace platform {

namespace {

constexpr size_t kHeaderSize = 32;
constexpr size_t kFrameHeaderSize = 24;
constexpr uint32_t kMagicLittle = 0x377f0682;
constexpr uint32_t kMagicBig = 0x377f0683;

// Header fields and stored sums are read big-endian under either magic; the magic only decides how
// the summed words are read.
uint32_t BigEndian32(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// The WAL checksum: pairs of 32-bit words summed into two running values, the words read in
// the byte order the header's magic names.
void Checksum(bool bigEndian, const unsigned char* data, size_t size, uint32_t& s0, uint32_t& s1) {
    // The second sum takes in the first one already updated, so order matters: from 0, 0 the words
    // 1, 2 give 1, 3, and then 3, 4 give 7, 14.
    for (size_t at = 0; at + 8 <= size; at += 8) {
        uint32_t a = 0, b = 0;
        if (bigEndian) {
            a = BigEndian32(data + at);
            b = BigEndian32(data + at + 4);
        } else {
            std::memcpy(&a, data + at, 4);
            std::memcpy(&b, data + at + 4, 4);
        }
        s0 += a + s1;
        s1 += b + s0;
    }
}

}  // namespace

WalState CheckWal(const std::string& walPath, std::string& reason) {
    std::ifstream in(walPath, std::ios::binary);
    if (!in) return WalState::None;
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.empty()) return WalState::None;
    if (bytes.size() < kHeaderSize) {
        reason = "the -wal file is cut short";
        return WalState::Damaged;
    }
    const unsigned char* header = bytes.data();
    const uint32_t magic = BigEndian32(header);
    const uint32_t pageSize = BigEndian32(header + 8);
    if ((magic != kMagicLittle && magic != kMagicBig) || pageSize < 512 || pageSize > 65536 ||
        (pageSize & (pageSize - 1)) != 0) {
        reason = "the -wal file has no valid header";
        return WalState::Damaged;
    }
    const bool bigEndian = magic == kMagicBig;
    uint32_t s0 = 0, s1 = 0;
    Checksum(bigEndian, header, 24, s0, s1);
    if (s0 != BigEndian32(header + 24) || s1 != BigEndian32(header + 28)) {
        reason = "the -wal file's header fails its checksum";
        return WalState::Damaged;
    }
    const size_t frameSize = kFrameHeaderSize + pageSize;
    auto ofThisGeneration = [&](size_t at) { return std::memcmp(bytes.data() + at + 8, header + 16, 8) == 0; };
    bool broken = false;
    for (size_t at = kHeaderSize; at + frameSize <= bytes.size(); at += frameSize) {
        const unsigned char* frame = bytes.data() + at;
        uint32_t f0 = s0, f1 = s1;
        Checksum(bigEndian, frame, 8, f0, f1);
        Checksum(bigEndian, frame + kFrameHeaderSize, pageSize, f0, f1);
        const bool sound = !broken && f0 == BigEndian32(frame + 16) && f1 == BigEndian32(frame + 20);
        if (!ofThisGeneration(at)) {
            // Frames of an older generation (left behind when the log restarted) carry older salts
            // and end the log. A frame whose sum continues this generation's, or one followed by
            // frames of this generation, is of this generation too, with its salt damaged.
            if (sound) {
                reason = "a frame of the -wal file has a damaged salt";
                return WalState::Damaged;
            }
            for (size_t later = at + frameSize; later + frameSize <= bytes.size(); later += frameSize) {
                if (ofThisGeneration(later)) {
                    reason = "a frame in the middle of the -wal file has a damaged salt";
                    return WalState::Damaged;
                }
            }
            break;
        }
        if (broken) {
            reason = "a frame in the middle of the -wal file fails its checksum";
            return WalState::Damaged;
        }
        if (!sound) {
            broken = true;  // only damage if anything of this generation follows
            continue;
        }
        s0 = f0;
        s1 = f1;
    }
    return WalState::Intact;
}

}  // namespace platform
