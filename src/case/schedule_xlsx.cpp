#include "case/schedule_xlsx.h"

#include "case/temporary_file.h"

#include "calc/text/utf8.h"
#include "case/text_excerpt.h"

#include <libxml/xmlreader.h>
#include <xlsxwriter.h>
#include <zip.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

namespace glassfin {
namespace {

// Columns A to XFD and rows 1 to 1048576, as far as a sheet reaches.
constexpr std::size_t columnLimit = 16384;
constexpr long rowLimit = 1048576;

struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ZipCloser>;

struct Part {
    std::optional<std::string> bytes;
    std::string problem; // when the part is there but can't be read
};

Part readPart(zip_t* archive, const std::string& name) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive, name.c_str(), 0, &stat) != 0) {
        return {};
    }
    if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > xlsxPartLimit) {
        return {std::nullopt, "the part " + name + " unpacks to more than 64 MB"};
    }
    zip_file_t* file = zip_fopen(archive, name.c_str(), 0);
    if (!file) {
        return {std::nullopt, "the part " + name + " can't be unpacked"};
    }
    std::string bytes(static_cast<std::size_t>(stat.size), '\0');
    zip_int64_t got = zip_fread(file, bytes.data(), bytes.size());
    // One byte more than it says would show a part that lies about its size.
    char extra = 0;
    bool longer = got >= 0 && zip_fread(file, &extra, 1) > 0;
    zip_fclose(file);
    if (got < 0 || static_cast<std::size_t>(got) != bytes.size() || longer) {
        return {std::nullopt, "the part " + name + " can't be unpacked"};
    }
    return {std::move(bytes), {}};
}

