// glassfin-cli: the window's commands on case files, for batch checks and scripts.

#include "calc/city_table/city_table_location.h"
#include "calc/design/catalogue_location.h"
#include "calc/files/bounded_file.h"
#include "calc/program_info.h"
#include "case/case_file.h"
#include "case/catalogue_file.h"
#include "cli/case_runner.h"
#include "cli/cli_messages.h"
#include "cli/design_runner.h"
#include "cli/file_messages.h"
#include "cli/message_language.h"
#include "cli/report_case.h"
#include "cli/schedule_calc.h"
#include "cli/schedule_command.h"
#include "cli/schedule_design.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

std::filesystem::path executableDirectory(const char* argv0) {
#ifdef _WIN32
    wchar_t buffer[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    if (length > 0 && length < MAX_PATH) {
        return std::filesystem::path(buffer).parent_path();
    }
#else
    std::error_code error;
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        return self.parent_path();
    }
#endif
    return std::filesystem::absolute(argv0).parent_path();
}

struct FileCloser {
    void operator()(std::FILE* file) const {
        if (file != stdin) {
            std::fclose(file);
        }
    }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The case input: a file, or anything that streams (stdin, a pipe, a FIFO, a process
// substitution), which is read line by line and never whole. A folder is refused here, and a
// report given for a case file, which would otherwise give an error for each of its lines.
File openInput(const std::string& name, std::string& problem) {
    using namespace glassfin::cli;
    if (name == "-") {
        return File(stdin);
    }
    std::error_code error;
    if (std::filesystem::is_directory(name, error)) {
        problem = folderReason(true);
        return nullptr;
    }
#ifdef _WIN32
    File file(_wfopen(std::filesystem::path(name).c_str(), L"rb"));
#else
    // A FIFO would hold the run until a writer came, a device stream without end: only a
    // regular file is read by name, a pipe comes through "-".
    glassfin::OpenedFile opened = glassfin::openRegularFile(name);
    if (opened.fd < 0) {
        glassfin::FileRead read{std::nullopt, opened.fault, opened.error};
        problem =
            opened.fault == glassfin::FileFault::NotAFile
                ? std::string(inLanguage("不是普通文件（是设备或管道）：管道请用 - 从标准输入给出",
                                         "not a regular file (a device or a FIFO): give a pipe "
                                         "as - on standard input"))
                : fileReadReason(read, "case file", "案例文件", 0);
        return nullptr;
    }
    File file(::fdopen(opened.fd, "rb"));
    if (!file) {
        ::close(opened.fd);
    }
#endif
    if (!file) {
        problem = unreadableReason(errno, true);
        return nullptr;
    }
    if (std::filesystem::is_regular_file(name, error)) {
        std::string head(4096, '\0');
        head.resize(std::fread(head.data(), 1, head.size(), file.get()));
        std::rewind(file.get());
        if (startsAsZip(head)) {
            problem = reportGivenForCaseReason(name);
            return nullptr;
        }
        if (!startsAsJsonText(head)) {
            problem = notACaseFileReason();
            return nullptr;
        }
    }
    return file;
}

glassfin::ByteSource sourceOf(std::FILE* file) {
    return [file](char* buffer, std::size_t size) -> std::optional<std::size_t> {
        std::size_t got = std::fread(buffer, 1, size, file);
        if (got == 0 && std::ferror(file)) {
            return std::nullopt;
        }
        return got;
    };
}

constexpr const char* tableHelp =
    "city climate table (default: fy.txt beside the program, in the user's data folder or in the "
    "installed share folder)";

// CLI11's own checks, saying what they want in the locale's language; the English is CLI11's.
CLI::Validator oneOf(std::vector<std::string> names) {
    std::string shown;
    for (const std::string& name : names) {
        shown += (shown.empty() ? "{" : ",") + name;
    }
    return CLI::Validator(
        [names](std::string& text) -> std::string {
            if (std::find(names.begin(), names.end(), text) != names.end()) {
                return {};
            }
            std::string list;
            std::string listed;
            for (const std::string& name : names) {
                list += (list.empty() ? "" : ",") + name;
                listed += (listed.empty() ? "" : (&name == &names.back() ? " 或 " : "、")) + name;
            }
            return glassfin::cli::textInLanguage("“" + text + "”不是 " + listed + " 之一",
                                                 text + " not in {" + list + "}");
        },
        shown + "}");
}

CLI::Validator wholeNumberFrom(int low, int high) {
    return CLI::Validator(
        [low, high](std::string& text) -> std::string {
            int value = 0;
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (error == std::errc() && end == text.data() + text.size() && value >= low &&
                value <= high) {
                return {};
            }
            std::string range = std::to_string(low) + " to " + std::to_string(high);
            return glassfin::cli::textInLanguage("“" + text + "”不是 " + std::to_string(low) +
                                                     " 到 " + std::to_string(high) + " 的整数",
                                                 "Value " + text + " not in range " + range);
        },
        "INT in [" + std::to_string(low) + " - " + std::to_string(high) + "]");
}

CLI::Validator positiveDepth() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            double value = 0;
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (error == std::errc() && end == text.data() + text.size() && std::isfinite(value) &&
                value > 0) {
                return {};
            }
            return glassfin::cli::textInLanguage("“" + text + "”不是大于 0 的肋宽（mm）",
                                                 text + " is not a depth greater than 0 (mm)");
        },
        "POSITIVE");
}

