// glassfin: the window program. `glassfin CASE` opens a case file (or the case of a report).

#include "calc/program_info.h"
#include "form/city_table_file.h"
#include "form/form1.h"
#include "form/settings_file.h"
#include "form/translations.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    // Answered before any display is needed, so that a packager's check runs anywhere.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("%s %s\n", glassfin::program::name, glassfin::program::version);
            return 0;
        }
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
#ifndef _WIN32
        std::fputs("glassfin: no display is available (DISPLAY is not set); start it from a "
                   "desktop session, or under xvfb-run.\n",
                   stderr);
        return 1;
#endif
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("glassfin");
    QApplication::setOrganizationName("glassfin"); // where QSettings keeps the chosen basis
    QApplication::setWindowIcon(QIcon(":/glassfin.png"));

    glassfin::form::installChineseQtTranslations(app);
    // Before anything asks QSettings: a settings file it cannot read must not hold start-up.
    glassfin::form::SettingsStandIn settings = glassfin::form::keepSettingsReadable();

    // Read once: the window keeps the table for every lookup.
    QString table = glassfin::form::cityTablePath();
    auto read = glassfin::form::readCityTable(table);
    if (auto* problem = std::get_if<QString>(&read)) {
        QMessageBox::critical(nullptr, "运行提示",
                              QString("找不到城市气候表文件 %1(%2),程序无法运行。")
                                  .arg(QDir::toNativeSeparators(table), *problem));
        return 1;
    }
    glassfin::form::Form1 form(table, std::get<glassfin::form::CityTableRead>(std::move(read)));
    form.centreOnScreen();
    form.show();
    if (!settings.problem.isEmpty()) {
        QMessageBox::warning(&form, "运行提示", settings.problem);
    }
    // A case a crash left comes first: opening the named case then asks what becomes of it.
    form.offerRecovery();
    const QStringList arguments = QApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (!arguments[i].startsWith('-')) {
            form.openCase(arguments[i]);
            break;
        }
    }
    return app.exec();
}
