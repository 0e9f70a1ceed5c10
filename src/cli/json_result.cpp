#include "cli/json_result.h"

#include "calc/checks/not_computed.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace glassfin::cli {
namespace {

// Writes `"key": value` pairs straight into a buffer that holds the longest line of values.
class ValuesWriter {
  public:
    explicit ValuesWriter(std::string& out) : out_(out) {}
    ~ValuesWriter() { out_.append(buffer_, end_); }

    void add(std::string_view key, double value) {
        if (end_ != buffer_) {
            *end_++ = ',';
            *end_++ = ' ';
        }
        *end_++ = '"';
        end_ = std::copy(key.begin(), key.end(), end_);
        *end_++ = '"';
        *end_++ = ':';
        *end_++ = ' ';
        // The shortest text that reads back to the same double.
        end_ = std::to_chars(end_, end_ + 32, value).ptr;
    }

  private:
    std::string& out_;
    char buffer_[64 * 96]; // 96 values at most, each under 64 characters
    char* end_ = buffer_;
};

void appendValues(std::string& out, const CalculateOutcome& o) {
    if (!o.steps) {
        return;
    }
    ValuesWriter values(out);
    o.steps->visitValues(o.input, o.lt,
                         [&values](std::string_view key, double value) { values.add(key, value); });
}

void appendNumber(std::string& out, double value) {
    char buffer[32];
    // Records hold finite values only; a number JSON cannot hold is written as null.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    std::size_t plain = 0; // start of the run of characters that need no escape
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') {
            continue;
        }
        out.append(text.substr(plain, i - plain));
        plain = i + 1;
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default: {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        }
        }
    }
    out.append(text.substr(plain));
    out += '"';
}

void appendChecks(std::string& out, std::span<const CheckRecord> checks, const BasisSteps* steps) {
    out += "[";
    for (std::size_t i = 0; i < checks.size(); ++i) {
        const CheckRecord& c = checks[i];
        out += i == 0 ? "{\"id\": " : ", {\"id\": ";
        appendJsonString(out, c.id);
        out += ", \"clause\": ";
        appendJsonString(out, c.clause);
        out += ", \"demand\": ";
        appendNumber(out, c.demand);
        out += ", \"capacity\": ";
        appendNumber(out, c.capacity);
        out += ", \"ratio\": ";
        appendNumber(out, c.ratio);
        out += c.passes ? ", \"passes\": true" : ", \"passes\": false";
        out += c.advisory ? ", \"advisory\": true" : ", \"advisory\": false";
        if (std::string_view combination = steps ? steps->combinationOf(c.id) : std::string_view();
            !combination.empty()) {
            out += ", \"combination\": ";
            appendJsonString(out, combination);
        }
        if (isNotComputed(c)) {
            out += ", \"not_computed\": true";
        }
        out += '}';
    }
    out += "]";
}

} // namespace

void appendResultLine(std::string& out, const CaseResult& r) {
    out += "{\"label33\": ";
    appendJsonString(out, r.label33);
    out += ", \"label34\": ";
    appendJsonString(out, r.label34);
    out += ", \"message\": ";
    if (r.message) {
        appendJsonString(out, *r.message);
    } else {
        out += "null";
    }
    out += r.stopped ? ", \"stopped\": true" : ", \"stopped\": false";
    out += ", \"values\": {";
    if (r.outcome) {
        appendValues(out, *r.outcome);
    }
    out += "}, \"checks\": ";
    appendChecks(out, r.outcome ? r.outcome->checks() : std::span<const CheckRecord>{},
                 r.outcome ? r.outcome->steps.get() : nullptr);
    out += r.outcome && r.outcome->passes() ? ", \"passes\": true}\n" : ", \"passes\": false}\n";
}

} // namespace glassfin::cli
