// glassfin-cli: the window's commands on case files, for batch checks and scripts.

#include "case_file.h"
#include "case_runner.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#ifdef _WIN32
#include <windows.h>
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

std::optional<std::string> readAll(std::istream& in) {
    std::string text;
    char buffer[1 << 16];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> readInput(const std::string& name) {
    if (name == "-") {
        return readAll(std::cin);
    }
    std::ifstream file(name, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    return readAll(file);
}

void write(std::FILE* stream, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

} // namespace

int main(int argc, char** argv) {
    using namespace glassfin::cli;
    CLI::App app{"glassfin-cli: full-glass curtain wall design checks on case files"};
    app.require_subcommand(1);
    std::string casePath;
    std::string tablePath;
    std::string outputPath;

    auto* calc = app.add_subcommand("calc", "print one JSON result line per case");
    calc->add_option("CASE", casePath, "case file (one JSON object or JSON Lines), - for stdin")
        ->required();
    calc->add_option("--table", tablePath,
                     "city climate table (default: fy.txt beside the program)");
    bool failOnCheck = false;
    calc->add_flag("--fail-on-check", failOnCheck,
                   "exit 3 when a case fails a design check (unusable input still exits 2)");

    auto* report = app.add_subcommand("report", "write the calculation report of one case");
    report->add_option("CASE", casePath, "case file holding one case, - for stdin")->required();
    report->add_option("-o,--output", outputPath, "OUT.docx or OUT.txt")->required();
    report->add_option("--table", tablePath,
                       "city climate table (default: fy.txt beside the program)");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : unusableInput;
    }

    CityTable table(tablePath.empty() ? executableDirectory(argv[0]) / "fy.txt"
                                      : std::filesystem::path(tablePath));
    auto text = readInput(casePath);
    if (!text) {
        std::fprintf(stderr, "%s: the case file could not be read\n", casePath.c_str());
        return unusableInput;
    }
    std::string out;
    std::string err;
    int status = unusableInput;
    if (calc->parsed()) {
        status = runCalc(*text, table, out, err, [](std::string& lines) {
                     write(stdout, lines);
                     lines.clear();
                 }).exitStatus(failOnCheck);
    } else if (report->parsed()) {
        status = runReport(readCases(*text), table, outputPath, err);
    }
    write(stderr, err);
    return status;
}
