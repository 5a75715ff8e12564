#pragma once

// Ahead of Qt, whose keywords are macros.
#include "platform/core/Log.h"
#include "platform/core/Signal.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

#include <vector>

namespace scene
{

/// Places the entries of the theme's `RecyclingGrid` in its content and asks code to fill each one that comes to show
/// a new index, with no script. There are as many cells as rows in view and one more, times the columns; a row that
/// leaves the view at one end comes back at the other. Entries are made when they first show an index.
class CellGrid : public QQuickItem
{
    Q_OBJECT
    /// The grid whose offset is followed.
    Q_PROPERTY(QQuickItem* view READ view WRITE setView NOTIFY layoutChanged)
    Q_PROPERTY(QQmlComponent* entry READ entry WRITE setEntry NOTIFY layoutChanged)
    Q_PROPERTY(int entryCount READ entryCount WRITE setEntryCount NOTIFY layoutChanged)
    Q_PROPERTY(double cellWidth READ cellWidth WRITE setCellWidth NOTIFY layoutChanged)
    Q_PROPERTY(double cellHeight READ cellHeight WRITE setCellHeight NOTIFY layoutChanged)
    Q_PROPERTY(int spacing READ spacing WRITE setSpacing NOTIFY layoutChanged)
    Q_PROPERTY(int columns READ columns NOTIFY layoutChanged)

public:
    QQuickItem* view() const { return mView; }
    void setView(QQuickItem* view);
    QQmlComponent* entry() const { return mEntry; }
    void setEntry(QQmlComponent* entry);
    int entryCount() const { return mEntryCount; }
    void setEntryCount(int count);
    double cellWidth() const { return mCellWidth; }
    void setCellWidth(double width);
    double cellHeight() const { return mCellHeight; }
    void setCellHeight(double height);
    int spacing() const { return mSpacing; }
    void setSpacing(int spacing);
    int columns() const;

    /// Fills every entry in view again.
    Q_INVOKABLE void refill();

    /// Hands code each entry that comes to show an index, with that index. A list fills a row of entries a frame as it
    /// scrolls, so this is called straight from the placing, without a signal of the layout between.
    Signal<QQuickItem*, int> bound;
    /// Hands code each index about to come into view, up to two rows ahead in the direction of the scroll, once, with
    /// an entry laid out as the one that will show it, so that code can ask ahead for what the entry will need. The
    /// entry shows another index meanwhile and must be left as it is.
    Signal<QQuickItem*, int> preparing;

signals:
    void layoutChanged();

private slots:
    void refillMoved();

private:
    struct Cell
    {
        /// Stands where the entry shows, and is hidden beyond the end of the list.
        QQuickItem* holder = nullptr;
        QPointer<QQuickItem> entry;
        int shown = -1;
    };

    void componentComplete() override;
    void Relayout();
    void DropLastCell();
    void Place(bool refill);
    void Fill(size_t index);
    /// Prepares the rows ahead of a view that now starts at `firstRow`.
    void PrepareAhead(int firstRow, int rows, int columns);
    void Size(const Cell& cell) const;
    static void StopWatchingTheView(QQuickItem* entry);
    int rowsInView() const;

    QPointer<QQuickItem> mView;
    QPointer<QQmlComponent> mEntry;
    int mEntryCount = 0;
    double mCellWidth = 0;
    double mCellHeight = 64;
    int mSpacing = 8;
    std::vector<Cell> mCells;
    bool mPlacing = false;
    bool mPlaceAgain = false;
    bool mRefillPending = false;
    /// The first row in view when the grid was last placed, and which way it went to it.
    int mFirstRow = -1;
    bool mDown = true;
    /// Whether the rows ahead of the view were prepared since the grid was last filled again.
    bool mPreparedAhead = false;
};

}
