#pragma once
// The song list's accent-insensitive search: a query matches a song when its
// accent-free title or singer, in lower case, contains the accent-free query
// in lower case. Title matches come first, then singer matches, each in
// catalogue order, and no song twice. Typing on narrows: a query that
// contains the previous one only searches the previous result, so a keystroke
// costs the songs still in the result, not the catalogue.
//
// The songs must outlive the search (they are the packaged catalogue, shared
// read-only for the whole run).
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/Song.h"

namespace tunefall {

class SongSearch {
public:
    explicit SongSearch(const std::vector<const Song*>& catalogue = {});

    // The songs matching `text`; it becomes the result the next query may narrow.
    const std::vector<const Song*>& search(std::string_view text);
    // The next query searches the whole catalogue again.
    void reset() { lastSearchText_.clear(); }

    // Accent-free form of the last query; "" when there was none.
    const std::string& lastSearchText() const { return lastSearchText_; }
    const std::vector<const Song*>& result() const { return listSongsSearched_; }

private:
    struct Entry {
        const Song* song;
        std::string title;   // accent-free, lower case
        std::string singer;  // accent-free, lower case
    };

    std::vector<Entry> catalogue_;
    // The last result, as entries (what the next query narrows) and as songs.
    std::vector<const Entry*> resultEntries_;
    std::vector<const Song*> listSongsSearched_;
    std::string lastSearchText_;
};

}  // namespace tunefall
