#include "app/json.h"

#include <cmath>
#include <cstdio>

#include "app/float_text.h"

namespace bp {

void Json::value() {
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

void Json::writeString(std::string_view s) {
  out_ += '"';
  for (char c : s) {
    unsigned char u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out_ += '\\';
      out_ += c;
    } else if (u < 0x20) {
      char buf[8];
      snprintf(buf, sizeof buf, "\\u%04x", u);
      out_ += buf;
    } else {
      out_ += c;
    }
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
