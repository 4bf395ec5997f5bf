// Floats as text exactly as std::to_chars writes them and std::from_chars reads them: the
// fewest characters that read back as the same float. The web's standard library has no
// floating-point charconv; there an equivalent built on printf and strtof stands in, so the
// control protocol answers with the same text on every platform.
#pragma once

#include <string_view>

namespace bp {

// Writes v into [first, last) the way std::to_chars(first, last, v) does; returns the end of
// what was written, or first when it does not fit (nothing usable is written then).
char* writeFloat(char* first, char* last, float v);
// Reads the whole of s as a float the way std::from_chars does (no leading '+' or space, no
// hex); false when s is not entirely one number or it is out of range.
bool readFloat(std::string_view s, float* v);

namespace detail {
// The stand-ins themselves, on every platform, so tests can hold them to the standard ones.
char* writeFloatPortable(char* first, char* last, float v);
bool readFloatPortable(std::string_view s, float* v);
}  // namespace detail

}  // namespace bp
