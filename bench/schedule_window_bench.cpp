// The schedule window of 500 rows, offscreen: one cell edited (its row recomputed and
// shown), and the main window's case edited (every row recomputed and shown).

#include "case/schedule_csv.h"
#include "form/schedule_window.h"

#include <QApplication>
#include <QTableView>
#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace glassfin;

Schedule schedule500() {
    std::string csv = "label,玻璃短边,玻璃长边,地面标高,t1,finT1\r\n";
    for (int i = 0; i < 500; ++i) {
        csv += "P" + std::to_string(i) + "," + (i % 2 ? "1.5" : "1.2") + ",3.6," +
               std::to_string(5 + i % 100) + ",12,15\r\n";
    }
    return *readScheduleCsv(csv).schedule;
}

CaseFields base2021() {
    CaseFields base;
    base.text(Field::basis) = "2021";
    base.text(Field::city) = "北京";
    base.text(Field::W0) = "0.45";
    base.text(Field::intensity) = "8";
    base.text(Field::acceleration) = "0.20g";
    return base;
}

void BM_CellEdit(benchmark::State& state) {
    Schedule schedule = schedule500();
    form::ScheduleWindow window(schedule);
    window.setBaseCase(base2021());
    QAbstractItemModel* model = window.table()->model();
    QModelIndex cell =
        model->index(250, form::ScheduleWindow::firstInputColumn + static_cast<int>(Field::Z));
    int z = 0;
    for (auto _ : state) {
        model->setData(cell, QString::number(10 + (z++ % 50)));
    }
}
BENCHMARK(BM_CellEdit)->Unit(benchmark::kMillisecond);

void BM_BaseCaseEditRecomputesEveryRow(benchmark::State& state) {
    Schedule schedule = schedule500();
    form::ScheduleWindow window(schedule);
    CaseFields base = base2021();
    int w = 0;
    for (auto _ : state) {
        base.text(Field::W0) = w++ % 2 ? "0.45" : "0.50";
        window.setBaseCase(base);
    }
}
BENCHMARK(BM_BaseCaseEditRecomputesEveryRow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
