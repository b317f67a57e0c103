#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Image and snapshot texts are read a line at a time and a word at a time,
// as a stream in the classic locale reads them, without the stream library.

// The lines of a text, split at '\n': the last one may lack it, and a final
// '\n' starts no line.
std::vector<std::string> TextLines(const std::string& strText);

// The first nMax words of a line: runs of characters other than space, tab,
// '\n', '\v', '\f' and '\r'.
std::vector<std::string> LineWords(const std::string& strLine, std::size_t nMax);
