/*
 * Offers a choice of mindset through toggles whose positions match the enum's values; Setup stores
 * the listener that a toggle calls.
 */
#include "ui/match/live/UIPlayerTacticPicker.h"

#include "foundation/text/Localisation.h"

namespace ui
{

void UIPlayerTacticPicker::OnCreate()
{
    // Toggle i stands for mindset i, and speaks only when it is switched on.
    for (int i = 0; i < toggles.size(); ++i)
        toggles[i].OnValueChanged(lifetime, [this, i](bool isOn) {
            // The listener is read at the time of the change, so a later Setup replaces it without
            // wiring the toggles again.
            if (isOn && OnValueChange)
                OnValueChange(static_cast<model::Mindset>(i));
        });
}

void UIPlayerTacticPicker::Setup(model::MindsetType mindsetType, Listener onValueChange)
{
    header.SetText(Localisation::Localise(MainText(mindsetType == model::MindsetType::Batting ? 9832 : 9833)));
    OnValueChange = std::move(onValueChange);
}

void UIPlayerTacticPicker::SetTactic(model::Mindset mindset)
{
    // A mindset with no matching toggle leaves the selection as it is.
    if (ToIndex(mindset) >= 0 && ToIndex(mindset) < toggles.size())
        toggles[ToIndex(mindset)].SetIsOn(true);
}

}
