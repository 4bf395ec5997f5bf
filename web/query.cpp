#include "web/query.h"

#include <vector>

namespace bp {

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// application/x-www-form-urlencoded: '+' is a space, %XY a byte; a broken escape stays as it is.
std::string decode(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') {
      out += ' ';
    } else if (s[i] == '%' && i + 2 < s.size() && hexDigit(s[i + 1]) >= 0 &&
               hexDigit(s[i + 2]) >= 0) {
      out += static_cast<char>(hexDigit(s[i + 1]) * 16 + hexDigit(s[i + 2]));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

}  // namespace

bool webOptionsFromQuery(std::string_view query, const std::string& storePath, WebOptions* out,
                         std::string* error) {
  if (!query.empty() && query.front() == '?') query.remove_prefix(1);
  std::vector<std::string> args = {"bloompot", "--store", storePath};
  bool control = false;
  while (!query.empty()) {
    size_t amp = query.find('&');
    std::string_view pair = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
    size_t eq = pair.find('=');
    std::string key = decode(pair.substr(0, eq));
    std::string value = eq == std::string_view::npos ? "" : decode(pair.substr(eq + 1));
    if (key == "seed" || key == "ads" || key == "screen") {
      args.push_back("--" + key);
      args.push_back(value);
    } else if (key == "control") {
      control = value == "1";
    }
  }
  if (control) args.push_back("--headless");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  WebOptions parsed;
  if (!parseOptions(static_cast<int>(argv.size()), argv.data(), &parsed.options, error)) {
    *out = WebOptions{};
    out->options.storePath = storePath;
    return false;
  }
  parsed.control = control;
  *out = std::move(parsed);
  return true;
}

}  // namespace bp
