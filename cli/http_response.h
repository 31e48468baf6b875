#pragma once
// An answer as the file handler builds it: status, fields and either a short
// text or a stretch of an open file, which the connection layer sends from
// the kernel without copying it.

#include <unistd.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace aptiquiz::cli {

// An open descriptor, closed with its owner.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.Release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept {
        if (this != &other) {
            Reset();
            fd_ = other.Release();
        }
        return *this;
    }
    ~UniqueFd() { Reset(); }
    int Get() const { return fd_; }
    int Release() { return std::exchange(fd_, -1); }
    void Reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

struct FileBody {
    UniqueFd fd;
    uint64_t offset = 0;
    uint64_t length = 0;
};

struct HttpResponse {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;              // sent when there is no file
    std::optional<FileBody> file;  // the body, when it comes from a file

    void SetHeader(std::string name, std::string value);
    void RemoveHeader(std::string_view name);
    // The value of a field set here, or empty.
    std::string_view Header(std::string_view name) const;
};

// A short plain-text answer (errors).
HttpResponse TextResponse(int status, std::string_view text);

}  // namespace aptiquiz::cli
