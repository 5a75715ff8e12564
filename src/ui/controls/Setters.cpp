/*
 * Writes opacity, input flags and sprites straight to the handles it is given and keeps no state
 * between calls.
 */
#include "ui/controls/Setters.h"

#include "foundation/util/FloatMath.h"
#include "presentation/graphics/UIColors.h"

namespace GameUtility
{

void SetCanvasGroupAlphaAndInteratibility(const scene::Node& group, float alpha)
{
    // The interactable flag is tied to a change of opacity, so a flag set elsewhere survives a
    // call that asks for the opacity already there.
    if (FloatMath::Approximately(group.alpha(), alpha))
        return;
    group.SetAlpha(alpha);
    group.SetInteractable(alpha > 0);
}

void ToggleCanvasGroup(const scene::Node& group, bool isOn, bool setAlpha, bool setBlocksInput, bool setInteractable)
{
    if (setAlpha)
        group.SetAlpha(isOn ? 1 : 0);
    if (setBlocksInput)
        group.SetBlocksInput(isOn);
    if (setInteractable)
        group.SetInteractable(isOn);
}

void SetCurrencySprite(const scene::Image& image, model::Currency currency, bool pile)
{
    const auto& colours = presentation::UIColors::instance();
    image.SetSprite(pile ? colours.GetCurrencyPileSprite(currency) : colours.GetCurrencySprite(currency));
}

}
