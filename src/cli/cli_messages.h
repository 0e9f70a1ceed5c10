#pragma once
// glassfin-cli's own words on standard error, in the language messagesInChinese() picks: where
// a line is ("第3个案例", "row 5"), a command line it could not take, a file it could not write.

#include "calc/city_table/city_table_file.h"
#include "calc/input/messages.h"

#include <string>
#include <string_view>

namespace CLI {
class Error;
}

namespace glassfin::cli {

// "case 3" / "row 5", or "第3个案例" / "第5行" as the schedule window names a row.
std::string placeOf(std::string_view unit, int number);

// "<name>: <reason>" / "<name>：<reason>": a file, an option or a command, and what it can't do.
std::string namedReason(std::string_view name, std::string_view reason);

// "field a: " / "字段 a：", in front of a reason that is the field's.
std::string fieldPrefix(std::string_view key);

// Why the engine stopped a case on its input: "field a: <the window's message>".
std::string stopReason(const InputStop& stop);

// A mistake of the command line CLI11 found, as one line without its newline.
std::string commandLineMistake(const CLI::Error& error);

// Why the city table could not be read, as the window says it in Chinese.
std::string cityTableReason(const CityTableProblem& problem);

// "<target> could not be written: <why>" / "无法写入 <target>：<why>"; `why` may be empty.
std::string notWritten(std::string_view target, std::string_view why);
// A workbook the xlsx writer could not make, its reason in the writer's words.
std::string workbookNotWritten(std::string_view target, std::string_view why);
// The system's reason for errno `error`, in the user's language.
std::string systemErrorReason(int error);

} // namespace glassfin::cli
