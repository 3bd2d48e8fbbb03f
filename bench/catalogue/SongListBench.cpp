// The song list over synthetic catalogues of 100 and 10,000 songs, built the
// way the list screen builds them (the packaged row templates, the
// preferences behind every row):
// - one search keystroke: the typed text folded, the catalogue (first key)
//   or the last result (each further key) searched, the rows rebuilt and the
//   list reloaded with the rows in view filled;
// - one scrolling frame: the content moved and the rows entering the view
//   filled from the preferences.
// Goals: a keystroke under 2 ms at 10,000 songs, and a frame that costs the
// same at both sizes (compare the two rows of each benchmark).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "catalogue/list/ListSongController.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "services/GameStatic.h"

using namespace engine;
using namespace tunefall;

namespace {

const std::vector<std::string> kWords = {"Phố", "Đêm", "Mưa", "Nắng", "Sông", "Quê", "Hoa", "Sữa", "Gió", "Biển",
                                         "Trăng", "Sáng", "Mùa", "Thu", "Hà", "Nội", "Cánh", "Diều", "Tuổi", "Thơ",
                                         "Nhịp", "Tim", "Thành", "Đường", "Xưa", "Bước", "Chân", "Hè", "Lá", "Vàng"};
const std::vector<std::string> kNames = {"Linh", "Lan", "Bảo", "Khang", "Thu", "Trang", "Minh", "Quân", "Hà",
                                         "My", "Đức", "Anh", "Kim", "Ngân", "Tuấn", "Vũ", "Mai", "Phương"};

std::string words(std::mt19937& random, const std::vector<std::string>& from, int count) {
    std::string joined;
    for (int k = 0; k < count; ++k) {
        if (k) joined += ' ';
        joined += from[random() % from.size()];
    }
    return joined;
}

std::shared_ptr<SongData> syntheticCatalogue(int count) {
    std::mt19937 random(20240611);
    auto data = std::make_shared<SongData>();
    for (int i = 0; i < count; ++i) {
        Song song("song-" + std::to_string(i), "", words(random, kWords, 2 + static_cast<int>(random() % 3)),
                  words(random, kNames, 2), false, false, true, true);
        song.week = 1 + i / 4;
        data->listSong.push_back(std::move(song));
    }
    return data;
}

// A list screen over `count` songs, the first half open.
class ListScreen {
public:
    explicit ListScreen(int count) : engine_(config()) {
        Screen::setSize(1080, 1920);
        SceneObject* hub = SceneObject::create("Hub");
        hub->setActive(false);
        hub->addComponent<GameStatic>()->songData = syntheticCatalogue(count);
        hub->setActive(true);
        for (int i = 0; i < count / 2; ++i) Prefs::setInt("unlock_song_song-" + std::to_string(i), 1);
        SceneObject* canvas = SceneObject::createUI("Canvas");
        canvas->addComponent<Canvas>();
        SceneObject* viewport = SceneObject::createUI("Viewport", canvas);
        viewport->rectTransform()->setSizeDelta({600, 1000});
        SceneObject* content = SceneObject::createUI("Content", viewport);
        auto* scroll = viewport->addComponent<ScrollRect>();
        scroll->setContent(content->rectTransform());
        scroll->setHorizontal(false);
        view = viewport->addComponent<RecyclingListView>();
        search = SceneObject::createUI("Search", canvas)->addComponent<InputField>();
        SceneObject* holder = SceneObject::create("Songs");
        holder->setActive(false);
        list = holder->addComponent<ListSongController>();
        list->scroller = view;
        list->songPrefab = "catalogue/SongRow";
        list->textNoticeSongPrefab = "catalogue/NoticeRow";
        list->searchInputField = search;
        holder->setActive(true);
        engine_.step(1.0 / 60);
        list->loadListSong(ListSongController::ALL_SONGS, false);
    }

    void type(const char* text) {
        search->setTextWithoutNotify(text);
        list->searchSong();
    }

    RecyclingListView* view = nullptr;
    InputField* search = nullptr;
    ListSongController* list = nullptr;

private:
    static EngineConfig config() {
        Log::setConsoleEnabled(false);
        EngineConfig settings;
        settings.headless = true;
        settings.assetsDir = TUNEFALL_ASSETS_DIR;
        settings.dataDir = std::filesystem::temp_directory_path() / "tunefall-bench-song-list";
        std::filesystem::remove_all(settings.dataDir);
        return settings;
    }

    Engine engine_;
};

void BM_SongListFirstSearchKeystroke(benchmark::State& state) {
    ListScreen screen(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        screen.list->onToggleSearchBySongName();  // forgets the last result: the whole catalogue again
        screen.type("p");
        benchmark::DoNotOptimize(screen.list->listSongs().size());
    }
}
BENCHMARK(BM_SongListFirstSearchKeystroke)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_SongListNarrowingSearchKeystroke(benchmark::State& state) {
    ListScreen screen(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        screen.list->onToggleSearchBySongName();
        screen.type("ph");
        state.ResumeTiming();
        screen.type("phố");
        benchmark::DoNotOptimize(screen.list->listSongs().size());
    }
}
BENCHMARK(BM_SongListNarrowingSearchKeystroke)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Scrolls down and back over the first fifty rows, so both lists do the same work.
void BM_SongListScrollFrame(benchmark::State& state) {
    ListScreen screen(static_cast<int>(state.range(0)));
    const float span = std::min(screen.view->scrollSize(), 50 * ListSongController::kSongRowSize);
    float position = 0, step = 53;
    for (auto _ : state) {
        position += step;
        if (position > span || position < 0) {
            step = -step;
            position += 2 * step;
        }
        screen.view->setScrollPosition(position);
        benchmark::DoNotOptimize(screen.view->startDataIndex());
    }
}
BENCHMARK(BM_SongListScrollFrame)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
