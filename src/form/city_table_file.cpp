#include "form/city_table_file.h"

#include "calc/city_table/city_table_location.h"
#include "case/problem_words.h"
#include "form/native_path.h"
#include "form/utf8_text.h"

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
    return fromUtf8(cityTableProblemInChinese(read.problem));
}

} // namespace glassfin::form