void write(std::FILE* stream, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

} // namespace

int main(int argc, char** argv) {
    using namespace glassfin;
    using namespace glassfin::cli;
    // Named by itself: the usage line shows the program's name, not the path it was run by.
    CLI::App app{"glassfin-cli: full-glass curtain wall design checks on case files.\n"
                 "A case's \"basis\" is \"2003\" (JGJ102-2003 + GB50009-2001, the default for a "
                 "case without one, as scripts rely on it) or \"2021\" (JGJ102-2003 + "
                 "GB50009-2012 + GB55001-2021 + GB55002-2021, the window's default).",
                 "glassfin-cli"};
    app.set_version_flag("--version", std::string(program::name) + " " + program::version);
    app.require_subcommand(1);
    // A mistake of the command line, said in the locale's language as every other message.
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return commandLineMistake(error) + "\n" +
               std::string(
                   inLanguage("用 --help 查看用法。", "Run with --help for more information.")) +
               "\n";
    });
    std::string casePath;
    std::string tablePath;
    std::string outputPath;

    auto* calc = app.add_subcommand("calc", "print one JSON result line per case");
    calc->add_option("CASE", casePath,
                     "case file (one JSON object or JSON Lines), - for stdin, or a schedule "
                     "(.csv or .xlsx)")
        ->required();
    calc->add_option("--table", tablePath, tableHelp);
    ScheduleOptions schedule;
    calc->add_option("--base", schedule.base, "a schedule's base case (.gfcase)");
    calc->add_option("--format", schedule.format, "a schedule's results: jsonl, csv or xlsx")
        ->check(oneOf({"jsonl", "csv", "xlsx"}));
    calc->add_option("-o,--output", schedule.output, "write a schedule's results to OUT");
    calc->add_option("--headers", schedule.headers,
                     "a csv or xlsx table's headers: captions (the window's, the default) or "
                     "keys (the case keys)")
        ->check(oneOf({"captions", "keys"}));
    bool failOnCheck = false;
    calc->add_flag("--fail-on-check", failOnCheck,
                   "exit 3 when a case fails a design check (unusable input still exits 2)");

    auto* report = app.add_subcommand("report", "write the calculation report of one case");
    report->add_option("CASE", casePath, "case file holding one case, - for stdin")->required();
    report->add_option("-o,--output", outputPath, "OUT.docx, OUT.txt or OUT.pdf")->required();
    std::string formatName;
    report->add_option("--format", formatName,
                       "docx, txt or pdf (default: the one the output's extension names)");
    report->add_option("--table", tablePath, tableHelp);
    std::string reportBase;
    report->add_option("--base", reportBase, "a schedule's base case (.gfcase)");
    std::string reportBook;
    report
        ->add_option("--book", reportBook,
                     "a schedule's book: full (every row's chapter) or summary (the summary table "
                     "and the governing row's chapter); default full up to 200 rows, else summary")
        ->check(oneOf({"full", "summary"}));

    std::string reportPath;
    auto* caseOf = app.add_subcommand(
        "case", "print the case a report carries, as a case file that makes the report again");
    caseOf->add_option("REPORT", reportPath, "a .docx written by glassfin or glassfin-cli")
        ->required();

    auto* design = app.add_subcommand(
        "design", "print, per case, the lightest build-ups of the catalogue that pass every check");
    design
        ->add_option("CASE", casePath,
                     "case file (one JSON object or JSON Lines), - for stdin, or a schedule "
                     "(.csv or .xlsx)")
        ->required();
    DesignSettings designSettings{5, defaultDesignThreads(), {}};
    design->add_option("--top", designSettings.top, "options per case (default 5, at most 10000)")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                std::size_t top = 0;
                auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), top);
                bool whole = error == std::errc() && end == text.data() + text.size();
                // CLI11 puts the option's name in front: "--top: 须为 …".
                return whole && top >= 1 && top <= maxDesignTop
                           ? std::string()
                           : std::string(inLanguage("须为 1 到 10000 的整数",
                                                    "must be a whole number from 1 to 10000"));
            },
            "1..10000"));
    design->add_flag("!--any-panel-kind", designSettings.filters.keepPanelKind,
                     "offer every panel kind (default: the case's own panel kind only)");
    design->add_flag("--laminated-fins", designSettings.filters.laminatedFinsOnly,
                     "laminated fins only");
    design->add_flag("--laminated-panels", designSettings.filters.laminatedPanelsOnly,
                     "laminated panels only");
    design->add_option("--max-depth", designSettings.filters.maxDepth, "the deepest fin, mm")
        ->check(positiveDepth());
    std::string cataloguePath;
    design->add_option("--catalogue", cataloguePath,
                       "build-up catalogue (default: catalogue.json, looked for where fy.txt is)");
    design->add_option("--table", tablePath, tableHelp);
    design->add_option("--threads", designSettings.threads, "cases searched at once")
        ->check(wholeNumberFrom(1, 256));
    design->add_flag("--fail-on-check", failOnCheck, "exit 3 when a case has no passing build-up");
    design->add_option("--base", schedule.base, "a schedule's base case (.gfcase)");
    design->add_option("--format", schedule.format, "a schedule's options: jsonl, csv or xlsx")
        ->check(oneOf({"jsonl", "csv", "xlsx"}));
    design->add_option("-o,--output", schedule.output, "write a schedule's options to OUT");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : unusableInput;
    }

    if (caseOf->parsed()) {
        std::string out;
        std::string err;
        int status = printReportCase(reportPath, out, err);
        write(stdout, out);
        write(stderr, err);
        return status;
    }

    std::optional<Catalogue> catalogue;
    if (design->parsed()) {
        std::filesystem::path path = cataloguePath.empty()
                                         ? findCatalogue(executableDirectory(argv[0]))
                                         : std::filesystem::path(cataloguePath);
        // Read here rather than by readCatalogueFile, so that why the file can't be read is
        // said in the locale's language; what is wrong inside it is said as the window says it.
        FileRead file = readBoundedFile(path, catalogueFileLimit);
        CatalogueRead read =
            file.bytes ? readCatalogue(*file.bytes)
                       : CatalogueRead{std::nullopt, fileReadReason(file, "catalogue", "选型表",
                                                                    catalogueFileLimit)};
        if (!read.catalogue) {
            write(stderr, textInLanguage("无法读取选型表 " + path.string() + "：" + read.problem,
                                         "catalogue: " + path.string() + ": " + read.problem) +
                              "\n");
            return unusableInput;
        }
        catalogue = std::move(read.catalogue);
    }

    CityTable table(tablePath.empty() ? glassfin::findCityTable(executableDirectory(argv[0]))
                                      : std::filesystem::path(tablePath));
    if (calc->parsed() &&
        (isScheduleFile(casePath) || schedule.given() || readSavedSchedule(casePath))) {
        std::string out;
        std::string err;
        int status = runScheduleCalc(casePath, schedule, table, out, err, [](std::string& lines) {
                         write(stdout, lines);
                         lines.clear();
                     }).exitStatus(failOnCheck);
        write(stdout, out);
        write(stderr, err);
        return status;
    }
    if (report->parsed() &&
        (isScheduleFile(casePath) || !reportBase.empty() || readSavedSchedule(casePath))) {
        std::string err;
        int status =
            runScheduleReport(casePath, {reportBase, {}, outputPath, {}, reportBook}, table, err);
        write(stderr, err);
        return status;
    }
    if (design->parsed() &&
        (isScheduleFile(casePath) || schedule.given() || readSavedSchedule(casePath))) {
        std::string out;
        std::string err;
        int status =
            runScheduleDesign(casePath, schedule, table, *catalogue, designSettings, out, err,
                              [](std::string& lines) {
                                  write(stdout, lines);
                                  lines.clear();
                              })
                .exitStatus(failOnCheck);
        write(stdout, out);
        write(stderr, err);
        return status;
    }
    std::string problem;
    File input = openInput(casePath, problem);
    if (!input) {
        write(stderr, namedReason(casePath, problem) + "\n");
        return unusableInput;
    }
