#pragma once
#include <algorithm>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace engine {

// Loaded assets of one run, by type and name.
class ResourceCache {
public:
    std::shared_ptr<const void> find(std::type_index type, std::string_view name) const {
        auto it = assets_.find({type, std::string(name)});
        return it == assets_.end() ? nullptr : it->second;
    }
    void insert(std::type_index type, std::string_view name, std::shared_ptr<const void> asset) {
        assets_[{type, std::string(name)}] = std::move(asset);
    }
    void clear() { assets_.clear(); }
    // Drops the assets of `types` that nothing outside the cache holds, then
    // those that only they held (a sprite's picture), and so on.
    void dropUnused(std::span<const std::type_index> types) {
        for (bool dropped = true; dropped;) {
            dropped = std::erase_if(assets_, [types](const auto& entry) {
                          return entry.second.use_count() == 1 &&
                                 std::find(types.begin(), types.end(), entry.first.first) != types.end();
                      }) > 0;
        }
    }

private:
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> assets_;
};

}  // namespace engine
