/*
 * Checks the texture cache through a fake device that keeps a record instead of drawing, so what
 * the cache decides shows in how many handles were made, which are still alive and how many rows
 * they hold. A frame passes when a test calls endFrame; that call is where aging, release and the
 * copying of uploads made ahead are seen to happen. The tests cover two ways in: find, which must
 * return a complete copy at once, and uploadAhead, which spreads the work over frames and reports
 * whether it is done.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>

#include "engine/graphics/Texture2D.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

// Hands out numbered fake device textures and remembers which are alive and
// how many of their rows were copied, in order.
struct FakeDevice : TextureDevice {
    // Counting starts at 1 because handle 0 would be a null pointer, which find returns for an
    // empty texture. Numbers are not reused, so two unequal handles prove two separate uploads.
    std::uintptr_t next = 1;
    std::map<SDL_Texture*, int> alive;  // rows copied
    int uploads = 0;
    SDL_Texture* create(const Texture2D&) override {
        ++uploads;
        // The pointer is just a number in disguise and must not be dereferenced; it serves as a
        // map key.
        auto* handle = reinterpret_cast<SDL_Texture*>(next++);
        alive[handle] = 0;
        return handle;
    }
    bool copyRows(SDL_Texture* device, const Texture2D&, int firstRow, int rows) override {
        // A handle already released makes at() throw, which fails the test too.
        EXPECT_EQ(alive.at(device), firstRow) << "rows copied in order, once each";
        alive.at(device) += rows;
        return true;
    }
    void release(SDL_Texture* texture) override { EXPECT_EQ(alive.erase(texture), 1u) << "released twice"; }
    std::set<SDL_Texture*> handles() const {
        std::set<SDL_Texture*> all;
        for (const auto& [handle, rows] : alive) all.insert(handle);
        return all;
    }
};

struct TextureCaching : ::testing::Test {
    // Declared before the cache so that it is destroyed after it: the cache still releases its
    // textures through the device while being torn down.
    FakeDevice device;
    // Held by pointer so a test can destroy the cache early and then look at what the device still
    // holds.
    std::unique_ptr<TextureCache> cache = std::make_unique<TextureCache>(device);
};

TEST_F(TextureCaching, UploadsOnceAndAgainOnlyWhenTheRevisionMoves) {
    Texture2D texture(4, 4);
    SDL_Texture* first = cache->find(texture);
    EXPECT_EQ(cache->find(texture), first);
    cache->endFrame();
    EXPECT_EQ(cache->find(texture), first);
    EXPECT_EQ(device.uploads, 1);

    // Writing a pixel moves the texture's revision, so the next find has to replace the copy: a
    // new handle, with the old one released.
    texture.setPixel(1, 1, Color::white());
    SDL_Texture* second = cache->find(texture);
    EXPECT_NE(second, first);
    EXPECT_EQ(device.uploads, 2);
    EXPECT_EQ(device.handles(), (std::set<SDL_Texture*>{second}));
    EXPECT_EQ(device.alive.at(second), 4);
}

TEST_F(TextureCaching, ReleasesTexturesUnusedForAFewFrames) {
    Texture2D kept(2, 2), dropped(2, 2);
    cache->find(kept);
    cache->find(dropped);
    // The extra frame takes the dropped texture just past the limit, while the kept one is found
    // again before each frame ends.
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
    // Building both textures in the same storage guarantees equal addresses, so a cache that told
    // textures apart by address alone would hand back the old copy.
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

// A picture of 4 budgets' worth of rows: made in the first frame, copied
// over the next four.
std::shared_ptr<Texture2D> pictureOfFourBudgets() {
    constexpr int kWidth = 512;
    // The division gives the whole rows that fit one frame's budget. Multiplying afterwards keeps
    // the height divisible by 4, so a quarter of it is exactly one frame's share: 50 rows a budget
    // would make 200 rows.
    const int rows = int(TextureCache::kAheadBytesPerFrame / (kWidth * Texture2D::kBytesPerPixel)) * 4;
    return std::make_shared<Texture2D>(kWidth, rows);
}

TEST_F(TextureCaching, AnUploadAheadIsSpreadOverFramesAndADrawFinishesIt) {
    auto picture = pictureOfFourBudgets();
    EXPECT_FALSE(cache->uploadAhead(picture));
    cache->endFrame();
    ASSERT_EQ(device.alive.size(), 1u);
    SDL_Texture* handle = device.alive.begin()->first;
    EXPECT_EQ(device.alive.at(handle), 0) << "making it was this frame's share";
    // The second frame copies the first quarter, leaving the upload partly done for the draw
    // below.
    cache->endFrame();
    EXPECT_EQ(device.alive.at(handle), picture->height() / 4);
    EXPECT_FALSE(cache->uploadAhead(picture));

    EXPECT_EQ(cache->find(*picture), handle) << "drawn before its upload ended: the rest is copied at once";
    EXPECT_EQ(device.alive.at(handle), picture->height());
    EXPECT_TRUE(cache->uploadAhead(picture));
    cache->endFrame();
    EXPECT_EQ(device.alive.at(handle), picture->height());
    EXPECT_EQ(device.uploads, 1);
}

TEST_F(TextureCaching, AnUploadAheadWaitsForItsFirstDrawThenAgesAsAnyOther) {
    auto picture = pictureOfFourBudgets();
    for (int frame = 0; frame < 20; ++frame) {
        cache->uploadAhead(picture);
        cache->endFrame();
    }
    EXPECT_TRUE(cache->uploadAhead(picture));
    ASSERT_EQ(device.alive.size(), 1u) << "kept, undrawn, well past the frames an unused copy is kept";
    SDL_Texture* handle = device.alive.begin()->first;
    EXPECT_EQ(cache->find(*picture), handle);
    // The draw ended the wait, so the ordinary limit for unused copies counts from here.
    for (std::uint64_t frame = 0; frame < TextureCache::kKeepUnusedFrames + 1; ++frame) cache->endFrame();
    EXPECT_TRUE(device.alive.empty()) << "drawn once, then unused";
    EXPECT_EQ(device.uploads, 1);
}

TEST_F(TextureCaching, AnUploadAheadNobodyElseHoldsOrNeverDrawnIsLetGo) {
    auto orphan = pictureOfFourBudgets();
    // A weak pointer watches the picture without counting as an owner.
    std::weak_ptr<Texture2D> watched = orphan;
    cache->uploadAhead(orphan);
    cache->endFrame();
    orphan.reset();
    cache->endFrame();
    EXPECT_TRUE(watched.expired()) << "the cache does not keep a picture alive for itself";
    EXPECT_TRUE(device.alive.empty());

    auto undrawn = std::make_shared<Texture2D>(8, 8);
    cache->uploadAhead(undrawn);
    // Both limits are added, as an undrawn upload is first kept for its draw and then ages like an
    // ordinary copy.
    for (std::uint64_t frame = 0; frame < TextureCache::kKeepAheadFrames + TextureCache::kKeepUnusedFrames + 1; ++frame) {
        cache->endFrame();
    }
    EXPECT_EQ(cache->size(), 0u);
    EXPECT_TRUE(device.alive.empty());
    // One owner left, the test itself, shows that the cache gave up its share.
    EXPECT_EQ(undrawn.use_count(), 1);
}

}  // namespace