#ifdef _WIN32
    if (input.get() == stdin) {
        _setmode(_fileno(stdin), _O_BINARY);
    }
#endif
    CaseStream cases(sourceOf(input.get()));
    std::string out;
    std::string err;
    int status = unusableInput;
    if (calc->parsed()) {
        status = runCalc(cases, table, out, err, [](std::string& lines, std::string& reasons) {
                     write(stdout, lines);
                     write(stderr, reasons);
                     lines.clear();
                     reasons.clear();
                 }).exitStatus(failOnCheck);
    } else if (design->parsed()) {
        auto flush = [](std::string& lines, std::string& reasons) {
            write(stdout, lines);
            write(stderr, reasons);
            lines.clear();
            reasons.clear();
        };
        status = runDesign(cases, table, *catalogue, designSettings, out, err, flush)
                     .exitStatus(failOnCheck);
    } else if (report->parsed()) {
        std::optional<ReportFormat> format;
        if (!formatName.empty()) {
            format = reportFormatNamed(formatName);
            if (!format) {
                write(stderr, namedReason("--format " + formatName,
                                          inLanguage("计算书须写为 docx、txt 或 pdf",
                                                     "the report is written as docx, txt or pdf")) +
                                  "\n");
                return unusableInput;
            }
        }
        status = runReport(cases, table, outputPath, err, format);
    }
    write(stderr, err);
    return status;
}
