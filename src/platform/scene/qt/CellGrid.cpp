#include "platform/scene/qt/CellGrid.h"

#include "platform/scene/qt/Conversions.h"

#include <algorithm>
#include <cmath>

#include <QQmlContext>
#include <QtQuick/private/qquicktext_p.h>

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
    // What was prepared was for the entries as they were.
    mPreparedAhead = false;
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
        // Each text that an entry is given, and each part it shows or hides, tells its ancestors that it takes no
        // hover, and that news climbs until an item that takes hover stops it: from here rather than through the
        // grid, whose every holder it would look over, and on up to the window. The entries inside a holder get
        // hover first, as before; but an item that takes hover ends its way down, whether or not it accepts the
        // event, so what lies behind the grid gets none over a cell. Nothing behind a list looks for it.
        cell.holder->setAcceptHoverEvents(true);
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
    if (!isComponentComplete() || !mView)
        return;
    mRefillPending = mRefillPending || refill;
    // A fill that changes the grid, by resizing it, giving it another entry or filling it again, is placed after the
    // fill returns, from the start and with the new layout.
    if (mPlacing)
    {
        mPlaceAgain = true;
        return;
    }
    const QPointer<CellGrid> alive(this);
    mPlacing = true;
    do
    {
        mPlaceAgain = false;
        const bool refillAll = std::exchange(mRefillPending, false);
        const int columns = this->columns();
        const int rows = rowsInView();
        const int firstRow = std::max(
            0, static_cast<int>(std::floor(mView->property("contentY").toDouble() / std::max(mCellHeight, 1.0))));
        for (size_t index = 0; index < mCells.size() && !mPlaceAgain; ++index)
        {
            Cell& cell = mCells[index];
            const int column = static_cast<int>(index) % columns;
            const int homeRow = static_cast<int>(index) / columns;
            const int row = homeRow + rows * std::max(0, (firstRow - homeRow + rows - 1) / rows);
            const int shown = row * columns + column;
            cell.holder->setPosition({column * mCellWidth, row * mCellHeight});
            if (refillAll || shown != cell.shown)
            {
                cell.shown = shown;
                Fill(index);
                // The grid itself may have gone with what the fill did.
                if (!alive)
                    return;
            }
        }
        // A pass cut short by a change leaves cells unfilled, so a refill starts again as a refill.
        if (mPlaceAgain && refillAll)
            mRefillPending = true;
        if (!mPlaceAgain)
        {
            PrepareAhead(firstRow, rows, columns);
            if (!alive)
                return;
        }
    } while (mPlaceAgain && mView);
    mPlacing = false;
}

void CellGrid::PrepareAhead(int firstRow, int rows, int columns)
{
    // Two rows: what a scroll brings into view in a frame or two, while the painter paints a row's art.
    constexpr int kRowsAhead = 2;
    const int before = std::exchange(mFirstRow, firstRow);
    if (before < 0 || before == firstRow)
        return;
    const bool down = firstRow > before;
    // Rows that the last move prepared already are not prepared again, unless the scroll turned.
    const bool turned = std::exchange(mDown, down) != down;
    const bool afresh = turned || !std::exchange(mPreparedAhead, true);
    const int jump = afresh ? kRowsAhead : std::min(kRowsAhead, std::abs(firstRow - before));
    const QPointer<CellGrid> alive(this);
    for (int ahead = kRowsAhead - jump; ahead < kRowsAhead; ++ahead)
    {
        const int row = down ? firstRow + rows + ahead : firstRow - 1 - ahead;
        for (int column = 0; column < columns && row >= 0; ++column)
        {
            const int index = row * columns + column;
            const size_t cell = static_cast<size_t>((row % rows) * columns + column);
            if (index >= mEntryCount || cell >= mCells.size() || !mCells[cell].entry)
                continue;
            QQuickItem* const entry = mCells[cell].entry.data();
            RunAndLogExceptions([&] { preparing(entry, index); });
            if (!alive || mPlaceAgain)
                return;
        }
    }
}

void CellGrid::Fill(size_t index)
{
    Cell& cell = mCells[index];
    const bool inRange = cell.shown < mEntryCount;
    cell.holder->setVisible(inRange);
    const QPointer<QQmlComponent> component = mEntry;
    if (!inRange || !component)
        return;
    if (!cell.entry)
    {
        QQmlContext* context = component->creationContext() ? component->creationContext() : qmlContext(this);
        QObject* made = component->beginCreate(context);
        if (!made)
            return Logger::Write(LogType::Error, "A RecyclingGrid's entry could not be made: " +
                                                     component->errorString().toStdString());
        auto* entry = qobject_cast<QQuickItem*>(made);
        if (!entry)
        {
            // Completed all the same, or the component could make nothing more.
            component->completeCreate();
            delete made;
            return Logger::Write(LogType::Error, "A RecyclingGrid's entry is not an Item.");
        }
        const QPointer<QQuickItem> holder = cell.holder;
        // Held by its cell from here, so that it goes with the cell whatever its completion does to the grid.
        entry->setParent(cell.holder);
        entry->setParentItem(cell.holder);
        cell.entry = entry;
        const QPointer<CellGrid> alive(this);
        component->completeCreate();
        if (!alive || index >= mCells.size() || mCells[index].holder != holder || mEntry != component)
            return;
        // As a loader does: the cell's size holds over the entry's own.
        Size(mCells[index]);
        StopWatchingTheView(entry);
        // Art in an entry that is filled as it comes into view is painted off the frame.
        if (entry->metaObject()->indexOfProperty("asynchronousArt") >= 0)
            entry->setProperty("asynchronousArt", true);
    }
    QQuickItem* entry = mCells[index].entry.data();
    if (!entry || !mView)
        return;
    // Nothing may be thrown through Qt, which calls the placing.
    const int shown = mCells[index].shown;
    RunAndLogExceptions([&] { bound(entry, shown); });
}

void CellGrid::StopWatchingTheView(QQuickItem* entry)
{
    // A text watches the view it is seen through until it has laid out a text, and then only while its text is long
    // enough to be drawn a part at a time. Every move of a cell tells each item below it that watches, and a card
    // has texts that stay empty while it is made: those that wait hidden, and those that show a kept line. An empty
    // text draws nothing, and one given a long text later watches again.
    ForEachItem(entry, [](QQuickItem* item) {
        if (const auto* text = qobject_cast<QQuickText*>(item); text && text->text().isEmpty())
            item->setFlag(QQuickItem::ItemObservesViewport, false);
    });
}

void CellGrid::Size(const Cell& cell) const
{
    const QSizeF size{mCellWidth - mSpacing, mCellHeight - mSpacing};
    cell.holder->setSize(size);
    if (cell.entry)
        cell.entry->setSize(size);
}

}
