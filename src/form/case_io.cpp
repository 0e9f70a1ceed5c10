#include "form/case_io.h"

#include "case/case_schedule.h"
#include "form/utf8_text.h"
#include "form/word_processor.h"
#include "report/docx/docx_package.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace glassfin::form {
namespace {

// A case file is a few kilobytes and a report under a megabyte; anything far larger is
// neither, and is not read into memory.
constexpr qint64 caseFileLimit = 256 << 20;

} // namespace

std::variant<CaseRead, QString> readCaseFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QString("无法读取文件:%1").arg(file.errorString());
    }
    if (file.size() > caseFileLimit) {
        return QString("文件大于 256 MB,不是 glassfin 案例或计算书。");
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return QString("无法读取文件:%1").arg(file.errorString());
    }
    std::string text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    bool fromReport = isDocx(text);
    if (fromReport) {
        auto carried = caseJsonFromDocx(text);
        if (!carried) {
            return QString("该计算书中没有保存案例(它不是由 glassfin 写出的,或写出它的 glassfin "
                           "版本还不在计算书中保存案例)。");
        }
        text = std::move(*carried);
    }
    // Only the case the window opens is parsed; the others are only counted.
    CaseStream stream = caseStreamOf(text);
    std::optional<CaseText> first = stream.next();
    std::size_t count = first ? 1 : 0;
    while (stream.next()) {
        ++count;
    }
    if (count != 1) {
        return QString("文件中有 %1 个案例,窗口一次只能打开一个(可用 glassfin-cli 逐个计算)。")
            .arg(count);
    }
    CaseEntry entry = readCase(*first);
    if (!entry.fields) {
        return QString("第 %1 行:%2").arg(entry.number).arg(fromUtf8(entry.problem));
    }
    CaseScheduleRead saved = scheduleOfCase(first->text);
    if (!saved.problem.empty()) {
        return QString("立面计算表:%1").arg(fromUtf8(saved.problem));
    }
    return CaseRead{std::move(*entry.fields), fromReport, saved.schedule.value_or(Schedule{})};
}

std::optional<QString> saveWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    if (file.write(bytes) != bytes.size()) {
        QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return std::nullopt;
}

std::optional<QString> saveCaseFile(const QString& path, const std::string& json) {
    return saveWhole(path, QByteArray::fromStdString(json + "\n"));
}

QString caseFileName(const QString& projectName) {
    QString safe = fileSafeText(projectName);
    return (safe.isEmpty() ? QString("案例") : safe) + "." + caseSuffix;
}

} // namespace glassfin::form
