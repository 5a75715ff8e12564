/*
 * Fills the assistant's dialog from the notifications manager whenever it is shown: a kind that
 * has a notification is to do, any other is done. Tasks go into the layout's own entries in list
 * order, while suggestions pass through SortedByOpen into a grid.
 */
#include "ui/squad/UIAssistantDialogBox.h"

#include "game/Game.h"
#include "game/career/NotificationsManager.h"
#include "ui/squad/UISmallTeamWidgets.h"

namespace ui
{

void UIAssistantNotificationEntry::Setup(model::Notification kind, bool isToDo)
{
    mNotification = kind;
    SetActive(true);
    (isToDo ? todoDescriptionText : doneDescriptionText).SetText(EnumName(kind));
    todoContainer.SetActive(isToDo);
    completeContainer.SetActive(!isToDo);
}

std::vector<std::pair<model::Notification, bool>> UIAssistantDialogBox::SortedByOpen(
    const std::vector<model::Notification>& kinds, const std::function<bool(model::Notification)>& isOpen)
{
    std::vector<std::pair<model::Notification, bool>> sorted;
    // Two passes keep the list order inside each group: A, B, C with only B open gives B, A, C.
    // Since isOpen is asked twice for each kind, it must answer alike both times, or a kind could
    // be lost or listed twice.
    for (const bool open : {true, false})
        for (const model::Notification kind : kinds)
            if (isOpen(kind) == open)
                sorted.emplace_back(kind, open);
    return sorted;
}

void UIAssistantDialogBox::Show()
{
    UIDialogBox::Show();
    const game::NotificationsManager& badges = game::Game::instance().notificationsManager;
    const auto isOpen = [&badges](model::Notification kind) { return badges.HasNotification(kind); };

    const std::vector<model::Notification>& tasks = badges.assistantTasks;
    // With two tasks and three entries, the third entry is hidden.
    for (int i = 0; i < taskEntries.size(); ++i)
    {
        taskEntries[i]->SetActive(i < static_cast<int>(tasks.size()));
        if (i < static_cast<int>(tasks.size()))
            taskEntries[i]->Setup(tasks[i], isOpen(tasks[i]));
    }
    const auto suggestions = SortedByOpen(badges.assistantSuggestions, isOpen);
    suggestionEntriesGrid.Show(static_cast<int>(suggestions.size()), [&](UIAssistantNotificationEntry& row, int index) {
        row.Setup(suggestions[index].first, suggestions[index].second);
    });
    emptyState.SetActive(tasks.empty() && suggestions.empty());
}

}
