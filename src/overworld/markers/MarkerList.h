#pragma once
// One list of named story markers (events that happened, quests done, chests
// opened) with one flag per name.
//
// Index 0 is a placeholder: it never reads as set, and every name that is not
// in the list resolves to it (after an error line naming the kind and the
// name), so marking an unknown name changes nothing anybody can observe.
// Lookups are exact and the first equal entry wins.
//
// The flags live in memory; save() only sets the preference keys (prefix +
// name, 1 or 0, one per name, index 0 included; a repeated name keeps the
// flag of its first entry, which is the one every lookup reads) so that the caller can
// commit a whole save at once, and load() reads them back (a missing key
// reads as not set).
#include <string>
#include <string_view>
#include <vector>

namespace tunefall {

class MarkerList {
public:
    // `kind` names the list in error lines ("Event"), `keyPrefix` its keys.
    MarkerList(std::string kind, std::string keyPrefix);

    // The authored names; every flag starts cleared.
    void setNames(std::vector<std::string> names);
    const std::vector<std::string>& names() const { return names_; }

    // The index of the first entry equal to `name`, else 0 with an error line.
    int indexOf(std::string_view name) const;
    bool isSet(std::string_view name) const;
    void set(std::string_view name, bool value);
    void clear();

    std::string keyFor(int index) const;
    void save() const;
    void load();
    // Deletes every key of this list from the preference store.
    void deleteSaved() const;

private:
    bool isRepeat(std::size_t index) const;

    std::string kind_;
    std::string keyPrefix_;
    std::vector<std::string> names_;
    std::vector<char> flags_;
};

}  // namespace tunefall
