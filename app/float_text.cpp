#include "app/float_text.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace bp {

namespace detail {

char* writeFloatPortable(char* first, char* last, float v) {
  char buf[64];
  int n = 0;
  if (std::isnan(v)) {
    n = std::snprintf(buf, sizeof buf, "%s", std::signbit(v) ? "-nan" : "nan");
  } else if (std::isinf(v)) {
    n = std::snprintf(buf, sizeof buf, "%s", v < 0 ? "-inf" : "inf");
  } else if (v == 0) {
    n = std::snprintf(buf, sizeof buf, "%s", std::signbit(v) ? "-0" : "0");
  } else {
    // The fewest significant digits that read back as v (at most 9 for a float).
    char sci[32];
    int digits = 1;
    for (; digits < 9; ++digits) {
      std::snprintf(sci, sizeof sci, "%.*e", digits - 1, static_cast<double>(v));
      if (std::strtof(sci, nullptr) == v) break;
    }
    std::snprintf(sci, sizeof sci, "%.*e", digits - 1, static_cast<double>(v));
    // sci is [-]d[.ddd]e±XX: split it into its digits and decimal exponent.
    const bool negative = sci[0] == '-';
    std::string ds;
    const char* p = sci + (negative ? 1 : 0);
    for (; *p != 'e'; ++p)
      if (*p != '.') ds += *p;
    const int exp = std::atoi(p + 1);
    const int nd = static_cast<int>(ds.size());
    const int expDigits = std::abs(exp) >= 100 ? 3 : 2;
    const int sciLen = nd + (nd > 1 ? 1 : 0) + 2 + expDigits;
    const int fixedLen = exp >= nd - 1 ? exp + 1 : exp >= 0 ? nd + 1 : nd + 1 - exp;
    std::string out = negative ? "-" : "";
    if (fixedLen <= sciLen) {
      if (exp >= nd - 1) {
        // An integer: of the texts this long, the exact value is nearest.
        char whole[64];
        std::snprintf(whole, sizeof whole, "%.0f", std::fabs(static_cast<double>(v)));
        out += whole;
      } else if (exp >= 0) {
        out += ds.substr(0, exp + 1) + "." + ds.substr(exp + 1);
      } else {
        out += "0." + std::string(-exp - 1, '0') + ds;
      }
    } else {
      out += ds.substr(0, 1);
      if (nd > 1) out += "." + ds.substr(1);
      char e[16];
      std::snprintf(e, sizeof e, "e%c%02d", exp < 0 ? '-' : '+', std::abs(exp));
      out += e;
    }
    n = std::snprintf(buf, sizeof buf, "%s", out.c_str());
  }
  if (n < 0 || n > last - first) return first;
  std::memcpy(first, buf, static_cast<size_t>(n));
  return first + n;
}

bool readFloatPortable(std::string_view s, float* v) {
  if (s.empty() || s.size() > 200) return false;
  const char c = s[0];
  if (c != '-' && c != '.' && !(c >= '0' && c <= '9') && c != 'i' && c != 'I' && c != 'n' &&
      c != 'N')
    return false;
  if (s.find_first_of("xX") != std::string_view::npos && s.find_first_of("nN") == s.npos)
    return false;  // strtof would read hex
  const std::string text(s);
  char* end = nullptr;
  errno = 0;
  const float r = std::strtof(text.c_str(), &end);
  if (end != text.c_str() + text.size() || errno == ERANGE) return false;
  *v = r;
  return true;
}

}  // namespace detail

#if defined(__cpp_lib_to_chars)
char* writeFloat(char* first, char* last, float v) {
  auto [p, ec] = std::to_chars(first, last, v);
  return ec == std::errc() ? p : first;
}
bool readFloat(std::string_view s, float* v) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), *v);
  return ec == std::errc() && p == s.data() + s.size();
}
#else
char* writeFloat(char* first, char* last, float v) {
  return detail::writeFloatPortable(first, last, v);
}
bool readFloat(std::string_view s, float* v) {
  return detail::readFloatPortable(s, v);
}
#endif

}  // namespace bp
