#pragma once

#include "foundation/json/Record.h"
#include "foundation/util/OrderedMap.h"
#include "foundation/util/Picture.h"
#include "platform/core/Files.h"

#include <map>
#include <thread>

namespace client
{

using SpritePtr = std::shared_ptr<const Sprite>;

/// Keeps downloaded pictures in a folder, so that each is fetched once.
class TextureCache
{
public:
    /// How a saved sprite is cut from its picture file.
    struct SpriteInfo
    {
        std::string key;
        std::string texturePath;
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
        float pivotX = 0;
        float pivotY = 0;
        float pixelsPerUnit = 0;

        RECORD(SpriteInfo, key, texturePath, x, y, width, height, pivotX, pivotY, pixelsPerUnit);

        /// A rectangle that sticks out of the picture is moved back in.
        Sprite Create(std::shared_ptr<const Picture> texture) const;
    };

    explicit TextureCache(Folder folder);

    bool Contains(const std::string& key) const;
    /// Throws when the key is already in memory.
    void Store(const std::string& key, Sprite sprite);
    /// From memory or from its file. Null for an unknown key, and for one whose file is gone or damaged.
    SpritePtr RequestSprite(const std::string& key);

    /// Writes the sprites that are in memory, and forgets the others. It works in the background, and the cache's
    /// destruction waits for it.
    void SaveLocalCache();

private:
    void LoadCacheMetaData();
    std::shared_ptr<const Picture> LoadTextureFromPath(const std::string& path);

    Folder mFolder;
    OrderedMap<std::string, SpritePtr> mLookup;
    std::map<std::string, SpriteInfo> mSavedCacheMetaData;
    std::map<std::string, std::shared_ptr<const Picture>> mTextureLookup;
    std::jthread mSave;
};

}
