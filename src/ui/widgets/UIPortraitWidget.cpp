/*
 * Puts a cricketer's head and a tinted shirt on a card, and keeps drawn heads by portrait key so
 * that another card with the same key can reuse them. The head goes from `SetPortrait` through
 * `PortraitCache::LoadPortrait` and comes back by callback, while the shirt is picked by `KitMode`
 * and painted by `SetShirtColours`. The widget remembers the current key and player to match
 * answers to requests, and the last colours to skip a repaint.
 */
#include "ui/widgets/UIPortraitWidget.h"

#include "foundation/util/Debug.h"
#include "foundation/util/Random.h"
#include "game/Game.h"
#include "model/databases/Databases.h"
#include "model/team/CricketerUserData.h"
#include "model/team/Team.h"
#include "presentation/graphics/UIColors.h"
#include "presentation/graphics/UIFlags.h"

using model::Cricketer;
using model::ShirtColours;
using model::ShirtDetailImage;
using presentation::UIColors;

namespace ui
{

namespace
{

/// The shirt's layers, drawn by the art tool with the same names as the details.
scene::Sprite ShirtLayer(std::string_view name, scene::Tint colour)
{
    return scene::Sprite("Portraits/" + std::string(name), {colour});
}

bool SameShirt(const ShirtColours& one, const ShirtColours& other)
{
    // The details are compared pairwise in their stored order, so the same details in another
    // order count as a different shirt and are painted again.
    return one.PrimaryColour == other.PrimaryColour &&
           std::ranges::equal(one.ShirtSecondaryDetails, other.ShirtSecondaryDetails,
                              [](const model::SecondaryDetailColour& a, const model::SecondaryDetailColour& b) {
                                  return a.ShirtDetailImage == b.ShirtDetailImage && a.Colour == b.Colour;
                              });
}

}

const model::PlayerVisualsDatabaseEntry* PortraitCache::LooksOf(const Cricketer& player)
{
    // `visualData` answers a card without looks by throwing; null here lets `KeyOf` and `HeadOf`
    // treat it like a card with an empty key.
    try
    {
        return &player.visualData();
    }
    catch (const std::out_of_range&)
    {
        return nullptr;
    }
}

std::string PortraitCache::KeyOf(const Cricketer& player)
{
    const model::PlayerVisualsDatabaseEntry* looks = LooksOf(player);
    return looks ? looks->playfabImageKey : std::string();
}

scene::Sprite PortraitCache::HeadOf(const Cricketer& player)
{
    const model::PlayerVisualsDatabaseEntry* looks = LooksOf(player);
    if (!looks || looks->playfabImageKey.empty())
        return {};
    const std::string& key = looks->playfabImageKey;
    // Null when no cache exists; the lookup and the store below are then both skipped and the head
    // is drawn on each call.
    auto* kept = exists() ? &instance().mPictures : nullptr;
    if (kept)
        if (const auto found = kept->find(key); found != kept->end())
            return found->second;
    const Sprite head = presentation::Art::Head(*looks);
    if (kept && !head.empty())
        kept->emplace(key, head);
    return head;
}

void PortraitCache::LoadPortrait(const Cricketer& player, const Callback& callback)
{
    const std::string key = KeyOf(player);
    if (key.empty())
        return;
    // The head is drawn at once, so the stand-in shows only where there is none: a card filled with a player seen
    // for the first time sets its picture once.
    const Sprite head = HeadOf(player);
    callback(key, head.empty() ? UIColors::instance().unknowFootballerSprite : head);
}

void UIPortraitWidget::OnCreate()
{
    m_Flatten = node.Has("flatten") && node.GetBool("flatten");
    // An unknown mode name in the layout leaves the mode as it was.
    if (node.Has("mode"))
        m_Mode = EnumFromName<KitMode>(node.GetString("mode")).value_or(m_Mode);
}

void UIPortraitWidget::Setup(std::shared_ptr<const Cricketer> player, KitMode mode)
{
    if (!player)
        return;
    SetPortrait(player);
    if (mode != KitMode::Count)
        m_Mode = mode;
    if (m_Mode == KitMode::TeamEmblemColours && !player->team())
        m_Mode = KitMode::NationalColours;

    // Stays in use when no case below finds colours: an empty emblem list, or a card without a
    // team in the default case. A local is enough, because `SetShirtColours` copies what it keeps
    // before this method returns.
    const ShirtColours defaultShirt;
    const ShirtColours* shirt = &defaultShirt;
    switch (m_Mode)
    {
    case KitMode::RandomTeamEmblemColours:
    {
        const auto& emblems = model::Databases::instance().teamEmblemDatabase().data;
        if (!emblems.empty())
            shirt = &model::Team::GetTeamShirtColours(
                emblems.at(static_cast<size_t>(RandomUtility::GetRandom(0, static_cast<int>(emblems.size())))).ID,
                false);
        break;
    }
    case KitMode::NationalColours:
    {
        const model::PlayerVisualsDatabaseEntry& looks = player->visualData();
        shirt = &presentation::UIFlags::GetShirtColours(looks.country, looks.countryCode);
        break;
    }
    default:
        if (model::Team* team = player->team())
        {
            // With no game running, the player's own team takes the user's place, since the call
            // needs a team to refer to.
            const model::Team* user = game::Game::isActive() ? &game::Game::instance().team() : team;
            shirt = &team->GetTeamShirtColours(*user);
        }
    }
    SetShirtColours(*shirt);
}

void UIPortraitWidget::Setup(int emblemId, std::shared_ptr<const Cricketer> player)
{
    SetPortrait(player);
    SetShirtColours(model::Team::GetTeamShirtColours(emblemId, false));
}

void UIPortraitWidget::SetPortrait(const std::shared_ptr<const Cricketer>& player)
{
    m_PortraitHead.SetActive(true);
    if (!player)
        return m_PortraitHead.SetSprite(UIColors::instance().unknowFootballerSprite);

    m_Player = player;
    // Must be set before `LoadPortrait`, whose callback runs before it returns and compares its
    // key with this one. With the old key still here, the new head would be taken for a mismatch
    // and loaded a second time.
    m_PortraitKey = PortraitCache::KeyOf(*player);
    mPortraitRequest.Renew();
    PortraitCache::LoadPortrait(*player, mPortraitRequest.Guard([this](const std::string& key, const Sprite& sprite) {
        SetPortrait(key, sprite);
    }));
    if (const model::CricketerUserData* record = player->userData(); record && m_ShirtNumber)
        m_ShirtNumber.SetText(std::to_string(record->pid));
}

void UIPortraitWidget::SetPortrait(const std::string& key, const Sprite& sprite)
{
    if (!m_PortraitHead)
        return;
    // A different key means that the answer is for another portrait. The code below then shows the
    // unknown head and asks again for `m_Player`, which must be set by then because it is
    // dereferenced.
    if (key == m_PortraitKey)
        return m_PortraitHead.SetSprite(sprite);

    m_PortraitHead.SetSprite(UIColors::instance().unknowFootballerSprite);
    PortraitCache::LoadPortrait(
        *m_Player, mPortraitRequest.Guard([this, player = m_Player](const std::string&, const Sprite& got) {
            SetDownloadedPortrait(got, player);
        }));
}

void UIPortraitWidget::PrepareArt(const Cricketer& player) const
{
    if (m_PortraitHead)
        m_PortraitHead.PaintAhead(PortraitCache::HeadOf(player));
}

void UIPortraitWidget::SetDownloadedPortrait(const Sprite& sprite, const std::shared_ptr<const Cricketer>& player)
{
    // Compares pointers, so an answer is dropped once the widget holds another card object, even
    // one for the same cricketer.
    if (!sprite.empty() && player == m_Player)
        m_PortraitHead.SetSprite(sprite);
}

void UIPortraitWidget::SetShirtColours(const ShirtColours& colours)
{
    if (mShirtShown && SameShirt(*mShirtShown, colours))
        return;
    mShirtShown = colours;
    const Sprite body = ShirtLayer("Shirt", colours.PrimaryColour);
    m_ShirtPrimary.SetSprite(body);
    // Only a flattened portrait merges the layers; a list's cards are not flattened and should not build them.
    std::vector<Sprite> layers;
    if (m_Flatten)
        layers.push_back(body);
    // Images are matched to `ShirtDetailImage` by position, so the layout must list them in the
    // enum's order. The index moves on before the `continue`: if the kit lacks the third image's
    // detail, value 2, that image is hidden and the fourth still looks for value 3.
    for (int index = 0; const scene::Image& image : m_ShirtSecondary)
    {
        const auto detail = static_cast<ShirtDetailImage>(index++);
        const auto found =
            std::ranges::find(colours.ShirtSecondaryDetails, detail, &model::SecondaryDetailColour::ShirtDetailImage);
        // Shown or hidden once, so that a layer that a card filled again keeps is not hidden and shown again.
        if (found == colours.ShirtSecondaryDetails.end())
        {
            image.SetActive(false);
            continue;
        }
        const Sprite layer = ShirtLayer(EnumName(detail), found->Colour);
        image.SetSprite(layer);
        image.SetActive(true);
        if (m_Flatten)
            layers.push_back(layer);
    }
    // The separate images were filled above as for a plain portrait; they are hidden here so that
    // only the merged picture shows. `layers` holds at least the body, so this merge never gets an
    // empty list.
    if (m_Flatten)
    {
        m_RawImage.SetSprite(MergeImages(layers));
        m_ShirtPrimary.SetActive(false);
        for (const scene::Image& image : m_ShirtSecondary)
            image.SetActive(false);
        m_RawImage.SetActive(true);
    }
}

scene::Sprite UIPortraitWidget::MergeImages(const std::vector<Sprite>& sprites)
{
    if (sprites.empty())
        Debug::LogWarning("No images to merge.");
    // The layers are vector art, which the renderer paints over each other as one picture.
    Sprite merged;
    for (const Sprite& layer : sprites)
        merged.Add(layer.address());
    return merged;
}

}
