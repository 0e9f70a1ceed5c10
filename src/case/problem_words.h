#pragma once
// Why a file or a case can't be used, in the window's Chinese words, for the window and for
// glassfin-cli's standard error in a Chinese locale alike.

#include "calc/city_table/city_table_file.h"
#include "case/case_file.h"

#include <string>

namespace glassfin {

// The system's error number as the window says it ("磁盘已满").
std::string systemReasonInChinese(int error);

// Why a case text is no case the window can open, with the line and column where it has them.
std::string caseProblemInChinese(const CaseProblem& problem);

// Why the city table could not be read.
std::string cityTableProblemInChinese(const CityTableProblem& problem);

} // namespace glassfin