// Sheet texts escape characters XML can't hold as _xHHHH_.
std::string unescaped(std::string text) {
    if (text.find("_x") == std::string::npos) {
        return text;
    }
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned code = 0;
        if (text.compare(i, 2, "_x") == 0 && i + 7 <= text.size() && text[i + 6] == '_') {
            auto [end, error] = std::from_chars(text.data() + i + 2, text.data() + i + 6, code, 16);
            if (error == std::errc() && end == text.data() + i + 6) {
                // A lone surrogate or a NUL is no character of a text.
                bool character = code != 0 && (code < 0xD800 || code > 0xDFFF);
                appendUtf8(out, character ? static_cast<char32_t>(code) : U'\uFFFD');
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// libxml2's streaming reader over one part, matching elements by their local names (so
// that the transitional and the strict namespaces both read), refusing a document type.
class PartReader {
  public:
    PartReader(const std::string& bytes, std::string name) : name_(std::move(name)) {
        reader_ = xmlReaderForMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                                     XML_PARSE_NONET | XML_PARSE_NOCDATA);
        if (reader_) {
            xmlTextReaderSetStructuredErrorHandler(reader_, &PartReader::onError, this);
        }
    }
    ~PartReader() {
        if (reader_) {
            xmlFreeTextReader(reader_);
        }
    }
    PartReader(const PartReader&) = delete;
    PartReader& operator=(const PartReader&) = delete;

    // The next node; false at the end or on an error (then problem() is set).
    bool next() {
        if (!reader_) {
            problem_ = "the part " + name_ + " can't be read";
            return false;
        }
        int read = xmlTextReaderRead(reader_);
        if (read == 1 && xmlTextReaderNodeType(reader_) == XML_READER_TYPE_DOCUMENT_TYPE) {
            problem_ = "the part " + name_ + " declares a document type, which no workbook does";
            return false;
        }
        if (read < 0 && problem_.empty()) {
            problem_ = "the part " + name_ + " is not well-formed XML" +
                       (error_.empty() ? "" : ": " + error_);
        }
        return read == 1;
    }
    int type() const { return xmlTextReaderNodeType(reader_); }
    bool isElement(std::string_view localName) const {
        return type() == XML_READER_TYPE_ELEMENT && name() == localName;
    }
    bool isEnd(std::string_view localName) const {
        return type() == XML_READER_TYPE_END_ELEMENT && name() == localName;
    }
    bool isEmpty() const { return xmlTextReaderIsEmptyElement(reader_) == 1; }
    bool isText() const {
        return type() == XML_READER_TYPE_TEXT || type() == XML_READER_TYPE_SIGNIFICANT_WHITESPACE ||
               type() == XML_READER_TYPE_CDATA;
    }
    std::string_view name() const { return text(xmlTextReaderConstLocalName(reader_)); }
    std::string_view value() const { return text(xmlTextReaderConstValue(reader_)); }
    // The attribute of that local name; with a namespace ending so, when one is given.
    std::optional<std::string> attribute(std::string_view localName,
                                         std::string_view namespaceEnd = {}) {
        std::optional<std::string> found;
        if (xmlTextReaderMoveToFirstAttribute(reader_) != 1) {
            return found;
        }
        do {
            std::string_view space = text(xmlTextReaderConstNamespaceUri(reader_));
            if (name() == localName && (namespaceEnd.empty() || space.ends_with(namespaceEnd)) &&
                (!namespaceEnd.empty() || space.empty())) {
                found = std::string(value());
            }
        } while (!found && xmlTextReaderMoveToNextAttribute(reader_) == 1);
        xmlTextReaderMoveToElement(reader_);
        return found;
    }
    const std::string& problem() const { return problem_; }
    void fail(std::string problem) { problem_ = "the part " + name_ + ": " + std::move(problem); }

  private:
    static std::string_view text(const xmlChar* chars) {
        return chars ? std::string_view(reinterpret_cast<const char*>(chars)) : std::string_view();
    }
    static void onError(void* self, xmlErrorPtr error) {
        auto* reader = static_cast<PartReader*>(self);
        if (reader->error_.empty() && error && error->message) {
            reader->error_ = error->message;
            while (!reader->error_.empty() && reader->error_.back() == '\n') {
                reader->error_.pop_back();
            }
            reader->error_ += " (line " + std::to_string(error->line) + ")";
        }
    }

    xmlTextReaderPtr reader_ = nullptr;
    std::string name_;
    std::string problem_;
    std::string error_;
};

// The text of the element the reader stands on, up to its end: every <t> within it, but
// not the phonetic runs (<rPh>) that East Asian spreadsheets add.
std::optional<std::string> elementText(PartReader& reader, std::string_view element) {
    std::string text;
    if (reader.isEmpty()) {
        return text;
    }
    int phonetic = 0;
    bool inText = false;
    while (reader.next()) {
        if (reader.isEnd(element)) {
            return unescaped(std::move(text));
        }
        if (reader.isElement("rPh") && !reader.isEmpty()) {
            ++phonetic;
        } else if (reader.isEnd("rPh")) {
            --phonetic;
        } else if (reader.isElement("t") || reader.isElement("v")) {
            inText = !reader.isEmpty();
        } else if (reader.isEnd("t") || reader.isEnd("v")) {
            inText = false;
        } else if (inText && phonetic == 0 && reader.isText()) {
            text += reader.value();
        }
        if (text.size() > xlsxPartLimit) {
            break;
        }
    }
    return std::nullopt;
}

// The target of the workbook's first sheet, as a name in the package.
struct SheetName {
    std::optional<std::string> name;
    std::string problem;
};

SheetName firstSheet(zip_t* archive) {
    Part workbook = readPart(archive, "xl/workbook.xml");
    if (!workbook.bytes) {
        return {std::nullopt, workbook.problem.empty() ? "no workbook in the file (xl/workbook.xml)"
                                                       : workbook.problem};
    }
    std::optional<std::string> id;
    {
        PartReader reader(*workbook.bytes, "xl/workbook.xml");
        while (!id && reader.next()) {
            if (reader.isElement("sheet")) {
                id = reader.attribute("id", "/relationships");
                if (!id) {
                    return {std::nullopt, "the workbook's first sheet names no part"};
                }
            }
        }
        if (!reader.problem().empty()) {
            return {std::nullopt, reader.problem()};
        }
    }
    if (!id) {
        return {std::nullopt, "the workbook holds no sheet"};
    }
    Part relations = readPart(archive, "xl/_rels/workbook.xml.rels");
    if (!relations.bytes) {
        return {std::nullopt, relations.problem.empty() ? "the workbook's relationships are missing"
                                                        : relations.problem};
    }
    PartReader reader(*relations.bytes, "xl/_rels/workbook.xml.rels");
    while (reader.next()) {
        if (reader.isElement("Relationship") && reader.attribute("Id") == id) {
            std::string target = reader.attribute("Target").value_or("");
            if (target.starts_with("/")) {
                target.erase(0, 1);
            } else {
                target = "xl/" + target;
            }
            if (target.find("..") != std::string::npos || target.size() <= 3) {
                return {std::nullopt, "the first sheet's part " + quotedExcerpt(target) +
                                          " lies outside the workbook"};
            }
            return {target, {}};
        }
    }
    if (!reader.problem().empty()) {
        return {std::nullopt, reader.problem()};
    }
    return {std::nullopt, "the first sheet's part is not among the workbook's relationships"};
}

// The workbook's shared strings, held once in one text: a cell refers to its string, and a
// string used by many cells is not copied for each.
struct SharedStrings {
    std::string texts;
    std::vector<std::uint32_t> ends; // where each string ends in `texts`
    std::string problem;

    std::size_t size() const { return ends.size(); }
    std::string_view operator[](std::size_t index) const {
        std::size_t start = index == 0 ? 0 : ends[index - 1];
        return std::string_view(texts).substr(start, ends[index] - start);
    }
};

SharedStrings sharedStrings(zip_t* archive) {
    Part part = readPart(archive, "xl/sharedStrings.xml");
    SharedStrings strings;
    if (!part.bytes) {
        strings.problem = part.problem;
        return strings;
    }
    PartReader reader(*part.bytes, "xl/sharedStrings.xml");
    while (reader.next()) {
        if (reader.isElement("si")) {
            auto text = elementText(reader, "si");
            if (!text) {
                break;
            }
            // Unescaped texts are never longer than the part they come from.
            strings.texts += *text;
            strings.ends.push_back(static_cast<std::uint32_t>(strings.texts.size()));
        }
    }
    strings.problem = reader.problem();
    return strings;
}

// "BC12": the column from 0 and the row from 1.
struct CellPlace {
    std::size_t column = 0;
    long row = 0;
};
std::optional<CellPlace> placeOf(std::string_view ref) {
    CellPlace place;
    std::size_t i = 0;
    for (; i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z'; ++i) {
        place.column = place.column * 26 + static_cast<std::size_t>(ref[i] - 'A' + 1);
        if (place.column > columnLimit) {
            return std::nullopt;
        }
    }
    if (i == 0 || i == ref.size()) {
        return std::nullopt;
    }
    auto [end, error] = std::from_chars(ref.data() + i, ref.data() + ref.size(), place.row);
    if (error != std::errc() || end != ref.data() + ref.size() || place.row < 1 ||
        place.row > rowLimit) {
        return std::nullopt;
    }
    --place.column;
    return place;
}

std::string columnLetters(std::size_t column) {
    std::string letters;
    for (++column; column > 0; column = (column - 1) / 26) {
        letters.insert(letters.begin(), static_cast<char>('A' + (column - 1) % 26));
    }
    return letters;
}

// A number as the spreadsheet shows it and saves it as CSV: to its 15 significant digits,
// so that a formula's 1.2000000000000002 is the 1.2 the engineer sees (and the CSV of the
// same sheet holds), and a typed number is the text typed.
std::string numberText(std::string_view stored) {
    double value = 0;
    auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), value);
    if (error != std::errc() || end != stored.data() + stored.size()) {
        return std::string(stored);
    }
    char buffer[32];
    return std::string(
        buffer,
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15).ptr);
}

