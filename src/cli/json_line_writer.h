#pragma once
// A JSON line written as it goes, into the caller's buffer: no document is built. Its bytes
// are those nlohmann's dump(-1) writes (with invalid UTF-8 replaced), which scripts and the
// tests compare against.

#include <string>
#include <string_view>

namespace glassfin::cli {

class JsonLineWriter {
  public:
    explicit JsonLineWriter(std::string& out) : out_(out) {}

    JsonLineWriter& key(std::string_view name);
    JsonLineWriter& text(std::string_view value);
    JsonLineWriter& number(double value); // null when JSON cannot hold it
    JsonLineWriter& integer(long long value);
    JsonLineWriter& boolean(bool value);
    JsonLineWriter& null();
    JsonLineWriter& beginObject();
    JsonLineWriter& endObject();
    JsonLineWriter& beginArray();
    JsonLineWriter& endArray();

  private:
    void separate();
    std::string& out_;
    bool first_ = true;     // no value yet in the object or array just opened
    bool afterKey_ = false; // the value of a key comes next
};

// `value` as a JSON string, quotes included, appended to `out`.
void appendJsonText(std::string& out, std::string_view value);

} // namespace glassfin::cli
