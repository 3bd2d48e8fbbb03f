// A streamed track gives, at any frame it is read from, exactly the samples
// a decode of the whole file gives there: in order, after seeks forward and
// back, across its chunks and around a loop, while it holds only a few
// seconds of them.
#include <gtest/gtest.h>

#include <random>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioStream.h"
#include "engine/audio/Mp3Stream.h"
#include "support/AudioFixtures.h"
#include "support/ScratchFolder.h"

using namespace engine;
using namespace tunefall::test;

namespace {

struct StreamedTrack : ::testing::Test {
    StreamedTrack() {
        EXPECT_TRUE(writeAudioFile(file, FixtureFormat::Mp3, noiseClip(2, 44100, 20)));
        whole = decodeAudioFile(file).value();
        stream = AudioStream::open(file).value();
    }

    // The stream's frames from `from` on, `count` of them, read as the mixer
    // does: where reading goes on from, then decoded chunk by chunk.
    std::vector<std::int16_t> read(std::int64_t from, std::int64_t count, bool loop = false) {
        std::vector<std::int16_t> out;
        std::int64_t at = from;
        stream->readFrom(at, loop);
        while (std::int64_t(out.size()) < count * 2) {
            if (loop && at >= stream->frames()) at = 0;
            stream->decodeUntilReady(at);
            const AudioStream::Run run = stream->runAt(at);
            if (run.frames == 0) break;
            const std::int64_t taken = std::min(run.frames, count - std::int64_t(out.size()) / 2);
            out.insert(out.end(), run.samples, run.samples + taken * 2);
            at += taken;
            stream->readFrom(at, loop);
        }
        return out;
    }
    std::vector<std::int16_t> expected(std::int64_t from, std::int64_t count) const {
        return {whole.samples.begin() + from * 2, whole.samples.begin() + (from + count) * 2};
    }

    ScratchFolder folder{"stream"};
    std::filesystem::path file = folder / "track.mp3";
    ClipSamples whole;
    std::shared_ptr<AudioStream> stream;
};

}  // namespace

TEST_F(StreamedTrack, ReadThroughGivesTheWholeDecodeSampleForSample) {
    ASSERT_EQ(stream->frames(), whole.frames());
    EXPECT_EQ(read(0, whole.frames()), expected(0, whole.frames()));
    EXPECT_LT(stream->memoryBytes() * 4, whole.bytes()) << "a few seconds of a 20 s track";
}

TEST_F(StreamedTrack, SeeksLandOnTheSampleAskedFor) {
    std::mt19937 random(3);
    for (int i = 0; i < 40; ++i) {
        const std::int64_t from = std::uniform_int_distribution<std::int64_t>(0, whole.frames() - 20000)(random);
        ASSERT_EQ(read(from, 20000), expected(from, 20000)) << "from frame " << from;
    }
}

TEST_F(StreamedTrack, ALoopGoesOnFromTheFirstFrameAfterTheLast) {
    const std::int64_t last = whole.frames();
    std::vector<std::int16_t> wanted = expected(last - 3000, 3000);
    const std::vector<std::int16_t> start = expected(0, 5000);
    wanted.insert(wanted.end(), start.begin(), start.end());
    EXPECT_EQ(read(last - 3000, 8000, true), wanted);
}

// The packaged music carries a LAME header (tools/content writes it): a
// track opened by its header has the length a count gives, and its seeks
// stay exact without the count's index.
TEST_F(StreamedTrack, APackagedTrackOpenedByItsHeaderHasTheCountedLengthAndExactSeeks) {
    const std::filesystem::path packaged = std::filesystem::path(TUNEFALL_ASSETS_DIR) / "Audio" / "lumoraTheme.mp3";
    whole = decodeAudioFile(packaged).value();
    auto byHeader = Mp3Stream::open(packaged, Mp3Stream::Length::fromHeader);
    ASSERT_TRUE(byHeader);
    EXPECT_EQ(byHeader.value()->frames(), Mp3Stream::open(packaged).value()->frames());
    EXPECT_EQ(byHeader.value()->frames(), whole.frames());
    stream = AudioStream::open(std::move(byHeader.value())).value();
    const std::int64_t far = whole.frames() * 3 / 4 + 17;
    EXPECT_EQ(read(far, 4096), expected(far, 4096));
    EXPECT_EQ(read(1000, 4096), expected(1000, 4096));
}
