/*
 * Sends stream output straight to a file descriptor and remembers the first error and the bytes
 * written, from which the failure message is made.
 */
#include "output_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace aptiquiz::cli {

namespace {

std::string Reason(int error) {
    switch (error) {
        case ENOSPC:
            return "disk full";
        case EDQUOT:
            return "disk quota exceeded";
        case EPIPE:
            return "broken pipe (the reader has gone)";
        case EFBIG:
            return "file too large for this system's limit";
        default: {
            std::string text = std::strerror(error);
            // Lowers the first letter to match the fixed reasons above: "Permission denied"
            // becomes "permission denied".
            if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] += 'a' - 'A';
            return text;
        }
    }
}

}  // namespace

DescriptorBuffer::DescriptorBuffer(int fd, WriteFunction write)
    : fd_(fd), write_(write != nullptr ? write : ::write) {}

// Single characters take the same path as blocks, so errors and the byte count are kept in one
// place.
DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

std::streamsize DescriptorBuffer::xsputn(const char* data, std::streamsize size) {
    if (error_ != 0) return 0;  // one failure ends the output: no holes in it
    std::streamsize done = 0;
    while (done < size) {
        const ssize_t wrote = write_(fd_, data + done, static_cast<size_t>(size - done));
        // A signal arrived before anything was written; the same bytes are tried again.
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            // A write of zero bytes sets no errno, so it is recorded as EIO; retrying it could
            // loop for ever.
            error_ = wrote < 0 ? errno : EIO;
            break;
        }
        // A short write is continued: if 60 of 100 bytes were taken, the next call offers the
        // other 40.
        done += wrote;
        written_ += static_cast<uint64_t>(wrote);
    }
    return done;
}

std::string WriteFailure(const DescriptorBuffer& buffer) {
    const std::string reason = Reason(buffer.error());
    if (buffer.written() == 0) return reason + "; nothing was written";
    return reason + "; the output is partial (" + std::to_string(buffer.written()) +
           " bytes written)";
}

}  // namespace aptiquiz::cli
