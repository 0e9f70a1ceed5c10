// The schedule window at 100,000 rows, offscreen: the time to open the schedule (its rows run
// and shown), the time of one cell edit (its row recomputed and shown), median of 50, the same
// for a column no other row gives, and the window's resident memory per row.
// Usage: schedule_window_large [rows]

#include "case/schedule_csv.h"
#include "form/schedule_window.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QTableView>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace glassfin;
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Resident memory now, from /proc, in kB.
long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmRSS:")) {
            return std::stol(line.substr(6));
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int rows = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
    std::string csv = "label,玻璃短边,玻璃长边,地面标高,t1,finT1\r\n";
    for (int i = 0; i < rows; ++i) {
        csv += "P" + std::to_string(i) + " 标准层," + (i % 2 ? "1.5" : "1.2") + ",3.6," +
               std::to_string(5 + i % 100) + ",12,15\r\n";
    }
    CaseFields base;
    base.text(Field::basis) = "2021";
    base.text(Field::city) = "北京";
    base.text(Field::W0) = "0.45";
    base.text(Field::intensity) = "8";
    base.text(Field::acceleration) = "0.20g";

    long before = residentKb();
    auto start = Clock::now();
    Schedule schedule = *readScheduleCsv(std::move(csv)).schedule;
    form::ScheduleWindow window(schedule);
    window.setBaseCase(base);
    window.show();
    app.processEvents();
    double open = millisecondsSince(start);
    long after = residentKb();

    QAbstractItemModel* model = window.table()->model();
    QModelIndex cell =
        model->index(rows / 2, form::ScheduleWindow::firstInputColumn + static_cast<int>(Field::Z));
    std::vector<double> edits;
    for (int i = 0; i < 50; ++i) {
        auto edit = Clock::now();
        model->setData(cell, QString::number(10 + i % 50));
        app.processEvents();
        edits.push_back(millisecondsSince(edit));
    }
    std::sort(edits.begin(), edits.end());
    // A column no other row gives, given and emptied again: the schedule's columns settle by
    // that column's cells in every row.
    QModelIndex alone = model->index(rows / 2, form::ScheduleWindow::firstInputColumn +
                                                   static_cast<int>(Field::windZone));
    std::vector<double> lone;
    for (int i = 0; i < 50; ++i) {
        auto edit = Clock::now();
        model->setData(alone, i % 2 ? QString() : QString("墙角区"));
        app.processEvents();
        lone.push_back(millisecondsSince(edit));
    }
    std::sort(lone.begin(), lone.end());
    std::printf("%d rows: opened in %.0f ms, a cell edit %.2f ms (median of 50, slowest %.2f ms), "
                "of a column no other row gives %.2f ms (slowest %.2f ms), %.0f bytes resident "
                "a row\n",
                rows, open, edits[edits.size() / 2], edits.back(), lone[lone.size() / 2],
                lone.back(), static_cast<double>(after - before) * 1024.0 / rows);
    return 0;
}
