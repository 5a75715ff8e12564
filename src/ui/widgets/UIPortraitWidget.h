#pragma once

#include "model/cards/Cricketer.h"
#include "model/databases/club/ShirtColours.h"
#include "model/databases/club/TeamEmblemDatabase.h"
#include "platform/core/SingleInstance.h"
#include "platform/scene/Elements.h"

#include <optional>
#include <unordered_map>

namespace ui
{

/// The heads of the cards by portrait key, for one session: the screen manager owns it. Only a picture is kept: a head
/// that could not be had is asked for again next time, so that it shows once it can be. Without a session a head is
/// drawn and not kept.
class PortraitCache : public SingleInstance<PortraitCache>
{
public:
    using Sprite = scene::Sprite;
    using Callback = std::function<void(const std::string& key, const Sprite& picture)>;

    /// A card without a portrait key gets no call. Otherwise the callback has the head at once: the kept one, or one
    /// drawn now and kept, or the unknown player for a head that could not be drawn, which is not kept.
    static void LoadPortrait(const model::Cricketer& player, const Callback& callback);
    /// The head, kept or drawn now and kept; none for a card without a portrait key or a head that could not be drawn.
    static Sprite HeadOf(const model::Cricketer& player);
    static bool Contains(const std::string& key) { return exists() && instance().mPictures.contains(key); }
    /// Empty for a card without looks.
    static std::string KeyOf(const model::Cricketer& player);

private:
    static const model::PlayerVisualsDatabaseEntry* LooksOf(const model::Cricketer& player);

    std::unordered_map<std::string, Sprite> mPictures;
};

/// A cricketer's head over a shirt in the colours of his club, of his country or of an emblem picked at random.
class UIPortraitWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;
    using KitMode = model::KitMode;
    using Sprite = scene::Sprite;

    /// `Count` keeps the widget's mode. Nothing happens without a player.
    void Setup(std::shared_ptr<const model::Cricketer> player, KitMode mode);
    /// The player in the home colours of an emblem.
    void Setup(int emblemId, std::shared_ptr<const model::Cricketer> player);

    void SetPortrait(const std::shared_ptr<const model::Cricketer>& player);
    /// The answer of the portrait cache.
    void SetPortrait(const std::string& key, const Sprite& sprite);
    void SetDownloadedPortrait(const Sprite& sprite, const std::shared_ptr<const model::Cricketer>& player);
    void SetShirtColours(const model::ShirtColours& colours);
    /// Has the player's head painted aside at this portrait's size, for a card that a list will fill with him soon.
    void PrepareArt(const model::Cricketer& player) const;
    /// The layers as one picture, the lowest first.
    static Sprite MergeImages(const std::vector<Sprite>& sprites);

    KitMode mode() const { return m_Mode; }

private:
    void OnCreate() override;

    scene::Image m_PortraitHead{this, "m_PortraitHead"};
    scene::Image m_ShirtPrimary{this, "m_ShirtPrimary"};
    /// By `ShirtDetailImage`.
    scene::Many<scene::Image> m_ShirtSecondary{this, "m_ShirtSecondary"};
    scene::Label m_ShirtNumber{this, "m_ShirtNumber"};
    scene::Image m_RawImage{this, "m_RawImage"};
    /// Set by the layout.
    bool m_Flatten = false;
    KitMode m_Mode = KitMode::TeamEmblemColours;
    std::string m_PortraitKey;
    std::shared_ptr<const model::Cricketer> m_Player;
    Lifetime mPortraitRequest;
    /// The colours that the shirt's layers show, so that a card of a list filled again in the same kit, as nearly
    /// all of a squad's cards are, leaves its layers alone.
    std::optional<model::ShirtColours> mShirtShown;
};

}
