#pragma once

#include "model/save/Currency.h"
#include "platform/scene/Elements.h"

// Changes that take more than one operation of a handle.
namespace GameUtility
{

/// A group that is faded right out stops being interactable. Nothing changes when it has that opacity already.
void SetCanvasGroupAlphaAndInteratibility(const scene::Node& group, float alpha);
/// Switches those of the group's three flags that are asked for.
void ToggleCanvasGroup(const scene::Node& group, bool isOn, bool setAlpha, bool setBlocksInput, bool setInteractable);
void SetCurrencySprite(const scene::Image& image, model::Currency currency, bool pile = false);

}
