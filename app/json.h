// A small JSON writer for the control protocol: deterministic number formatting (the shortest
// form that reads back exactly) and escaped strings. Commas are placed automatically.
#pragma once

#include <string>
#include <string_view>

namespace bp {

// The length of the well-formed UTF-8 sequence that starts at s[i] (i < s.size()), or 0 when
// the byte there does not start one.
size_t utf8Sequence(std::string_view s, size_t i);

// Strings are written as valid UTF-8 whatever they hold: a byte that is not part of a
// well-formed sequence becomes U+FFFD.
class Json {
 public:
  Json& key(std::string_view k);  // the next value belongs to this key
  Json& str(std::string_view s);
  Json& num(int v);
  Json& num(float v);  // null for NaN or infinity
  Json& boolean(bool v);
  Json& null();
  Json& open(char c);  // '{' or '['
  Json& close(char c);
  const std::string& text() const { return out_; }

 private:
  void writeString(std::string_view s);
  void value();  // a comma before every value but the first of its container
  std::string out_;
  bool first_ = true;
  bool afterKey_ = false;
};

}  // namespace bp