struct SheetCell {
    std::optional<std::size_t> column;
    std::string type;
    std::string text;
};

} // namespace

std::string readXlsxRows(std::string_view bytes, TableSink& sink) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error)
                           : nullptr);
    zip_error_fini(&error);
    if (!archive) {
        if (source) {
            zip_source_free(source);
        }
        return "not an .xlsx workbook (no zip archive)";
    }
    SheetName sheet = firstSheet(archive.get());
    if (!sheet.name) {
        return sheet.problem;
    }
    SharedStrings strings = sharedStrings(archive.get());
    if (!strings.problem.empty()) {
        return strings.problem;
    }
    Part part = readPart(archive.get(), *sheet.name);
    if (!part.bytes) {
        return part.problem.empty() ? "the first sheet's part " + *sheet.name + " is missing"
                                    : part.problem;
    }
    PartReader reader(*part.bytes, *sheet.name);
    std::optional<long> headerRow;
    std::size_t headerWidth = 0;
    long lastRow = 0;
    // A row's cells: views of the shared strings, or of the row's own texts.
    std::vector<std::string_view> cells;
    std::deque<std::string> ownTexts;
    bool stopped = false;
    std::string rowProblem;
    std::size_t nextColumn = 0;
    auto placeCell = [&](SheetCell cell) {
        std::size_t column = cell.column.value_or(nextColumn);
        nextColumn = column + 1;
        if (column >= columnLimit) {
            reader.fail("row " + std::to_string(lastRow) + " has cells beyond column XFD");
            return false;
        }
        std::string_view text;
        if (cell.type == "s") {
            std::size_t index = 0;
            auto [end, failed] =
                std::from_chars(cell.text.data(), cell.text.data() + cell.text.size(), index);
            if (failed != std::errc() || end != cell.text.data() + cell.text.size() ||
                index >= strings.size()) {
                reader.fail("cell " + columnLetters(column) + std::to_string(lastRow) +
                            " names a shared string that is not there");
                return false;
            }
            text = strings[index];
        } else if (cell.type.empty() || cell.type == "n") {
            text = ownTexts.emplace_back(numberText(cell.text));
        } else if (cell.type == "b") {
            text = cell.text == "1" ? "TRUE" : "FALSE";
        } else {
            text = ownTexts.emplace_back(
                std::move(cell.text)); // inline, formula and error texts, dates
        }
        if (text.empty()) {
            return true;
        }
        // A header row sets the width: a later row's text beyond it is the row's problem,
        // and is not kept, so that a far-off cell costs no column of empty texts.
        if (headerRow && column >= headerWidth) {
            if (rowProblem.empty()) {
                rowProblem = columnLetters(column) + "列“" + excerpt(text) + "”超出了表头的" +
                             std::to_string(headerWidth) + "列";
            }
            return true;
        }
        if (cells.size() <= column) {
            cells.resize(column + 1);
        }
        cells[column] = text;
        return true;
    };
    auto endRow = [&]() -> bool {
        bool any = std::any_of(cells.begin(), cells.end(), [](auto& c) { return !c.empty(); });
        if (!headerRow) {
            if (any) {
                headerRow = lastRow;
                headerWidth = cells.size();
                stopped = !sink.header(cells);
            }
        } else if (any || !rowProblem.empty()) {
            stopped = !sink.row(static_cast<int>(lastRow - *headerRow), cells, rowProblem);
        }
        cells.clear();
        ownTexts.clear();
        rowProblem.clear();
        return !stopped;
    };
    bool inSheetData = false;
    std::string formulaProblem; // a formula whose value the workbook does not hold
    while (reader.next()) {
        if (reader.isElement("sheetData")) {
            inSheetData = !reader.isEmpty();
        } else if (reader.isEnd("sheetData")) {
            inSheetData = false;
        } else if (inSheetData && reader.isElement("row")) {
            long row = lastRow + 1;
            if (auto r = reader.attribute("r")) {
                auto [end, failed] = std::from_chars(r->data(), r->data() + r->size(), row);
                if (failed == std::errc() && end == r->data() + r->size() && row > rowLimit) {
                    reader.fail("row " + quotedExcerpt(*r) +
                                " lies beyond the last row of a "
                                "sheet (" +
                                std::to_string(rowLimit) + ")");
                    break;
                }
                if (failed != std::errc() || end != r->data() + r->size() || row <= lastRow) {
                    reader.fail("row " + quotedExcerpt(*r) + " is out of order");
                    break;
                }
            }
            lastRow = row;
            nextColumn = 0;
            if (reader.isEmpty() && !endRow()) {
                break;
            }
        } else if (inSheetData && reader.isEnd("row")) {
            if (!endRow()) {
                break;
            }
        } else if (inSheetData && reader.isElement("c")) {
            SheetCell cell;
            if (auto ref = reader.attribute("r")) {
                auto place = placeOf(*ref);
                if (!place || place->row != lastRow) {
                    reader.fail("cell " + quotedExcerpt(*ref) + " is no cell of row " +
                                std::to_string(lastRow));
                    break;
                }
                cell.column = place->column;
            }
            cell.type = reader.attribute("t").value_or("");
            if (!reader.isEmpty()) {
                // <v> holds the value (or a shared string's index), <is> an inline string;
                // a formula's text (<f>) is not the value.
                std::string value;
                bool inValue = false;
                bool inFormula = false;
                bool formula = false;
                bool cached = false;
                while (reader.next() && !reader.isEnd("c")) {
                    if (reader.isElement("f")) {
                        formula = true;
                        inFormula = !reader.isEmpty();
                    } else if (reader.isEnd("f")) {
                        inFormula = false;
                    } else if (reader.isElement("is")) {
                        auto text = elementText(reader, "is");
                        if (!text) {
                            break;
                        }
                        value = std::move(*text);
                    } else if (reader.isElement("v")) {
                        inValue = !reader.isEmpty();
                        cached = cached || inValue;
                    } else if (reader.isEnd("v")) {
                        inValue = false;
                    } else if (inValue && !inFormula && reader.isText()) {
                        value += reader.value();
                    }
                }
                cell.text = cell.type == "str" || cell.type == "inlineStr"
                                ? unescaped(std::move(value))
                                : std::move(value);
                // A workbook written by a program other than Excel may hold a formula
                // without its result: its text would be read as nothing, or as 0.
                if (formula && (!cached || (cell.text.empty() && cell.type != "str"))) {
                    formulaProblem = columnLetters(cell.column.value_or(nextColumn)) +
                                     std::to_string(lastRow) +
                                     " 是公式,无计算结果;请在Excel中保存后再导入";
                }
            }
            if (!formulaProblem.empty() || !reader.problem().empty() ||
                !placeCell(std::move(cell))) {
                break;
            }
        }
    }
    if (stopped) {
        return sink.refusal;
    }
    if (!formulaProblem.empty()) {
        return formulaProblem;
    }
    if (!reader.problem().empty()) {
        return reader.problem();
    }
    if (!headerRow) {
        return "第一个工作表中没有含文字的行";
    }
    return {};
}

