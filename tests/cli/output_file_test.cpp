#include "output_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace aptiquiz::cli {
namespace {

// A descriptor that takes `room` bytes, at most `slice` a call, then fails
// with `error`; every other call is first interrupted by a signal.
struct FakeDisk {
    size_t room = 0;
    size_t slice = 0;
    int error = 0;
    bool interruptNext = false;
    std::string contents;
};
FakeDisk disk;

ssize_t FakeWrite(int, const void* data, size_t size) {
    disk.interruptNext = !disk.interruptNext;
    if (disk.interruptNext) {
        errno = EINTR;
        return -1;
    }
    const size_t take = std::min({size, disk.slice, disk.room - disk.contents.size()});
    if (take == 0) {
        errno = disk.error;
        return -1;
    }
    disk.contents.append(static_cast<const char*>(data), take);
    return static_cast<ssize_t>(take);
}

struct FailureCase {
    size_t room;
    int error;
    const char* message;
};

class WriteFailureTest : public ::testing::TestWithParam<FailureCase> {};

// Short writes and interruptions are carried on; the first failure stops the
// output and says why and how much of it is there.
TEST_P(WriteFailureTest, SaysWhyAndWhatWasLeft) {
    disk = FakeDisk{GetParam().room, 4096, GetParam().error, false, ""};
    DescriptorBuffer buffer(1, FakeWrite);
    std::ostream out(&buffer);
    const std::string chunk(64 * 1024, 'q');
    for (int i = 0; i < 3 && out; ++i)
        out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    out << "tail";
    EXPECT_FALSE(out);
    EXPECT_EQ(disk.contents, std::string(GetParam().room, 'q'));
    EXPECT_EQ(buffer.written(), GetParam().room);
    EXPECT_EQ(WriteFailure(buffer), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, WriteFailureTest,
    ::testing::Values(
        FailureCase{70000, ENOSPC, "disk full; the output is partial (70000 bytes written)"},
        FailureCase{0, ENOSPC, "disk full; nothing was written"},
        FailureCase{65536, EPIPE,
                    "broken pipe (the reader has gone); the output is partial (65536 bytes "
                    "written)"},
        FailureCase{10, EIO, "input/output error; the output is partial (10 bytes written)"}));

TEST(DescriptorBufferTest, WritesEverythingWhileThereIsRoom) {
    disk = FakeDisk{1 << 20, 1000, ENOSPC, false, ""};
    DescriptorBuffer buffer(1, FakeWrite);
    std::ostream out(&buffer);
    out << "question " << 1 << '\n' << std::string(5000, 'x');
    out.flush();
    EXPECT_TRUE(out);
    EXPECT_EQ(buffer.error(), 0);
    EXPECT_EQ(disk.contents, "question 1\n" + std::string(5000, 'x'));
}

}  // namespace
}  // namespace aptiquiz::cli
