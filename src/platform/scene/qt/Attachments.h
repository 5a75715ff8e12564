#pragma once

#include "platform/core/Signal.h"

#include <QMetaMethod>
#include <QObject>
#include <map>

class QQuickItem;

namespace scene
{

class Behaviour;

/// What the game has hung on one item of a layout: its behaviours and its listeners. The item owns it.
class Attachments : public QObject
{
    Q_OBJECT

public:
    static Attachments& Of(QQuickItem* item);
    static Attachments* Find(const QQuickItem* item);
    static bool IsDestroyed(const QQuickItem* item);

    /// Ends the behaviours of an item and of everything below it, and sets the item aside.
    static void Destroy(QQuickItem* item);
    /// Frees what has been set aside. No game code may be running.
    static void DeleteDestroyed();

    ~Attachments() override;

    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return mBehaviours; }
    void Add(std::unique_ptr<Behaviour> behaviour);
    Signal<>& SignalFor(const QMetaMethod& signal);

    /// Some code has asked for the item by its name.
    bool isBound = false;

private slots:
    void Relay();

private:
    explicit Attachments(QQuickItem* item);

    void FollowVisibility();
    void EndBehaviours();

    QQuickItem* mItem;
    std::vector<std::unique_ptr<Behaviour>> mBehaviours;
    std::map<int, Signal<>> mSignals;
    bool mIsDestroyed = false;
};

/// Forgets what lookups by name have learnt of the element types, which go with their window's engine.
void ForgetElementTypes();

}