TextTableRead readXlsxTable(std::string_view bytes) {
    TextTableSink sink;
    std::string problem = readXlsxRows(bytes, sink);
    if (!problem.empty()) {
        return {std::nullopt, std::move(problem)};
    }
    return {std::move(sink.table), {}};
}

ScheduleRead readScheduleXlsx(std::string_view bytes) {
    ScheduleBuilder builder;
    std::string problem = readXlsxRows(bytes, builder);
    if (!problem.empty()) {
        return {std::nullopt, std::move(problem)};
    }
    return builder.take();
}

namespace {

// libxlsxwriter writes only to a file: one beside the output, as the books' are, so that
// it is on the same disk and a killed run's is found there and removed by the next.
std::filesystem::path nominalTarget(const std::filesystem::path& output) {
    if (!output.empty() && output != "-") {
        return output;
    }
    std::error_code error;
    auto folder = std::filesystem::temp_directory_path(error);
    return (error ? std::filesystem::path(".") : folder) / "glassfin.xlsx";
}

// How wide a column shows its texts: CJK characters take two widths, others one.
double shownWidth(std::string_view text) {
    double width = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = std::max<std::size_t>(1, utf8SequenceLength(text.substr(i)));
        width += length >= 3 ? 2.0 : 1.0;
        i += length;
    }
    return width;
}

} // namespace

