/*
 * Lays an overlay over a label and makes up to three flashes in it fade out and reappear
 * elsewhere. AddComponent hands the behaviour its sprite and colour and starts it; a per-frame
 * callback then fits the overlay to the text and moves the flashes on, until RemoveComponent stops
 * it. The flash images and their data are two lists kept in step by index. IndexOfNoMarkup stands
 * apart from this and searches the label's text with its tags removed.
 */
#include "presentation/graphics/ShineyText.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Unicode.h"
#include "platform/scene/Markup.h"
#include "platform/scene/Window.h"
#include "presentation/graphics/UIColors.h"

namespace presentation
{

namespace
{

constexpr int kFlashes = 3;
constexpr float kMostWait = 2;

/// Where the text's own painting starts across the label, by its alignment.
float AlignmentShare(int alignment)
{
    constexpr int kRight = 2, kCentre = 4;
    return alignment == kRight ? 1.0f : alignment == kCentre ? 0.5f : 0.0f;
}

/// The characters of a marked-up text as the label shows them: tags left out, line breaks kept.
std::u16string ShownText(std::string_view marked)
{
    // Markup comes out with every shown '<', '>' and '&' escaped, so each '<' left starts a tag.
    const std::string styled = scene::TranslateMarkup(marked, 0);
    static constexpr std::pair<std::string_view, char> kEntities[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}};
    std::string shown;
    // One pass takes off a tag, an entity or a single byte at a time. What an entity turns into is
    // not read again, so "&amp;lt;" gives "&lt;" and not "<".
    for (size_t i = 0; i < styled.size();)
    {
        if (styled[i] == '<')
        {
            const size_t close = styled.find('>', i);
            if (std::string_view(styled).substr(i, 4) == "<br>")
                shown += '\n';
            // A tag that is not closed swallows the rest of the text.
            i = close == styled.npos ? styled.size() : close + 1;
            continue;
        }
        const auto entity = std::ranges::find_if(
            kEntities, [&](const auto& pair) { return std::string_view(styled).substr(i).starts_with(pair.first); });
        if (entity != std::end(kEntities))
        {
            shown += entity->second;
            i += entity->first.size();
            continue;
        }
        shown += styled[i++];
    }
    // The bytes of a longer UTF-8 character are copied one by one above, so the conversion waits
    // for the whole string.
    return ToUtf16(shown);
}

}

void ShineyText::AddComponent(const scene::Label& label)
{
    if (!label || Shines(label))
        return;
    ShineyText* shine = scene::Attach<ShineyText>(label);
    const UIColors& colours = UIColors::instance();
    // Start paints the flashes with this sprite and colour, so both have to be set before it.
    shine->flashSprite = colours.vipFlashSprite;
    shine->flashColor = colours.vipFlashColor;
    shine->Start();
}

void ShineyText::RemoveComponent(const scene::Label& label)
{
    // A behaviour stays with its element; taken off, it draws nothing and waits to be put on again.
    if (ShineyText* shine = label.GetBehaviour<ShineyText>())
        shine->Stop();
}

bool ShineyText::Shines(const scene::Label& label)
{
    const ShineyText* shine = label.GetBehaviour<ShineyText>();
    return shine && shine->mIsShining;
}

void ShineyText::OnCreate()
{
    // After Stop the overlay is gone, so the callback returns early. The fit comes first because
    // Twinkle scatters the flashes over the fitted area.
    EveryFrame([this] {
        if (!mIsShining)
            return;
        FitArea();
        Twinkle();
    });
}

void ShineyText::Start()
{
    mIsShining = true;
    // An empty cache makes FitArea take any text for a new one and measure it on the next frame.
    mCachedName.clear();
    mOverlay = scene::Window::instance().Load("ShineyArea", node);
    mOverlay.Set("objectName", std::string("Shiny Area"));
    mActiveFlashes.clear();
    mFlashData.clear();
    for (const scene::Node& flash : mOverlay.Find("Flash").Each())
    {
        const scene::Image image(flash);
        image.SetSprite(flashSprite);
        image.SetColor({flashColor.r, flashColor.g, flashColor.b, 0});
        flash.SetScale(RandomScale());
        mActiveFlashes.push_back(image);
        // Random opacities put the flashes out of step from the start, while a timer of 0 lets
        // them begin at once.
        mFlashData.push_back({.timer = 0, .opacity = Random01()});
        if (mActiveFlashes.size() == kFlashes)
            break;
    }
}

void ShineyText::Stop()
{
    mIsShining = false;
    mOverlay.Destroy();
    mOverlay = {};
    mActiveFlashes.clear();
    mFlashData.clear();
}

void ShineyText::FitArea()
{
    const std::string text = scene::Label(node).text();
    if (text != mCachedName)
    {
        mCachedName = text;
        const float width = std::min(node.GetFloat("contentWidth"), node.rect().width);
        const float height = std::min(node.GetFloat("contentHeight"), node.rect().height);
        // A text 80 wide in a label 200 wide starts at 60 when centred, at 120 when aligned right
        // and at 0 otherwise.
        const float left = (node.rect().width - width) * AlignmentShare(node.GetInt("horizontalAlignment"));
        mOverlay.SetPosition({left, (node.rect().height - height) / 2});
        mOverlay.SetSize(width, height);
        mOverlay.SetScale(1);
        mOverlay.SetActive(true);
    }
    // Over the text, whatever was added to the label since.
    if (mOverlay.siblingIndex() + 1 != static_cast<int>(mOverlay.parent().children().size()))
        mOverlay.SetAsLastSibling();
}

void ShineyText::Twinkle()
{
    const FrameTime& frame = FrameLoop::instance().frame();
    const scene::Rect area = mOverlay.rect();
    for (size_t k = 0; k < mActiveFlashes.size(); ++k)
    {
        FlashData& data = mFlashData[k];
        if (frame.time < data.timer)
            continue;
        // At the default speed of 2, a flash that starts at opacity 1 is gone in half a second.
        data.opacity -= fadeSpeed * frame.deltaTime;
        const scene::Image& flash = mActiveFlashes[k];
        if (data.opacity > 0)
        {
            const scene::Tint colour = flash.color();
            flash.SetColor({colour.r, colour.g, colour.b, data.opacity});
            continue;
        }
        // It starts again elsewhere, after a wait of up to two seconds.
        flash.SetColor({flashColor.r, flashColor.g, flashColor.b, 0});
        data.opacity = 0.5f + Random01() / 2;
        const float size = flash.rect().width;
        // In an area 100 wide, a flash 20 wide gets an x between -10 and 90.
        flash.SetPosition({area.width * Random01() - size / 2, area.height * Random01() - size / 2});
        flash.SetScale(RandomScale());
        data.timer = static_cast<float>(frame.time) + kMostWait * Random01();
    }
}

int ShineyText::IndexOfNoMarkup(std::string_view inValue) const
{
    const std::u16string text = ShownText(scene::Label(node).text()), value = ToUtf16(inValue);
    if (value.empty())
        return -1;
    // The index j counts the matched units of the value, and start is -1 whenever j is 0.
    // Searching "aab" for "ab" gives -1: the second 'a' breaks the match that began at 0 and is
    // not tried as a new start.
    size_t j = 0;
    int start = -1;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == value[j])
        {
            if (j == 0)
                start = static_cast<int>(i);
            if (++j == value.size())
                break;
        }
        else if (j > 0)
        {
            j = 0;
            start = -1;
        }
    }
    return start;
}

}
