#pragma once

#include "game/ports/ScreenRequests.h"
#include "model/cards/Cricketer.h"
#include "ui/framework/UIScreen.h"
#include "ui/squad/orders/UIPlayerOrderWidget.h"

namespace ui
{

using game::PlayerOrderTab;

/// The batting and the bowling order of the eleven. The editor changes copies; the screen sends what differs from the
/// saved orders only as it is left, and holds the change until the backend has answered.
class PlayerOrderScreen : public UIScreen
{
public:
    using Requests = std::tuple<PlayerOrderTab>;
    using UIScreen::UIScreen;

    void OnRequest(const PlayerOrderTab& request) { Setup(request.side); }
    /// The tab of the next entry.
    void Setup(model::PlayerOrder order) { m_CurrentPlayerOrder = order; }
    void OnStart() override;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    /// Holds the change while a save is in flight, and runs `OnAllowScreenChange` once it has been answered. Asked
    /// without an action, it saves nothing and says whether the screen could be left now.
    bool AllowScreenChange(std::function<void()> OnAllowScreenChange) override;
    NavigationResult OnBackButton() override;
    /// True while a save is in flight, after starting one when the orders have changed.
    bool SyncingUserData(std::function<void()> inCallback);

    UIPlayerOrderWidget* widget() const { return playerOrderWidget.get(); }
    model::PlayerOrder currentPlayerOrder() const { return m_CurrentPlayerOrder; }

private:
    void OnCreate() override;
    /// Whether the backend has kept what was sent.
    bool IsSaved(const std::vector<std::string>& batting, const std::vector<std::string>& bowling) const;

    scene::One<UIPlayerOrderWidget> playerOrderWidget{this, "playerOrderWidget"};
    /// The editor's tabs, by order.
    std::vector<scene::Toggle> m_Toggles;
    model::CricketerPlayerOrderComparer comparer;
    model::PlayerOrder m_CurrentPlayerOrder = model::PlayerOrder::Batting;
    bool mSyncingUserData = false;
};

}
