// Reading the menu's parameters from the console: words split at white space, each into a buffer of
// fixed capacity, and decimal numbers.
#pragma once

#include <string>

namespace dunmere {

// Reads one word of at most capacity - 1 characters into `word`. A longer word is read to its end and
// refused, so that nothing is sent cut; false also at the end of input.
bool ReadWord(std::wstring& word, size_t capacity);
// Reads a signed decimal number; false when none can be read.
bool ReadNumber(int& number);

}  // namespace dunmere
