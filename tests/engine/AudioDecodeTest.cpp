/*
 * Encodes generated clips to disk as WAV, Ogg or MP3, decodes them with decodeAudioFile and holds
 * the result against the samples that went in. The parameterized suite runs the same check over
 * format, channel count and rate. The separate tests cover MP3 alignment, a missing file and
 * damaged data, where the decoder must return an error whose text helps find the cause. Files live
 * in a ScratchFolder made inside each test.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/AudioDecoder.h"
#include "support/AudioFixtures.h"
#include "support/ScratchFolder.h"

using namespace engine;
using namespace tunefall::test;

namespace {

struct FormatCase {
    FixtureFormat format;
    int channels;
    int rate;
};

class AudioDecodeFormats : public ::testing::TestWithParam<FormatCase> {};

std::string describe(const ::testing::TestParamInfo<FormatCase>& info) {
    // The + 1 skips the dot that extensionOf puts first, because gtest accepts just letters,
    // digits and underscores in a parameter name. A case comes out like ogg_2ch_44100.
    return std::string(extensionOf(info.param.format) + 1) + "_" + std::to_string(info.param.channels) + "ch_" +
           std::to_string(info.param.rate);
}

}  // namespace

TEST_P(AudioDecodeFormats, DecodesChannelsRateExactLengthAndTimeZeroAtFrameZero) {
    const FormatCase c = GetParam();
    ScratchFolder folder("audio-decode");
    // Noise resembles itself at no other offset, so bestLag below has one clear peak to find; a
    // constant signal would match equally well at many lags.
    const ClipSamples source = noiseClip(c.channels, c.rate, 1.5);
    const auto file = folder / (std::string("clip") + extensionOf(c.format));
    ASSERT_TRUE(writeAudioFile(file, c.format, source));

    Result<ClipSamples> decoded = decodeAudioFile(file);
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_EQ(decoded.value().channels, c.channels);
    EXPECT_EQ(decoded.value().sampleRate, c.rate);
    EXPECT_EQ(decoded.value().frames(), source.frames());
    // Lossy formats change sample values, so they are judged by alignment and correlation. WAV is
    // held to exact equality further down.
    EXPECT_EQ(bestLag(source, decoded.value(), 1500), 0);
    EXPECT_GT(correlationAt(source, decoded.value(), 0), 0.9);
    if (c.format == FixtureFormat::Wav) {
        EXPECT_EQ(decoded.value().samples, source.samples);
    }
}

INSTANTIATE_TEST_SUITE_P(EachFormat, AudioDecodeFormats,
                         ::testing::Values(FormatCase{FixtureFormat::Wav, 1, 22050}, FormatCase{FixtureFormat::Wav, 2, 48000},
                                           FormatCase{FixtureFormat::Ogg, 2, 44100}, FormatCase{FixtureFormat::Ogg, 1, 48000},
                                           FormatCase{FixtureFormat::Mp3, 2, 44100}, FormatCase{FixtureFormat::Mp3, 1, 48000}),
                         describe);

TEST(AudioDecode, Mp3FirstDecodedSampleIsTheSongsTimeZero) {
    // A song with a quiet lead-in. A decoder that keeps the encoder's delay
    // would match best about a thousand frames late, and one that drops the
    // padding would be longer than the song.
    ScratchFolder folder("audio-decode");
    ClipSamples song = noiseClip(2, 44100, 2.0, 99);
    // Samples are interleaved, so 2 * 4410 of them are 4410 stereo frames, the first 0.1 s at
    // 44100 Hz. Dividing by 300 leaves at most about 109 of the 16-bit range.
    for (std::size_t i = 0; i < 2 * 4410; ++i) song.samples[i] = static_cast<std::int16_t>(song.samples[i] / 300);
    ASSERT_TRUE(writeAudioFile(folder / "song.mp3", FixtureFormat::Mp3, song));

    Result<ClipSamples> decoded = decodeAudioFile(folder / "song.mp3");
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_EQ(decoded.value().frames(), song.frames());
    EXPECT_EQ(bestLag(song, decoded.value(), 3000), 0);
    EXPECT_GT(correlationAt(song, decoded.value(), 0), 0.9);
    // Noise shifted against itself hardly correlates, so a high value here would mean the decoded
    // song also lines up at a late start.
    EXPECT_LT(correlationAt(song, decoded.value(), 1105), 0.2);
}

TEST(AudioDecode, MissingFileIsAnError) {
    ScratchFolder folder("audio-decode");
    Result<ClipSamples> decoded = decodeAudioFile(folder / "absent.ogg");
    ASSERT_FALSE(decoded);
    EXPECT_NE(decoded.error().find("not found"), std::string::npos) << decoded.error();
}

TEST(AudioDecode, CorruptDataIsAnErrorNotACrash) {
    ScratchFolder folder("audio-decode");
    ASSERT_TRUE(writeAudioFile(folder / "good.ogg", FixtureFormat::Ogg, noiseClip(2, 44100, 0.5)));
    std::ifstream in(folder / "good.ogg", std::ios::binary);
    std::string ogg{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    // The RIFF entry passes its length, 16, because the literal holds zero bytes and a plain C
    // string would end at the first one. The truncated entry keeps the first 60 bytes of a file
    // that was written correctly.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"empty.wav", ""},
        {"text.mp3", "this is not a sound at all, only words in a file"},
        {"header-only.wav", std::string("RIFF\x24\x00\x00\x00WAVEfmt ", 16)},
        {"truncated.ogg", ogg.substr(0, 60)},
        {"garbage.ogg", "OggS" + std::string(500, '\x5a')},
        {"fake-frames.mp3", std::string("\xFF\xFB") + std::string(64, '\0')},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before the decoder opens the file.
        std::ofstream(folder / name, std::ios::binary) << bytes;
        Result<ClipSamples> decoded = decodeAudioFile(folder / name);
        EXPECT_FALSE(decoded);
        EXPECT_NE(decoded.error().find(name), std::string::npos) << decoded.error();
    }
}
