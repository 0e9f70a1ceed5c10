#pragma once
// A table to be written: a header row and rows of cells, each with its text and, for a
// number, its value and how it is shown. CSV writes the texts; .xlsx the numbers as numbers.

#include "case/schedule.h"

#include <optional>
#include <string>
#include <vector>

namespace glassfin {

struct TableCell {
    std::string text;
    std::optional<double> number; // a ratio, written as a number with three decimals
    bool failing = false;         // a failing verdict or ratio: red
    bool governing = false;       // the governing ratio of its row: bold
    bool whole = false;           // a count or an input, written as it is (General format)
};

struct OutputTable {
    std::vector<std::string> header;
    std::vector<std::vector<TableCell>> rows;
};

// How a written table heads its columns: by the window's captions, or by case keys for
// scripts. Either reads back.
enum class Headings { captions, keys };

// The schedule's own columns and rows, as it is saved without results.
OutputTable inputTable(const Schedule& schedule, Headings headings = Headings::keys);

// A cell of a row's input: a number as a number, so that a workbook holds numbers.
TableCell inputCell(std::string text);

} // namespace glassfin
