/*
 * Fills a pack's view from its database entry and picks its art. `Setup` keeps a pointer to the
 * entry, which `ShowArt` reads whenever the name is switched on or off, so the entry has to
 * outlive the view.
 */
#include "ui/widgets/UIPack.h"

#include "foundation/util/FloatMath.h"
#include "model/design/DesignData.h"
#include "presentation/graphics/UIColors.h"

using presentation::UIColors;

namespace ui
{

// The premium table counts if it has bands, otherwise the main one. Only the first band is read,
// so a table must list its best band first. A minimum of 0.8 on a scale of 100 would give 80.
int UIPack::GuaranteedRating(const model::PackDatabaseEntry& entry)
{
    const model::PackDropTable& table =
        entry.premiumDropTable.ovrBands.empty() ? entry.mainDropTable : entry.premiumDropTable;
    if (table.ovrBands.empty())
        return 0;
    const auto design = model::DesignData::instance();
    // Without loaded design data, the scale is that of a default `DesignData`.
    const float scale = static_cast<float>(design ? design->statUIScale : model::DesignData().statUIScale);
    return FloatMath::RoundToInt(table.ovrBands.front().min * scale);
}

void UIPack::Setup(const model::PackDatabaseEntry& entry)
{
    m_UnsellableContainers.SetActive(entry.Unsellable);
    mEntry = &entry;
    packName.SetText(entry.GetName());
    const presentation::PackColors& colours = UIColors::instance().GetPackColors(entry.packType);
    ShowArt();
    amountOfPlayer.SetText(std::to_string(entry.cardCount));
    packName.SetColor(colours.packHeaderTextColor);
    packText.SetColor(colours.packTextColor);
    variantBackings.SetSprite(UIColors::instance().GetVariantBacking(entry.GetVariant()));

    const int rating = GuaranteedRating(entry);
    // A rating of 0 means that neither table has bands, or a minimum that rounds to 0, and gets no
    // plus sign.
    guaranteeOVR.SetText(rating > 0 ? std::to_string(rating) + "+" : std::to_string(rating));
    if (m_PackDropRateInfo)
        m_PackDropRateInfo.SetText(model::PackDatabase::GetPackDropRateText(&entry));
    if (m_HelpInfo)
        m_HelpInfo->OnEnter();
}

void UIPack::SetTextActive(bool isActive)
{
    mTextActive = isActive;
    packName.SetActive(isActive);
    ShowArt();
}

void UIPack::ShowArt() const
{
    // The name may be switched before a pack is set; the flag is kept and the first `Setup`
    // applies it.
    if (!mEntry)
        return;
    const presentation::PackColors& colours = UIColors::instance().GetPackColors(mEntry->packType);
    packSprite.SetSprite(mTextActive ? colours.packSprite : colours.packBasicSprite);
}

void UIPack::Setup(const model::PackDatabaseEntry& entry, int amount)
{
    Setup(entry);
    packAmount.SetText("x" + std::to_string(amount));
}

}