struct XlsxTableWriter::Workbook {
    explicit Workbook(const std::filesystem::path& output) : file(nominalTarget(output)) {}
    TemporaryBeside file;
    lxw_workbook* workbook = nullptr;
    lxw_worksheet* sheet = nullptr;
    lxw_format* header = nullptr;
    lxw_format* numbers[2][2] = {};
    lxw_format* failingText = nullptr;
    lxw_error result = LXW_NO_ERROR;
    std::vector<double> widths;
    lxw_row_t next = 1;

    void widen(std::size_t column, double width) {
        if (column >= widths.size()) {
            widths.resize(column + 1, 4.0);
        }
        widths[column] = std::min(60.0, std::max(widths[column], width + 1.0));
    }
};

XlsxTableWriter::XlsxTableWriter(const std::filesystem::path& output, bool constantMemory)
    : book_(std::make_unique<Workbook>(output)) {
    Workbook& b = *book_;
    if (b.file.path().empty()) {
        problem_ = "no temporary file could be made for the workbook";
        return;
    }
    std::string folder = b.file.path().parent_path().string();
    lxw_workbook_options options{};
    options.constant_memory = constantMemory ? LXW_TRUE : LXW_FALSE;
    // Its row files beside the workbook's, on the same disk: never in a /tmp held in memory.
    options.tmpdir = folder.empty() ? nullptr : folder.data();
    b.workbook = workbook_new_opt(b.file.path().string().c_str(), &options);
    if (!b.workbook) {
        problem_ = "libxlsxwriter could not start the workbook";
        return;
    }
    b.sheet = workbook_add_worksheet(b.workbook, nullptr);
    b.header = workbook_add_format(b.workbook);
    format_set_bold(b.header);
    auto numberFormat = [&](bool failing, bool governing) {
        lxw_format* format = workbook_add_format(b.workbook);
        format_set_num_format(format, "0.000");
        if (failing) {
            format_set_font_color(format, LXW_COLOR_RED);
        }
        if (governing) {
            format_set_bold(format);
        }
        return format;
    };
    for (int failing = 0; failing < 2; ++failing) {
        for (int governing = 0; governing < 2; ++governing) {
            b.numbers[failing][governing] = numberFormat(failing, governing);
        }
    }
    b.failingText = workbook_add_format(b.workbook);
    format_set_font_color(b.failingText, LXW_COLOR_RED);
}

