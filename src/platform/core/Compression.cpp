/*
 * Packs and unpacks gzip data through zlib and reads one entry of a zip archive through libzip.
 * Both gzip directions share one loop, which takes the zlib step function as an argument; the
 * caller sets up the stream first, and an owner ends it afterwards, also when the loop throws.
 * Unpacked bytes are checked against the limit block by block, so an oversized result stops early.
 */
#include "platform/core/Compression.h"

#include <memory>

#define ZLIB_CONST
#include <zip.h>
#include <zlib.h>

inline namespace platform
{

namespace
{

// In zlib, 16 on top of the window bits selects the gzip wrapper instead of the zlib one.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr size_t kBlockSize = 1 << 15;

template <class T, class Release>
auto Owned(T* resource, Release release)
{
    return std::unique_ptr<T, Release>(resource, release);
}

void AppendWithin(size_t limit, std::string& bytes, std::string_view block)
{
    if (bytes.size() + block.size() > limit)
        throw CompressionError("The unpacked data is too large");
    bytes += block;
}

/// Feeds all of the input to `deflate` or `inflate` and collects what comes out.
std::string RunStream(z_stream& stream, int (*step)(z_stream*, int), int flush, std::string_view input, size_t limit)
{
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());

    std::string output;
    char block[kBlockSize];
    // Cut-off input ends here too: once nothing is left to read, zlib reports Z_BUF_ERROR, which
    // is neither accepted status, so the loop cannot spin.
    for (int status = Z_OK; status != Z_STREAM_END;)
    {
        stream.next_out = reinterpret_cast<Bytef*>(block);
        stream.avail_out = kBlockSize;
        status = step(&stream, flush);
        if (status != Z_OK && status != Z_STREAM_END)
            throw CompressionError("The gzip data is damaged");
        AppendWithin(limit, output, {block, kBlockSize - stream.avail_out});
    }
    return output;
}

}

std::string Gzip(std::string_view bytes)
{
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
    const auto owner = Owned(&stream, deflateEnd);
    return RunStream(stream, deflate, Z_FINISH, bytes, std::string::npos);
}

std::string Gunzip(std::string_view packed, size_t limit)
{
    z_stream stream{};
    inflateInit2(&stream, kGzipWindowBits);
    const auto owner = Owned(&stream, inflateEnd);
    return RunStream(stream, inflate, Z_NO_FLUSH, packed, limit);
}

std::optional<std::string> UnzipFirstEntry(std::string_view archive, size_t limit)
{
    const CompressionError damaged("The zip archive is damaged");
    if (archive.empty())
        throw damaged;

    // The 0 leaves the archive's bytes with the caller, so they must outlive everything opened on
    // them here.
    auto source = Owned(zip_source_buffer_create(archive.data(), archive.size(), 0, nullptr), zip_source_free);
    const auto zip = Owned(zip_open_from_source(source.get(), ZIP_RDONLY, nullptr), zip_discard);
    if (!zip)
        throw damaged;
    source.release(); // The archive owns it now.
    if (zip_get_num_entries(zip.get(), 0) == 0)
        return std::nullopt;

    // Declared after the archive, so that it is closed before the archive is discarded.
    const auto entry = Owned(zip_fopen_index(zip.get(), 0, 0), zip_fclose);
    if (!entry)
        throw damaged;
    std::string bytes;
    char block[kBlockSize];
    while (const zip_int64_t count = zip_fread(entry.get(), block, kBlockSize))
    {
        if (count < 0)
            throw damaged;
        AppendWithin(limit, bytes, {block, static_cast<size_t>(count)});
    }
    return bytes;
}

}
