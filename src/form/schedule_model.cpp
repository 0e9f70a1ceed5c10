/*
 * Passes each request of the view on to the window's callbacks once the index is checked, holding
 * no cell text of its own.
 */
#include "form/schedule_model.h"

namespace glassfin::form {

QVariant ScheduleModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    return cells_.data(index.row(), index.column(), role);
}

QVariant ScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal) {
        // A section past the end is answered here, before a callback indexes with it.
        return section < columnCount() ? cells_.heading(section, role) : QVariant();
    }
    return section < rowCount() ? cells_.rowHeading(section, role) : QVariant();
}

Qt::ItemFlags ScheduleModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return cells_.editable(index.column()) ? flags | Qt::ItemIsEditable : flags;
}

bool ScheduleModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) {
        return false;
    }
    // The edit callback signals the change itself through rowChanged, so dataChanged is not
    // emitted here a second time.
    return cells_.edit(index.row(), index.column(), value.toString());
}

} // namespace glassfin::form
