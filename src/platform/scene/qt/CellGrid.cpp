#include "platform/scene/qt/CellGrid.h"

#include <algorithm>
#include <cmath>

#include <QQmlContext>

namespace scene
{

void CellGrid::setView(QQuickItem* view)
{
    if (mView == view)
        return;
    if (mView)
        disconnect(mView, nullptr, this, nullptr);
    mView = view;
    if (view)
    {
        connect(view, SIGNAL(contentYChanged()), this, SLOT(refillMoved()));
        connect(view, &QQuickItem::widthChanged, this, &CellGrid::Relayout);
        connect(view, &QQuickItem::heightChanged, this, &CellGrid::Relayout);
    }
    Relayout();
    emit layoutChanged();
}

void CellGrid::setEntry(QQmlComponent* entry)
{
    if (mEntry == entry)
        return;
    while (!mCells.empty())
        DropLastCell();
    mEntry = entry;
    Relayout();
    emit layoutChanged();
}

void CellGrid::setEntryCount(int count)
{
    // Code that changes the count fills the grid again, by `refresh`.
    if (std::exchange(mEntryCount, count) != count)
        emit layoutChanged();
}

void CellGrid::setCellWidth(double width)
{
    if (std::exchange(mCellWidth, width) == width)
        return;
    Relayout();
    emit layoutChanged();
}

void CellGrid::setCellHeight(double height)
{
    if (std::exchange(mCellHeight, height) == height)
        return;
    Relayout();
    emit layoutChanged();
}

void CellGrid::setSpacing(int spacing)
{
    if (std::exchange(mSpacing, spacing) == spacing)
        return;
    Relayout();
    emit layoutChanged();
}

int CellGrid::columns() const
{
    const double width = mView ? mView->width() : 0;
    return std::max(1, static_cast<int>(std::floor(width / std::max(mCellWidth, 1.0) + 0.001)));
}

int CellGrid::rowsInView() const
{
    const double height = mView ? mView->height() : 0;
    return static_cast<int>(std::ceil(height / std::max(mCellHeight, 1.0))) + 1;
}

void CellGrid::refill()
{
    Place(true);
}

void CellGrid::refillMoved()
{
    Place(false);
}

void CellGrid::componentComplete()
{
    QQuickItem::componentComplete();
    Relayout();
}

void CellGrid::Relayout()
{
    if (!isComponentComplete())
        return;
    const size_t count = static_cast<size_t>(rowsInView() * columns());
    while (mCells.size() > count)
        DropLastCell();
    while (mCells.size() < count)
    {
        Cell& cell = mCells.emplace_back();
        cell.holder = new QQuickItem(this);
        cell.holder->setVisible(false);
    }
    for (const Cell& cell : mCells)
        Size(cell);
    emit layoutChanged();
    Place(false);
}

void CellGrid::DropLastCell()
{
    // The entry goes with its holder, once whatever is handling this change has returned.
    mCells.back().holder->setParentItem(nullptr);
    mCells.back().holder->deleteLater();
    mCells.pop_back();
}

void CellGrid::Place(bool refill)
{
    if (!isComponentComplete() || !mView || mCells.empty())
        return;
    const int columns = this->columns();
    const int rows = rowsInView();
    const int firstRow =
        std::max(0, static_cast<int>(std::floor(mView->property("contentY").toDouble() / std::max(mCellHeight, 1.0))));
    for (size_t index = 0; index < mCells.size(); ++index)
    {
        Cell& cell = mCells[index];
        const int column = static_cast<int>(index) % columns;
        const int homeRow = static_cast<int>(index) / columns;
        const int row = homeRow + rows * std::max(0, (firstRow - homeRow + rows - 1) / rows);
        const int shown = row * columns + column;
        cell.holder->setPosition({column * mCellWidth, row * mCellHeight});
        if (refill || shown != cell.shown)
        {
            cell.shown = shown;
            Fill(cell);
        }
    }
}

void CellGrid::Fill(Cell& cell)
{
    const bool inRange = cell.shown < mEntryCount;
    cell.holder->setVisible(inRange);
    if (!inRange || !mEntry)
        return;
    if (!cell.entry)
    {
        QQmlContext* context = mEntry->creationContext() ? mEntry->creationContext() : qmlContext(this);
        QObject* made = mEntry->beginCreate(context);
        cell.entry = qobject_cast<QQuickItem*>(made);
        if (!cell.entry)
        {
            delete made;
            return Logger::Write(LogType::Error, "A RecyclingGrid's entry is not an Item.");
        }
        cell.entry->setParent(cell.holder);
        cell.entry->setParentItem(cell.holder);
        mEntry->completeCreate();
        // As a loader does: the cell's size holds over the entry's own.
        Size(cell);
        // Art in an entry that is filled as it comes into view is painted off the frame.
        if (cell.entry->metaObject()->indexOfProperty("asynchronousArt") >= 0)
            cell.entry->setProperty("asynchronousArt", true);
    }
    mView->setProperty("boundEntry", QVariant::fromValue(cell.entry.data()));
    mView->setProperty("boundIndex", cell.shown);
    QMetaObject::invokeMethod(mView, "bind");
}

void CellGrid::Size(const Cell& cell) const
{
    const QSizeF size{mCellWidth - mSpacing, mCellHeight - mSpacing};
    cell.holder->setSize(size);
    if (cell.entry)
        cell.entry->setSize(size);
}

}
