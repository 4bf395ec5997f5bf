#include "app/json.h"

#include <cmath>
#include <cstdio>

#include "app/float_text.h"

namespace bp {

void Json::value() {
  // key has already written any comma needed, so the value after it adds none: {"a":1,"b":2}.
  if (afterKey_) {
    afterKey_ = false;
  } else {
    if (!first_) out_ += ',';
  }
  first_ = false;
}

Json& Json::key(std::string_view k) {
  if (!first_) out_ += ',';
  first_ = false;
  writeString(k);
  out_ += ':';
  afterKey_ = true;
  return *this;
}

Json& Json::str(std::string_view s) {
  value();
  writeString(s);
  return *this;
}

// Not well-formed: a stray continuation byte, an overlong form, a surrogate, a code point beyond
// U+10FFFF, a sequence cut short.
size_t utf8Sequence(std::string_view s, size_t i) {
  const auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b = at(i);
  if (b < 0x80) return 1;
  size_t n = 0;
  unsigned char lo = 0x80, hi = 0xbf;  // the range of the second byte
  if (b >= 0xc2 && b <= 0xdf) {
    n = 2;
  } else if (b >= 0xe0 && b <= 0xef) {
    n = 3;
    if (b == 0xe0) lo = 0xa0;
    if (b == 0xed) hi = 0x9f;
  } else if (b >= 0xf0 && b <= 0xf4) {
    n = 4;
    if (b == 0xf0) lo = 0x90;
    if (b == 0xf4) hi = 0x8f;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  if (at(i + 1) < lo || at(i + 1) > hi) return 0;
  for (size_t k = 2; k < n; ++k)
    if (at(i + k) < 0x80 || at(i + k) > 0xbf) return 0;
  return n;
}

void Json::writeString(std::string_view s) {
  out_ += '"';
  for (size_t i = 0; i < s.size();) {
    const char c = s[i];
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out_ += '\\';
      out_ += c;
    } else if (u < 0x20) {
      char buf[8];
      snprintf(buf, sizeof buf, "\\u%04x", u);
      out_ += buf;
    } else if (const size_t n = utf8Sequence(s, i); n == 0) {
      out_ += "\\ufffd";  // a byte that is not UTF-8 is answered as the replacement character
    } else {
      out_.append(s.substr(i, n));
      i += n;
      continue;
    }
    ++i;
  }
  out_ += '"';
}

Json& Json::num(int v) {
  value();
  out_ += std::to_string(v);
  return *this;
}

Json& Json::num(float v) {
  value();
  if (!std::isfinite(v)) {
    out_ += "null";
    return *this;
  }
  if (v == 0) v = 0;  // no "-0"
  char buf[32];
  out_.append(buf, writeFloat(buf, buf + sizeof buf, v));
  return *this;
}

Json& Json::boolean(bool v) {
  value();
  out_ += v ? "true" : "false";
  return *this;
}

Json& Json::null() {
  value();
  out_ += "null";
  return *this;
}

Json& Json::open(char c) {
  value();
  out_ += c;
  first_ = true;
  return *this;
}

Json& Json::close(char c) {
  out_ += c;
  first_ = false;
  return *this;
}

}  // namespace bp
