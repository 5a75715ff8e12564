#pragma once

#include "model/team/TacticsUserData.h"
#include "platform/scene/Elements.h"

namespace ui
{

/// One tactic of a set at a glance: its picture with a mark for its option, or for a tactic of placing the ball, the
/// side, line or length that it picks.
class UITacticAggressionWidget : public scene::Behaviour
{
public:
    enum class DirectionMode
    {
        Side,
        Length,
        Line,
    };

    using Behaviour::Behaviour;

    void Setup(const std::string& icon, int option);
    void SetupSide(model::TacticsEnum tactic, int option);
    static DirectionMode DirectionModeOf(model::TacticsEnum tactic);

private:
    /// Each list has one object an option.
    scene::Many<scene::Node> m_Aggression{this, "aggression"};
    scene::Image m_TacticImage{this, "tacticImage"};
    scene::Many<scene::Node> m_SideObjects{this, "side"};
    scene::Many<scene::Node> m_LengthObjects{this, "length"};
    scene::Many<scene::Node> m_LineObjects{this, "line"};
    scene::Node m_IconObjects{this, "iconObjects"};
    scene::Node m_DirectionObjects{this, "directionObjects"};
};

/// A positional tactic in words: its short header and the chosen option.
class UITacticPositioningWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(model::TacticsEnum tactic, int option);

private:
    scene::Label m_PositionHeader{this, "positionHeader"};
    scene::Label m_PositionTactic{this, "positionTactic"};
};

/// A set of tactics at a glance, as the slot rows and the summary of the active set show it.
class UITacticAggressionContainer : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    /// Hides itself without a set.
    void Setup(const model::TacticSaveSlot* set);

private:
    void OnCreate() override;

    scene::Many<UITacticAggressionWidget> m_AggressionWidgets{this, "aggressionWidget"};
    scene::Many<UITacticAggressionWidget> m_PositioningWidgets{this, "positioningWidget"};
    scene::Many<scene::Node> m_Backing{this, "backing"};
    bool m_ShowPositioningWidgets = true;
    bool m_HideBackings = false;
    /// By `TacticsEnum`; empty for a tactic without a picture.
    std::vector<std::string> tactic_sprites;
};

/// The name and a glance at the active set of batting or of bowling tactics.
class UITacticSaveInfoWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(model::PlayerOrder context);
    /// A set that was never named is called after its place, as the sets that the game makes for a new club are.
    static std::string NameOf(const model::TacticSaveSlot& set, int index);

private:
    scene::Label m_TacticName{this, "tacticName"};
    scene::Node m_BonusContainer{this, "bonusContainer"};
    scene::Label m_BonusText{this, "bonusText"};
    scene::One<UITacticAggressionContainer> m_AggressionWidget{this, "aggressionWidget"};
};

}
