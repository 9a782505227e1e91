#include "test_files.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>

std::string make_temp_directory()
{
    static std::atomic<unsigned> made{0};
    auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    for (;;) {
        std::filesystem::path candidate = std::filesystem::temp_directory_path() /
                                          ("chemtools-test-" + std::to_string(stamp) + "-" + std::to_string(made++));
        if (std::filesystem::create_directory(candidate)) return candidate.string();
    }
}

void write_file(const std::string& path, const std::string& contents)
{
    std::ofstream file(path, std::ios::binary);
    file << contents;
}
