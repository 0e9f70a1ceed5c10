// The catalogue reader on any bytes: either a catalogue of entries the search can lay over a
// case, or a problem that says where; a small catalogue read is searched, its options ranked.

#include "calc/design/design_search.h"
#include "case/catalogue_file.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

class StartValues : public glassfin::FieldSource {
  public:
    std::string_view text(glassfin::Field field) const override {
        switch (field) {
        case glassfin::Field::W0:
            return "0.45";
        case glassfin::Field::intensity:
            return "8";
        default:
            return glassfin::startValue(field);
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    glassfin::CatalogueRead read = glassfin::readCatalogue(bytes);
    if (!read.catalogue) {
        if (read.problem.rfind("line ", 0) != 0 && read.problem.rfind("the catalogue", 0) != 0) {
            std::abort();
        }
        return 0;
    }
    const glassfin::Catalogue& catalogue = *read.catalogue;
    if (catalogue.panels.empty() || catalogue.fins.empty() || !(catalogue.depthStep > 0)) {
        std::abort();
    }
    if (catalogue.combinations() > 64) {
        return 0;
    }
    glassfin::DesignSearch found = glassfin::searchDesigns(StartValues(), catalogue, 8);
    for (std::size_t i = 0; i < found.options.size(); ++i) {
        const glassfin::DesignOption& option = found.options[i];
        if (!option.passes || option.panel >= catalogue.panels.size() ||
            option.fin >= catalogue.fins.size() ||
            (i > 0 && found.options[i - 1].weight > option.weight)) {
            std::abort();
        }
    }
    return 0;
}
