#pragma once
// The schedule window's table as a model: every cell is read from the schedule's packed rows
// and the row's results as shown when the view asks for it, so that nothing is held per cell
// and a schedule of 100,000 rows opens in seconds.

#include <QAbstractTableModel>

#include <functional>

namespace glassfin::form {

class ScheduleModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    // What the model asks of its window.
    struct Cells {
        std::function<int()> rows;
        std::function<int()> columns;
        std::function<QVariant(int row, int column, int role)> data;
        std::function<QVariant(int column, int role)> heading;
        std::function<QVariant(int row, int role)> rowHeading;
        std::function<bool(int column)> editable;
        // An edit of a cell; false when it was none.
        std::function<bool(int row, int column, const QString& text)> edit;
    };
    explicit ScheduleModel(Cells cells, QObject* parent = nullptr)
        : QAbstractTableModel(parent), cells_(std::move(cells)) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : cells_.rows();
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : cells_.columns();
    }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The rows shown change as a whole (opened, imported, rows added or removed) by `change`.
    void reset(const std::function<void()>& change) {
        beginResetModel();
        change();
        endResetModel();
    }
    using QAbstractTableModel::beginInsertRows;
    using QAbstractTableModel::beginRemoveRows;
    using QAbstractTableModel::endInsertRows;
    using QAbstractTableModel::endRemoveRows;
    // One row's cells changed.
    void rowChanged(int row) { emit dataChanged(index(row, 0), index(row, columnCount() - 1)); }
    // Every row's cells changed, the rows staying.
    void allChanged() {
        if (rowCount() > 0) {
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        }
    }

  private:
    Cells cells_;
};

} // namespace glassfin::form
