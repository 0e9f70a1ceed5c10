#include "calc/design/catalogue_location.h"

#include "calc/city_table/city_table_location.h"

namespace glassfin {

std::filesystem::path findCatalogue(const std::filesystem::path& programFolder) {
    return findDataFile(programFolder, catalogueFileName);
}

} // namespace glassfin
