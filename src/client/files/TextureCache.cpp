/*
 * Keeps sprites in two layers: those in memory, and the entries that `metadata.json` listed at
 * construction. `RequestSprite` brings a listed sprite into memory on first use, and `Store` adds
 * new ones there. `SaveLocalCache` writes the sprites in memory as picture files, with a new list
 * that replaces the old.
 */
#include "client/files/TextureCache.h"

#include "foundation/json/Serialise.h"
#include "services/core/Handled.h"

using services::Handled;

namespace client
{

namespace
{

using SpriteInfo = TextureCache::SpriteInfo;

constexpr std::string_view kMetaDataFile = "metadata.json";

// The required members come from the record's own field list. A field added to `SpriteInfo`
// therefore makes a list saved without it fail to load.
SpriteInfo ReadSpriteInfo(const Json& json)
{
    for (const std::string_view member : SplitDeclaration(SpriteInfo::kFieldNames))
        if (!json.Find(member))
            throw JsonError("A cached picture has no " + std::string(member));
    return FromJson<SpriteInfo>(json);
}

/// Writes the picture unless its file is there already.
SpriteInfo SaveSprite(const Folder& folder, const Sprite& sprite)
{
    // The file holds a plain PNG, whatever its name says.
    const std::string fileName = sprite.name + ".zip";
    if (!folder.Exists(fileName))
        folder.Write(fileName, sprite.texture->EncodeToPng());
    return {.key = sprite.name,
            .texturePath = folder.PathOf(fileName),
            .x = sprite.x,
            .y = sprite.y,
            .width = sprite.width,
            .height = sprite.height,
            .pivotX = sprite.pivotX,
            .pivotY = sprite.pivotY,
            .pixelsPerUnit = sprite.pixelsPerUnit};
}

// Runs on the save thread, on its own copy of the map. A sprite is listed only once its file is
// written or found, and the list is written last.
void SaveCache(const Folder& folder, const OrderedMap<std::string, SpritePtr>& sprites)
{
    std::vector<SpriteInfo> entries;
    for (const auto& entry : sprites)
        Handled([&] { entries.push_back(SaveSprite(folder, *entry.second)); });
    Handled([&] { folder.Write(kMetaDataFile, Serialise(entries)); });
}

}

// With a picture 256 wide and a sprite 100 wide, an x of 200 becomes 156, while an x of 50 stays.
Sprite SpriteInfo::Create(std::shared_ptr<const Picture> texture) const
{
    return {.name = key,
            .texture = texture,
            .x = std::min(x, static_cast<float>(texture->width()) - width),
            .y = std::min(y, static_cast<float>(texture->height()) - height),
            .width = width,
            .height = height,
            .pivotX = pivotX,
            .pivotY = pivotY,
            .pixelsPerUnit = pixelsPerUnit};
}

TextureCache::TextureCache(Folder folder) : mFolder(std::move(folder))
{
    Handled([this] { LoadCacheMetaData(); });
}

// No file, or an empty one, means an empty cache. Entries read before a bad or repeated one stay
// in the map when this throws.
void TextureCache::LoadCacheMetaData()
{
    const std::string text = mFolder.Read(kMetaDataFile).value_or("");
    if (text.empty())
        return;

    const Json entries = Json::Parse(text);
    for (const Json& entry : entries.AsArray())
        if (const SpriteInfo info = ReadSpriteInfo(entry); !mSavedCacheMetaData.emplace(info.key, info).second)
            throw JsonError("A cached picture is listed twice: " + info.key);
}

// Looks at the keys alone and not at the disk, so a listed key whose file is damaged counts until
// `RequestSprite` has tried it.
bool TextureCache::Contains(const std::string& key) const
{
    return !key.empty() && (mLookup.contains(key) || mSavedCacheMetaData.contains(key));
}

void TextureCache::Store(const std::string& key, Sprite sprite)
{
    // `SaveSprite` takes both the file name and the listed key from the sprite's name, so it has
    // to equal the key.
    sprite.name = key;
    if (!mLookup.try_emplace(key, std::make_shared<const Sprite>(std::move(sprite))).second)
        throw std::invalid_argument("Trying to store sprite that already exists in cache: " + key);
}

SpritePtr TextureCache::RequestSprite(const std::string& key)
{
    if (mLookup.contains(key))
        return mLookup.at(key);

    const auto saved = mSavedCacheMetaData.find(key);
    if (saved == mSavedCacheMetaData.end())
        return nullptr;

    // Sprites cut from the same file share one picture. A failed load leaves null here, so a later
    // request for that path tries again.
    std::shared_ptr<const Picture>& texture = mTextureLookup[saved->second.texturePath];
    if (!texture)
        Handled([&] { texture = LoadTextureFromPath(saved->second.texturePath); });
    if (texture)
        return mLookup[key] = std::make_shared<const Sprite>(saved->second.Create(texture));

    // Once the entry is gone, `Contains` is false for the key. Otherwise `PlayfabFileManager`
    // would download the portrait again but skip `Store`, and hand out null.
    mSavedCacheMetaData.erase(saved);
    return nullptr;
}

std::shared_ptr<const Picture> TextureCache::LoadTextureFromPath(const std::string& path)
{
    // Going through the folder keeps a path in the metadata from leading out of it.
    const std::string fileName = std::filesystem::path(path).lexically_relative(mFolder.root());
    const std::optional<std::string> bytes = mFolder.Read(fileName);
    if (!bytes)
        return nullptr;
    if (std::optional<Picture> picture = SpriteUtility::BytesToTexture(*bytes))
        return std::make_shared<const Picture>(std::move(*picture));

    // A save never writes over a file, so a damaged one has to go.
    mFolder.Remove(fileName);
    return nullptr;
}

void TextureCache::SaveLocalCache()
{
    // Waits for the previous save before the next thread starts, so that two never write to the
    // folder at once. Assigning to `mSave` would join as well, but only after the new thread was
    // running.
    if (mSave.joinable())
        mSave.join();
    // The thread gets copies of the folder and the map, made before it starts, so later changes to
    // the cache do not reach it.
    mSave = std::jthread(SaveCache, mFolder, mLookup);
}

}
