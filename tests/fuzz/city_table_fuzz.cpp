// The city table reader on any bytes: either records of valid UTF-8 without line ends, or a
// problem with a place.

#include "calc/city_table/city_table_file.h"
#include "calc/text/utf8.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void requireField(const std::string& field) {
    if (!glassfin::isValidUtf8(field) || field.find_first_of("\r\n") != std::string::npos ||
        field.find('\0') != std::string::npos) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    glassfin::CityTableFileRead read = glassfin::readCityTableBytes(bytes);
    if (!read.contents) {
        const auto& problem = read.problem;
        bool placed = problem.fault == glassfin::CityTableFault::Undecodable ||
                      problem.fault == glassfin::CityTableFault::NulByte;
        if (!placed || problem.line < 1 || problem.byte < 1) {
            std::abort();
        }
        (void)glassfin::describe(problem);
        return 0;
    }
    for (const auto& record : read.contents->records) {
        for (const std::string* field :
             {&record.city, &record.W0, &record.intensity, &record.acceleration}) {
            requireField(*field);
        }
        if (glassfin::findCity(read.contents->records, record.city)->city != record.city) {
            std::abort();
        }
    }
    return 0;
}
