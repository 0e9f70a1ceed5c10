// Every file the window reads by name, given a FIFO nobody writes, a link to /dev/zero and a
// file over its limit: refused with a message at once, never waited on nor read to the end.

#include "case/catalogue_file.h"
#include "form/case_io.h"
#include "form/city_table_file.h"
#include "form/schedule_window.h"
#include "form/settings_file.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <sys/stat.h>

namespace {

// A reader: true when it refused the file with a message.
using Refuses = std::function<bool(const QString& path)>;

struct Reader {
    const char* name;
    const char* file; // its name in the test's folder; the settings file has its own place
    std::size_t limit;
    Refuses refuses;
};

std::vector<Reader> readers() {
    return {
        {"schedule import", "rows.csv", 64u << 20,
         [](const QString& path) {
             glassfin::Schedule schedule;
             glassfin::form::ScheduleWindow window(schedule);
             return window.importFile(path).has_value() && schedule.rows.empty();
         }},
        {"case file", "one.gfcase", 256u << 20,
         [](const QString& path) {
             return std::holds_alternative<QString>(glassfin::form::readCaseFile(path));
         }},
        {"city table", "fy.txt", 16u << 20,
         [](const QString& path) {
             return std::holds_alternative<QString>(glassfin::form::readCityTable(path));
         }},
        {"catalogue", "catalogue.json", glassfin::catalogueFileLimit,
         [](const QString& path) {
             return !glassfin::readCatalogueFile(path.toStdString()).catalogue.has_value();
         }},
        {"settings", nullptr, glassfin::form::settingsFileLimit,
         [](const QString&) {
             glassfin::form::SettingsStandIn standIn = glassfin::form::keepSettingsReadable();
             // The window's first question of its settings now returns.
             QSettings().value("basis");
             return !standIn.problem.isEmpty();
         }},
    };
}

} // namespace

class WindowReadsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

  private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName("glassfin");
        QCoreApplication::setApplicationName("glassfin");
        QVERIFY(dir.isValid());
        QVERIFY(QDir().mkpath(QFileInfo(glassfin::form::settingsFilePath()).path()));
    }

    // First: a refused settings file sends the rest of the run's settings elsewhere.
    void aRegularSettingsFileIsReadAsItIs() {
        QString path = glassfin::form::settingsFilePath();
        QFile::remove(path);
        {
            QSettings settings;
            settings.setValue("basis", "2003");
        }
        QVERIFY(QFile::exists(path)); // the file looked at is the one QSettings keeps
        QVERIFY(glassfin::form::keepSettingsReadable().problem.isEmpty());
        QCOMPARE(QSettings().value("basis").toString(), QString("2003"));
    }

    void refusesWhatIsNotABoundedRegularFile_data() {
        QTest::addColumn<int>("reader");
        QTest::addColumn<QString>("kind");
        for (int i = 0; i < static_cast<int>(readers().size()); ++i) {
            for (const char* kind : {"fifo", "/dev/zero", "oversized"}) {
                QTest::addRow("%s, %s", readers()[static_cast<std::size_t>(i)].name, kind)
                    << i << QString(kind);
            }
        }
    }

    void refusesWhatIsNotABoundedRegularFile() {
        QFETCH(int, reader);
        QFETCH(QString, kind);
        const std::vector<Reader> all = readers();
        const Reader& r = all[static_cast<std::size_t>(reader)];
        QString path = r.file ? dir.filePath(r.file) : glassfin::form::settingsFilePath();
        QFile::remove(path);
        if (kind == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == "/dev/zero") {
            QVERIFY(QFile::link("/dev/zero", path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Sparse: its size is over the limit, its blocks are none.
            QVERIFY(file.resize(static_cast<qint64>(r.limit) + 1));
        }
        bool refused = r.refuses(path);
        QFile::remove(path);
        QVERIFY(refused);
    }
};

QTEST_MAIN(WindowReadsTest)
#include "window_reads_test.moc"
