// Prints the version strings that Windows shows in a program's file properties, one per
// line as "file: Name=value", for each file named on the command line. Exits 1 where a
// file has no version resource.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::wstring widen(const char* text)
{
    std::wstring wide;
    for (const char* c = text; *c != '\0'; ++c) wide += static_cast<wchar_t>(static_cast<unsigned char>(*c));
    return wide;
}

bool print_version_strings(const char* file)
{
    std::wstring path = widen(file);
    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    if (size == 0) return false;
    std::vector<unsigned char> info(size);
    if (!GetFileVersionInfoW(path.c_str(), 0, size, info.data())) return false;
    for (const char* name : {"ProductName", "FileVersion", "FileDescription", "LegalCopyright"}) {
        std::wstring key = L"\\StringFileInfo\\040904B0\\" + widen(name);
        wchar_t* value = nullptr;
        UINT length = 0;
        if (!VerQueryValueW(info.data(), key.c_str(), reinterpret_cast<void**>(&value), &length)) return false;
        std::string narrow;
        for (UINT i = 0; i < length && value[i] != L'\0'; ++i)
            narrow += value[i] < 0x80 ? static_cast<char>(value[i]) : '?';
        std::printf("%s: %s=%s\n", file, name, narrow.c_str());
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        if (!print_version_strings(argv[i])) {
            std::printf("%s: no version resource\n", argv[i]);
            status = 1;
        }
    }
    return status;
}
