#pragma once

#include "model/databases/NotificationTypes.h"
#include "model/save/PlayerUserData.h"
#include "ui/controls/UIBase.h"
#include "ui/widgets/UIFanApprovalWidget.h"

namespace ui
{

/// The badge on a button that shows how many of the kinds it watches want the player: a counter, an exclamation mark,
/// or a bubble that names the most urgent. It follows the notifications while it is shown.
class UINotificationWidget : public UIBase
{
public:
    using UIBase::UIBase;
    using Notification = model::Notification;

    NESTED_ENUM(DisplayType, Numeric, Exclamation, Text, Count);

    void OnEnter() override;
    void Setup();
    static std::string GetNotificationLabel(Notification kind);

    /// Set by the layout, as the names of the kinds.
    std::vector<Notification> notifications;
    DisplayType m_DisplayType = DisplayType::Numeric;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    scene::Node yellowNotificationContainer{this, "yellowNotificationContainer"};
    scene::Label counterLabel{this, "counterLabel"};
    scene::Node m_CounterObject{this, "m_CounterObject"};
    scene::Node m_ExclamationObject{this, "m_ExclamationObject"};
    scene::Node notificationBubble{this, "notificationBubble"};
    scene::Label notificationLabel{this, "notificationLabel"};
    scene::Label notificationBubbleCounter{this, "notificationBubbleCounter"};
    Lifetime mSubscription;
};

/// How many of the assistant's tasks and suggestions are still open, with a button to the assistant.
class UIAssistantWidget : public UIBase
{
public:
    using UIBase::UIBase;
    using Notification = model::Notification;

    void OnStart() override;
    void OnEnter() override;

private:
    scene::Label taskLabel{this, "taskLabel"};
    scene::Label suggestionsLabel{this, "suggestionsLabel"};
    scene::Button viewButton{this, "viewButton"};
    scene::Many<scene::Node> taskTodoContainers{this, "taskTodoContainers"};
    scene::Many<scene::Node> taskDoneContainers{this, "taskDoneContainers"};
};

/// The club's money, with an offset for a cost still to be paid, marked when it would be overdrawn.
class UIMoneyWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(int inDisplayOffset);

private:
    scene::Label wageBudgetLabel{this, "wageBudgetLabel"};
    scene::Node outOfBudgetBacking{this, "outOfBudgetBacking"};
};

/// The reward for linking a social account.
class UIFacebookWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup();

private:
    scene::Node loginContainer{this, "loginContainer"};
    scene::Label loginRewardLabel{this, "loginRewardLabel"};
};

}
