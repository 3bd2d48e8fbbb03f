/*
 * Prepares lower-cased title and singer keys once per song, then answers a query by substring
 * matching against them. A search reads either the whole catalogue or the previous hits, and
 * leaves its own hits and query behind as the starting point for the next one.
 */
#include "catalogue/list/SongSearch.h"

#include "core/StringUtils.h"

namespace tunefall {

SongSearch::SongSearch(const std::vector<const Song*>& catalogue) {
    catalogue_.reserve(catalogue.size());
    for (const Song* song : catalogue) {
        catalogue_.push_back({song, StringUtils::ToLower(song->songNameUnicode), StringUtils::ToLower(song->singerUnicode)});
    }
}

const std::vector<const Song*>& SongSearch::search(std::string_view text) {
    const std::string query = StringUtils::ConvertStringToUnUnicode(text);
    const std::string wanted = StringUtils::ToLower(query);
    // After "an", the query "lan" narrows, since whatever contains "lan" also contains "an"; "a"
    // searches everything again.
    const bool narrows = !lastSearchText_.empty() && query.find(lastSearchText_) != std::string::npos;
    std::vector<const Entry*> source;
    if (narrows) {
        source = std::move(resultEntries_);
    } else {
        source.reserve(catalogue_.size());
        for (const Entry& entry : catalogue_) source.push_back(&entry);
    }
    // After the move above the vector's content is unspecified, so it is emptied explicitly before
    // refilling.
    resultEntries_.clear();
    std::vector<bool> byTitle(source.size(), false);
    for (std::size_t i = 0; i < source.size(); ++i) {
        byTitle[i] = source[i]->title.find(wanted) != std::string::npos;
        if (byTitle[i]) resultEntries_.push_back(source[i]);
    }
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (!byTitle[i] && source[i]->singer.find(wanted) != std::string::npos) resultEntries_.push_back(source[i]);
    }
    listSongsSearched_.clear();
    for (const Entry* entry : resultEntries_) listSongsSearched_.push_back(entry->song);
    lastSearchText_ = query;
    return listSongsSearched_;
}

}  // namespace tunefall
