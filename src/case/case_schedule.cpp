/*
 * Turns a schedule into the JSON list saved inside a case, and reads that list back out of the
 * case's text. Reading is driven by parser events: ScheduleReader counts nesting in depth_, so
 * that the case object is 1, the schedule's list 2 and a row 3, and plain values within a row end
 * in value(), which checks them and sets the row's cell. The first mistake drops the schedule,
 * keeps the reason and stops the parse.
 */
#include "case/case_schedule.h"

#include "calc/input/text_limits.h"
#include "case/case_json.h"
#include "case/text_excerpt.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace glassfin {

nlohmann::ordered_json scheduleJson(const Schedule& schedule) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (std::size_t r = 0; r < schedule.rows.size(); ++r) {
        const ScheduleRow& row = schedule.rows[r];
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        for (const ScheduleColumn& column : schedule.columns) {
            // The first row names every column, so that the columns keep their order; an
            // empty text leaves the key to the base case, as an empty cell does.
            std::string text = cellText(row, column);
            // With the columns label and t1 and a second row that fills only label, row 1 is
            // written with both keys and row 2 with label alone.
            if (text.empty() && r > 0) {
                continue;
            }
            object[std::string(columnKey(column))] = text;
        }
        rows.push_back(std::move(object));
    }
    return rows;
}

namespace {

// Reads the schedule of a case through the parser's SAX interface, as the case reader reads
// the fields: the rest of the case is passed over, a number keeps the text it was written with.
class ScheduleReader : public nlohmann::json_sax<nlohmann::json> {
  public:
    // Stays filled after its list has closed: start_array relies on that to notice a second list
    // under the same key.
    std::optional<Schedule> schedule;
    std::string problem;

    bool null() override { return value({}, false); }
    bool boolean(bool) override { return value({}, false); }
    bool number_integer(number_integer_t v) override { return value(std::to_string(v), true); }
    bool number_unsigned(number_unsigned_t v) override { return value(std::to_string(v), true); }
    // The parser hands over a float's own text, so 1.50 stays "1.50"; integers are printed anew
    // from their value.
    bool number_float(number_float_t, const string_t& written) override {
        return value(written, true);
    }
    bool string(string_t& text) override { return value(std::move(text), true); }
    bool binary(binary_t&) override { return value({}, false); }
    bool key(string_t& name) override {
        key_ = std::move(name);
        return true;
    }
    bool start_object(std::size_t) override {
        // Counted before the tests, so depth_ is already that of the object being opened. Objects
        // elsewhere in the case only raise the count.
        ++depth_;
        if (inSchedule() && depth_ == 3) {
            row_ = ScheduleRow{};
            row_.line = static_cast<int>(schedule->rows.size()) + 1;
            given_.clear();
        } else if (depth_ == 2 && key_ == scheduleKey) {
            return fail("field schedule must be a list of rows");
        } else if (inSchedule()) {
            return fail(rowPlace() + "a row must be a JSON object of texts");
        }
        return true;
    }
    bool end_object() override {
        if (inSchedule() && depth_ == 3) {
            schedule->rows.push_back(std::move(row_));
        }
        --depth_;
        return true;
    }
    bool start_array(std::size_t) override {
        ++depth_;
        if (depth_ == 2 && key_ == scheduleKey && schedule) {
            return fail("field schedule is given twice");
        }
        if (depth_ == 2 && key_ == scheduleKey) {
            schedule.emplace();
            scheduleDepth_ = depth_;
        } else if (inSchedule()) {
            return fail(rowPlace() + "a row must be a JSON object of texts");
        }
        return true;
    }
    bool end_array() override {
        // Compared before depth_ drops, while it still names the list being closed. With
        // scheduleDepth_ back at 0, the keys after the schedule are passed over again.
        if (inSchedule() && depth_ == scheduleDepth_) {
            scheduleDepth_ = 0;
        }
        --depth_;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return fail("the case is not JSON");
    }

  private:
    int depth_ = 0;
    int scheduleDepth_ = 0; // of the schedule's list while it is read
    std::string key_;
    ScheduleRow row_;
    std::vector<ScheduleColumn> given_; // the row's keys so far

    bool inSchedule() const { return scheduleDepth_ > 0 && depth_ >= scheduleDepth_; }
    std::string rowPlace() const {
        // rows holds the finished rows only, so the row being read is one further. This reads
        // schedule, so the text must be built before fail() empties it, as it is when passed as an
        // argument.
        return "schedule row " + std::to_string(schedule->rows.size() + 1) + ": ";
    }
    bool fail(std::string why) {
        // Returning false ends the parse, so no later event meets the emptied schedule.
        problem = std::move(why);
        schedule.reset();
        return false;
    }
    bool value(std::string text, bool isText) {
        if (depth_ == 1 && key_ == scheduleKey) {
            return fail("field schedule must be a list of rows");
        }
        if (!inSchedule()) {
            return true;
        }
        if (depth_ == scheduleDepth_) {
            return fail(rowPlace() + "a row must be a JSON object of texts");
        }
        HeaderMeaning meaning = headerMeaning(key_);
        // A meaning found for the key is not enough: the key must also be spelled exactly as
        // columnKey writes it.
        if (!meaning.column || key_ != columnKey(*meaning.column)) {
            return fail(rowPlace() + "unknown field " + quotedExcerpt(key_));
        }
        if (!isText) {
            return fail(rowPlace() + "field " + quotedExcerpt(key_) +
                        " must be a text or a number");
        }
        // given_ starts empty with each row and catches a key repeated in one row; the schedule's
        // columns span all rows, and a key found there is normal from the second row on.
        if (std::find(given_.begin(), given_.end(), *meaning.column) != given_.end()) {
            return fail(rowPlace() + "field " + quotedExcerpt(key_) + " is given twice");
        }
        given_.push_back(*meaning.column);
        if (meaning.column->kind == ScheduleColumn::Kind::label && holdsControl(text)) {
            return fail(rowPlace() + "field label holds a control character");
        }
        if (meaning.column->kind == ScheduleColumn::Kind::label && exceedsBookTextLimit(text)) {
            return fail(rowPlace() + "field label is longer than " + std::to_string(bookTextLimit) +
                        " characters");
        }
        auto& columns = schedule->columns;
        if (std::find(columns.begin(), columns.end(), *meaning.column) == columns.end()) {
            columns.push_back(*meaning.column);
        }
        // Comes last because it moves the text away, which the label checks above still read.
        setCell(row_, *meaning.column, std::move(text));
        return true;
    }
};

} // namespace

CaseScheduleRead scheduleOfCase(std::string_view caseText) {
    ScheduleReader reader;
    // The result can be ignored: each refusal passes through fail() and leaves a problem that is
    // not empty. Text after the case's closing brace is a parse error too.
    nlohmann::json::sax_parse(caseText.begin(), caseText.end(), &reader);
    if (!reader.problem.empty()) {
        return {std::nullopt, std::move(reader.problem)};
    }
    return {std::move(reader.schedule), {}};
}

} // namespace glassfin
