#pragma once
// The order of sorting layers, back to front. "Default" is always a layer:
// first unless the configured list places it. A name that is not a layer
// sorts as "Default", with one warning per name.
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
public:
    static constexpr std::string_view kDefault = "Default";

    explicit SortingLayers(std::vector<std::string> names);

    // Position from the back; unknown names get Default's.
    int indexOf(std::string_view name);
    const std::vector<std::string>& names() const { return names_; }

private:
    std::vector<std::string> names_;
    int defaultIndex_ = 0;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
