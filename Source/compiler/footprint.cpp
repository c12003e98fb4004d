// Estimates walk only what can hold many blocks (tree nodes, drawing
// entries with texts, candle maps); series are read by capacity.
#include "compiler/footprint.h"

#include <utility>

namespace {

// A node of a std::map: the value and the tree's three links and colour.
template <typename Key, typename Value>
constexpr std::size_t kMapNode = sizeof(std::pair<Key const, Value>) + 4 * sizeof(void*);

// A node of a std::list: the value and two links.
template <typename Value>
constexpr std::size_t kListNode = sizeof(Value) + 2 * sizeof(void*);

// std::make_shared puts the object and its two counts in one block.
constexpr std::size_t kSharedNode = sizeof(AstNode) + 2 * sizeof(void*) + 2 * sizeof(int);

}  // namespace

std::size_t Footprint::Text(std::string const& text) {
    // A short text lives inside the object; a heap buffer is always longer
    // than the object itself.
    if (text.capacity() < sizeof(std::string)) {
        return 0;
    }
    return Block(text.capacity() + 1);
}

std::size_t Footprint::Drawing(DrawEntry const& drawing) {
    std::size_t bytes = Text(drawing.draw_name) + Text(drawing.draw_text);
    bytes += Buffer(drawing.draw_kline_datas);
    for (auto const& candle : drawing.draw_kline_datas) {
        for (auto const& field : candle) {
            bytes += Block(kMapNode<std::string, double>) + Text(field.first);
        }
    }
    bytes += Buffer(drawing.draw_positions);
    bytes += Buffer(drawing.part_lines);
    for (auto const& line : drawing.part_lines) {
        bytes += Text(line.color);
    }
    bytes += Buffer(drawing.draw_numbers);
    for (auto const& number : drawing.draw_numbers) {
        bytes += Text(number.value);
    }
    bytes += Buffer(drawing.draw_sls);
    bytes += Buffer(drawing.stick_lines);
    return bytes;
}

std::size_t Footprint::Value(DataExt const& value) {
    return Buffer(value.m_raw_data) + Text(value.m_string) + Drawing(value.m_draw_entry);
}

std::size_t Footprint::Tree(std::shared_ptr<AstNode> const& root) {
    // Without recursion: the depth of a tree is the formula's to choose.
    std::size_t bytes = 0;
    std::vector<AstNode const*> pending;
    if (root) {
        pending.push_back(root.get());
    }
    while (!pending.empty()) {
        AstNode const* node = pending.back();
        pending.pop_back();
        bytes += Block(kSharedNode) + Text(node->text_);
        for (auto const& child : node->children_) {
            bytes += Block(kListNode<std::shared_ptr<AstNode>>);
            if (child) {
                pending.push_back(child.get());
            }
        }
    }
    return bytes;
}

std::size_t Footprint::Variables(std::map<std::string, DataExt> const& variables) {
    std::size_t bytes = 0;
    for (auto const& variable : variables) {
        bytes += Block(kMapNode<std::string, DataExt>) + Text(variable.first) + Value(variable.second);
    }
    return bytes;
}
