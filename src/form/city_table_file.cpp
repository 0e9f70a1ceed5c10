#include "form/city_table_file.h"

#include "calc/city_table/city_table_location.h"
#include "form/native_path.h"

#include <QCoreApplication>

namespace glassfin::form {

QString cityTablePath() {
    return qtPath(findCityTable(nativePath(QCoreApplication::applicationDirPath())));
}

std::variant<CityTableRead, QString> readCityTable(const QString& path) {
    CityTableFileRead read = readCityTableFile(nativePath(path));
    if (read.contents) {
        CityTableRead table;
        table.records = std::move(read.contents->records);
        for (int line : read.contents->badLines) {
            table.badLines.append(line);
        }
        return table;
    }
    const CityTableProblem& p = read.problem;
    switch (p.fault) {
    case CityTableFault::Missing:
        return QString("文件不存在");
    case CityTableFault::NotAFile:
        return QString("不是普通文件");
    case CityTableFault::TooLarge:
        return QString("文件超过 16 MB");
    case CityTableFault::Unreadable:
        return QString("文件无法打开或读取");
    case CityTableFault::Undecodable:
        return QString("第 %1 行第 %2 字节既不是 UTF-8 也不是 GB18030 编码")
            .arg(p.line)
            .arg(p.byte);
    case CityTableFault::NulByte:
        return QString("第 %1 行第 %2 字节是空字符(NUL),不是文本文件").arg(p.line).arg(p.byte);
    }
    return QString("文件无法读取");
}

} // namespace glassfin::form