XlsxTableWriter::~XlsxTableWriter() {
    if (book_ && book_->workbook) {
        workbook_close(book_->workbook);
    }
}

bool XlsxTableWriter::header(std::span<const std::string> header) {
    if (!book_->workbook) {
        return false;
    }
    Workbook& b = *book_;
    b.widths.assign(header.size(), 4.0);
    for (std::size_t c = 0; c < header.size() && b.result == LXW_NO_ERROR; ++c) {
        std::string text = validUtf8(header[c]);
        b.widen(c, shownWidth(text));
        b.result =
            worksheet_write_string(b.sheet, 0, static_cast<lxw_col_t>(c), text.c_str(), b.header);
    }
    return b.result == LXW_NO_ERROR;
}

bool XlsxTableWriter::row(std::span<const TableCell> row) {
    if (!book_->workbook) {
        return false;
    }
    Workbook& b = *book_;
    lxw_row_t at = b.next++;
    for (std::size_t c = 0; c < row.size() && b.result == LXW_NO_ERROR; ++c) {
        const TableCell& cell = row[c];
        auto column = static_cast<lxw_col_t>(c);
        if (cell.number) {
            b.widen(c, 6);
            b.result = worksheet_write_number(b.sheet, at, column, *cell.number,
                                              cell.whole ? nullptr
                                                         : b.numbers[cell.failing][cell.governing]);
        } else if (!cell.text.empty()) {
            std::string text = validUtf8(cell.text);
            b.widen(c, shownWidth(text));
            b.result = worksheet_write_string(b.sheet, at, column, text.c_str(),
                                              cell.failing ? b.failingText : nullptr);
        }
    }
    return b.result == LXW_NO_ERROR;
}

bool XlsxTableWriter::finish(std::string& problem,
                             const std::function<bool(std::string_view)>& take) {
    Workbook& b = *book_;
    if (!b.workbook) {
        problem = problem_;
        return false;
    }
    auto failed = [&](lxw_error error) {
        problem = std::string("libxlsxwriter: ") + lxw_strerror(error);
        workbook_close(b.workbook);
        b.workbook = nullptr;
        return false;
    };
    if (b.result != LXW_NO_ERROR) {
        return failed(b.result);
    }
    for (std::size_t c = 0; c < b.widths.size(); ++c) {
        worksheet_set_column(b.sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                             b.widths[c], nullptr);
    }
    worksheet_freeze_panes(b.sheet, 1, 0);
    // Printed as an engineer files it: across the page, one page wide, the header on each.
    worksheet_set_landscape(b.sheet);
    worksheet_fit_to_pages(b.sheet, 1, 0);
    if (lxw_error repeated = worksheet_repeat_rows(b.sheet, 0, 0); repeated != LXW_NO_ERROR) {
        return failed(repeated);
    }
    lxw_error closed = workbook_close(b.workbook);
    b.workbook = nullptr;
    if (closed != LXW_NO_ERROR) {
        problem = std::string("libxlsxwriter: ") + lxw_strerror(closed);
        return false;
    }
    std::ifstream in(b.file.path(), std::ios::binary);
    std::string block(1u << 20, '\0');
    while (in) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        auto got = static_cast<std::size_t>(in.gcount());
        if (got > 0 && !take(std::string_view(block).substr(0, got))) {
            return false;
        }
    }
    if (!in.eof()) {
        problem = "the workbook written could not be read back";
        return false;
    }
    return true;
}

std::optional<std::string> XlsxTableWriter::finish(std::string& problem) {
    std::string bytes;
    if (!finish(problem, [&bytes](std::string_view block) {
            bytes += block;
            return true;
        })) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> xlsxBytes(const OutputTable& table, std::string& problem,
                                     const std::filesystem::path& output) {
    XlsxTableWriter writer(output);
    if (writer.header(table.header)) {
        for (const auto& row : table.rows) {
            if (!writer.row(row)) {
                break;
            }
        }
    }
    return writer.finish(problem);
}

} // namespace glassfin
