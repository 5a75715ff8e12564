/*
 * Ties behaviours and signal listeners to Qt items through one map from item to attachments, which
 * the constructor fills and the destructor clears. Removal takes two steps: `Destroy` hides an
 * item, ends the behaviours on it and below it and queues it, and `DeleteDestroyed` frees the
 * queue later. Between the two, `IsDestroyed` is true for what was marked, and its visibility
 * changes and relayed signals are ignored.
 */
#include "platform/scene/qt/Attachments.h"

#include "platform/core/Log.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/qt/Conversions.h"

#include <QPointer>
#include <unordered_map>

namespace scene
{

namespace
{

std::unordered_map<const QQuickItem*, Attachments*> attachmentsByItem;
std::vector<QPointer<QQuickItem>> destroyedItems;
/// How many attachments are destroyed and not yet deleted: while there are none, no item is destroyed, which a list
/// that fills its entries asks hundreds of times a frame.
int destroyedCount = 0;

}

Attachments::Attachments(QQuickItem* item) : QObject(item), mItem(item)
{
    attachmentsByItem[item] = this;
}

Attachments::~Attachments()
{
    if (mIsDestroyed)
        --destroyedCount;
    attachmentsByItem.erase(mItem);
}

Attachments* Attachments::Find(const QQuickItem* item)
{
    const auto entry = attachmentsByItem.find(item);
    return entry == attachmentsByItem.end() ? nullptr : entry->second;
}

Attachments& Attachments::Of(QQuickItem* item)
{
    Attachments* existing = Find(item);
    return existing ? *existing : *new Attachments(item);
}

bool Attachments::IsDestroyed(const QQuickItem* item)
{
    if (destroyedCount == 0)
        return false;
    const Attachments* attached = Find(item);
    return attached && attached->mIsDestroyed;
}

void Attachments::Add(std::unique_ptr<Behaviour> behaviour)
{
    if (mBehaviours.empty())
        connect(mItem, &QQuickItem::visibleChanged, this, &Attachments::FollowVisibility);
    isBound = true;
    Behaviour& added = *mBehaviours.emplace_back(std::move(behaviour));
    added.OnCreate();
    added.SetEnabled(mItem->isVisible());
}

// Nothing may be thrown through Qt, so whatever it calls logs its failures.

void Attachments::FollowVisibility()
{
    // By index, because enabling a behaviour may add another and move the vector's storage; the
    // flag is checked again in case one destroys the item.
    for (size_t i = 0; i < mBehaviours.size() && !mIsDestroyed; ++i)
        RunAndLogExceptions([&] { mBehaviours[i]->SetEnabled(mItem->isVisible()); });
}

Signal<>& Attachments::SignalFor(const QMetaMethod& signal)
{
    // Keyed by the method index that `Relay` gets back from `senderSignalIndex`. A map's entries
    // stay put, so the reference returned outlives later additions.
    const auto [entry, isNew] = mSignals.try_emplace(signal.methodIndex());
    if (isNew)
        connect(mItem, signal, this, metaObject()->method(metaObject()->indexOfSlot("Relay()")));
    return entry->second;
}

void Attachments::Relay()
{
    if (!mIsDestroyed)
        RunAndLogExceptions([this] { mSignals[senderSignalIndex()](); });
}

void Attachments::EndBehaviours()
{
    for (size_t i = 0; i < mBehaviours.size(); ++i)
    {
        Behaviour& behaviour = *mBehaviours[i];
        RunAndLogExceptions([&] { behaviour.OnDestroy(); });
        behaviour.lifetime.Renew();
        behaviour.routines.StopAll();
    }
}

void Attachments::Destroy(QQuickItem* item)
{
    item->setVisible(false);
    std::vector<Attachments*> below;
    // Gives the item attachments even if it had none, so that it too is marked destroyed.
    Of(item);
    ForEachItem(item, [&](QQuickItem* each) {
        if (Attachments* attached = Find(each); attached && !attached->mIsDestroyed)
            below.push_back(attached);
    });
    for (Attachments* attached : below)
        if (!attached->mIsDestroyed)
            attached->EndBehaviours();
    // Marked only after all have ended. A nested `Destroy` from an `OnDestroy` may have marked
    // some already, and the exchange counts each once.
    for (Attachments* attached : below)
        if (!std::exchange(attached->mIsDestroyed, true))
            ++destroyedCount;

    // It keeps its parent until then, so that its bindings still hold.
    destroyedItems.push_back(item);
}

void Attachments::DeleteDestroyed()
{
    // The queue is emptied first, so items queued during a deletion wait for the next call. An
    // item queued twice, or gone with its parent, reads as null here.
    for (const QPointer<QQuickItem>& item : std::exchange(destroyedItems, {}))
        delete item.data();
}

}
