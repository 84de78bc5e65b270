// Code page 437, the character set of the screens and the data file.
#pragma once

#include <string>
#include <string_view>

namespace korvane {

// The Unicode character that code page 437 byte `byte` shows.
char32_t cp437ToUnicode(unsigned char byte);

// UTF-8 text (the program's literals) to code page 437 bytes; characters
// that code page 437 lacks become '?'.
std::string cp437(std::string_view utf8);

// Code page 437 bytes to UTF-8 (snapshots, terminal, command-line output).
std::string utf8FromCp437(std::string_view bytes);

void appendUtf8(std::string& out, char32_t c);

// The length of the UTF-8 sequence that starts at `at` of `text`, 0 when no
// valid one starts there.
std::size_t utf8SequenceLength(std::string_view text, std::size_t at);

// "UTF-16" or "UTF-32" when `text` starts like text in one of them: with
// its byte order mark, or with the NUL bytes that ASCII characters carry
// in it; null otherwise. Such files must be saved as UTF-8 (or, for the
// data file, code page 437) to be read.
const char* wideUnicodeForm(std::string_view text);

}  // namespace korvane
