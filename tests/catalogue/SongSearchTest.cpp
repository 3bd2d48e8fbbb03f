#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/list/SongSearch.h"

using namespace tunefall;

namespace {

Song song(std::string id, std::string title, std::string singer) {
    return Song(std::move(id), "", std::move(title), std::move(singer), false, false, true, true);
}

class Search : public ::testing::Test {
protected:
    std::vector<Song> songs{
        song("a", "Phố Đêm", "Bảo Khang"),         song("b", "Nắng Trên Phố", "Hà My"),
        song("c", "Sông Quê", "Đức Anh"),          song("d", "Gió Biển", "Phong Vũ"),
        song("e", "Nhịp Tim Thành Phố", "Quốc Bảo"), song("f", "Song Ca", "Song Thư"),
    };
    std::vector<const Song*> catalogue;
    SongSearch search;

    void SetUp() override {
        for (const Song& each : songs) catalogue.push_back(&each);
        search = SongSearch(catalogue);
    }

    std::vector<std::string> ids(std::string_view query) {
        std::vector<std::string> found;
        for (const Song* match : search.search(query)) found.push_back(match->id);
        return found;
    }
};

}  // namespace

TEST_F(Search, FindsTitlesThenSingersWithoutAccentsOrCase) {
    struct Case {
        const char* query;
        std::vector<std::string> ids;
    };
    const Case cases[] = {
        {"pho", {"a", "b", "e", "d"}},  // three titles, then the singer Phong Vũ
        {"PHỐ", {"a", "b", "e", "d"}},
        {"đức", {"c"}},
        {"bao", {"a", "e"}},  // both by singer, in catalogue order
        {"song", {"c", "f"}},  // Song Ca's singer also matches: listed once, among the titles
        {"xyz", {}},
    };
    for (const Case& c : cases) {
        search.reset();
        EXPECT_EQ(ids(c.query), c.ids) << c.query;
    }
}

// The narrowed search walks the last result in its own order (titles first),
// which a fresh search over the catalogue would not keep.
TEST(SongSearchNarrowing, ALongerQuerySearchesTheLastResultAndAnyOtherQueryTheCatalogue) {
    const std::vector<Song> songs{song("s1", "Xyz", "Ab Cd"), song("s2", "Ha", "Abe")};
    SongSearch search({&songs[0], &songs[1]});
    const auto ids = [&search](std::string_view query) {
        std::vector<std::string> found;
        for (const Song* match : search.search(query)) found.push_back(match->id);
        return found;
    };
    EXPECT_EQ(ids("a"), (std::vector<std::string>{"s2", "s1"}));
    EXPECT_EQ(ids("ab"), (std::vector<std::string>{"s2", "s1"}));
    EXPECT_EQ(search.lastSearchText(), "ab");
    EXPECT_EQ(ids("b"), (std::vector<std::string>{"s1", "s2"}));
    search.reset();
    EXPECT_EQ(ids("ab"), (std::vector<std::string>{"s1", "s2"}));
}
