// A libFuzzer target with a fault planted on purpose, for the runner's own test: an input
// that begins with '3' reads past the end of an array, which UndefinedBehaviorSanitizer
// reports (AddressSanitizer alone would not: the read stays inside the record). It writes to
// both descriptors first, as the programs do, so that the runner's -close_fd_mask meets it.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include <unistd.h>

namespace {

struct Record {
    int given[4];
    int count;
};

Record record = {{1, 2, 3, 4}, 0};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    (void)!write(1, "out\n", 4);
    (void)!write(2, "err\n", 4);
    int index = data[0] == '3' ? 4 : data[0] % 4;
    volatile int value = record.given[index];
    (void)value;
    return 0;
}
