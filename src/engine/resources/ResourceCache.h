#pragma once
#include <map>
#include <memory>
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

private:
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> assets_;
};

}  // namespace engine
