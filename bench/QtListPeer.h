#pragma once
// The Qt peer of the list-page benchmarks: a QTableView over a plain QAbstractTableModel that
// reads a reply's JSON text (or the replies of a list's pages) with QJsonDocument, keeps each
// cell as a QString, colours invalid and closed rows grey and the given columns in their colours,
// and renders its first screen.
// The application must exist before a side is made (platform::test::EnsureApplication).

#include <QtCore/QAbstractTableModel>
#include <QtCore/QCoreApplication>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableView>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace qt_list_peer
{

class Model : public QAbstractTableModel
{
  public:
    Model(const std::vector<std::string>& columns, const std::map<std::string, QColor>& columnColors)
    {
        for (const std::string& name : columns) {
            m_names.push_back(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
            const auto found = columnColors.find(name);
            m_columnColors.push_back(found != columnColors.end() ? found->second : QColor());
        }
    }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_names.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return QVariant();
        const Row& row = m_rows[static_cast<size_t>(index.row())];
        const size_t column = static_cast<size_t>(index.column());
        if (role == Qt::DisplayRole)
            return row.cells[column];
        if (role == Qt::BackgroundRole && row.background.isValid())
            return QBrush(row.background);
        if (role == Qt::BackgroundRole && m_columnColors[column].isValid())
            return QBrush(m_columnColors[column]);
        return QVariant();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
            return QVariant();
        return m_names[static_cast<size_t>(section)];
    }
    void Fill(const QJsonArray& items)
    {
        beginResetModel();
        m_rows.clear();
        m_rows.reserve(static_cast<size_t>(items.size()));
        for (const QJsonValue& value : items)
            m_rows.push_back(RowOf(value.toObject()));
        endResetModel();
    }
    // The rows of one more reply after those shown, as a view takes a list's later pages.
    void Append(const QJsonArray& items)
    {
        if (items.isEmpty())
            return;
        const int first = rowCount();
        beginInsertRows(QModelIndex(), first, first + static_cast<int>(items.size()) - 1);
        for (const QJsonValue& value : items)
            m_rows.push_back(RowOf(value.toObject()));
        endInsertRows();
    }
    void Clear()
    {
        beginResetModel();
        m_rows.clear();
        endResetModel();
    }

  private:
    struct Row {
        std::vector<QString> cells;
        QColor background;
    };
    Row RowOf(const QJsonObject& object) const
    {
        Row row;
        row.cells.reserve(m_names.size());
        for (const QString& name : m_names)
            row.cells.push_back(object.value(name).toString());
        // The same grey rows as the pages: invalid and closed documents.
        if (object.value(QLatin1String("is_invalid")).toString() == QLatin1String("1"))
            row.background = QColor(250, 250, 250);
        else if (object.value(QLatin1String("is_closed")).toString() == QLatin1String("1"))
            row.background = QColor(204, 204, 204);
        return row;
    }
    std::vector<QString> m_names;
    std::vector<QColor> m_columnColors;
    std::vector<Row> m_rows;
};

class Side
{
  public:
    Side(const std::vector<std::string>& columns, const std::map<std::string, QColor>& columnColors,
         int width, int height)
        : m_model(columns, columnColors), m_image(width, height, QImage::Format_ARGB32_Premultiplied)
    {
        m_view.setModel(&m_model);
        m_view.verticalHeader()->setDefaultSectionSize(24);
        m_view.verticalHeader()->hide();
        m_view.resize(width, height);
        for (int c = 0; c < static_cast<int>(columns.size()); ++c)
            m_view.setColumnWidth(c, 90);
        m_view.show();
        QCoreApplication::processEvents();
    }
    // Not inlined, so that a profiler can count this call alone.
    [[gnu::noinline]] void Show(const std::string& json)
    {
        m_document = QJsonDocument::fromJson(
            QByteArray::fromRawData(json.data(), static_cast<qsizetype>(json.size())));
        m_model.Fill(m_document.object().value(QLatin1String("items")).toArray());
        Render();
    }
    // One reply of a list that comes in pages, added to the rows shown; its document is kept
    // until Clear. Render paints the first screen once the pages are in. Neither is inlined, so
    // that a profiler counts both.
    [[gnu::noinline]] void Append(const std::string& json)
    {
        m_pages.push_back(QJsonDocument::fromJson(
            QByteArray::fromRawData(json.data(), static_cast<qsizetype>(json.size()))));
        m_model.Append(m_pages.back().object().value(QLatin1String("items")).toArray());
    }
    [[gnu::noinline]] void Render()
    {
        QPainter painter(&m_image);
        m_view.render(&painter);
    }
    // The documents go here, outside the timed region, as the pages' reply trees do.
    void Clear()
    {
        m_model.Clear();
        m_document = QJsonDocument();
        m_pages.clear();
    }
    int Rows() const { return m_model.rowCount(); }

  private:
    Model m_model;
    QTableView m_view;
    QImage m_image;
    QJsonDocument m_document;
    std::vector<QJsonDocument> m_pages;
};

} // namespace qt_list_peer
