// Temporary folders and files for the tests, on every platform.
#pragma once

#include <string>

// A fresh temporary directory.
std::string make_temp_directory();

void write_file(const std::string& path, const std::string& contents);
