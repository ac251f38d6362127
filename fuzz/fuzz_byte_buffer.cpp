// Reads a ByteBuffer built from the input, choosing each read by a byte of the input itself.
#include "net/codec/ByteBuffer.h"

#include <cstdlib>

// Each pass reads one byte, picks the next read from its remainder by 8, and adds the width of
// that read to a running count that must not pass the input's size. The loop has no other way out,
// so EndOfStreamError is the normal end of a run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Net::ByteBuffer reader(std::span<const std::uint8_t>(data, size));
    std::size_t consumed = 0;
    try {
        while (true) {
            std::uint8_t op = reader.ReadByte();
            consumed += 1;
            switch (op % 8) {
                case 0:
                    reader.ReadShort();
                    consumed += 2;
                    break;
                case 1:
                    reader.ReadInt();
                    consumed += 4;
                    break;
                case 2:
                    reader.ReadLong();
                    consumed += 8;
                    break;
                case 3:
                    reader.ReadFloat();
                    consumed += 4;
                    break;
                case 4:
                    reader.ReadDouble();
                    consumed += 8;
                    break;
                case 5: {
                    // Here op is 5, 13 and so on up to 253, so the length runs from 15 to 759.
                    auto len = static_cast<std::uint16_t>(op * 3);
                    reader.ReadString(len);
                    consumed += len;
                    break;
                }
                case 6: {
                    auto bytes = reader.ReadBytes(op);
                    if (bytes.size() > op) std::abort();
                    consumed += bytes.size();
                    // A short result is accepted only at the end of the input: with op 14 and 5
                    // bytes left, 5 bytes come back and the count equals size.
                    if (bytes.size() < op && consumed != size) std::abort();
                    break;
                }
                default:
                    reader.ReadByte();
                    consumed += 1;
                    break;
            }
            // Catches a read that returned normally although too few bytes were left.
            if (consumed > size) std::abort();
        }
    } catch (const Net::EndOfStreamError&) {
    }
    return 0;
}
