/*
 * Compresses a text to Base64 and restores it. Both directions set up a zlib stream, hand it to
 * `pump`, which collects the output chunk by chunk, and release it through a scope guard even when
 * `pump` throws.
 */
#include "common/formats/string_compression.h"

#include "common/formats/base64.h"
#include "engine/scope_exit.h"
#include "engine/unicode.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <stdexcept>

namespace string_compression {
namespace {

// A negative window size asks zlib for a stream without its wrapper.
constexpr int raw_window = -MAX_WBITS;
constexpr int memory_level = 8;
constexpr std::size_t chunk_size = 16 * 1024;

// Feeds the whole input through `deflate` or `inflate`, to the end of the stream.
std::string pump(z_stream& stream, int (*step)(z_stream*, int), std::string_view input, std::size_t most_output)
{
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());

    std::string output;
    std::array<char, chunk_size> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk_size;
        // Z_FINISH tells zlib that no more input follows. An empty input gets it on the first
        // turn, so it still compresses to a complete stream.
        status = step(&stream, stream.avail_in == 0 ? Z_FINISH : Z_NO_FLUSH);
        // With the chunk full, Z_BUF_ERROR only asks for another turn. With space left, the input
        // ended too early, and the next check throws.
        const bool wants_room = status == Z_BUF_ERROR && stream.avail_out == 0;
        if (status != Z_OK && status != Z_STREAM_END && !wants_room)
            throw std::runtime_error("the text is not a complete DEFLATE stream");
        output.append(chunk.data(), chunk_size - stream.avail_out);
        // Checking after each chunk stops an oversized stream at most 16 KiB past the limit.
        if (output.size() > most_output)
            throw std::runtime_error("the compressed text is too large");
    }
    return output;
}

} // namespace

std::string compress(std::string_view uncompressedString)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, raw_window, memory_level, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    const engine::scope_exit release([&stream] { deflateEnd(&stream); });
    // No string can be longer than npos, so compressing has no limit.
    return base64::encode(pump(stream, deflate, uncompressedString, std::string::npos));
}

std::string decompress(std::string_view compressedString)
{
    z_stream stream{};
    if (inflateInit2(&stream, raw_window) != Z_OK)
        throw std::bad_alloc();
    const engine::scope_exit release([&stream] { inflateEnd(&stream); });
    // The limit counts the inflated bytes, before `repaired` sees them.
    return engine::unicode::repaired(pump(stream, inflate, base64::decode(compressedString), largest_text));
}

} // namespace string_compression
