/*
 * Runs the entries of a kit list and the palette that colours a kit. A kit entry remembers its kit
 * by id and holds the database entry only while it is shown: OnDisable drops it and OnEnable looks
 * it up again. Picking an entry redraws the preview and tells the appearance editor, if that is
 * the current screen; a locked kit with a price can be bought through a confirm dialog. The
 * palette keeps one chosen colour per mode in selectedColors, and both its swatches and its code
 * change colours by way of the toggles, whose handler tells the callback of the current mode.
 */
#include "ui/club/UIKitSelectionEntry.h"

#include "foundation/text/Localisation.h"
#include "foundation/util/Random.h"
#include "game/Game.h"
#include "game/club/TeamCustomisationManager.h"
#include "model/databases/Databases.h"
#include "model/design/TeamCustomisationDesignData.h"
#include "model/save/TeamCustomisationUserData.h"
#include "presentation/graphics/UIColors.h"
#include "ui/club/EditApperanceScreen.h"
#include "ui/club/UIEmblemSelectionEntry.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/dialogs/UIConfirmDialogBox.h"

namespace ui
{

namespace
{

constexpr TextId kHomeTag = FrontendText(10000116);
constexpr TextId kAwayTag = FrontendText(10000117);
constexpr std::string_view kPurchaseTitle = "KVO_KitPurchase_1";
constexpr std::string_view kPurchaseText = "KVO_KitPurchase_2";

/// The appearance editor while it is the current screen.
EditApperanceScreen* AppearanceEditor()
{
    // Null without a UI manager as well as on another screen, so callers have to test the result.
    return UIManager::exists() ? dynamic_cast<EditApperanceScreen*>(UIManager::instance().currentScreen()) : nullptr;
}

}

// A kit

void UIKitSelectionEntry::OnCreate()
{
    selectionToggle.OnValueChanged(lifetime, [this](bool isOn) { OnValueChanged(isOn); });
}

void UIKitSelectionEntry::OnEnable()
{
    // The id is -1 until Setup has run, so an entry enabled before that looks nothing up and draws
    // no kit.
    if (mKitID >= 0)
        mEntry = model::Databases::instance().teamKitDatabase().GetEntry(mKitID);
    if (mEntry && kitWidget)
        kitWidget->Setup(*mEntry, true);
}

void UIKitSelectionEntry::OnDisable()
{
    if (kitWidget)
        kitWidget->ResetReferences();
    mEntry = nullptr;
}

void UIKitSelectionEntry::Setup(const model::TeamKitDatabaseEntry& inDataEntry, bool isSelected, bool onStart,
                                UIKitMakerWidget* inKitWidgetToUpdate, UITeamEmblemWidget* inEmblemWidgetToUpdate,
                                Tag inTag)
{
    mEntry = &inDataEntry;
    mIsSelected = isSelected;
    mKitID = inDataEntry.ID;
    // The previews are this set-up's before the toggle picks, so that they follow it.
    kitWidgetToUpdate = inKitWidgetToUpdate;
    emblemWidgetToUpdate = inEmblemWidgetToUpdate;
    selectionToggle.SetIsOn(isSelected);
    // Has to follow the toggle: a pick made by SetIsOn needs mEntry to redraw the preview.
    // Dropping the entry here loses nothing lasting, since OnEnable finds it again by mKitID.
    if (onStart)
        mEntry = nullptr;
    else if (kitWidget)
        kitWidget->Setup(inDataEntry, true);
    kitIDLabel.SetText(ItemNumberText(mKitID));

    const auto& record = game::Game::instance().team().teamCustomisationUserData();
    mIsLocked = record && inDataEntry.isEntryLocked(*record);
    selectionToggle.SetInteractable(!mIsLocked);
    lockedContainer.SetActive(mIsLocked);
    UpdateNewContainer();
    SetActive(true);
    // Reads mIsLocked, so it has to come after the lock has been worked out.
    SetupPurchase(inDataEntry);

    tagContainer.SetActive(inTag != Tag::None);
    if (inTag != Tag::None)
        tagText.SetText(Localisation::Localise(inTag == Tag::Home ? kHomeTag : kAwayTag));
}

void UIKitSelectionEntry::SetupPurchase(const model::TeamKitDatabaseEntry& kit)
{
    if (!purchaseButton)
        return;
    const auto& costs = model::TeamCustomisationDesignData::instance()->kitsPurchaseCosts;
    const auto price = std::ranges::find(costs, kit.qualityLevel, &model::KitPurchaseData::qualityLevel);
    // A quality level without a price is not for sale: there is nothing for the button to offer.
    purchaseButton->SetActive(mIsLocked && price != costs.end());
    if (!mIsLocked || price == costs.end())
        return;
    // The button takes the two currencies as separate amounts, and the one not asked for is 0. A
    // price of 500 in Influence gives money 0 and influence 500.
    const int money = price->cost.currency == model::Currency::Money ? price->cost.amount : 0;
    const int influence = price->cost.currency == model::Currency::Influence ? price->cost.amount : 0;
    purchaseButton->Setup("", money, influence, "", [this] { OnPurchaseButton(); });
}

void UIKitSelectionEntry::OnValueChanged(bool isOn)
{
    if (!isOn)
    {
        mIsSelected = false;
        return;
    }
    // While mEntry is null there is no kit to draw and the preview stays as it is, but the pick
    // itself still counts below.
    if (kitWidgetToUpdate && mEntry)
        kitWidgetToUpdate->Setup(*mEntry, false);
    UpdateNewContainer();
    mIsSelected = true;
    // The editor keeps it as the home or the away kit, whichever it shows.
    if (EditApperanceScreen* editor = AppearanceEditor())
        editor->SelectKit(mKitID);
}

void UIKitSelectionEntry::UpdateNewContainer() const
{
    const bool isNew = game::Game::isActive() && [&] {
        const game::TeamCustomisationManager& customisation = game::Game::instance().teamCustomisationManager;
        return customisation.HasNewKit() && customisation.GetNewKitID() == mKitID;
    }();
    newContainer.SetActive(isNew);
}

void UIKitSelectionEntry::UpdateVisibility(scene::Rect visible) const
{
    if (innerContainer)
        innerContainer.SetActive(IsAnyCornerVisible(innerContainer, visible));
}

void UIKitSelectionEntry::OnPurchaseButton()
{
    const model::TeamKitDatabaseEntry* kit = model::Databases::instance().teamKitDatabase().GetEntry(mKitID);
    UIConfirmDialogBox& confirm = UIManager::instance().dialogBoxManager.GetDialog<UIConfirmDialogBox>();
    // The dialog belongs to the UI manager and can outlast this entry. The answer captures a bare
    // `this`, so it is tied to the entry's lifetime.
    confirm.Setup(UIConfirmDialogBox::Icon::KitPurchase, Localisation::Localise(kPurchaseTitle),
                  Localisation::Localise(kPurchaseText), lifetime.Guard([this] { ConfirmPurchase(); }), kit, nullptr);
    confirm.Show();
}

void UIKitSelectionEntry::ConfirmPurchase()
{
    // Only the appearance editor buys an away kit; every other list buys the home one.
    const EditApperanceScreen* editor = AppearanceEditor();
    game::Game::instance().teamCustomisationManager.PurchaseKit(mKitID, !editor || editor->IsViewingHomeKit());
}

// The palette

void UIColourPalette::OnCreate()
{
    const auto& colours = presentation::UIColors::instance().kitColors;
    for (const Color& colour : colours)
    {
        // Each pass adds one toggle and one colour, so the same index finds a swatch in mSwatches
        // and its colour in mSwatchColours. Code that adds or removes swatches has to change both.
        const scene::Toggle swatch(swatchTemplate.Instantiate(swatchParent));
        scene::Image(swatch.Find("swatchColour")).SetColor(colour);
        swatch.OnValueChanged(lifetime, [this](bool isOn) { OnToggle(isOn); });
        mSwatches.push_back(swatch);
        mSwatchColours.push_back(colour);
    }
    for (const scene::Toggle& mode : colorModeToggles)
        mode.OnValueChanged(lifetime, [this](bool isOn) { OnColorModeToggle(isOn); });
    // One slot per mode toggle, transparent black until a colour is chosen. The other methods test
    // a mode against this size before they use it as an index, which also keeps out modes that
    // have no toggle.
    selectedColors.assign(colorModeToggles.size(), Tint(0, 0, 0, 0));
}

void UIColourPalette::OnColorModeToggle(bool isOn)
{
    if (!isOn)
        return;
    // The handler is not told which toggle changed, so it looks for the first one that is on. Its
    // position becomes the mode, so the toggles have to stand in the order of ColorModes: the
    // third one means Tertiary.
    for (int i = 0; i < colorModeToggles.size(); ++i)
        if (colorModeToggles[i].isOn())
        {
            currentMode = ColorModes{i};
            colorTitle.SetText(EnumName(currentMode));
            break;
        }
    if (ToIndex(currentMode) < std::ssize(selectedColors))
        Select(currentMode, selectedColors[ToIndex(currentMode)]);
}

void UIColourPalette::Select(ColorModes mode, Tint colour)
{
    if (ToIndex(mode) >= std::ssize(selectedColors))
        return;
    // The colour is stored even when its mode is not being edited; the swatches follow only for
    // the current mode. OnColorModeToggle brings the stored colour back when that mode is opened.
    selectedColors[ToIndex(mode)] = colour;
    if (mode != currentMode)
        return;
    for (int i = 0; i < std::ssize(mSwatches); ++i)
    {
        const Tint swatch = mSwatchColours[i];
        // The squared distance over the four channels absorbs rounding in the floats and no more.
        // The limit 1e-10 is a distance of 0.00001, while one step of an 8-bit channel is about
        // 0.004, or 0.000015 squared, and so counts as another colour. Without a match no swatch
        // is turned on.
        const float distance =
            (swatch.r - colour.r) * (swatch.r - colour.r) + (swatch.g - colour.g) * (swatch.g - colour.g) +
            (swatch.b - colour.b) * (swatch.b - colour.b) + (swatch.a - colour.a) * (swatch.a - colour.a);
        if (distance < 1e-10f)
        {
            mSwatches[i].SetIsOn(true);
            break;
        }
    }
}

UIColourPalette::Tint UIColourPalette::Select(ColorModes mode, int index)
{
    if (mSwatches.empty())
        return {0, 0, 0, 1};
    // The index has to name an existing swatch: `at` throws for any other, before anything has
    // been stored.
    const Tint colour = mSwatchColours.at(index);
    if (ToIndex(mode) < std::ssize(selectedColors))
        selectedColors[ToIndex(mode)] = colour;
    if (mode == currentMode)
    {
        // All swatches go off first, because GetSelectedSwatch returns the first one that is on
        // and would otherwise find an earlier swatch. OnToggle ignores the switching off, so no
        // callback hears of it.
        for (const scene::Toggle& swatch : mSwatches)
            swatch.SetIsOn(false);
        mSwatches[index].SetIsOn(true);
    }
    return colour;
}

UIColourPalette::Tint UIColourPalette::GetSelectedSwatch() const
{
    for (int i = 0; i < std::ssize(mSwatches); ++i)
        if (mSwatches[i].isOn())
            return mSwatchColours[i];
    return {1, 1, 1, 1};
}

void UIColourPalette::OnToggle(bool isOn)
{
    if (!isOn)
        return;
    // The handler gets only on or off, so the colour is read back from the swatch that is on.
    const Tint colour = GetSelectedSwatch();
    if (ToIndex(currentMode) < std::ssize(selectedColors))
        selectedColors[ToIndex(currentMode)] = colour;
    if (const OnColour& callback = CallbackOf(currentMode))
        callback(colour);
}

void UIColourPalette::Randomise()
{
    // Without swatches there is nothing to draw from.
    if (mSwatches.empty())
        return;
    constexpr ColorModes modes[] = {ColorModes::Primary, ColorModes::Secondary, ColorModes::Tertiary, ColorModes::Text};
    for (const ColorModes mode : modes)
        Select(mode, RandomUtility::GetRandom(0, static_cast<int>(mSwatches.size())));
    // All four colours are stored before this loop, so a callback that it calls finds the whole
    // new set in selectedColors. The draws are independent, and two modes may get the same swatch.
    for (const ColorModes mode : modes)
        if (const OnColour& callback = CallbackOf(mode); callback && ToIndex(mode) < std::ssize(selectedColors))
            callback(selectedColors[ToIndex(mode)]);
}

const UIColourPalette::OnColour& UIColourPalette::CallbackOf(ColorModes mode) const
{
    // The method returns a reference, so the empty function has to outlive the call. It tests as
    // false, and callers then call nothing for a mode without a callback.
    static const OnColour kNone;
    switch (mode)
    {
    case ColorModes::Primary:
        return onPrimaryChange;
    case ColorModes::Secondary:
        return onSecondaryChange;
    case ColorModes::Tertiary:
        return onTertiaryChange;
    case ColorModes::Text:
        return onTextChange;
    default:
        return kNone;
    }
}

}
