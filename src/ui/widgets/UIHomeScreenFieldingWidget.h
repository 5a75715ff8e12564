#pragma once

#include <functional>

#include "model/team/FieldingSetup.h"
#include "platform/scene/Elements.h"
#include "ui/widgets/UIFieldingLoadouts.h"

namespace ui
{

/// A read-only summary of the club's two chosen field settings, guard play and power play: how many fielders stand out
/// of position, and the cohesion that leaves.
class UIHomeScreenFieldingWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    /// The settings that the squad record has chosen.
    void Setup();
    /// Either may be null.
    void Setup(const model::FieldingSetupDatabaseEntry* guardLoadout,
               const model::FieldingSetupDatabaseEntry* powerLoadout);

    struct Counts
    {
        int guardplay = 0;
        int powerplay = 0;
    };
    /// Out of position in each saved order. A saved card missing from the squad stops the count there, for both.
    static Counts CountOutOfPosition(const model::FieldingSetupDatabaseEntry* guardLoadout,
                                     const model::FieldingSetupDatabaseEntry* powerLoadout);
    /// Told of each saved order that was counted whole, guard play first, with its fielders.
    using CountedOrder = std::function<void(model::Playstyle, const model::CricketerList& fielders)>;
    /// The same, telling of each order once it has been counted whole; an order cut short by a missing card is not
    /// told of, nor is any after it.
    static Counts CountOutOfPosition(const model::FieldingSetupDatabaseEntry* guardLoadout,
                                     const model::FieldingSetupDatabaseEntry* powerLoadout,
                                     const CountedOrder& onCounted);

private:
    struct Half
    {
        scene::One<UIFieldingLoadoutEntry> loadout;
        scene::Node oopContainer;
        scene::Label oopAmount;
        scene::Label cohesion;
        scene::Slider cohesionBar;
        scene::Label cohesionStatus;
        scene::Image cohesionStatusBacking;
    };

    static void Show(const Half& half, int outOfPosition);
    /// The loadout card, with the best cohesion that these fielders can reach on it.
    static void ShowLoadout(const Half& half, model::Playstyle playstyle,
                            const model::FieldingSetupDatabaseEntry* loadout, const model::CricketerList& fielders);

    Half guardplay{{this, "guardplayLoadout"},
                   {this, "guardplayOOPContainer"},
                   {this, "guardplayOOPAmount"},
                   {this, "guardplayCohesion"},
                   {this, "guardplayCohesionBar"},
                   {this, "guardplayCohesionStatus"},
                   {this, "guardplayCohesionStatusBacking"}};
    Half powerplay{{this, "powerplayLoadout"},
                   {this, "powerplayOOPContainer"},
                   {this, "powerplayOOPAmount"},
                   {this, "powerplayCohesion"},
                   {this, "powerplayCohesionBar"},
                   {this, "powerplayCohesionStatus"},
                   {this, "powerplayCohesionStatusBacking"}};
    const model::FieldingSetupDatabaseEntry* mGuardplay = nullptr;
    const model::FieldingSetupDatabaseEntry* mPowerplay = nullptr;
};

}
