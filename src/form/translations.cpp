/*
 * Loads Qt's own qtbase catalogue for Chinese (China) from Qt's translations folder and installs
 * it for the whole application.
 */
#include "form/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace glassfin::form {

bool installChineseQtTranslations(QCoreApplication& app) {
    // The application is the parent, since installTranslator does not take ownership.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), "qtbase", "_",
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace glassfin::form
