#include "city_table_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

namespace glassfin::form {

QString cityTablePath() {
    return QCoreApplication::applicationDirPath() + "/fy.txt";
}

std::optional<CityTableRead> readCityTable(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    QString text;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = utf8.decode(bytes);
    if (utf8.hasError()) {
        QStringDecoder gb("GB18030");
        if (!gb.isValid()) {
            return std::nullopt;
        }
        text = gb.decode(bytes);
    }
    if (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }
    CityTableRead read;
    const QStringList lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i].toUtf8();
        if (auto record = parseCityLine(std::string_view(line.constData(), line.size()))) {
            read.records.push_back(std::move(*record));
        } else if (!lines[i].trimmed().isEmpty()) {
            read.badLines.append(i + 1);
        }
    }
    return read;
}

} // namespace glassfin::form
