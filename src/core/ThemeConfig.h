/*
 * Describes a list of name and colour pairs field by field, so that it can be handled as a data
 * asset.
 */
#pragma once
// An authored list of named theme colours (".asset.json").
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/resources/DataAsset.h"

namespace tunefall {

struct ColorTheme {
    std::string name;
    engine::Color color;
    static void describe(engine::Schema<ColorTheme>& s) {
        s.field("name", &ColorTheme::name).field("color", &ColorTheme::color);
    }
};

struct ThemeConfig {
    std::vector<ColorTheme> listColor;
    static void describe(engine::Schema<ThemeConfig>& s) { s.field("listColor", &ThemeConfig::listColor); }
};

}  // namespace tunefall

// Stands outside tunefall because a specialization must be declared in a namespace enclosing its
// template.
template <>
struct engine::AssetTraits<tunefall::ThemeConfig> : engine::DataAssetTraits<tunefall::ThemeConfig> {};
