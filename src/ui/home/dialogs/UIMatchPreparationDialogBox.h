#pragma once

#include "model/databases/goals/MatchPrepDatabase.h"
#include "ui/controls/GridList.h"
#include "ui/framework/UIDialogBox.h"

namespace ui
{

/// One task of the match preparation: how far it has come, and a button to where it is done.
class UIMatchPreparationItemEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(const model::MatchPrepDatabaseEntry& entry);
    void OnViewButton();

    struct Progress
    {
        int current = 0;
        int target = 1;
    };
    /// From the task's first comparison: what it has reached and what it asks. A value that is no number counts as
    /// done or not done.
    static std::optional<Progress> ProgressOf(const model::MatchPrepDatabaseEntry& entry, bool isCompleted);

private:
    void OnCreate() override;

    scene::Label m_DescriptionText{this, "m_DescriptionText"};
    scene::Label m_ViewButtonText{this, "m_ViewButtonText"};
    scene::Label m_CurrentProgressValue{this, "m_CurrentProgressValue"};
    scene::Label m_TargetValue{this, "m_TargetValue"};
    scene::Slider m_Slider{this, "m_Slider"};
    scene::Image m_IconImage{this, "m_IconImage"};
    scene::Button m_ViewButton{this, "m_ViewButton"};
    scene::Many<scene::Node> m_IncompleteObjects{this, "m_IncompleteObjects"};
    scene::Many<scene::Node> m_CompleteObjects{this, "m_CompleteObjects"};
    model::MatchPrepCategory m_Category = model::MatchPrepCategory::WatchAd;
    std::string mNavigation;
};

/// How ready the side is for its next league match: the overall preparedness and its level, the bonus that each level
/// earns, an advert that boosts the side, and each task with its progress.
class UIMatchPreparationDialogBox : public UIDialogBox
{
public:
    using UIDialogBox::UIDialogBox;

    void OnStart() override;
    void Show() override;
    void SetupUI();

    /// The percentage shown, halves to even.
    static int Percent(float value01);
    /// The bar never looks empty.
    static float BarValue(float preparedness01) { return preparedness01 == 0 ? 0.05f : preparedness01; }

private:
    void OnAdComplete(bool watched);
    void FillBonusTable();

    scene::Slider m_OverallModifierSlider{this, "m_OverallModifierSlider"};
    scene::Many<scene::Label> m_OverallModifierTexts{this, "m_OverallModifierTexts"};
    scene::Many<scene::Label> m_OverallModifierNums{this, "m_OverallModifierNums"};
    scene::Many<scene::Label> m_TeamBoostTexts{this, "m_TeamBoostTexts"};
    scene::Button m_TeamBoostButton{this, "m_TeamBoostButton"};
    GridList<UIMatchPreparationItemEntry> m_ItemList{this, "m_ItemList"};
    scene::Node m_InfoDialogObject{this, "m_InfoDialogObject"};
    GridList<scene::Node> m_BonusInfoList{this, "m_BonusInfoList"};
    scene::Button m_InfoDialogOpenButton{this, "m_InfoDialogOpenButton"};
    scene::Button m_InfoDialogCloseButton{this, "m_InfoDialogCloseButton"};
};

}
