/*
 * Turns a node or a whole subtree into lines of text without changing the tree. describeTree
 * visits a parent before its children and has describeNode write each line; that one puts down the
 * fields common to nodes and then, by dynamic_cast, adds those that only pictures and labels have.
 * The optional fields come last, so the fixed part of a line keeps its shape.
 */
#include "hosts/headless/NodeTree.h"

#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "hosts/headless/TypeName.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

namespace {

// At most two decimals, no trailing zeros, no "-0".
std::string formatNumber(float value) {
    const double rounded = std::round(static_cast<double>(value) * 100) / 100;
    char text[64];
    // A small negative such as -0.001 rounds to -0.0, which compares equal to 0 and is replaced by
    // a plain 0.0; printed as it is, it would give "-0.00".
    std::snprintf(text, sizeof text, "%.2f", rounded == 0 ? 0.0 : rounded);
    std::string result = text;
    // "12.50" becomes "12.5" and "100.00" becomes "100."; the point keeps the zeros of 100 from
    // being erased too, so it may go only afterwards.
    result.erase(result.find_last_not_of('0') + 1);
    if (result.back() == '.') result.pop_back();
    return result;
}

// The picture a node shows, for the kinds that show one.
const eng::Sprite* pictureOf(const eng::Node& node) {
    if (const auto* button = dynamic_cast<const eng::ui::Button*>(&node)) return button->getShownImage();
    if (const auto* image = dynamic_cast<const eng::ui::ImageView*>(&node)) return image->getImage();
    return dynamic_cast<const eng::Sprite*>(&node);
}

// The frame's name in the cache, else the file of its texture relative to the assets.
std::string frameNameOf(const eng::Sprite& sprite) {
    const eng::SpriteFrame* frame = sprite.getSpriteFrame();
    if (frame == nullptr) return {};
    if (const eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance()) {
        std::string name = cache->getNameOf(frame);
        if (!name.empty()) return name;
    }
    const eng::Texture* texture = frame->getTexture();
    if (texture == nullptr) return {};
    std::string path = texture->getPath();
    if (const eng::FileUtils* files = eng::FileUtils::getInstance()) {
        for (const std::string& root : files->getSearchPaths()) {
            // The first search path that the file's path starts with is cut off: with "assets/",
            // "assets/ui/bg.png" gives "ui/bg.png". When none fits, the path stays whole.
            if (!root.empty() && path.starts_with(root)) return path.substr(root.size());
        }
    }
    return path;
}

void describeSubtree(const eng::Node& node, int depth, std::vector<std::string>& lines) {
    lines.push_back(std::string(static_cast<size_t>(depth) * 2, ' ') + describeNode(node));
    for (const auto& child : node.getChildren()) describeSubtree(*child, depth + 1, lines);
}

}  // namespace

std::string describeNode(const eng::Node& node) {
    const eng::Vec2& position = node.getPosition();
    const eng::Size& size = node.getContentSize();
    std::string line = shortTypeName(typeid(node)) + " " + (node.getName().empty() ? "-" : node.getName()) +
                       " tag=" + std::to_string(node.getTag()) + " z=" + std::to_string(node.getLocalZOrder()) +
                       " pos=" + formatNumber(position.x) + "," + formatNumber(position.y) +
                       " size=" + formatNumber(size.width) + "," + formatNumber(size.height) +
                       " visible=" + (node.isVisible() ? "1" : "0") +
                       " opacity=" + std::to_string(node.getOpacity());
    if (const eng::Sprite* picture = pictureOf(node)) {
        const std::string frame = frameNameOf(*picture);
        if (!frame.empty()) line += " frame=" + frame;
    }
    if (const auto* label = dynamic_cast<const eng::Label*>(&node)) {
        // The JSON form escapes line breaks, so a node stays on one line. Bytes that are not valid
        // UTF-8 are replaced, where the default handler would throw.
        line += " text=" + nlohmann::json(label->getString()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return line;
}

std::vector<std::string> describeTree(const eng::Node& root) {
    std::vector<std::string> lines;
    describeSubtree(root, 0, lines);
    return lines;
}
