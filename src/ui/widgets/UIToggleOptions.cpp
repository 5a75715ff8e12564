/*
 * Colours an option by its toggle's state, once on creation and then at each change heard through
 * the listener that OnEnable registers.
 */
#include "ui/widgets/UIToggleOptions.h"

namespace ui
{

void UIToggleOptions::OnCreate()
{
    OnToggle(mToggle.isOn());
}

void UIToggleOptions::OnEnable()
{
    // Renewed first, so that enabling again does not leave two listeners.
    mRegistration.Renew();
    mToggle.OnValueChanged(mRegistration, [this](bool isOn) { OnToggle(isOn); });
}

void UIToggleOptions::OnToggle(bool isOn) const
{
    const Tint colour = isOn ? selectedColor : deselectedColor;
    text.SetColor(colour);
    images.SetColor(colour);
}

}
