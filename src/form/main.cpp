// glassfin: the window program.

#include "city_table_file.h"
#include "form1.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>
#include <cstdio>

int main(int argc, char** argv) {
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
    QApplication::setWindowIcon(QIcon(":/glassfin.png"));

    // The window speaks Chinese: so do the standard buttons (确定, 取消).
    QTranslator qtTranslations;
    if (qtTranslations.load(QLocale(QLocale::Chinese, QLocale::China), "qtbase", "_",
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTranslations);
    }

    QString table = glassfin::form::cityTablePath();
    if (!glassfin::form::readCityTable(table)) {
        QMessageBox::critical(nullptr, "运行提示",
                              QString("找不到城市气候表文件 %1,程序无法运行。")
                                  .arg(QDir::toNativeSeparators(table)));
        return 1;
    }
    glassfin::form::Form1 form(table);
    form.show();
    return app.exec();
}
