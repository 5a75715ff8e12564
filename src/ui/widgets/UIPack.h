#pragma once

#include "model/cards/PackDatabase.h"
#include "platform/scene/Elements.h"
#include "ui/controls/TextHelpInfo.h"

namespace ui
{

/// One pack: its picture and name in its colours, how many cards it holds, the rating that its best card reaches at
/// least, and how many of it there are.
class UIPack : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(const model::PackDatabaseEntry& entry);
    /// The same, with "x" and the amount.
    void Setup(const model::PackDatabaseEntry& entry, int amount);
    /// Without its name a pack shows its plain art, which has no band for one.
    void SetTextActive(bool isActive);
    /// The lowest rating of the pack's best band, on the shown scale.
    static int GuaranteedRating(const model::PackDatabaseEntry& entry);

private:
    /// The art with a band for the name while the name shows, and the plain art without it.
    void ShowArt() const;

    scene::Image packSprite{this, "packSprite"};
    scene::Label packText{this, "packText"};
    scene::Label packName{this, "packName"};
    scene::Image variantBackings{this, "variantBackings"};
    scene::Label packAmount{this, "packAmount"};
    scene::Label amountOfPlayer{this, "amountOfPlayer"};
    scene::Label guaranteeOVR{this, "guaranteeOVR"};
    scene::Label m_PackDropRateInfo{this, "m_PackDropRateInfo"};
    scene::One<TextHelpInfo> m_HelpInfo{this, "m_HelpInfo"};
    scene::Node m_UnsellableContainers{this, "m_UnsellableContainers"};
    const model::PackDatabaseEntry* mEntry = nullptr;
    bool mTextActive = true;
};

}
