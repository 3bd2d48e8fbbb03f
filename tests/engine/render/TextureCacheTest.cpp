#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>

#include "engine/graphics/Texture2D.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

// Hands out numbered fake device textures and remembers which are alive.
struct FakeDevice : TextureDevice {
    std::uintptr_t next = 1;
    std::set<SDL_Texture*> alive;
    int uploads = 0;
    SDL_Texture* upload(const Texture2D&) override {
        ++uploads;
        auto* handle = reinterpret_cast<SDL_Texture*>(next++);
        alive.insert(handle);
        return handle;
    }
    void release(SDL_Texture* texture) override { EXPECT_EQ(alive.erase(texture), 1u) << "released twice"; }
};

struct TextureCaching : ::testing::Test {
    FakeDevice device;
    std::unique_ptr<TextureCache> cache = std::make_unique<TextureCache>(device);
};

TEST_F(TextureCaching, UploadsOnceAndAgainOnlyWhenTheRevisionMoves) {
    Texture2D texture(4, 4);
    SDL_Texture* first = cache->find(texture);
    EXPECT_EQ(cache->find(texture), first);
    cache->endFrame();
    EXPECT_EQ(cache->find(texture), first);
    EXPECT_EQ(device.uploads, 1);

    texture.setPixel(1, 1, Color::white());
    SDL_Texture* second = cache->find(texture);
    EXPECT_NE(second, first);
    EXPECT_EQ(device.uploads, 2);
    EXPECT_EQ(device.alive, (std::set<SDL_Texture*>{second}));
}

TEST_F(TextureCaching, ReleasesTexturesUnusedForAFewFrames) {
    Texture2D kept(2, 2), dropped(2, 2);
    cache->find(kept);
    cache->find(dropped);
    for (std::uint64_t frame = 0; frame < TextureCache::kKeepUnusedFrames + 1; ++frame) {
        cache->find(kept);
        cache->endFrame();
    }
    EXPECT_EQ(cache->size(), 1u);
    EXPECT_EQ(device.alive.size(), 1u);
    cache.reset();
    EXPECT_TRUE(device.alive.empty());
}

TEST_F(TextureCaching, ANewTextureAtAFreedOnesAddressIsUploadedAfresh) {
    alignas(Texture2D) unsigned char storage[sizeof(Texture2D)];
    auto* old = new (storage) Texture2D(2, 2);
    SDL_Texture* oldCopy = cache->find(*old);
    old->~Texture2D();
    auto* reused = new (storage) Texture2D(2, 2);
    SDL_Texture* newCopy = cache->find(*reused);
    EXPECT_NE(newCopy, oldCopy);
    EXPECT_EQ(device.uploads, 2);
    EXPECT_EQ(device.alive.count(oldCopy), 0u);
    reused->~Texture2D();
}

TEST_F(TextureCaching, EmptyTexturesAreNeverUploaded) {
    Texture2D empty;
    EXPECT_EQ(cache->find(empty), nullptr);
    EXPECT_EQ(cache->find(empty), nullptr);
    EXPECT_EQ(device.uploads, 0);
}

}  // namespace
