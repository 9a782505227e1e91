// What the POSIX side learns of the terminal's character set at start and its key wait
// needs: how many bytes a key's character takes.
#pragma once

namespace console {

// How the characters of a set are built, as far as reading a key needs to know.
enum class CharsetKind {
    utf8,         // one to four bytes, as the lead byte says
    double_byte,  // a lead byte at or above 0x80 and one trail byte (CP949, EUC-KR)
    single_byte,  // one byte each
};

// The kind of the set that platform_init_output found.
CharsetKind terminal_charset_kind();

}  // namespace console
