#pragma once

#include "model/databases/NotificationTypes.h"
#include "ui/controls/GridList.h"
#include "ui/framework/UIDialogBox.h"

namespace ui
{

/// One of the assistant's tasks or suggestions, to do or done.
class UIAssistantNotificationEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(model::Notification kind, bool isToDo);

private:
    scene::Label todoDescriptionText{this, "todoDescriptionText"};
    scene::Label doneDescriptionText{this, "doneDescriptionText"};
    scene::Node completeContainer{this, "completeContainer"};
    scene::Node todoContainer{this, "todoContainer"};
    model::Notification mNotification{};
};

/// What the assistant would have the player do: each task, and the suggestions, open ones first.
class UIAssistantDialogBox : public UIDialogBox
{
public:
    using UIDialogBox::UIDialogBox;

    void Show() override;

    /// Open kinds first, then the others, each in list order.
    static std::vector<std::pair<model::Notification, bool>> SortedByOpen(
        const std::vector<model::Notification>& kinds, const std::function<bool(model::Notification)>& isOpen);

private:
    scene::Many<UIAssistantNotificationEntry> taskEntries{this, "taskEntries"};
    GridList<UIAssistantNotificationEntry> suggestionEntriesGrid{this, "suggestionEntriesGrid"};
    scene::Node emptyState{this, "emptyState"};
};

}
