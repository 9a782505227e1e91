// Temporary folders and files for the tests, on every platform.
#pragma once

#include <filesystem>
#include <string>

// A fresh temporary directory, removed with everything in it when the test process ends.
std::string make_temp_directory();

void write_file(const std::string& path, const std::string& contents);

// Makes directory the working directory for as long as the object lives, then puts the
// earlier one back.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const std::string& directory);
    ~WorkingDirectory();
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    std::filesystem::path previous_;
};

// A fresh temporary directory that holds an element table: file1.txt with symbols and
// file2.txt with weights.
std::string make_table_directory(const std::string& symbols, const std::string& weights);

// The directory holding compiled Korean locales (UTF-8, CP949, EUC-KR) for LOCPATH: the
// one that CHEMTOOLS_LOCALE_DIR names (made once per test run), or else one made once per
// process; empty where localedef cannot make them.
const std::string& korean_locale_directory();

#ifndef _WIN32
// A UTF-8 text in the character set charset (by iconv), as a terminal in that set gets it.
std::string in_charset(const std::string& utf8, const char* charset);
#endif
