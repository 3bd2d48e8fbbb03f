// The song list as a data asset read from any text, and every name the game
// derives from its records: chart and audio file names, the downloaded audio
// looked up in the data folder (which a name must never leave), and the
// accent-free search copies.
#include <cstddef>
#include <cstdint>

#include "catalogue/SongData.h"
#include "engine/resources/DataAsset.h"
#include "rhythm/MusicController.h"
#include "rhythm/MusicPlayer.h"
#include "support/FuzzEngine.h"

using namespace tunefall;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::fuzzEngine();
    auto list = engine::readRecordText<SongData>(fuzz::asText(data, size), "SongData.asset.json");
    if (!list) return 0;
    for (Song song : list->listSong) {
        for (DifficultMode difficulty : {DifficultMode::easy, DifficultMode::normal, DifficultMode::hard}) {
            (void)MusicController::LevelFileName(song, difficulty);
        }
        (void)MusicPlayer::DownloadedAudioFile(song.GetInstFileName());
        (void)MusicPlayer::DownloadedAudioFile(song.GetVoicesFileName());
        song.UpdateSearchNames();
    }
    return 0;
}
