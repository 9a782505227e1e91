#include "test_files.h"

#include <atomic>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <fstream>

#ifndef _WIN32
#include <iconv.h>
#endif

namespace {

// Every folder a test process makes lies in one root of its own, removed with all it
// holds when the process ends, whether its tests passed or failed. The root's path is never
// destroyed, so that the removal at exit, which runs after the statics are gone, can use it.
const std::filesystem::path& temporary_root()
{
    static const std::filesystem::path* root = [] {
        auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        for (unsigned attempt = 0;; ++attempt) {
            auto* candidate =
                new std::filesystem::path(std::filesystem::temp_directory_path() /
                                          ("chemtools-test-" + std::to_string(stamp) + "-" + std::to_string(attempt)));
            if (std::filesystem::create_directory(*candidate)) return candidate;
            delete candidate;
        }
    }();
    static const bool removal_registered = [] {
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(*root, ignored);
        });
        return true;
    }();
    (void)removal_registered;
    return *root;
}

}  // namespace

std::string make_temp_directory()
{
    static std::atomic<unsigned> made{0};
    for (;;) {
        std::filesystem::path candidate = temporary_root() / std::to_string(made++);
        if (std::filesystem::create_directory(candidate)) return candidate.string();
    }
}

void write_file(const std::string& path, const std::string& contents)
{
    std::ofstream file(path, std::ios::binary);
    file << contents;
}

WorkingDirectory::WorkingDirectory(const std::string& directory) : previous_(std::filesystem::current_path())
{
    std::filesystem::current_path(directory);
}

WorkingDirectory::~WorkingDirectory()
{
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
}

std::string make_table_directory(const std::string& symbols, const std::string& weights)
{
    std::string directory = make_temp_directory();
    write_file(directory + "/file1.txt", symbols);
    write_file(directory + "/file2.txt", weights);
    return directory;
}

const std::string& korean_locale_directory()
{
    static const std::string directory = [] {
        // Made once for the whole test run, where the run says so (a CTest fixture).
        const char* shared = std::getenv("CHEMTOOLS_LOCALE_DIR");
        if (shared != nullptr && shared[0] != '\0') {
            std::string folder = shared;
            for (const char* charset : {"UTF-8", "CP949", "EUC-KR"}) {
                if (!std::filesystem::is_directory(folder + "/ko_KR." + charset)) return std::string();
            }
            return folder;
        }
#ifdef MAKE_LOCALES_SCRIPT
        // Run outside CTest: the same script makes them, once for this process.
        std::string made = make_temp_directory() + "/locales";
        std::string command = std::string("bash " MAKE_LOCALES_SCRIPT " ") + made + " >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0 || !std::filesystem::is_directory(made)) return std::string();
        return made;
#else
        return std::string();
#endif
    }();
    return directory;
}

#ifndef _WIN32
std::string in_charset(const std::string& utf8, const char* charset)
{
    iconv_t to = iconv_open(charset, "UTF-8");
    std::string out(utf8.size() * 2, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t in_left = utf8.size();
    char* at = out.data();
    std::size_t out_left = out.size();
    iconv(to, &in, &in_left, &at, &out_left);
    iconv_close(to);
    out.resize(out.size() - out_left);
    return out;
}
#endif
