#pragma once
// Standard output for an export, as a stream that remembers why a write
// failed and how much had been written: std::cout keeps neither.

#include <sys/types.h>

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <streambuf>
#include <string>

namespace aptiquiz::cli {

// The exit status of a command whose output could not be written (a full
// disk, a closed pipe): EX_IOERR, apart from bad arguments' 2.
inline constexpr int kOutputError = 74;

// A write that failed, with its reason; the command exits kOutputError.
class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using WriteFunction = ssize_t (*)(int fd, const void* data, size_t size);

// Unbuffered: each write goes to the descriptor at once, in full or not at
// all (the stream's badbit). Writes interrupted by a signal are retried.
class DescriptorBuffer final : public std::streambuf {
public:
    explicit DescriptorBuffer(int fd, WriteFunction write = nullptr);

    // The errno of the first failed write; 0 while none failed.
    int error() const { return error_; }
    uint64_t written() const { return written_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize size) override;

private:
    int fd_;
    WriteFunction write_;
    int error_ = 0;
    uint64_t written_ = 0;
};

// "disk full; the output is partial (65536 bytes written)": why `buffer`'s
// writes stopped and what they left behind.
std::string WriteFailure(const DescriptorBuffer& buffer);

}  // namespace aptiquiz::cli
